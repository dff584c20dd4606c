// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/random.h"
#include "quiztest.h"
#include "src/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <chrono>
#include <optional>
#include <random>

// Thousands of random user actions on the real window, each followed by a check of what the
// handlers promise. MONKEY_ACTIONS sets how many at most, MONKEY_SECONDS how long at most,
// MONKEY_SEED which run.
class tst_Monkey : public QuizTest
{
    Q_OBJECT

private slots:
    // QtTest runs this once, then init() before the test function, so the message filter is in
    // place before a window is opened.
    void initTestCase();
    void init();
    void randomUserActions();

private:
    QString act(); // does one random action, says what it did
    QString typeKey(QWidget* focus);
    // The first promise the last action broke, or nothing; counts each check it makes.
    QString brokenPromise(size_t messagesBefore);
    template <class T> const T& pick(const std::vector<T>& pool)
    {
        // Both ends of the distribution are included, hence size() - 1. The pool must not be
        // empty: with no elements, 0 - 1 wraps to the largest size_t and the index lands outside
        // the vector.
        return pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    // Each choice the test makes is drawn from this one engine, so an added, dropped or moved draw
    // changes the later actions of a given seed.
    std::mt19937 random;
    // What the handlers promise, followed from the handlers' own runs.
    bool revealExpected = false;
    // Set when the reveal handler runs or when act() sets or pastes text into the answer field. It
    // waives the digits-only check until brokenPromise() finds the field empty.
    bool answerWrittenByProgram = false;
    // What the answer field holds after a digit typed into it; none after other actions.
    std::optional<QString> typedAnswer;
    int checksMade = 0;
};

namespace {

// The handler that was installed before ours; DropSizeHintsWarning hands it whatever it does not
// drop.
QtMessageHandler passOn = nullptr;

// The offscreen platform says this on nearly every action. After 2000 messages QtTest prints
// none, not even the count of actions and checks at the end of a long run.
void DropSizeHintsWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The whole text has to match, so a warning that merely resembles this one still gets through.
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        passOn(type, context, text);
}

} // namespace

void tst_Monkey::initTestCase()
{
    passOn = qInstallMessageHandler(DropSizeHintsWarning);
}

// The fresh window, with the check and reveal handlers followed.
void tst_Monkey::init()
{
    // A failed check inside the base init() returns only from that function, so the test's state
    // is asked for before the form is touched.
    QuizTest::init();
    if (QTest::currentTestFailed())
        return;
    auto& form = quiz.form();
    auto check = form.BitBtn2->OnClick;
    // The old handler is captured by value, because the local copy is gone once init() returns
    // while the button keeps this wrapper.
    form.BitBtn2->OnClick = [this, check](TObject* sender) {
        revealExpected = false;
        const size_t before = quiz.shown().size();
        check(sender);
        // The count guards against reading an older message: with 4 before and 5 after, the last
        // one belongs to this check and decides; with 4 and still 4, back() would be a leftover,
        // so the reveal button is expected hidden.
        revealExpected = quiz.shown().size() > before && quiz.shown().back().text == Says::wrong;
    };
    auto reveal = form.BitBtn3->OnClick;
    form.BitBtn3->OnClick = [this, reveal](TObject* sender) {
        answerWrittenByProgram = true;
        reveal(sender);
    };
}

