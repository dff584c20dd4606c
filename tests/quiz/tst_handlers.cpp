// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemsfromzero.h"
#include "quiztest.h"

// The three buttons: the draw, the check and its verdicts, the reveal.
class tst_Handlers : public QuizTest
{
    Q_OBJECT

private slots:
    void drawSequenceFromZero();
    void drawKeepsAnswerAndRevealButton();
    void check_data();
    void check();
    void checkBeforeFirstDraw_data();
    void checkBeforeFirstDraw();
    void checkJudgesDrawnOperandsRevealReadsFields();
    void reveal_data();
    void reveal();
    void revealButtonHiddenByNextCheckEvenWhenBlank();
};

// The order of the list matters: each draw yields the next problem of the same sequence.
void tst_Handlers::drawSequenceFromZero()
{
    for (const auto& [drawnA, drawnB] : problemsFromZero) {
        const QString a = QString::number(drawnA), b = QString::number(drawnB);
        // Moves the focus away from c, so that each round proves anew that the draw puts it back.
        quiz.giveFocus(quiz.checkButton());
        quiz.draw();
        QCOMPARE(quiz.a(), a);
        QCOMPARE(quiz.b(), b);
        // TextA and TextB hold the drawn operands apart from the fields. The check judges by them,
        // so they must agree with what is shown.
        QCOMPARE(QString::fromStdString(TextA), a);
        QCOMPARE(QString::fromStdString(TextB), b);
        QCOMPARE(quiz.focused(), "c");
    }
    QVERIFY(quiz.messages().isEmpty());
}

void tst_Handlers::drawKeepsAnswerAndRevealButton()
{
    quiz.draw();
    quiz.check("4");
    QCOMPARE(quiz.messages(), QStringList{Says::wrong});
    quiz.draw();
    QCOMPARE(quiz.answer(), "4");
    // The old answer stays but is selected, so the "7" typed below replaces it and does not make
    // "47".
    QCOMPARE(quiz.answerField()->selectedText(), "4");
    QVERIFY(quiz.revealShown());
    QCOMPARE(QString::fromStdString(TextC), "4");
    quiz.type("7");
    QCOMPARE(quiz.answer(), "7");
}

// Each row answers the first problem, 0 + 3. The textC column is what the check leaves in TextC,
// which can differ from the text in the field.
void tst_Handlers::check_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("revealShown");
    QTest::addColumn<QString>("textC");
    // clang-format off
    QTest::newRow("right")              << "3"            << Says::right << false << "3";
    QTest::newRow("leading zero")       << "03"           << Says::right << false << "03";
    QTest::newRow("many leading zeros") << "000000000003" << Says::right << false << "000000000003";
    // A leading space is accepted by the conversion and kept in TextC; the trailing space further
    // down makes it fail.
    QTest::newRow("leading space")      << " 3"           << Says::right << false << " 3";
    QTest::newRow("hexadecimal")        << "$3"           << Says::right << false << "$3";
    QTest::newRow("wrong")              << "4"            << Says::wrong << true  << "4";
    QTest::newRow("negative")           << "-3"           << Says::wrong << true  << "-3";
    QTest::newRow("empty")              << ""             << Says::blank << false << "";
    // Blank input ends as "" in TextC, while the field keeps its three spaces.
    QTest::newRow("spaces only")        << "   "          << Says::blank << false << "";
    QTest::newRow("control characters") << "\t\r"         << Says::blank << false << "";
    QTest::newRow("trailing space")     << "3 "           << Says::notANumber("3 ") << false << "3 ";
    // 2147483648 is one more than the largest 32-bit signed integer.
    QTest::newRow("over the range")     << "2147483648"   << Says::notANumber("2147483648")
                                        << false          << "2147483648";
    // The tags must appear literally in the report; a window that took the text as rich text would
    // swallow them.
    QTest::newRow("markup stays text")  << "<b>3</b>"     << Says::notANumber("<b>3</b>")
                                        << false          << "<b>3</b>";
    // clang-format on
}

