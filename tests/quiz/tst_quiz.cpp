// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modifiers.h"
#include "quiztest.h"
#include "src/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>

namespace {

// How the focus comes into a field.
enum class Entry { Tab, Backtab, Program, LeftClick, WindowActivatedAgain };

using namespace Modifiers;

} // namespace

// Tests the whole quiz window in one class: its appearance, the movement of the focus, the three
// buttons and the filter on typed answers. Controls are addressed by their component names, either
// through the helpers Widget() and FocusName() or as members of the form, while the quiz object of
// the base class performs the user's actions and records message windows. A typical test draws a
// problem, checks an answer and then compares the fields, the recorded messages and the globals
// TextA, TextB and TextC. The expected numbers rely on the sequence of draws starting with 0 and
// 3.
class tst_Quiz : public QuizTest
{
    Q_OBJECT

private slots:

    // This group covers the window as it opens and the way the focus moves through it. Qt Test
    // calls a slot once per row of the slot with the same name plus _data.
    void controlsStandWhereDescribed_data();
    void controlsStandWhereDescribed();
    void captionsAndFonts_data();
    void captionsAndFonts();
    void chineseCaptionsUseSimplifiedChineseFace();
    void startState();
    void tabOrder_data();
    void tabOrder();
    void selectsWholeTextOnFocus_data();
    void selectsWholeTextOnFocus();

    // This group covers the buttons, by keyboard and through their handlers.
    void keyOnFocusedButtonClicksAtOnce_data();
    void keyOnFocusedButtonClicksAtOnce();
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

    // This group covers what may get into Edit3, by key, by input method or from the program.
    void filterKeys_data();
    void filterKeys();
    void filterInputMethodCommit_data();
    void filterInputMethodCommit();
    void inputMethodCompositionIsNotFiltered();
    void programWrittenTextIsNotFiltered();
    void noLengthLimit();
};

// The name column is the component name passed to Widget(); the row tag serves only to identify a
// failure.
void tst_Quiz::controlsStandWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("sizesItself");
    QTest::newRow("window") << "Form1" << QRect(192, 114, 696, 480) << false;
    // For labels the width and height are approximate and only the corner is exact, which is what
    // the last column says.
    QTest::newRow("Label1") << "Label1" << QRect(112, 168, 9, 20) << true;
    QTest::newRow("Label2") << "Label2" << QRect(112, 216, 9, 20) << true;
    QTest::newRow("Label3") << "Label3" << QRect(376, 192, 8, 20) << true;
    QTest::newRow("Label4") << "Label4" << QRect(283, 192, 83, 24) << true;
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(168, 128, 75, 25) << false;
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(320, 128, 75, 25) << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(144, 168, 121, 28) << false;
    QTest::newRow("Edit2") << "Edit2" << QRect(144, 208, 121, 28) << false;
    QTest::newRow("Edit3") << "Edit3" << QRect(408, 184, 121, 28) << false;
    QTest::newRow("BitBtn3") << "BitBtn3" << QRect(448, 128, 75, 25) << false;
}

void tst_Quiz::controlsStandWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(bool, sizesItself);
    auto* widget = Widget(name);
    // An unknown component name ends the row here, before the pointer is followed.
    QVERIFY(widget);
    QRect actual = widget->frameGeometry();
    if (name == "Form1" && QGuiApplication::platformName() == "wayland") {
        // Under Wayland the size is still known and is compared first; only the position has to be
        // skipped.
        QCOMPARE(actual.size(), bounds.size());
        QSKIP("A Wayland client cannot place its window nor learn where the compositor put it");
    }
    // Buttons, edit fields and the window have a fixed size, so the whole rectangle must match.
    if (!sizesItself) {
        QCOMPARE(actual, bounds);
        return;
    }
    QCOMPARE(actual.topLeft(), bounds.topLeft());
    // Only labels get this far, since the rows with sizesItself set are Label1 to Label4.
    auto* label = qobject_cast<QLabel*>(widget);
    // The label must be exactly as large as its text needs in the present font; the looser checks
    // below tie that to the design.
    QCOMPARE(actual.size(), label->sizeHint());
    // Near the designed size, whatever face stands in for the designed one.
    QVERIFY2(qAbs(actual.width() - bounds.width()) <= bounds.width() / 3 + 2,
             qPrintable(QString::number(actual.width())));
    // Six pixels either way: Label4, designed 24 high, may be 18 to 30.
    QVERIFY2(qAbs(actual.height() - bounds.height()) <= 6,
             qPrintable(QString::number(actual.height())));
}

