// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/edit.h"
#include "forms/form.h"
#include "keystrokes.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <memory>

namespace {

// What the field's OnKeyPress does with each character it sees.
enum class Handling { Keep, Discard, ReplaceWithX };

using namespace Modifiers;

} // namespace

// TEdit's side of typing: which characters a keystroke or an input method hands to
// OnKeyPress, and what the field does with the key the handler gives back.
class tst_Edit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row,
    // so a row starts with a fresh form.
    void init();
    void cleanup();
    void keystrokes_data();
    void keystrokes();
    void handlerDecides_data();
    void handlerDecides();
    void inputMethodCommitIsTypedOneByOne();
    void programTextPassesNoHandler();

private:
    // The Qt widget behind the TEdit. The tests send events to it and read its text directly; the
    // cast gives null if the handle is not a QLineEdit.
    QLineEdit* field() const { return qobject_cast<QLineEdit*>(edit->Handle()); }
    QString seenText() const { return QString::fromStdU32String(seen); }

    std::unique_ptr<TForm> form;
    // Usable only between init and cleanup, which destroys the form it was created with.
    TEdit* edit = nullptr;
    // The characters as OnKeyPress received them, one element per code point, so that a character
    // beyond 16 bits counts as one call.
    std::u32string seen;
    Handling handling = Handling::Keep;
};

void tst_Edit::init()
{
    form = std::make_unique<TForm>(nullptr);
    edit = new TEdit(form.get(), form.get());
    seen.clear();
    // The test object lives through all the tests, so a value set by an earlier one would carry
    // over without this.
    handling = Handling::Keep;
    edit->OnKeyPress = [this](TObject*, char32_t& key) {
        // Recorded before the key is changed, so seen holds what was typed even when the handler
        // discards or replaces it.
        seen += key;
        if (handling == Handling::Discard)
            key = 0;
        else if (handling == Handling::ReplaceWithX)
            key = U'x';
    };
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form->Handle()));
    edit->SetFocus();
    edit->SetText("12");
    // Puts the cursor between the digits, so a result shows where a character went in: typing 5
    // gives "152".
    field()->setCursorPosition(1);
}

void tst_Edit::cleanup()
{
    form.reset();
}

void tst_Edit::keystrokes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("result");
    for (const auto& row : SharedKeystrokes())
        QTest::newRow(row.name) << row.key << row.modifiers << row.text << row.seen << row.kept;
    // The field holds "12" with the cursor between the digits.
    // clang-format off
    QTest::newRow("beyond 16 bits") << Qt::Key_unknown   << none  << "😀"   << "😀"   << "1😀2";
    QTest::newRow("two characters") << Qt::Key_unknown   << none  << "ab"   << "ab"   << "1ab2";
    // The handler is shown 0x7F although the event carries no text, and the field then deletes the
    // word before the cursor: the 1 goes and the 2 stays.
    QTest::newRow("Ctrl+Backspace") << Qt::Key_Backspace << ctrl  << ""     << "\x7f" << "2";
    // The event does carry the text "5", but with Ctrl held it is no typing: the handler is not
    // called and the field stays the same.
    QTest::newRow("Ctrl+digit")     << Qt::Key_5         << ctrl  << "5"    << ""     << "12";
    QTest::newRow("Meta+letter")    << Qt::Key_A         << meta
                                    << "a"                    << ""    << "12";
    // clang-format on
}

void tst_Edit::keystrokes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    // Hides the member of the same name; seenText() below still reads the member.
    QFETCH(QString, seen);
    QFETCH(QString, result);
    // Gives a keystroke that pastes a known text to insert, whatever the clipboard held before.
    QApplication::clipboard()->setText("99");
    QTest::sendKeyEvent(QTest::Click, field(), key, text, modifiers);
    QCOMPARE(seenText(), seen);
    QCOMPARE(field()->text(), result);
}

void tst_Edit::handlerDecides_data()
{
    QTest::addColumn<Handling>("handling");
    QTest::addColumn<QString>("result");
    QTest::newRow("keeps the key") << Handling::Keep << "152";
    QTest::newRow("discards it") << Handling::Discard << "12";
    QTest::newRow("puts another in") << Handling::ReplaceWithX << "1x2";
}

void tst_Edit::handlerDecides()
{
    QFETCH(Handling, handling);
    QFETCH(QString, result);
    // QFETCH declares a local called handling, so the member that the OnKeyPress lambda reads has
    // to be named through this.
    this->handling = handling;
    QTest::keyClick(field(), Qt::Key_5);
    QCOMPARE(seenText(), "5");
    QCOMPARE(field()->text(), result);
}

void tst_Edit::inputMethodCommitIsTypedOneByOne()
{
    // Replacing each character shows that both passed through the handler and that its answer was
    // used: "3a" goes in as "xx".
    handling = Handling::ReplaceWithX;
    QInputMethodEvent event;
    event.setCommitString("3a");
    QApplication::sendEvent(field(), &event);
    QCOMPARE(seenText(), "3a");
    QCOMPARE(field()->text(), "1xx2");
}

void tst_Edit::programTextPassesNoHandler()
{
    edit->SetText("abc");
    // insert works on the Qt widget itself, at the cursor, which SetText left at the end. Neither
    // way of putting text in counts as typing.
    field()->insert("d");
    QCOMPARE(edit->Text(), "abcd");
    QVERIFY(seen.empty());
}

FORMS_TEST_MAIN(tst_Edit)
#include "tst_edit.moc"
