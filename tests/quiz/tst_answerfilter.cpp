// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keystrokes.h"
#include "quiztest.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

using namespace Modifiers;

// What may be typed into the answer field c: digits only, by key or input method.
class tst_AnswerFilter : public QuizTest
{
    Q_OBJECT

private slots:
    void filterKeys_data();
    void filterKeys();
    void filterInputMethodCommit_data();
    void filterInputMethodCommit();
    void inputMethodCompositionIsNotFiltered();
    void programWrittenTextIsNotFiltered();
    void noLengthLimit();
};

// The shared rows bring the digits and common keys; only their answer-field columns are used here,
// not what the layer's field makes of them. A rejected key is expected to empty the whole field,
// not just to be dropped, so such rows end with "" and not "12".
void tst_AnswerFilter::filterKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("rejected");
    for (const auto& row : SharedKeystrokes())
        QTest::newRow(row.name) << row.key << row.modifiers << row.text << row.answer
                                << row.rejected;
    // The field holds "12" with the cursor between the digits.
    // clang-format off
    QTest::newRow("slash, just below 0") << Qt::Key_Slash     << none  << "/"    << "" << true;
    QTest::newRow("colon, just above 9") << Qt::Key_Colon     << shift << ":"    << "" << true;
    QTest::newRow("capital")             << Qt::Key_A         << shift << "A"    << "" << true;
    QTest::newRow("space")               << Qt::Key_Space     << none  << " "    << "" << true;
    QTest::newRow("minus")               << Qt::Key_Minus     << none  << "-"    << "" << true;
    QTest::newRow("plus")                << Qt::Key_Plus      << shift << "+"    << "" << true;
    // Unicode counts this character as a digit, so a test for digits in general would let it in;
    // only '0' to '9' may pass.
    QTest::newRow("full-width digit")    << Qt::Key_unknown   << none  << "１"   << "" << true;
    QTest::newRow("Ctrl+C")              << Qt::Key_C         << ctrl  << "\x03" << "" << true;
    // A key that carries no text is not filtered: the "12" stays and no message comes.
    QTest::newRow("Home")                << Qt::Key_Home      << none  << ""     << "12" << false;
    QTest::newRow("Shift alone")         << Qt::Key_Shift     << shift << ""     << "12" << false;
    // clang-format on
}

void tst_AnswerFilter::filterKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, rejected);
    // Something to paste, so that a Ctrl+V that got past the filter would show as 99 in the field.
    QApplication::clipboard()->setText("99");
    auto* answer = quiz.answerField();
    answer->setText("12");
    // This has to follow setText, which leaves the cursor at the end. From here a typed 5 gives
    // "152", so the result also tells where the key went in.
    answer->setCursorPosition(1);
    // The text is passed along with the key, as some rows pair them unusually: an ideograph with
    // Key_unknown, or a plain "v" with Ctrl.
    QTest::sendKeyEvent(QTest::Click, answer, key, text, modifiers);
    QCOMPARE(quiz.answer(), result);
    QCOMPARE(quiz.messages(), rejected ? QStringList{Says::digitsOnly} : QStringList{});
    QCOMPARE(quiz.focused(), "c");
    QVERIFY(quiz.revealButton()->isHidden());
}

void tst_AnswerFilter::filterInputMethodCommit_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("result");
    // How many messages the commit brings, one for each rejected character and not one for the
    // whole commit.
    QTest::addColumn<int>("rejections");
    // clang-format off
    QTest::newRow("digit")            << "3"    << "123"  << 0;
    QTest::newRow("digits")           << "45"   << "1245" << 0;
    QTest::newRow("ideograph")        << "三"   << ""     << 1;
    QTest::newRow("full-width digit") << "３"   << ""     << 1;
    QTest::newRow("two ideographs")   << "三四" << ""     << 2;
    // Taken singly: 4 makes "124", a empties the field with a message, and 5 then goes into the
    // empty field.
    QTest::newRow("one at a time")    << "4a5"  << "5"    << 1;
    // clang-format on
}

void tst_AnswerFilter::filterInputMethodCommit()
{
    QFETCH(QString, commit);
    QFETCH(QString, result);
    QFETCH(int, rejections);
    quiz.answerField()->setText("12");
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(quiz.answerField(), &event);
    QCOMPARE(quiz.answer(), result);
    // The list is the same message repeated, so 0 rejections expect an empty list and 2 expect it
    // twice.
    QCOMPARE(quiz.messages(), QStringList(rejections, Says::digitsOnly));
}

void tst_AnswerFilter::inputMethodCompositionIsNotFiltered()
{
    quiz.answerField()->setText("12");
    // "san" is only preedit text, still being composed. It is not part of the field's text, so
    // there is nothing to filter until the commit below.
    QInputMethodEvent compose("san", {});
    QApplication::sendEvent(quiz.answerField(), &compose);
    QVERIFY(quiz.messages().isEmpty());
    QCOMPARE(quiz.answer(), "12");
    QInputMethodEvent commit;
    commit.setCommitString("3");
    QApplication::sendEvent(quiz.answerField(), &commit);
    QCOMPARE(quiz.answer(), "123");
    QVERIFY(quiz.messages().isEmpty());
}

void tst_AnswerFilter::programWrittenTextIsNotFiltered()
{
    quiz.draw();
    // The draw leaves 3 in b, so the sum is -10 + 3 = -7. The answer 4 is wrong, which brings up
    // the reveal button, and the reveal then writes a minus that the filter would reject if typed.
    quiz.write(quiz.aField(), "-10");
    quiz.check("4");
    quiz.reveal();
    QCOMPARE(quiz.answer(), "-7");
    QCOMPARE(quiz.messages(), QStringList{Says::wrong});
}

void tst_AnswerFilter::noLengthLimit()
{
    // More than the 32767 characters that a QLineEdit takes by default, so a field left at that
    // limit would cut the text.
    const QString digits(40000, '1');
    quiz.write(quiz.answerField(), digits);
    QCOMPARE(quiz.answer(), digits);
    // To the end without selecting, or the typed 2 would land elsewhere or replace the text.
    quiz.answerField()->end(false);
    quiz.type("2");
    QCOMPARE(quiz.answer(), digits + "2");
}

FORMS_TEST_MAIN(tst_AnswerFilter)
#include "tst_answerfilter.moc"
