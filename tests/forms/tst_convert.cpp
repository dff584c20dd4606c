// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/convert.h"
#include "forms/core/exceptions.h"
#include "says.h"
#include "testmain.h"

// Pins down StrToInt, IntToStr, Trim and WrappingAdd at the edges of their ranges. Qt Test runs a
// slot once for each row that its _data twin adds, and the slot fetches the row's columns by name.
// The rows share no state, so they can be added or reordered freely. Texts for StrToInt and Trim
// are QByteArrays, so that a row can hold a NUL or any other raw byte. StrToInt reports bad input
// by throwing EConvertError, which only strToIntRejects expects.
class tst_Convert : public QObject
{
    Q_OBJECT

private slots:
    void strToIntAccepts_data();
    void strToIntAccepts();
    void strToIntRejects_data();
    void strToIntRejects();
    void intToStr_data();
    void intToStr();
    void trim_data();
    void trim();
    void wrappingAdd_data();
    void wrappingAdd();
};

// The accepted form is: spaces, then either a decimal number with an optional sign or a
// hexadecimal one after $, x, X, 0x or 0X.
void tst_Convert::strToIntAccepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("plain") << QByteArray("42") << 42;
    QTest::newRow("leading zeros") << QByteArray("0003") << 3;
    QTest::newRow("plus") << QByteArray("+7") << 7;
    QTest::newRow("minus") << QByteArray("-7") << -7;
    QTest::newRow("leading spaces") << QByteArray("   12") << 12;
    QTest::newRow("space before sign") << QByteArray(" -12") << -12;
    QTest::newRow("max") << QByteArray("2147483647") << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int: the literal would take a
    // wider type before the minus is applied.
    QTest::newRow("min") << QByteArray("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("dollar") << QByteArray("$10") << 16;
    QTest::newRow("x") << QByteArray("x1f") << 31;
    QTest::newRow("X") << QByteArray("XFF") << 255;
    QTest::newRow("0x") << QByteArray("0x10") << 16;
    QTest::newRow("0X mixed case") << QByteArray("0XaB") << 171;
    QTest::newRow("space before prefix") << QByteArray("  $a") << 10;
    // Nine hexadecimal digits are fine when the first ones are zeros. The limit is on the value,
    // not on the length; "nine F" among the rejected rows is the counterpart.
    QTest::newRow("hex leading zeros") << QByteArray("$000000001") << 1;
    // Hexadecimal digits fill the 32 bits as a pattern. FFFFFFFF is 4294967295, too large for an
    // int, and is taken as -1; the same number in decimal would be out of range.
    QTest::newRow("eight F is -1") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("hex sign bit") << QByteArray("0x80000000") << int(-2147483647 - 1);
    QTest::newRow("many leading zeros") << QByteArray("000000000000002147483647") << 2147483647;
}

void tst_Convert::strToIntAccepts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text.toStdString()), value);
}

void tst_Convert::strToIntRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("spaces only") << QByteArray("   ");
    // Blanks are allowed in front only. A caller that wants to accept this text has to Trim it
    // first.
    QTest::newRow("trailing space") << QByteArray("3 ");
    // Only the space character is skipped in front, although Trim removes a tab as well.
    QTest::newRow("tab before") << QByteArray("\t3");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("digit then letter") << QByteArray("3a");
    QTest::newRow("sign alone") << QByteArray("-");
    QTest::newRow("two signs") << QByteArray("+-3");
    QTest::newRow("space after sign") << QByteArray("- 3");
    QTest::newRow("max + 1") << QByteArray("2147483648");
    QTest::newRow("min - 1") << QByteArray("-2147483649");
    // Cut down to 32 bits this would be 1410065407, a positive number that looks valid, so a check
    // for a changed sign after the overflow would miss it.
    QTest::newRow("ten digits") << QByteArray("9999999999");
    QTest::newRow("prefix alone") << QByteArray("$");
    QTest::newRow("0x alone") << QByteArray("0x");
    // This needs 36 bits. Keeping just the low 32 would give -1, as for eight F.
    QTest::newRow("nine F") << QByteArray("$FFFFFFFFF");
    QTest::newRow("hex over range") << QByteArray("0x100000000");
    // A sign and a hexadecimal prefix exclude each other; negative values in hexadecimal are
    // written by their bit pattern.
    QTest::newRow("sign before prefix") << QByteArray("-$1");
    QTest::newRow("plus before 0x") << QByteArray("+0x1");
    QTest::newRow("bad hex digit") << QByteArray("$1G");
    QTest::newRow("hex trailing space") << QByteArray("$1 ");
    QTest::newRow("decimal point") << QByteArray("1.5");
    QTest::newRow("full-width digit") << QByteArray("\xef\xbc\x93");
    // The length is passed because the constructor would otherwise stop at the NUL and leave "1",
    // a valid number. The literal is in two pieces so that the 2 is not read as part of the octal
    // escape.
    QTest::newRow("embedded NUL") << QByteArray("1\0"
                                                "2",
                                                3);
}

void tst_Convert::strToIntRejects()
{
    QFETCH(QByteArray, text);
    const std::string input = text.toStdString();
    try {
        StrToInt(input);
        // Reached only when StrToInt returns. An exception of another type is not caught here, so
        // it cannot pass for a rejection.
        QFAIL("converted");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), Says::notANumberMessage(input));
    }
}

void tst_Convert::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 53 << "53";
    QTest::newRow("negative") << -16 << "-16";
    QTest::newRow("max") << 2147483647 << "2147483647";
    // The smallest int has no positive counterpart, so negating it first and then writing the
    // digits would overflow.
    QTest::newRow("min") << int(-2147483647 - 1) << "-2147483648";
}

void tst_Convert::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntToStr(value)), text);
}

// Trim takes off every byte up to and including the space, 0x20, at both ends and leaves the
// inside alone.
void tst_Convert::trim_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("spaces") << QByteArray("   ") << QByteArray("");
    QTest::newRow("control characters") << QByteArray("\t\r\n\x1f 7\x01", 7) << QByteArray("7");
    // The explicit length keeps the NUL in the input; without it the row would test an empty text.
    QTest::newRow("NUL counts") << QByteArray("\0 7", 3) << QByteArray("7");
    QTest::newRow("inner space stays") << QByteArray(" 1 2 ") << QByteArray("1 2");
    QTest::newRow("DEL is not blank") << QByteArray("\x7f") << QByteArray("\x7f");
    // The bytes of the ideograph are above 0x7F. As signed chars they would be negative, count as
    // less than a space and be trimmed away.
    QTest::newRow("UTF-8 untouched") << QByteArray(" \xe4\xb8\x89 ") << QByteArray("\xe4\xb8\x89");
}

void tst_Convert::trim()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QCOMPARE(QByteArray::fromStdString(Trim(text.toStdString())), trimmed);
}

void tst_Convert::wrappingAdd_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sum");
    const int min = -2147483647 - 1;
    // clang-format off
    QTest::newRow("plain")         << 50         << 3  << 53;
    QTest::newRow("negatives")     << -1         << -1 << -2;
    // In C++ a plain int addition that overflows is undefined, so the wrap to the other end of the
    // range has to be made on purpose. These two rows fix it in both directions.
    QTest::newRow("past the top")  << 2147483647 << 1  << min;
    QTest::newRow("past the foot") << min        << -1 << 2147483647;
    // clang-format on
}

void tst_Convert::wrappingAdd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sum);
    QCOMPARE(WrappingAdd(a, b), sum);
}

FORMS_TEST_MAIN(tst_Convert)
#include "tst_convert.moc"