namespace {

// The text travels apart from the key code, so an event can carry characters that no key code
// stands for.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Built once, at the first call, and kept for the whole run, so the reference that pick() returns
// into it stays valid. Entries are equally likely: 20 of the 53 are digits, ten from the main row
// and ten from the keypad.
const std::vector<Key>& Keys()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        for (int d = 0; d <= 9; ++d) {
            k.push_back({Qt::Key(Qt::Key_0 + d), {}, QString::number(d)});
            k.push_back({Qt::Key(Qt::Key_0 + d), Qt::KeypadModifier, QString::number(d)});
        }
        for (char c : std::string("azqv"))
            k.push_back({Qt::Key(Qt::Key_A + (c - 'a')), {}, QString(QChar(c))});
        k.push_back({Qt::Key_A, Qt::ShiftModifier, "A"});
        k.push_back({Qt::Key_Space, {}, " "});
        k.push_back({Qt::Key_Minus, {}, "-"});
        // In ASCII '/' comes right before '0' and ':' right after '9', so a digit filter that is
        // one too wide at either end lets one of them in.
        k.push_back({Qt::Key_Slash, {}, "/"});
        k.push_back({Qt::Key_Colon, Qt::ShiftModifier, ":"});
        k.push_back({Qt::Key_Backspace, {}, "\b"});
        k.push_back({Qt::Key_Return, {}, "\r"});
        k.push_back({Qt::Key_Enter, Qt::KeypadModifier, "\r"});
        k.push_back({Qt::Key_Escape, {}, "\x1b"});
        k.push_back({Qt::Key_Delete, {}, "\x7f"});
        for (auto key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                         Qt::Key_End, Qt::Key_F5, Qt::Key_Shift})
            k.push_back({key, {}, {}});
        // Ctrl with a letter carries a control character as its text: A gives 1, C gives 3, V
        // gives 22. Ctrl+V does not set answerWrittenByProgram, so non-digits that reach the
        // answer field this way break the digits-only promise.
        for (auto key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z})
            k.push_back({key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1))});
        k.push_back({Qt::Key_A, Qt::AltModifier, "a"});
        k.push_back({Qt::Key_unknown, {}, "\x01"});
        // None of these matches [0-9], not even the full-width one, and with an unknown key code
        // IsDigitTyped() does not count them as digits.
        for (const char* text : {"三", "中", "１", "😀"})
            k.push_back({Qt::Key_unknown, {}, QString::fromUtf8(text)});
        return k;
    }();
    return keys;
}

bool IsDigitTyped(const Key& key)
{
    // The keypad flag is masked out, so a keypad 7 counts as a digit, while a 7 with Ctrl, Alt or
    // Shift does not.
    return key.key >= Qt::Key_0 && key.key <= Qt::Key_9 &&
           (key.modifiers & ~Qt::KeypadModifier) == 0;
}

// The field's text once a typed character replaces its selection or goes in at the cursor.
QString WithTyped(const QLineEdit& edit, const QString& typed)
{
    // With "1234" in the field and "23" selected, a typed 7 gives "174"; with no selection and the
    // cursor after the 2, it gives "12734".
    QString text = edit.text();
    if (edit.hasSelectedText())
        return text.replace(edit.selectionStart(), edit.selectedText().size(), typed);
    return text.insert(edit.cursorPosition(), typed);
}

// The watchdog's limit for one test function, from the variable QtTest reads.
std::chrono::milliseconds WatchdogLimit()
{
    // The variable holds milliseconds. Unset, not a number, zero or negative all end in the
    // default of 300000.
    const int limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT");
    return std::chrono::milliseconds(limit > 0 ? limit : 5 * 60 * 1000);
}

} // namespace

QString tst_Monkey::typeKey(QWidget* focus)
{
    const Key& key = pick(Keys());
    auto* answerField = quiz.answerField();
    // Worked out before the event is sent, since the key itself changes the text, selection and
    // cursor that the prediction is made from.
    if (focus == answerField && IsDigitTyped(key))
        typedAnswer = WithTyped(*answerField, key.text);
    QTest::sendKeyEvent(QTest::Click, focus ? focus : quiz.window(), key.key, key.text,
                        key.modifiers);
    return QString("key %1 (%2) modifiers %3 on %4")
        .arg(key.key, 0, 16)
        .arg(key.text.toHtmlEscaped())
        .arg(int(key.modifiers), 0, 16)
        .arg(focus ? focus->objectName() : "nothing");
}