void tst_Quiz::captionsAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    QTest::newRow("Label1") << "Label1"
                            << "a" << 16 << false << false;
    QTest::newRow("Label2") << "Label2"
                            << "b" << 16 << false << false;
    QTest::newRow("Label3") << "Label3"
                            << "c" << 16 << false << false;
    // The one row that expects bold and red text, and the largest size.
    QTest::newRow("Label4") << "Label4"
                            << "---------->" << 19 << true << true;
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "随机" << 11 << false << false;
    QTest::newRow("BitBtn2") << "BitBtn2"
                             << "结果如何？" << 11 << false << false;
    QTest::newRow("BitBtn3") << "BitBtn3"
                             << "正确答案" << 11 << false << false;
    QTest::newRow("Edit1") << "Edit1"
                           << "0" << 16 << false << false;
    QTest::newRow("Edit2") << "Edit2"
                           << "0" << 16 << false << false;
    QTest::newRow("Edit3") << "Edit3"
                           << "" << 16 << false << false;
}

void tst_Quiz::captionsAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    auto* widget = Widget(name);
    // The three kinds of widget share no text() method in a base class, but each has a "text"
    // property.
    const QString shown = widget->property("text").toString();
    QCOMPARE(shown, text);
    // A font sized in points would report -1 here.
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    // Goes through the widget's own role, because labels, buttons and fields draw their text in
    // different palette colours.
    QColor color = widget->palette().color(widget->foregroundRole());
    // Equality of two booleans, so the other rows merely rule out pure red and do not name a
    // colour.
    QCOMPARE(color == QColor(Qt::red), red);
}

