#include "forms/random.h"
#include "src/unit1.h"
#include "support.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>
#include <random>

// Thousands of random user actions on the real window, each followed by a check of what the
// handlers promise. MONKEY_ACTIONS sets how many, MONKEY_SEED which run.
class tst_Monkey : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomUserActions();

private:
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    QString act(); // does one random action, says what it did
    template <class T> const T& pick(const std::vector<T>& pool)
    {
        return pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    std::mt19937 random;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<MessageAnswerer> messages;
    // What the handlers promise, followed from the handlers' own runs.
    bool revealExpected = false;
    bool answerWrittenByProgram = false;
};

void tst_Monkey::init()
{
    QVERIFY(OpenQuizWindow(form));
    messages = std::make_unique<MessageAnswerer>();

    auto check = form->BitBtn2->OnClick;
    form->BitBtn2->OnClick = [this, check](TObject* sender) {
        revealExpected = false;
        const size_t before = messages->shown.size();
        check(sender);
        revealExpected = messages->shown.size() > before && messages->shown.back().text == "答错了";
    };
    auto reveal = form->BitBtn3->OnClick;
    form->BitBtn3->OnClick = [this, reveal](TObject* sender) {
        answerWrittenByProgram = true;
        reveal(sender);
    };
}

void tst_Monkey::cleanup()
{
    messages.reset();
    CloseQuizWindow(form);
}

QString tst_Monkey::act()
{
    static const std::vector<const char*> buttons{"BitBtn1", "BitBtn2", "BitBtn3"};
    static const std::vector<const char*> fields{"Edit1", "Edit2", "Edit3"};
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        for (int d = 0; d <= 9; ++d)
            k.push_back({Qt::Key(Qt::Key_0 + d), {}, QString::number(d)});
        for (char c : std::string("azqv"))
            k.push_back({Qt::Key(Qt::Key_A + (c - 'a')), {}, QString(QChar(c))});
        k.push_back({Qt::Key_A, Qt::ShiftModifier, "A"});
        k.push_back({Qt::Key_Space, {}, " "});
        k.push_back({Qt::Key_Minus, {}, "-"});
        k.push_back({Qt::Key_Backspace, {}, "\b"});
        k.push_back({Qt::Key_Return, {}, "\r"});
        k.push_back({Qt::Key_Enter, Qt::KeypadModifier, "\r"});
        k.push_back({Qt::Key_Escape, {}, "\x1b"});
        k.push_back({Qt::Key_Delete, {}, "\x7f"});
        for (auto key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                         Qt::Key_End, Qt::Key_F5, Qt::Key_Shift})
            k.push_back({key, {}, {}});
        for (auto key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z})
            k.push_back({key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1))});
        k.push_back({Qt::Key_A, Qt::AltModifier, "a"});
        k.push_back({Qt::Key_unknown, {}, "\x01"});
        for (const char* text : {"三", "中", "１", "😀"})
            k.push_back({Qt::Key_unknown, {}, QString::fromUtf8(text)});
        return k;
    }();
    static const std::vector<QString> commits{"3", "12", "三", "３", "a1", "答"};
    static const std::vector<QString> texts{
        "",     "0",   "7",          "42",          "-5",         "+5",          "$10",
        "0x1F", "x7",  "2147483647", "-2147483648", "2147483648", "99999999999", " 7",
        "7 ",   "   ", "1 2",        "abc",         "三",         "<b>1</b>",    "\t",
        "１２", "-0",  "$FFFFFFFF",  "$-1"};

    QWidget* focus = QApplication::focusWidget();
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
    case 1: {
        auto* button = qobject_cast<QPushButton*>(Widget(pick(buttons)));
        if (!button->isVisible())
            return "click on hidden " + button->objectName() + " (nothing)";
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + button->objectName();
    }
    case 2: {
        QWidget* window = form->Handle();
        QPoint at(std::uniform_int_distribution<int>(0, window->width() - 1)(random),
                  std::uniform_int_distribution<int>(0, window->height() - 1)(random));
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
        return QString("click at %1,%2 on %3").arg(at.x()).arg(at.y()).arg(target->objectName());
    }
    case 3: {
        const bool back = chance(0.5);
        QTest::keyClick(focus ? focus : form->Handle(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        return back ? "Shift+Tab" : "Tab";
    }
    case 4:
    case 5:
    case 6: {
        const Key& key = pick(keys);
        QTest::sendKeyEvent(QTest::Click, focus ? focus : form->Handle(), key.key, key.text,
                            key.modifiers);
        return QString("key %1 (%2) modifiers %3 on %4")
            .arg(key.key, 0, 16)
            .arg(key.text.toHtmlEscaped())
            .arg(int(key.modifiers), 0, 16)
            .arg(focus ? focus->objectName() : "nothing");
    }
    case 7: {
        auto* edit = qobject_cast<QLineEdit*>(focus);
        if (!edit)
            return "input method commit with no field focused (nothing)";
        QInputMethodEvent event;
        event.setCommitString(pick(commits));
        QApplication::sendEvent(edit, &event);
        return "input method commits " + event.commitString() + " into " + edit->objectName();
    }
    default: {
        auto* edit = qobject_cast<QLineEdit*>(Widget(pick(fields)));
        QString text = pick(texts);
        if (chance(0.02))
            text = QString(chance(0.5) ? 1 << 20 : 70000, chance(0.5) ? '1' : 'x');
        if (edit->objectName() == "Edit3")
            answerWrittenByProgram = true;
        if (chance(0.5)) {
            edit->setText(text);
            return QString("set %1 characters into %2").arg(text.size()).arg(edit->objectName());
        }
        QApplication::clipboard()->setText(text);
        edit->paste();
        return QString("paste %1 characters into %2").arg(text.size()).arg(edit->objectName());
    }
    }
}