QString tst_Monkey::act()
{
    const std::vector<QPushButton*> buttons{quiz.drawButton(), quiz.checkButton(),
                                            quiz.revealButton()};
    const std::vector<QLineEdit*> fields{quiz.aField(), quiz.bField(), quiz.answerField()};
    static const std::vector<QString> commits{"3", "12", "三", "３", "a1", "答"};
    static const std::vector<QString> texts{
        "",     "0",   "7",          "42",          "-5",         "+5",          "$10",
        "0x1F", "x7",  "2147483647", "-2147483648", "2147483648", "99999999999", " 7",
        "7 ",   "   ", "1 2",        "abc",         "三",         "<b>1</b>",    "\t",
        "１２", "-0",  "$FFFFFFFF",  "$-1"};

    QWidget* focus = QApplication::focusWidget();
    // Out of ten: two for a button, one for a random point, one for Tab, three for a key, one for
    // an input method and two for text set or pasted.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
    case 1: {
        auto* button = pick(buttons);
        if (!button->isVisible())
            return "click on hidden " + button->objectName() + " (nothing)";
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + button->objectName();
    }
    case 2: {
        QWidget* window = quiz.window();
        QPoint at(std::uniform_int_distribution<int>(0, window->width() - 1)(random),
                  std::uniform_int_distribution<int>(0, window->height() - 1)(random));
        // childAt() passes over hidden children and returns null between the controls; the window
        // itself then takes the click.
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        // mouseClick() wants the point in the target's own coordinates, not the window's.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
        return QString("click at %1,%2 on %3").arg(at.x()).arg(at.y()).arg(target->objectName());
    }
    case 3: {
        const bool back = chance(0.5);
        QTest::keyClick(focus ? focus : quiz.window(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        return back ? "Shift+Tab" : "Tab";
    }
    case 4:
    case 5:
    case 6:
        return typeKey(focus);
    case 7: {
        // The cast gives null both when nothing has the focus and when something other than a
        // field has it.
        auto* edit = qobject_cast<QLineEdit*>(focus);
        if (!edit)
            return "input method commit with no field focused (nothing)";
        QInputMethodEvent event;
        // A commit reaches the field without a key event and leaves answerWrittenByProgram alone,
        // so the answer field must refuse "三" here just as it does from a key.
        event.setCommitString(pick(commits));
        QApplication::sendEvent(edit, &event);
        return "input method commits " + event.commitString() + " into " + edit->objectName();
    }
    default: {
        auto* edit = pick(fields);
        QString text = pick(texts);
        if (chance(0.02))
            text = QString(chance(0.5) ? 1 << 20 : 70000, chance(0.5) ? '1' : 'x');
        // Text put in by code is not typing, so "abc" in the answer field is no broken promise. An
        // empty text sets the flag as well, but the next check clears it.
        if (edit == quiz.answerField())
            answerWrittenByProgram = true;
        if (chance(0.5)) {
            edit->setText(text);
            return QString("set %1 characters into %2").arg(text.size()).arg(edit->objectName());
        }
        // The text stays on the clipboard after the paste, where a later Ctrl+V can pick it up.
        QApplication::clipboard()->setText(text);
        edit->paste();
        return QString("paste %1 characters into %2").arg(text.size()).arg(edit->objectName());
    }
    }
}

QString tst_Monkey::brokenPromise(size_t messagesBefore)
{
    static const QStringList programTexts{Says::right, Says::wrong, Says::blank, Says::digitsOnly};
    static const QRegularExpression digits("^[0-9]*$");
    // Wraps each condition so that it is counted whether it holds or not; true means the promise
    // was broken.
    const auto broken = [this](bool kept) {
        ++checksMade;
        return !kept;
    };
    if (broken(quiz.window()->isVisible()))
        return "the window is gone";
    if (broken(!QApplication::activeModalWidget()))
        return "a modal window stayed open";
    if (broken(quiz.revealShown() == revealExpected))
        return revealExpected ? "reveal button hidden" : "reveal button shown";
    const QString answer = quiz.answer();
    // Once the field is empty, nothing the program wrote is left in it. After a pasted "abc", a
    // typed 5 may leave "abc5", but after clearing the field only digits may appear again.
    if (answer.isEmpty())
        answerWrittenByProgram = false;
    if (broken(answerWrittenByProgram || digits.match(answer).hasMatch()))
        return "the answer field took a typed non-digit: " + answer.left(40);
    // Set only when the last action typed a digit into the answer field; such a key must bring no
    // message and must give exactly the predicted text.
    if (typedAnswer) {
        if (broken(quiz.shown().size() == messagesBefore))
            return "a typed digit was refused";
        if (broken(answer == *typedAnswer))
            return "a typed digit did not reach the answer field: " + answer.left(40);
    }
    const QString title = QString::fromStdString(Application->Title());
    for (size_t m = messagesBefore; m < quiz.shown().size(); ++m) {
        const auto& shown = quiz.shown()[m];
        if (broken(shown.caption == title))
            return "caption " + shown.caption;
        // Takes out the quoted input and rebuilds the whole message from it. For a text opening
        // with 'abc', the last quote is at 4, so mid(1, 3) gives abc. Searching from the end keeps
        // quotes inside the input intact.
        const QString quoted = shown.text.mid(1, shown.text.lastIndexOf('\'') - 1);
        if (broken(programTexts.contains(shown.text) || shown.text == Says::notANumber(quoted)))
            return "message " + shown.text.left(80);
    }
    return {};
}

void tst_Monkey::randomUserActions()
{
    // The suite replays one run, so that it passes or fails the same way every time;
    // `make monkey` draws a new seed for each run.
    const auto seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                          ? qEnvironmentVariable("MONKEY_SEED").toUInt()
                          : 20261222u;
    const int planned = qEnvironmentVariableIntValue("MONKEY_ACTIONS") > 0
                            ? qEnvironmentVariableIntValue("MONKEY_ACTIONS")
                            : 3000;
    // Stop in time for QtTest's watchdog, which would end the run without a word of what it did.
    using namespace std::chrono;
    // Four fifths of the limit: 240 s of the default 300. The clock is read only between actions,
    // so the rest leaves room for a slow last one.
    milliseconds budget = WatchdogLimit() * 4 / 5;
    // Can only shorten the run: 10 gives 10 s, but 600 still gives 240 s under the default limit.
    if (const int limit = qEnvironmentVariableIntValue("MONKEY_SECONDS"); limit > 0)
        budget = std::min<milliseconds>(budget, seconds(limit));
    random.seed(seed);
    RandSeed = seed;
    // Printed before the first action, so the seed is known even if the run ends abruptly.
    qInfo("seed %u, up to %d actions in %lld s (MONKEY_SEED=%u replays this run)", seed, planned,
          static_cast<long long>(duration_cast<seconds>(budget).count()), seed);

    const auto start = steady_clock::now();
    int done = 0;
    for (; done < planned && steady_clock::now() - start < budget; ++done) {
        // Set ahead of act(), because a handler shows its message, and needs it answered, within
        // that call.
        quiz.answerer().setKey(chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
        const size_t before = quiz.shown().size();
        // Without this, the prediction for an earlier digit would be held against the present
        // action's result.
        typedAnswer.reset();
        const QString action = act();
        const QString broken = brokenPromise(before);
        QVERIFY2(
            broken.isEmpty(),
            qPrintable(
                QString("seed %1, action %2: %3: %4").arg(seed).arg(done).arg(action, broken)));
        // Cleared only after brokenPromise() has read this action's messages; `before` is taken
        // anew in the next round, so no old index is used.
        if (quiz.shown().size() > 1000)
            quiz.answerer().clear();
    }
    qInfo("%d of %d actions run in %lld ms, %d checks made, all passed", done, planned,
          static_cast<long long>(duration_cast<milliseconds>(steady_clock::now() - start).count()),
          checksMade);
}

FORMS_TEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
