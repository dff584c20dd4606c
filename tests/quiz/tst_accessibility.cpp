// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/random.h"
#include "quiztest.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

// What a screen reader is told, in order, as "said: text" for each announcement and
// "focus: name" for each control that takes the focus. Before Qt 6.8 an announcement is a
// notice that shows; from Qt 6.8 on, an announcement event, which offscreen Qt hands only to
// an update handler, and only once accessibility is on.
class Told : public QObject
{
public:
    Told()
    {
        QApplication::instance()->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        wasActive_ = QAccessible::isActive();
        QAccessible::setActive(true);
        listening = this;
        previous = QAccessible::installUpdateHandler(&Hear);
#endif
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ~Told() override
    {
        QAccessible::installUpdateHandler(previous);
        listening = nullptr;
        QAccessible::setActive(wasActive_);
    }
#endif

    QStringList said() const
    {
        QStringList texts;
        for (const QString& line : told_)
            if (line.startsWith(saidPrefix))
                texts << line.mid(saidPrefix.size());
        return texts;
    }
    const QStringList& all() const
    {
        return told_;
    }
    void clear()
    {
        told_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::Show && type != QEvent::FocusIn)
            return false;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
        if (!face)
            return false;
        if (type == QEvent::Show && face->role() == QAccessible::Notification)
            told_ << saidPrefix + face->text(QAccessible::Name);
        else if (type == QEvent::FocusIn)
            told_ << "focus: " + face->text(QAccessible::Name);
        return false;
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static void Hear(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::Announcement && listening)
            listening->told_ << saidPrefix +
                                    static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        if (previous)
            previous(event);
    }
    static inline Told* listening = nullptr;
    static inline QAccessible::UpdateHandler previous = nullptr;
    bool wasActive_ = false;
#endif
    static inline const QString saidPrefix = QStringLiteral("said: ");
    QStringList told_;
};

// The notifications among the window's parts, by name: what a screen reader finds there
// between announcements. Only Qt before 6.8 announces through them.
QStringList NoticesIn(QWidget* window)
{
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface* child = face->child(i);
            child && child->role() == QAccessible::Notification)
            names << child->text(QAccessible::Name);
    return names;
}

} // namespace

// What a screen reader and an input method learn of the window.
class tst_Accessibility : public QuizTest
{
    Q_OBJECT

private slots:
    void everyControlHasRoleAndName_data();
    void everyControlHasRoleAndName();
    void verdictIsADialogAndOnlyAFailureAnAlert_data();
    void verdictIsADialogAndOnlyAFailureAnAlert();
    void messageWindowReadsAsAStockOne_data();
    void messageWindowReadsAsAStockOne();
    void drawSaysTheProblemBeforeTheFocus();
    void tabbingSaysNoProblemAgain();
    void everyChangeIsSaidAnew_data();
    void everyChangeIsSaidAnew();
    void noticeStandsForOneAnnouncement();
    void fieldValueIsReadWhole_data();
    void fieldValueIsReadWhole();
    void wordAtTheEndOfAFieldDoesNotHang_data();
    void wordAtTheEndOfAFieldDoesNotHang();
    void answerFieldAsksInputMethodsForDigits_data();
    void answerFieldAsksInputMethodsForDigits();
};

void tst_Accessibility::everyControlHasRoleAndName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // Qt gives a plain top-level widget the client role; bridges announce it as the frame.
    QTest::newRow("window by what it is") << "Form1" << QAccessible::Client << "加法练习";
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

void tst_Accessibility::verdictIsADialogAndOnlyAFailureAnAlert_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::Role>("role");
    // Orca says 警告 before an alert's text: right for a failure, not for 答对了.
    QTest::newRow("verdict") << "0" << Says::right << QAccessible::Dialog;
    QTest::newRow("blank answer") << "" << Says::blank << QAccessible::Dialog;
    QTest::newRow("error report") << "x" << Says::notANumber("x") << QAccessible::AlertMessage;
}

void tst_Accessibility::verdictIsADialogAndOnlyAFailureAnAlert()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QAccessible::Role, role);
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{text});
    // As a screen reader found it while it was open.
    const auto& shown = quiz.shown().front();
    QCOMPARE(shown.role, role);
    QVERIFY2(shown.spoken.contains(text), qPrintable(shown.spoken.join('|')));
}

void tst_Accessibility::messageWindowReadsAsAStockOne_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("verdict") << "0" << Says::right;
    QTest::newRow("blank answer") << "" << Says::blank;
    QTest::newRow("error report") << "x" << Says::notANumber("x");
}

// As a stock message box or GTK's message dialog: modal, one label with the text, OK the one
// part with the focus and the default; Qt's own labels, which the layer hides, are not there.
void tst_Accessibility::messageWindowReadsAsAStockOne()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);
    quiz.check(answer);
    QCOMPARE(quiz.messages(), QStringList{text});
    const auto& shown = quiz.shown().front();
    QVERIFY(shown.modal);
    QCOMPARE(shown.labels, QStringList{text});
    QCOMPARE(shown.focused, shown.focusInside ? QStringList{"OK"} : QStringList());
    QCOMPARE(shown.defaults, QStringList{"OK"});
}