void tst_Quiz::chineseCaptionsUseSimplifiedChineseFace()
{
    auto* button = quiz.checkButton();
    // The text is laid out by hand because only the finished layout tells which faces Qt chose;
    // the button's font names just the requested one.
    QTextLayout layout(button->text(), button->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    // One entry per run of glyphs in the same face, so fallback faces appear in the list as well.
    for (const auto& run : layout.glyphRuns())
        families << run.rawFont().familyName();
    QVERIFY2(families.contains("WenQuanYi Micro Hei"), qPrintable(families.join(", ")));
}

// Other tests lean on this state: operands of 0, an empty answer and the focus in Edit3.
void tst_Quiz::startState()
{
    QCOMPARE(quiz.a(), "0");
    QCOMPARE(quiz.b(), "0");
    QCOMPARE(quiz.answer(), "");
    QCOMPARE(FocusName(), "Edit3");
    QVERIFY(quiz.revealButton()->isHidden());
    QCOMPARE(quiz.form().Handle()->windowTitle(), "Form1");
}

void tst_Quiz::tabOrder_data()
{
    QTest::addColumn<bool>("revealShown");
    QTest::addColumn<QStringList>("forward");
    // Edit3 closes the list because the walk starts there and returns to it after one full round.
    QTest::newRow("reveal hidden")
        << false << QStringList{"BitBtn1", "BitBtn2", "Edit1", "Edit2", "Edit3"};
    // Once shown, BitBtn3 comes between Edit2 and Edit3.
    QTest::newRow("reveal shown") << true << QStringList{"BitBtn1", "BitBtn2", "Edit1",
                                                         "Edit2",   "BitBtn3", "Edit3"};
}

void tst_Quiz::tabOrder()
{
    QFETCH(bool, revealShown);
    QFETCH(QStringList, forward);
    if (revealShown) {
        // No problem has been drawn, so the sum is 0 and "4" is wrong, which shows BitBtn3.
        quiz.check("4");
        QCOMPARE(quiz.messages(), QStringList{Says::wrong});
    }
    // Both expected lists hold only if the walk begins here, also after the message window of the
    // check.
    QCOMPARE(FocusName(), "Edit3");
    QStringList visited;
    for (int i = 0; i < forward.size(); ++i) {
        quiz.press(Qt::Key_Tab);
        visited << FocusName();
    }
    QCOMPARE(visited, forward);
    QStringList backward;
    for (int i = 0; i < forward.size(); ++i) {
        // Shift+Tab reaches a Qt widget as Key_Backtab with Shift held.
        quiz.press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName();
    }
    // Backwards the first stop is the control before Edit3, so the last entry is dropped, the rest
    // reversed and Edit3 added at the end. Without the reveal button that gives Edit2, Edit1,
    // BitBtn2, BitBtn1, Edit3.
    QStringList reversed(forward.rbegin() + 1, forward.rend());
    QCOMPARE(backward, reversed << "Edit3");
    // The only message may be the verdict from the setup: moving the focus must not trigger a
    // button.
    QCOMPARE(quiz.shown().size(), revealShown ? 1u : 0u);
}

void tst_Quiz::selectsWholeTextOnFocus_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << Entry::Tab << true;
    QTest::newRow("Shift+Tab") << Entry::Backtab << true;
    QTest::newRow("by the program") << Entry::Program << true;
    // The exception: a click sets the cursor at the place clicked, so nothing is selected.
    QTest::newRow("left click") << Entry::LeftClick << false;
    QTest::newRow("window activated again") << Entry::WindowActivatedAgain << true;
}

void tst_Quiz::selectsWholeTextOnFocus()
{
    QFETCH(Entry, entry);
    QFETCH(bool, selected);
    auto* edit1 = quiz.aField();
    // Edit1 does not have the focus yet, so the text is in place before the focus arrives and
    // selects it.
    edit1->setText("123");
    switch (entry) {
    case Entry::Tab:
        // BitBtn2 comes just before Edit1 in the tab order, and Edit2 just after it, so one key
        // press leads in from each side.
        quiz.form().BitBtn2->SetFocus();
        quiz.press(Qt::Key_Tab);
        break;
    case Entry::Backtab:
        quiz.form().Edit2->SetFocus();
        quiz.press(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Entry::Program:
        quiz.form().Edit1->SetFocus();
        break;
    case Entry::LeftClick:
        // Near the left edge and at half height, where the text is.
        QTest::mouseClick(edit1, Qt::LeftButton, {}, QPoint(4, edit1->height() / 2));
        break;
    case Entry::WindowActivatedAgain: {
        quiz.form().Edit1->SetFocus();
        // SetFocus has selected the text; clearing it leaves the new activation as the only source
        // of the selection checked below.
        edit1->deselect();
        // Declared in a block of its own, so that no case label jumps past its construction. It is
        // destroyed when the block is left.
        QWidget other;
        other.show();
        other.activateWindow();
        // The quiz window must really have lost the activation, which arrives as an event, before
        // it can regain it.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        if (QGuiApplication::platformName() == "wayland")
            QSKIP("A Wayland client cannot activate its own window; only the compositor can");
        quiz.form().Handle()->activateWindow();
        // The selection is made when the window becomes active again, so the comparison below has
        // to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(quiz.form().Handle()));
        break;
    }
    }
    QCOMPARE(FocusName(), "Edit1");
    QCOMPARE(edit1->selectedText(), selected ? "123" : "");
}

void tst_Quiz::keyOnFocusedButtonClicksAtOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << none;
    // A plain push button takes Space by itself; Return and Enter are separate rows since they
    // reach it by another path.
    QTest::newRow("Return") << Qt::Key_Return << none;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << keypad;
}