void tst_Monkey::randomUserActions()
{
    // The suite replays one run, so that it passes or fails the same way every time;
    // `make monkey` draws a new seed for each run.
    const auto seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                          ? qEnvironmentVariable("MONKEY_SEED").toUInt()
                          : 20261222u;
    const int count = qEnvironmentVariableIntValue("MONKEY_ACTIONS") > 0
                          ? qEnvironmentVariableIntValue("MONKEY_ACTIONS")
                          : 3000;
    random.seed(seed);
    RandSeed = seed;
    qInfo("seed %u, %d actions (MONKEY_SEED=%u replays this run)", seed, count, seed);

    static const QStringList programTexts{"答对了", "答错了", "请输入数值!",
                                          "屁股发痒了吧，输数字哦!"};
    static const QRegularExpression digits("^[0-9]*$");
    const QString title = QString::fromStdString(Application->Title());
    int invariantsChecked = 0;
    for (int i = 0; i < count; ++i) {
        messages->setKey(chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
        const size_t before = messages->shown.size();
        const QString action = act();
        const QString where = QString("seed %1, action %2: %3").arg(seed).arg(i).arg(action);
        const auto fail = [&](const QString& what) { return qPrintable(where + ": " + what); };

        QVERIFY2(form->Handle()->isVisible(), fail("the window is gone"));
        QVERIFY2(!QApplication::activeModalWidget(), fail("a modal window stayed open"));
        QVERIFY2(form->BitBtn3->Visible() == revealExpected,
                 fail(revealExpected ? "reveal button hidden" : "reveal button shown"));
        const QString answer = QString::fromStdString(form->Edit3->Text());
        if (answer.isEmpty())
            answerWrittenByProgram = false;
        QVERIFY2(answerWrittenByProgram || digits.match(answer).hasMatch(),
                 fail("the answer field took a typed non-digit: " + answer.left(40)));
        for (size_t m = before; m < messages->shown.size(); ++m) {
            const auto& shown = messages->shown[m];
            QVERIFY2(shown.caption == title, fail("caption " + shown.caption));
            QVERIFY2(programTexts.contains(shown.text) ||
                         (shown.text.startsWith('\'') &&
                          shown.text.endsWith("' is not a valid integer value.")),
                     fail("message " + shown.text.left(80)));
        }
        invariantsChecked += 5;
        if (messages->shown.size() > 1000)
            messages->clear();
    }
    qInfo("%d actions, %d invariant checks passed", count, invariantsChecked);
}

FORMS_TEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