// A child who cannot see the screen hears the new problem first, and then where the cursor is.
void tst_Accessibility::drawSaysTheProblemBeforeTheFocus()
{
    quiz.giveFocus(quiz.drawButton());
    Told told;
    quiz.draw();
    QCOMPARE(told.all(), QStringList({"said: 0 加 3", "focus: c"}));
}

void tst_Accessibility::tabbingSaysNoProblemAgain()
{
    Told told;
    quiz.draw();
    told.clear();
    for (int i = 0; i < 5; ++i)
        quiz.press(Qt::Key_Tab);
    QCOMPARE(quiz.focused(), "c");
    QCOMPARE(told.said(), QStringList());
}

void tst_Accessibility::everyChangeIsSaidAnew_data()
{
    QTest::addColumn<bool>("reveal");
    QTest::addColumn<QString>("said");
    QTest::newRow("second draw of the same numbers") << false << "0 加 3";
    // With the field's name: the sum alone does not say where it went.
    QTest::newRow("second reveal") << true << "c 3";
}

void tst_Accessibility::everyChangeIsSaidAnew()
{
    QFETCH(bool, reveal);
    QFETCH(QString, said);
    Told told;
    const std::function<void()> change = [&] {
        if (reveal) {
            quiz.reveal();
        } else {
            RandSeed = 0;
            quiz.draw();
        }
    };
    if (reveal) {
        quiz.draw();
        quiz.check("4");
        QVERIFY(quiz.revealShown());
    }
    told.clear();
    change();
    change();
    QCOMPARE(told.said(), QStringList({said, said}));
}

// Before Qt 6.8 a notice carries the announcement: it holds that text alone, and it is gone
// again before the next, so that a screen reader walking the window finds no stale text. From
// Qt 6.8 on, the announcement leaves nothing in the window.
void tst_Accessibility::noticeStandsForOneAnnouncement()
{
    quiz.draw();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QStringList afterDraw, afterReveal;
#else
    const QStringList afterDraw{"0 加 3"}, afterReveal{"0 加 3", "c 3"};
#endif
    QCOMPARE(NoticesIn(quiz.window()), afterDraw);
    quiz.check("4");
    quiz.reveal();
    QCOMPARE(NoticesIn(quiz.window()), afterReveal);
    QTRY_COMPARE_WITH_TIMEOUT(NoticesIn(quiz.window()), QStringList(), 5000);
}

void tst_Accessibility::fieldValueIsReadWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit") << "7";
    QTest::newRow("two digits") << "12";
    QTest::newRow("ideographs") << "三十";
}

// Orca builds a field's line from its text-attribute runs: a run of no length loses the last
// character, and a lone digit is not read at all.
void tst_Accessibility::fieldValueIsReadWhole()
{
    QFETCH(QString, text);
    auto* field = quiz.answerField();
    field->setText(text);
    QAccessibleTextInterface* described =
        QAccessible::queryAccessibleInterface(field)->textInterface();
    QVERIFY(described);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        described->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
    QCOMPARE(described->text(0, described->characterCount()), text);
}

void tst_Accessibility::wordAtTheEndOfAFieldDoesNotHang_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::newRow("word at the end") << "12" << QAccessible::WordBoundary << 2;
    QTest::newRow("word at the end, as -1") << "12" << QAccessible::WordBoundary << -1;
    QTest::newRow("word at the end of one digit") << "7" << QAccessible::WordBoundary << 1;
    QTest::newRow("sentence at the end") << "12" << QAccessible::SentenceBoundary << 2;
    QTest::newRow("character at the end") << "12" << QAccessible::CharBoundary << 2;
}

// Qt's search for the word at the very end of a text never returns; a screen reader asking
// for it would leave the window dead. The question runs on a thread of its own, so that a
// hang fails the test instead of stopping the suite: after a minute, which no answer takes,
// however busy the machine (under Wine in a CI run a sentence took more than 5 s).
void tst_Accessibility::wordAtTheEndOfAFieldDoesNotHang()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    auto* field = quiz.answerField();
    field->setText(text);
    QAccessibleTextInterface* described =
        QAccessible::queryAccessibleInterface(field)->textInterface();
    auto answer = std::make_shared<std::promise<QString>>();
    std::future<QString> word = answer->get_future();
    std::thread([described, boundary, offset, answer] {
        int start = -1;
        int end = -1;
        answer->set_value(described->textAtOffset(offset, boundary, &start, &end));
    }).detach();
    if (word.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        qCritical("textAtOffset did not return within a minute");
        std::_Exit(EXIT_FAILURE);
    }
    QCOMPARE(word.get(), QString());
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