// A delayed click once fired later, inside a message window of another handler.
void tst_Quiz::keyOnFocusedButtonClicksAtOnce()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    quiz.form().BitBtn1->SetFocus();
    quiz.press(key, modifiers);
    // The first draw puts 3 in Edit2. It is compared with no wait after the key, so a click still
    // pending would leave "0" here, and a double click would show 20.
    QCOMPARE(quiz.b(), "3");
    // The draw moves the focus on from BitBtn1 to Edit3.
    QCOMPARE(FocusName(), "Edit3");
}

void tst_Quiz::drawSequenceFromZero()
{
    // The first three problems of the sequence that starts from zero. The draws build on each
    // other, so the pairs cannot be reordered.
    const QList<QPair<QString, QString>> problems{{"0", "3"}, {"86", "20"}, {"27", "67"}};
    for (const auto& [a, b] : problems) {
        // Without this the focus would still be in Edit3 from the round before, and the last check
        // of the loop would prove nothing.
        quiz.form().BitBtn2->SetFocus();
        quiz.draw();
        QCOMPARE(quiz.a(), a);
        QCOMPARE(quiz.b(), b);
        // The globals must follow the fields, because the check takes the operands from there.
        QCOMPARE(QString::fromStdString(TextA), a);
        QCOMPARE(QString::fromStdString(TextB), b);
        QCOMPARE(FocusName(), "Edit3");
    }
    QVERIFY(quiz.messages().isEmpty());
}

void tst_Quiz::drawKeepsAnswerAndRevealButton()
{
    quiz.draw();
    quiz.check("4");
    QCOMPARE(quiz.messages(), QStringList{Says::wrong});
    // A second draw replaces the operands only; answer, TextC and the reveal button stay as the
    // check left them.
    quiz.draw();
    QCOMPARE(quiz.answer(), "4");
    QCOMPARE(quiz.answerField()->selectedText(), "4");
    QVERIFY(quiz.revealShown());
    QCOMPARE(QString::fromStdString(TextC), "4");
    // The kept answer is selected, so typing gives "7" and not "47" or "74".
    quiz.type("7");
    QCOMPARE(quiz.answer(), "7");
}

// The rows answer 0 + 3. Verdicts, blank input and failed conversions are all covered, together
// with the state each leaves behind.
void tst_Quiz::check_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("revealShown");
    QTest::addColumn<QString>("textC");
    // clang-format off
    QTest::newRow("right")              << "3"            << Says::right << false << "3";
    QTest::newRow("leading zero")       << "03"           << Says::right << false << "03";
    QTest::newRow("many leading zeros") << "000000000003" << Says::right << false << "000000000003";
    QTest::newRow("leading space")      << " 3"           << Says::right << false << " 3";
    // "$" introduces a hexadecimal number for the conversion, so it is accepted as 3.
    QTest::newRow("hexadecimal")        << "$3"           << Says::right << false << "$3";
    QTest::newRow("wrong")              << "4"            << Says::wrong << true  << "4";
    QTest::newRow("negative")           << "-3"           << Says::wrong << true  << "-3";
    QTest::newRow("empty")              << ""             << Says::blank << false << "";
    QTest::newRow("spaces only")        << "   "          << Says::blank << false << "";
    // Control characters count as blank just like spaces, and TextC ends up empty.
    QTest::newRow("control characters") << "\t\r"         << Says::blank << false << "";
    // Fails although " 3" above succeeds: the conversion skips space before the number but not
    // after it.
    QTest::newRow("trailing space")     << "3 "           << Says::notANumber("3 ") << false << "3 ";
    // 2147483647 is the largest 32-bit signed integer, so this value fails by one.
    QTest::newRow("over the range")     << "2147483648"   << Says::notANumber("2147483648")
                                        << false          << "2147483648";
    QTest::newRow("markup stays text")  << "<b>3</b>"     << Says::notANumber("<b>3</b>")
                                        << false          << "<b>3</b>";
    // clang-format on
}

