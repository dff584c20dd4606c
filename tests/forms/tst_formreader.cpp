// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/bitbtn.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/formreader.h"
#include "forms/label.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// Checks that ReadForm turns a text description into a working form, and that a mistake in it is
// reported with its place and reason. TTestForm is the form being filled; its Class() table ties
// the names used in a description to C++ members. Each test starts with a fresh form from init and
// passes its text through load. The good description is checked by its effects on the widgets, the
// bad ones by the exact message of the EReadError thrown.
class TTestForm : public TForm
{
public:
    using TForm::TForm;

    // Null until ReadForm has created the control of that name. A field listed in Class() must
    // have its control in the description, or the reading fails.
    TEdit* Edit1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    int clicks = 0;

    void BitBtn1Click(TObject*) { ++clicks; }
    // Takes the key by reference, as OnKeyPress does. The differing parameters tell the two
    // handlers apart, so naming this one for OnClick is an error.
    void Edit1KeyPress(TObject*, char32_t& key) { key = U'x'; }

    static const TFormClass<TTestForm>& Class()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. A member left out of this table cannot be found from a description, even though
        // the class has it.
        static const auto cls = TFormClass<TTestForm>("TTestForm")
                                    .Field("Edit1", &TTestForm::Edit1)
                                    .Field("BitBtn1", &TTestForm::BitBtn1)
                                    .Handler("BitBtn1Click", &TTestForm::BitBtn1Click)
                                    .Handler("Edit1KeyPress", &TTestForm::Edit1KeyPress);
        return cls;
    }
};

// Raw strings would hide the test class from moc.
const char* const validDescription = "# a comment\n"
                                     "[Test: TTestForm]\n"
                                     "Caption = \"Quote \\\" and backslash \\\\\"\n"
                                     "Width = 300\n"
                                     "Height = 200\n"
                                     "[Edit1: TEdit]\n"
                                     "Left = 10\n"
                                     "Top = 20\n"
                                     "Width = 100\n"
                                     "Height = 28\n"
                                     "Text = \"七\"\n"
                                     "TabOrder = 1\n"
                                     "OnKeyPress = Edit1KeyPress\n"
                                     "[BitBtn1: TBitBtn]\n"
                                     "Caption = \"Go\"\n"
                                     "TabOrder = 0\n"
                                     "OnClick = BitBtn1Click\n"
                                     "[Extra: TLabel]\n"
                                     "Caption = \"no field, still created\"\n";

} // namespace

class tst_FormReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsControlsAndBindsHandlers();
    void tabOrderFollowsDescription();
    void failsWithTheName_data();
    void failsWithTheName();

private:
    void load(const QByteArray& text);
    // Made anew for each test and each data row, since a reading that fails halfway may leave some
    // controls behind.
    std::unique_ptr<TTestForm> form;
};

void tst_FormReader::init()
{
    form = std::make_unique<TTestForm>(nullptr);
}

void tst_FormReader::cleanup()
{
    form.reset();
}

void tst_FormReader::load(const QByteArray& text)
{
    // "test" stands where a real form's name would and begins each error message.
    ReadForm(*form, TTestForm::Class(), text.toStdString(), "test");
}

void tst_FormReader::readsControlsAndBindsHandlers()
{
    load(validDescription);
    QCOMPARE(form->Name(), "Test");
    // The description writes the quote and the backslash each with a backslash before it; the
    // title shows them resolved.
    QCOMPARE(form->Handle()->windowTitle(), "Quote \" and backslash \\");
    // These two checks come before the pointers are used, so a field that was not filled fails the
    // test and does not crash it.
    QVERIFY(form->Edit1);
    QVERIFY(form->BitBtn1);
    QCOMPARE(form->Edit1->Text(), "七");
    QCOMPARE(form->Edit1->Handle()->geometry(), QRect(10, 20, 100, 28));
    // Extra is not in the Class() table, so no member points to it. It is found by its Qt object
    // name, which is the name from its section.
    auto* extra = form->Handle()->findChild<QLabel*>("Extra");
    QVERIFY(extra);
    QCOMPARE(extra->text(), "no field, still created");

    // Works although the form is never shown here, because click() needs no window or mouse event.
    qobject_cast<QPushButton*>(form->BitBtn1->Handle())->click();
    QCOMPARE(form->clicks, 1);
    char32_t key = U'1';
    // Calls the event directly, without typing. The changed key shows that Edit1KeyPress was bound
    // and that its answer reaches the caller.
    form->Edit1->OnKeyPress(form->Edit1, key);
    QCOMPARE(key, U'x');
}

