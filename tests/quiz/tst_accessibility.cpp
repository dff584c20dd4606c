// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiztest.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

// What a screen reader and an input method learn of the window.
class tst_Accessibility : public QuizTest
{
    Q_OBJECT

private slots:
    void everyControlHasRoleAndName_data();
    void everyControlHasRoleAndName();
    void messageWindowIsAnAlertWithItsText_data();
    void messageWindowIsAnAlertWithItsText();
    void answerFieldAsksInputMethodsForDigits_data();
    void answerFieldAsksInputMethodsForDigits();
};

void tst_Accessibility::everyControlHasRoleAndName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // Qt gives a plain top-level widget the client role; bridges announce it as the frame.
    QTest::newRow("window") << "Form1" << QAccessible::Client << "Form1";
    QTest::newRow("Edit1 by its label") << "Edit1" << QAccessible::EditableText << "a";
    QTest::newRow("Edit2 by its label") << "Edit2" << QAccessible::EditableText << "b";
    QTest::newRow("Edit3 by its label") << "Edit3" << QAccessible::EditableText << "c";
    QTest::newRow("BitBtn1") << "BitBtn1" << QAccessible::Button << "随机";
    QTest::newRow("BitBtn2") << "BitBtn2" << QAccessible::Button << "结果如何？";
    QTest::newRow("BitBtn3") << "BitBtn3" << QAccessible::Button << "正确答案";
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "a";
    // Read dash by dash, the arrow would mean nothing.
    QTest::newRow("Label4 by its meaning") << "Label4" << QAccessible::StaticText << "等于";
}

void tst_Accessibility::everyControlHasRoleAndName()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Widget(control));
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void tst_Accessibility::messageWindowIsAnAlertWithItsText_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("verdict") << "0" << Says::right;
    QTest::newRow("error report") << "x" << Says::notANumber("x");
}

void tst_Accessibility::messageWindowIsAnAlertWithItsText()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{text});
    // As a screen reader found it while it was open.
    const auto& shown = quiz.shown().front();
    QVERIFY2(shown.role == QAccessible::AlertMessage || shown.role == QAccessible::Dialog,
             qPrintable(QString::number(shown.role)));
    QVERIFY2(shown.spoken.contains(text), qPrintable(shown.spoken.join('|')));
}

void tst_Accessibility::answerFieldAsksInputMethodsForDigits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("digits");
    QTest::newRow("Edit1 takes any text") << "Edit1" << false;
    QTest::newRow("Edit2 takes any text") << "Edit2" << false;
    QTest::newRow("Edit3 wants digits") << "Edit3" << true;
}

void tst_Accessibility::answerFieldAsksInputMethodsForDigits()
{
    QFETCH(QString, field);
    QFETCH(bool, digits);
    auto* edit = qobject_cast<QLineEdit*>(Widget(field));
    QCOMPARE(bool(edit->inputMethodHints() & Qt::ImhDigitsOnly), digits);
    edit->setFocus();
    const auto hints = QGuiApplication::inputMethod()->queryFocusObject(Qt::ImHints, {});
    QCOMPARE(bool(hints.toInt() & Qt::ImhDigitsOnly), digits);
}

FORMS_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