void tst_Quiz::check()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, revealShown);
    QFETCH(QString, textC);
    quiz.draw();
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{message});
    // Exactly one message was confirmed above, so front() is there to be read.
    const auto& shown = quiz.shown().front();
    QCOMPARE(shown.caption, QString::fromStdString(Application->Title()));
    QCOMPARE(shown.buttonCount, 1);
    // The icon is derived from the text: the reports of failed conversions end in "value.", the
    // verdicts do not.
    const bool failure = message.endsWith("value.");
    QCOMPARE(shown.icon, failure ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(quiz.revealShown(), revealShown);
    QCOMPARE(QString::fromStdString(TextC), textC);
    // Whatever the outcome, the check leaves the typed text in the field as it was.
    QCOMPARE(quiz.answer(), answer);
    if (revealShown) {
        QCOMPARE(FocusName(), "Edit3");
        // A wrong answer is selected for overwriting.
        QCOMPARE(quiz.answerField()->selectedText(), answer);
    }
    // The window goes on taking events.
    quiz.answerer().clear();
    // The same problem is still current, also after a failed conversion, so 3 must be right.
    quiz.check("3");
    QCOMPARE(quiz.messages(), QStringList{Says::right});
}

void tst_Quiz::checkBeforeFirstDraw_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // The operands count as 0 before the first draw, which makes 0 the correct sum.
    QTest::newRow("0 is right") << "0" << Says::right;
    QTest::newRow("1 is wrong") << "1" << Says::wrong;
}

void tst_Quiz::checkBeforeFirstDraw()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{message});
}

void tst_Quiz::checkJudgesDrawnOperandsRevealReadsFields()
{
    quiz.draw();
    // Changes Edit1 on screen while the drawn operand remains 0.
    quiz.setOperands("50", quiz.b());
    quiz.check("53");
    // Judged against the drawn 0 + 3, the sum of the fields, 53, is wrong; this also brings up the
    // button used next.
    QCOMPARE(quiz.messages(), QStringList{Says::wrong});
    quiz.reveal();
    // The reveal adds what stands in the fields, 50 + 3.
    QCOMPARE(quiz.answer(), "53");
    quiz.answerer().clear();
    quiz.check("3");
    QCOMPARE(quiz.messages(), QStringList{Says::right});
}

void tst_Quiz::reveal_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("failure");
    // clang-format off
    QTest::newRow("drawn")           << "0"          << "3" << "3"           << "";
    QTest::newRow("edited")          << "50"         << "3" << "53"          << "";
    // The addition runs past the 32-bit range and comes out as the smallest value, without a
    // report.
    QTest::newRow("wraps")           << "2147483647" << "1" << "-2147483648" << "";
    // Hexadecimal 10 plus 0; the result is written in decimal.
    QTest::newRow("hexadecimal")     << "$10"        << "0" << "16"          << "";
    QTest::newRow("negative")        << "-5"         << "2" << "-3"          << "";
    QTest::newRow("a not a number")  << "abc"        << "1" << "4"  << Says::notANumber("abc");
    QTest::newRow("b empty")         << "1"          << ""  << "4"  << Says::notANumber("");
    // The operands must be whole numbers: even a dot with nothing after it fails.
    QTest::newRow("a ends in a dot") << "1."         << "1" << "4"  << Says::notANumber("1.");
    // clang-format on
}

void tst_Quiz::reveal()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, answer);
    QFETCH(QString, failure);
    quiz.draw();
    // Any wrong answer would do: it shows BitBtn3 and leaves the "4" that the failing rows expect
    // to find again.
    quiz.check("4");
    // Forgets the verdict, so that the message list below holds only the outcome of the reveal.
    quiz.answerer().clear();
    quiz.setOperands(a, b);
    quiz.reveal();
    QCOMPARE(quiz.answer(), answer);
    QCOMPARE(quiz.messages(), failure.isEmpty() ? QStringList{} : QStringList{failure});
    QVERIFY(quiz.revealShown());
    QCOMPARE(FocusName(), "BitBtn3");
}

