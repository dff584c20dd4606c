// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// What the build makes of a window description: the declarations, and the JSON that the
// scripts read instead of the description.
class tst_FormGen : public QObject
{
    Q_OBJECT

private slots:
    void jsonHoldsEachValueAsItsKind_data();
    void jsonHoldsEachValueAsItsKind();
    void jsonListsTheSectionsInOrder();
    void fieldTakesTheCommentRightAboveItsSection_data();
    void fieldTakesTheCommentRightAboveItsSection();
    void failsWithWhereAndWhy_data();
    void failsWithWhereAndWhy();

private:
    // Runs formgen on the description; its exit code.
    int generate(const QByteArray& description);
    QString output(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const;

    // One folder for the whole suite, removed with the test object. Each run writes to the same
    // names, so a test must check the exit code before it reads a file, or it may read an earlier
    // row's output.
    QTemporaryDir dir;
    // What the last finished run wrote to stderr. It keeps its old value when generate returns -1.
    QByteArray errors;
};

// The result -1 means that the description could not be written or formgen did not finish. The
// tests expect 0 or 1, so such a failure cannot pass for a result of formgen.
int tst_FormGen::generate(const QByteArray& description)
{
    QFile form(output("test.form"));
    if (!form.open(QIODevice::WriteOnly) || form.write(description) != description.size())
        return -1;
    // Brings the buffered bytes to the disk before the other process opens the file.
    form.close();
    QProcess run;
    // The first argument is the path to read, while the plain "test.form" is the name that the
    // error messages begin with. That keeps the temporary folder out of the texts that
    // failsWithWhereAndWhy compares.
    run.start(FORMGEN, {form.fileName(), "test.form", "test.h", output("test_form.h"),
                        output("test_form.cpp"), output("test.form.json")});
    // Also false when the program could not be started at all.
    if (!run.waitForFinished(60000))
        return -1;
    errors = run.readAllStandardError();
    return run.exitCode();
}

// A file that cannot be opened reads as empty, which then fails the caller's check: an empty text
// is not valid JSON and contains no field.
QByteArray tst_FormGen::read(const QString& name) const
{
    QFile file(output(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_FormGen::jsonHoldsEachValueAsItsKind_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("text") << QByteArray("Caption = \"Go\"") << QJsonValue("Go");
    // Both are raw strings: the description holds the backslashes as a form file would, and the
    // expected value is the text after they are resolved.
    QTest::newRow("text with a quote and a backslash")
        << QByteArray(R"(Caption = "say \"hi\" \\ there")") << QJsonValue(R"(say "hi" \ there)");
    // The description holds a real tab. The JSON has to write it as an escape, since the test lets
    // no control character but the line feed through.
    QTest::newRow("text with a tab") << QByteArray("Caption = \"a\tb\"") << QJsonValue("a\tb");
    QTest::newRow("ideographs") << QByteArray("Caption = \"结果如何？\"")
                                << QJsonValue("结果如何？");
    // The quotes decide the kind, not the content: "0" stays a text, while the bare -16 below
    // becomes a number.
    QTest::newRow("digits in quotes") << QByteArray("Text = \"0\"") << QJsonValue("0");
    QTest::newRow("negative number") << QByteArray("Font.Height = -16") << QJsonValue(-16);
    QTest::newRow("truth value") << QByteArray("Visible = false") << QJsonValue(false);
    QTest::newRow("name") << QByteArray("FocusControl = Edit1") << QJsonValue("Edit1");
    // Not refused here: what is neither a number nor a truth value is passed on as text. Reading
    // the same value into a form fails, as tst_formreader shows.
    QTest::newRow("number with a unit") << QByteArray("Left = 12px") << QJsonValue("12px");
}

void tst_FormGen::jsonHoldsEachValueAsItsKind()
{
    QFETCH(QByteArray, line);
    QFETCH(QJsonValue, value);
    // The line goes into the second section, which is why the properties are looked up at index 1
    // below.
    QCOMPARE(generate("[Test: TTestForm]\n[Edit1: TEdit]\n" + line + "\n"), 0);
    const QByteArray text = read("test.form.json");
    // Python's json, which the scripts read it with, takes no control character in a text.
    QVERIFY2(std::none_of(text.begin(), text.end(),
                          [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; }),
             text.constData());
    QJsonParseError error;
    const auto json = QJsonDocument::fromJson(text, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const auto properties = json["sections"][1]["properties"].toObject();
    // Guards the next lines, which use begin() and need an entry there. A missing section or key
    // also ends here, as an empty object.
    QCOMPARE(properties.size(), 1);
    // The key is everything before the first space, so "Font.Height" stays one key with its dot
    // and does not become a nested object.
    QCOMPARE(properties.begin().key(), line.left(line.indexOf(' ')));
    QCOMPARE(properties.begin().value(), value);
}

void tst_FormGen::jsonListsTheSectionsInOrder()
{
    QCOMPARE(generate("# the window\n[Test: TTestForm]\nLeft = 1\n[Edit1: TEdit]\n"
                      "[Label1: TLabel]\nCaption = \"a\"\n"),
             0);
    // The form's own section is the first entry, ahead of its controls; comments and properties
    // add no entries.
    const auto sections = QJsonDocument::fromJson(read("test.form.json"))["sections"].toArray();
    QStringList seen;
    for (const auto& section : sections)
        seen << section.toObject()["name"].toString() + ": " +
                    section.toObject()["class"].toString();
    QCOMPARE(seen, (QStringList{"Test: TTestForm", "Edit1: TEdit", "Label1: TLabel"}));
}

void tst_FormGen::fieldTakesTheCommentRightAboveItsSection_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("field");
    // Each # line turns into a // line of the field's comment. The bare # is kept as an empty
    // comment line, with a space after the slashes.
    QTest::newRow("right above") << QByteArray("[Test: TTestForm]\n# a, the first\n#\n"
                                               "[Edit1: TEdit]\n")
                                 << QByteArray("    // a, the first\n    // \n"
                                               "    TEdit* Edit1 = nullptr;\n");
    // The expected text runs from the line before the field to the field itself, so a comment that
    // slipped in between would break the match.
    QTest::newRow("a blank line between")
        << QByteArray("[Test: TTestForm]\n# of the window\n\n[Edit1: TEdit]\n")
        << QByteArray("using TForm::TForm;\n\n    TEdit* Edit1 = nullptr;\n");
    // The comment belongs to Width, the line it stands above, and must not wait for the next
    // section.
    QTest::newRow("above a property")
        << QByteArray("[Test: TTestForm]\n# the width\nWidth = 3\n[Edit1: TEdit]\n")
        << QByteArray("using TForm::TForm;\n\n    TEdit* Edit1 = nullptr;\n");
}

void tst_FormGen::fieldTakesTheCommentRightAboveItsSection()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, field);
    QCOMPARE(generate(description), 0);
    const QByteArray header = read("test_form.h");
    QVERIFY2(header.contains(field), header.constData());
}

void tst_FormGen::failsWithWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("message");
    const QByteArray head = "[Test: TTestForm]\n[Edit1: TEdit]\n";
    QTest::newRow("event unknown")
        << head + "OnChange = Edit1Change"
        << QByteArray("test.form, line 3: OnChange = Edit1Change: no event OnChange\n");
    QTest::newRow("handler not a name")
        << head + "OnKeyPress = \"Edit1KeyPress\""
        << QByteArray("test.form, line 3: OnKeyPress = \"Edit1KeyPress\": expected a name\n");
    // The text would end at the second quote and leave b" over. The message asks for a backslash
    // instead of guessing which quote closes.
    QTest::newRow("text badly quoted")
        << head + "Text = \"a\" b\""
        << QByteArray("test.form, line 3: Text = \"a\" b\": a \" inside a text needs a "
                      "backslash\n");
    // Each control becomes a C++ member of its name, and a name with a space in it cannot be
    // declared.
    QTest::newRow("name the code cannot declare")
        << QByteArray("[Test: TTestForm]\n[Edit 1: TEdit]\n")
        << QByteArray("test.form, line 2: expected [Name: Class]\n");
    // These characters would close the raw string literal that holds the description in the
    // generated code. The message names no line, only the text.
    QTest::newRow("text that ends the embedded description")
        << head + "Text = \")form\""
        << QByteArray("test.form: the text )form\" cannot be embedded\n");
    QTest::newRow("no form") << QByteArray("# nothing\n")
                             << QByteArray("test.form: no [Name: Class] for the form\n");
}

void tst_FormGen::failsWithWhereAndWhy()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, message);
    QCOMPARE(generate(description), 1);
    // Compares all of stderr, so a second message or a missing line feed fails as well.
    QCOMPARE(errors, message);
}

// Needs no display: the suite only starts a process and reads files.
QTEST_GUILESS_MAIN(tst_FormGen)
#include "tst_formgen.moc"