void tst_Handlers::check()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, revealShown);
    QFETCH(QString, textC);
    quiz.draw();
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{message});
    const auto& shown = quiz.shown().front();
    QCOMPARE(shown.caption, QString::fromStdString(Application->Title()));
    QCOMPARE(shown.buttonCount, 1);
    // Conversion reports are told from verdicts by their ending, so a verdict must not end in
    // "value." or the wrong icon is expected.
    const bool failure = message.endsWith("value.");
    QCOMPARE(shown.icon, failure ? TMessageForm::Icon::Stop : TMessageForm::Icon::None);
    QCOMPARE(quiz.revealShown(), revealShown);
    QCOMPARE(QString::fromStdString(TextC), textC);
    QCOMPARE(quiz.answer(), answer);
    if (revealShown) {
        QCOMPARE(quiz.focused(), "c");
        // With the wrong answer selected, the next attempt can be typed over it.
        QCOMPARE(quiz.answerField()->selectedText(), answer);
    }
    // The window goes on taking events.
    quiz.answerer().clear();
    quiz.check("3");
    QCOMPARE(quiz.messages(), QStringList{Says::right});
}

void tst_Handlers::checkBeforeFirstDraw_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // Without a draw both operands count as 0, so the expected sum is 0.
    QTest::newRow("0 is right") << "0" << Says::right;
    QTest::newRow("1 is wrong") << "1" << Says::wrong;
}

void tst_Handlers::checkBeforeFirstDraw()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{message});
}

void tst_Handlers::checkJudgesDrawnOperandsRevealReadsFields()
{
    quiz.draw();
    // Only the field changes; the drawn operand stays 0. So "53" is wrong against 0 + 3, yet the
    // reveal adds the fields, 50 + 3, and writes 53.
    quiz.setOperands("50", quiz.b());
    quiz.check("53");
    QCOMPARE(quiz.messages(), QStringList{Says::wrong});
    quiz.reveal();
    QCOMPARE(quiz.answer(), "53");
    quiz.answerer().clear();
    // The reveal has not changed the drawn operands either: 3 is still right.
    quiz.check("3");
    QCOMPARE(quiz.messages(), QStringList{Says::right});
}

void tst_Handlers::reveal_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("failure");
    // clang-format off
    QTest::newRow("drawn")           << "0"          << "3" << "3"           << "";
    QTest::newRow("edited")          << "50"         << "3" << "53"          << "";
    // The sum is one past the largest 32-bit integer and wraps round to the smallest; no error is
    // reported.
    QTest::newRow("wraps")           << "2147483647" << "1" << "-2147483648" << "";
    QTest::newRow("hexadecimal")     << "$10"        << "0" << "16"          << "";
    QTest::newRow("negative")        << "-5"         << "2" << "-3"          << "";
    // In the failing rows the answer stays "4", the text left by the check in reveal().
    QTest::newRow("a not a number")  << "abc"        << "1" << "4"  << Says::notANumber("abc");
    QTest::newRow("b empty")         << "1"          << ""  << "4"  << Says::notANumber("");
    QTest::newRow("a ends in a dot") << "1."         << "1" << "4"  << Says::notANumber("1.");
    // clang-format on
}

void tst_Handlers::reveal()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, answer);
    QFETCH(QString, failure);
    quiz.draw();
    // A wrong answer is needed to bring up the reveal button. Its verdict is then cleared, so that
    // the list below holds only what the reveal reports.
    quiz.check("4");
    quiz.answerer().clear();
    quiz.setOperands(a, b);
    quiz.reveal();
    QCOMPARE(quiz.answer(), answer);
    QCOMPARE(quiz.messages(), failure.isEmpty() ? QStringList{} : QStringList{failure});
    QVERIFY(quiz.revealShown());
    // Unlike the draw and the check, the reveal leaves the focus on its own button, whether it
    // succeeds or fails.
    QCOMPARE(quiz.focused(), "reveal");
}

void tst_Handlers::revealButtonHiddenByNextCheckEvenWhenBlank()
{
    quiz.draw();
    quiz.check("4");
    quiz.reveal();
    QVERIFY(quiz.revealShown());
    // A blank answer is not judged, but the button is hidden all the same, so hiding it does not
    // depend on a verdict.
    quiz.check("");
    QCOMPARE(quiz.messages(), (QStringList{Says::wrong, Says::blank}));
    QVERIFY(quiz.revealButton()->isHidden());
}

FORMS_TEST_MAIN(tst_Handlers)
#include "tst_handlers.moc"