void tst_Quiz::revealButtonHiddenByNextCheckEvenWhenBlank()
{
    quiz.draw();
    quiz.check("4");
    quiz.reveal();
    QVERIFY(quiz.revealShown());
    // Even an answer that is not judged hides the button, so it cannot linger from the earlier
    // attempt.
    quiz.check("");
    QCOMPARE(quiz.messages(), (QStringList{Says::wrong, Says::blank}));
    QVERIFY(quiz.revealButton()->isHidden());
}

// Accepted characters go in at the cursor. A refused one empties the field and raises one message,
// so the rejected rows expect "".
void tst_Quiz::filterKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("rejected");
    // The field holds "12" with the cursor between the digits.
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString typed(QChar::fromLatin1(digit));
        // Works because the Qt codes for the digit keys run on without a gap: '4' gives Key_0 + 4,
        // Key_4, and the text "142".
        const auto key = Qt::Key(Qt::Key_0 + (digit - '0'));
        QTest::addRow("digit %c", digit) << key << none << typed << "1" + typed + "2" << false;
        QTest::addRow("keypad digit %c", digit)
            << key << keypad << typed << "1" + typed + "2" << false;
    }
    // clang-format off
    QTest::newRow("slash, just below 0") << Qt::Key_Slash     << none  << "/"    << "" << true;
    QTest::newRow("colon, just above 9") << Qt::Key_Colon     << shift << ":"    << "" << true;
    QTest::newRow("letter")              << Qt::Key_A         << none  << "a"    << "" << true;
    QTest::newRow("capital")             << Qt::Key_A         << shift << "A"    << "" << true;
    QTest::newRow("space")               << Qt::Key_Space     << none  << " "    << "" << true;
    QTest::newRow("minus")               << Qt::Key_Minus     << none  << "-"    << "" << true;
    QTest::newRow("plus")                << Qt::Key_Plus      << shift << "+"    << "" << true;
    QTest::newRow("ideograph")           << Qt::Key_unknown   << none  << "三"   << "" << true;
    // A digit by Unicode's reckoning but not one of '0' to '9', so it must be refused.
    QTest::newRow("full-width digit")    << Qt::Key_unknown   << none  << "１"   << "" << true;
    // Refused because of its control character; ordinary editing would have deleted the "1" and
    // left "2".
    QTest::newRow("Backspace")           << Qt::Key_Backspace << none  << "\b"   << "" << true;
    QTest::newRow("Return")              << Qt::Key_Return    << none  << "\r"   << "" << true;
    QTest::newRow("keypad Enter")        << Qt::Key_Enter     << keypad << "\r"  << "" << true;
    QTest::newRow("Escape")              << Qt::Key_Escape    << none  << "\x1b" << "" << true;
    QTest::newRow("Ctrl+V")              << Qt::Key_V         << ctrl  << "v"    << "" << true;
    QTest::newRow("Ctrl+A")              << Qt::Key_A         << ctrl  << "\x01" << "" << true;
    QTest::newRow("Ctrl+C")              << Qt::Key_C         << ctrl  << "\x03" << "" << true;
    // Not refused although it has text: it deletes the "2" behind the cursor.
    QTest::newRow("Delete")              << Qt::Key_Delete    << none  << "\x7f" << "1"  << false;
    QTest::newRow("Left")                << Qt::Key_Left      << none  << ""     << "12" << false;
    QTest::newRow("Home")                << Qt::Key_Home      << none  << ""     << "12" << false;
    QTest::newRow("F2")                  << Qt::Key_F2        << none  << ""     << "12" << false;
    QTest::newRow("Shift alone")         << Qt::Key_Shift     << shift << ""     << "12" << false;
    // The letter is neither inserted nor reported, and the content stays.
    QTest::newRow("Alt+letter")          << Qt::Key_A         << alt
                                         << "a"                    << "12"  << false;
    // clang-format on
}

