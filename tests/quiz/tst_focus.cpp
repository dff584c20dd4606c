// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modifiers.h"
#include "quiztest.h"

#include <QApplication>

namespace {

// How the focus comes into a field.
enum class Entry { Tab, Backtab, Program, LeftClick, RightClick, WindowActivatedAgain };

using namespace Modifiers;

} // namespace

// Where the keyboard focus goes, and what a field selects as it comes in.
class tst_Focus : public QuizTest
{
    Q_OBJECT

private slots:
    void tabOrder_data();
    void tabOrder();
    void selectsWholeTextOnFocus_data();
    void selectsWholeTextOnFocus();
    void keyOnFocusedButtonClicksAtOnce_data();
    void keyOnFocusedButtonClicksAtOnce();
};

// The walk starts in c and goes once round, so each list begins with the control after c and ends
// with c itself.
void tst_Focus::tabOrder_data()
{
    QTest::addColumn<bool>("revealShown");
    QTest::addColumn<QStringList>("forward");
    QTest::newRow("reveal hidden") << false << QStringList{"draw", "check", "a", "b", "c"};
    QTest::newRow("reveal shown") << true << QStringList{"draw", "check", "a", "b", "reveal", "c"};
}

void tst_Focus::tabOrder()
{
    QFETCH(bool, revealShown);
    QFETCH(QStringList, forward);
    if (revealShown) {
        // Before a draw both operands are 0, so "4" is wrong, and a wrong answer brings up the
        // reveal button.
        quiz.check("4");
        QCOMPARE(quiz.messages(), QStringList{Says::wrong});
    }
    QCOMPARE(quiz.focused(), "c");
    QStringList visited;
    for (int i = 0; i < forward.size(); ++i) {
        quiz.press(Qt::Key_Tab);
        visited << quiz.focused();
    }
    QCOMPARE(visited, forward);
    QStringList backward;
    for (int i = 0; i < forward.size(); ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        quiz.press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << quiz.focused();
    }
    // Skipping the last entry and appending "c" below turns draw, check, a, b, c into b, a, check,
    // draw, c.
    QStringList reversed(forward.rbegin() + 1, forward.rend());
    QCOMPARE(backward, reversed << "c");
    // Walking over the buttons must not click them: at most the verdict from the setup is there.
    QCOMPARE(quiz.shown().size(), revealShown ? 1u : 0u);
}

void tst_Focus::selectsWholeTextOnFocus_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << Entry::Tab << true;
    QTest::newRow("Shift+Tab") << Entry::Backtab << true;
    QTest::newRow("by the program") << Entry::Program << true;
    // A left click puts the cursor where it lands, so selecting everything would defeat it. A
    // right click keeps the selection for the context menu.
    QTest::newRow("left click") << Entry::LeftClick << false;
    QTest::newRow("right click") << Entry::RightClick << true;
    QTest::newRow("window activated again") << Entry::WindowActivatedAgain << true;
}

void tst_Focus::selectsWholeTextOnFocus()
{
    QFETCH(Entry, entry);
    QFETCH(bool, selected);
    auto* a = quiz.aField();
    a->setText("123");
    // Four pixels from the left edge at half height, so that both clicks land on the text.
    const QPoint inText(4, a->height() / 2);
    switch (entry) {
    case Entry::Tab:
        // The check button stands just before a in the tab order, and b just after it, so one key
        // press is enough in either direction.
        quiz.giveFocus(quiz.checkButton());
        quiz.press(Qt::Key_Tab);
        break;
    case Entry::Backtab:
        quiz.giveFocus(quiz.bField());
        quiz.press(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Entry::Program:
        quiz.giveFocus(a);
        break;
    case Entry::LeftClick:
        QTest::mouseClick(a, Qt::LeftButton, {}, inText);
        break;
    case Entry::RightClick:
        QTest::mouseClick(a, Qt::RightButton, {}, inText);
        // The field's context menu opened on the press; the focus stays in the field.
        if (auto* menu = QApplication::activePopupWidget())
            menu->close();
        break;
    case Entry::WindowActivatedAgain: {
        quiz.giveFocus(a);
        // Clears the selection made by giveFocus, so that "123" can be selected at the end only
        // through the new activation.
        a->deselect();
        // The braces of this case are needed: without them a later case label would jump over the
        // initialisation of this widget.
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation is asynchronous. Without this wait the quiz window might not have lost it
        // before it is asked for again.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        if (QGuiApplication::platformName() == "wayland")
            QSKIP("A Wayland client cannot activate its own window; only the compositor can");
        quiz.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(quiz.window()));
        break;
    }
    }
    QCOMPARE(quiz.focused(), "a");
    QCOMPARE(a->selectedText(), selected ? "123" : "");
}

void tst_Focus::keyOnFocusedButtonClicksAtOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << none;
    QTest::newRow("Return") << Qt::Key_Return << none;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << keypad;
}

// A delayed click once fired later, inside a message window of another handler.
void tst_Focus::keyOnFocusedButtonClicksAtOnce()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The focus starts on the button, so finding it in c at the end proves that the click handler
    // ran.
    quiz.giveFocus(quiz.drawButton());
    quiz.press(key, modifiers);
    // Read straight after the key press, with no waiting. A second click would have drawn the next
    // problem and replaced the 3.
    QCOMPARE(quiz.b(), "3");
    QCOMPARE(quiz.focused(), "c");
}

FORMS_TEST_MAIN(tst_Focus)
#include "tst_focus.moc"