// Edit1 comes first in the description but has TabOrder 1, and BitBtn1 has 0. The button must
// therefore get the focus first and Tab must lead to the field; following the order of the
// sections would do the reverse.
void tst_FormReader::tabOrderFollowsDescription()
{
    load(validDescription);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form->Handle()));
    // On Wayland the compositor gives the window the keyboard a moment after it is exposed.
    QTRY_VERIFY(form->BitBtn1->Focused());
    // Sent to whatever holds the focus; the line above has made sure that something does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(form->Edit1->Focused());
}

void tst_FormReader::failsWithTheName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // Three lines with both fields of TTestForm present, so the line added as the fourth is the
    // one thing wrong. It falls into the section of BitBtn1, which is why messages about unknown
    // properties name TBitBtn.
    const QByteArray head = "[Test: TTestForm]\n[Edit1: TEdit]\n[BitBtn1: TBitBtn]\n";
    QTest::newRow("handler unknown")
        << head + "OnClick = BitBtn9Click"
        << "test, line 4: OnClick = BitBtn9Click: TTestForm has no handler of that name";
    // The name exists in the table, but with the parameters of OnKeyPress. The message differs
    // from the one for an unknown name, so the two mistakes can be told apart.
    QTest::newRow("handler of another event")
        << head + "OnClick = Edit1KeyPress"
        << "test, line 4: OnClick = Edit1KeyPress: TTestForm has a handler of that name, but "
           "not for this event";
    QTest::newRow("property unknown")
        << head + "Colour = clRed"
        << "test, line 4: Colour = clRed: TBitBtn has no such property";
    // Event and handler fit each other, but a button has no OnKeyPress, so it is reported like any
    // unknown property.
    QTest::newRow("event of another class")
        << head + "OnKeyPress = Edit1KeyPress"
        << "test, line 4: OnKeyPress = Edit1KeyPress: TBitBtn has no such property";
    QTest::newRow("font property unknown") << head + "Font.Size = 8"
                                           << "test, line 4: Font.Size = 8: no such font property";
    QTest::newRow("colour unknown") << head + "Font.Color = clMauve"
                                    << "test, line 4: Font.Color = clMauve: no colour of that name";
    QTest::newRow("not a number") << head + "Left = ten"
                                  << "test, line 4: Left = ten: expected a whole number";
    // The whole value must be a number; stopping after the leading digits would read 12 and hide
    // the mistake. The next two rows ask the same of a font height and a tab order.
    QTest::newRow("number with a unit") << head + "Left = 12px"
                                        << "test, line 4: Left = 12px: expected a whole number";
    QTest::newRow("font height with a unit")
        << head + "Font.Height = 8pt"
        << "test, line 4: Font.Height = 8pt: expected a whole number";
    QTest::newRow("tab order with a sign after")
        << head + "TabOrder = 1-"
        << "test, line 4: TabOrder = 1-: expected a whole number";
    QTest::newRow("not a text") << head + "Caption = Go"
                                << "test, line 4: Caption = Go: expected a \"quoted\" text";
    // Read as an escaped quote, it would take the closing quote into the text.
    QTest::newRow("backslash before the closing quote")
        << head + "Caption = \"Go\\\""
        << "test, line 4: Caption = \"Go\\\": a backslash ends the text";
    QTest::newRow("not a truth value") << head + "Visible = yes"
                                       << "test, line 4: Visible = yes: expected true or false";
    QTest::newRow("reference unknown")
        << head + "[Label1: TLabel]\nFocusControl = Edit9"
        << "test, line 5: FocusControl = Edit9: no control of that name";
    // Label1 exists, so this is not the error above: a label is merely no control that
    // FocusControl may name.
    QTest::newRow("reference of the wrong kind")
        << head + "[Label1: TLabel]\n[Label2: TLabel]\nFocusControl = Label1"
        << "test, line 6: FocusControl = Label1: not a control this property can name";
    // The first name in braces is good and the second is not, so the check has to go on past the
    // first.
    QTest::newRow("announced field unknown")
        << head + "[Edit2: TEdit]\nAnnounceAs = \"{Edit1} 加 {Edit9}\""
        << "test, line 5: AnnounceAs = \"{Edit1} 加 {Edit9}\": no control of that name";
    // The name is known, but it belongs to a button, and the text in braces has to name an edit
    // field.
    QTest::newRow("announced control not a field")
        << head + "[Edit2: TEdit]\nAnnounceAs = \"{BitBtn1}\""
        << "test, line 5: AnnounceAs = \"{BitBtn1}\": not a control this property can name";
    QTest::newRow("announced field not closed")
        << head + "[Edit2: TEdit]\nAnnounceAs = \"{Edit1\""
        << "test, line 5: AnnounceAs = \"{Edit1\": expected } after {";
    // Has a description of its own because InputHint must stand in the section of Edit1, which in
    // head is already followed by the button.
    QTest::newRow("input hint unknown")
        << QByteArray("[Test: TTestForm]\n[Edit1: TEdit]\nInputHint = phone\n[BitBtn1: TBitBtn]\n")
        << "test, line 3: InputHint = phone: expected digits or text";
    QTest::newRow("class unknown") << head + "[Edit2: TMemo]"
                                   << "test, line 4: no control class TMemo";
    // The member is a TEdit pointer, so a TLabel must not be stored in it. The error comes at the
    // section's line, before any property is read.
    QTest::newRow("field of another class")
        << QByteArray("[Test: TTestForm]\n[Edit1: TLabel]\n[BitBtn1: TBitBtn]\n")
        << "test, line 2: Edit1 is a TLabel, which does not fit the field TTestForm::Edit1";
    // No line number here: the mistake is something absent, and it can be known only once the
    // description has been read to its end.
    QTest::newRow("field missing") << QByteArray("[Test: TTestForm]\n[Edit1: TEdit]\n")
                                   << "test: no control for the field TTestForm::BitBtn1";
    QTest::newRow("name twice") << head + "[Edit1: TEdit]"
                                << "test, line 4: a second control named Edit1";
    // The form and its controls share one set of names.
    QTest::newRow("control named like the form")
        << QByteArray("[Test: TTestForm]\n[Edit1: TEdit]\n[Test: TBitBtn]\n")
        << "test, line 3: a second control named Test";
    QTest::newRow("form class wrong") << QByteArray("[Test: TOtherForm]\n")
                                      << "test: the description must begin with [Name: TTestForm]";
    // Comments do not count as content, so this is treated like a description that begins with the
    // wrong class.
    QTest::newRow("empty") << QByteArray("# nothing\n")
                           << "test: the description must begin with [Name: TTestForm]";
    QTest::newRow("line without =") << head + "Caption"
                                    << "test, line 4: expected Name = value";
    // Without the colon there is no telling the name from the class, so the first line already
    // fails.
    QTest::newRow("bad section") << QByteArray("[Test TTestForm]\n")
                                 << "test, line 1: expected [Name: Class]";
    // The generated code declares a field of each name.
    QTest::newRow("name the code cannot declare")
        << QByteArray("[Test: TTestForm]\n[Edit 1: TEdit]\n[BitBtn1: TBitBtn]\n")
        << "test, line 2: expected [Name: Class]";
}

void tst_FormReader::failsWithTheName()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    try {
        load(text);
        // Reached only when the reading succeeds. An exception of another type is not caught here
        // and so does not count as the expected failure.
        QFAIL("loaded");
    } catch (const EReadError& e) {
        // The whole message is compared, so changing its wording in the reader means changing
        // these rows too.
        QCOMPARE(QString::fromStdString(e.Message()), message);
    }
}

FORMS_TEST_MAIN(tst_FormReader)
#include "tst_formreader.moc"