void tst_Quiz::filterKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, rejected);
    // Makes a paste visible: if Ctrl+V took effect, the field would hold "1992".
    QApplication::clipboard()->setText("99");
    auto* answer = quiz.answerField();
    answer->setText("12");
    answer->setCursorPosition(1);
    // Key and text are given separately, so a row can send a character that has no key code of its
    // own.
    QTest::sendKeyEvent(QTest::Click, answer, key, text, modifiers);
    QCOMPARE(quiz.answer(), result);
    // The click is a press and a release; a refused key must still give one message, not two.
    QCOMPARE(quiz.messages(), rejected ? QStringList{Says::digitsOnly} : QStringList{});
    QCOMPARE(FocusName(), "Edit3");
    QVERIFY(quiz.revealButton()->isHidden());
}

void tst_Quiz::filterInputMethodCommit_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("rejections");
    // clang-format off
    QTest::newRow("digit")            << "3"    << "123"  << 0;
    QTest::newRow("digits")           << "45"   << "1245" << 0;
    QTest::newRow("ideograph")        << "三"   << ""     << 1;
    QTest::newRow("full-width digit") << "３"   << ""     << 1;
    QTest::newRow("two ideographs")   << "三四" << ""     << 2;
    // "4" is appended to "12", "a" clears the field with a message, and "5" starts afresh.
    QTest::newRow("one at a time")    << "4a5"  << "5"    << 1;
    // clang-format on
}

void tst_Quiz::filterInputMethodCommit()
{
    QFETCH(QString, commit);
    QFETCH(QString, result);
    QFETCH(int, rejections);
    quiz.answerField()->setText("12");
    QInputMethodEvent event;
    event.setCommitString(commit);
    // sendEvent returns only after the field has handled the event, so the result can be compared
    // at once.
    QApplication::sendEvent(quiz.answerField(), &event);
    QCOMPARE(quiz.answer(), result);
    // Builds a list with that many copies of the message, empty for 0.
    QCOMPARE(quiz.messages(), QStringList(rejections, Says::digitsOnly));
}

void tst_Quiz::inputMethodCompositionIsNotFiltered()
{
    quiz.answerField()->setText("12");
    // Text still being composed is shown in the field but does not belong to text(), so its
    // letters must pass without a message.
    QInputMethodEvent compose("san", {});
    QApplication::sendEvent(quiz.answerField(), &compose);
    QVERIFY(quiz.messages().isEmpty());
    QCOMPARE(quiz.answer(), "12");
    QInputMethodEvent commit;
    // Only the committed character is judged, and it is appended to the unchanged "12".
    commit.setCommitString("3");
    QApplication::sendEvent(quiz.answerField(), &commit);
    QCOMPARE(quiz.answer(), "123");
    QVERIFY(quiz.messages().isEmpty());
}

void tst_Quiz::programWrittenTextIsNotFiltered()
{
    quiz.draw();
    // SetText bypasses the keyboard, so the minus sign is allowed here and also in the "-7" that
    // the reveal writes, -10 + 3.
    quiz.form().Edit1->SetText("-10");
    quiz.check("4");
    quiz.reveal();
    QCOMPARE(quiz.answer(), "-7");
    QCOMPARE(quiz.messages(), QStringList{Says::wrong});
}

void tst_Quiz::noLengthLimit()
{
    // Longer than the 32767 characters at which a QLineEdit stops by default.
    const std::string digits(40000, '1');
    quiz.form().Edit3->SetText(digits);
    QCOMPARE(quiz.form().Edit3->Text(), digits);
    // Puts the cursor behind the last digit with nothing selected, so that the "2" is added and
    // replaces nothing.
    quiz.answerField()->end(false);
    quiz.type("2");
    QCOMPARE(quiz.form().Edit3->Text(), digits + "2");
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output included below must be
// compiled with it; without that the link would fail.
FORMS_TEST_MAIN(tst_Quiz)
#include "tst_quiz.moc"
