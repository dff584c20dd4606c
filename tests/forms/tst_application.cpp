// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/bitbtn.h"
#include "forms/core/exceptions.h"
#include "forms/form.h"
#include "forms/private/executablepath.h"
#include "messageanswerer.h"
#include "testmain.h"

#include <QPushButton>
#include <stdexcept>

namespace {

// What a handler throws.
enum class Failure { Exception, StdException, Other };

// Gives the click handler in failureOfAnyKindIsReported something to fail with. The three kinds
// need three ways of catching: the library's own Exception, a standard exception with its what(),
// and a value that is no exception class at all.
void Throw(Failure failure)
{
    switch (failure) {
    case Failure::Exception:
        throw Exception("Stopped here");
    case Failure::StdException:
        throw std::runtime_error("bad things!");
    case Failure::Other:
        // An int carries no message, so the row for it expects the fixed text "Unknown failure."
        // instead of words from the handler.
        throw 42;
    }
}

} // namespace

// The application object: its title, and its error report for a handler that fails.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void titleOfThisProgram();
    void iconAndNameOfTheDesktopEntry();
    void reportText_data();
    void reportText();
    void failureOfAnyKindIsReported_data();
    void failureOfAnyKindIsReported();
};

// The rows spell out the rule: take the last part of the path, cut it at its first dot, keep the
// first character as it is and lower the rest. "/opt/ADD.QUIZ.EXE" gives "ADD.QUIZ.EXE", then
// "ADD", then "Add".
void tst_Application::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("plain")                      << "/usr/bin/addquiz"   << "addquiz";
    QTest::newRow("first keeps its case")       << "/usr/bin/AddQuiz"   << "Addquiz";
    QTest::newRow("upper case with extensions") << "/opt/ADD.QUIZ.EXE"  << "Add";
    QTest::newRow("two dots")                   << "/opt/Add.Quiz"      << "Add";
    // The dot must be looked for after the last separator. Cutting the whole path at its first dot
    // would give "my" here.
    QTest::newRow("dot in a directory")         << "/opt/my.tools/Quiz" << "Quiz";
    QTest::newRow("one letter")                 << "/bin/Q"             << "Q";
    QTest::newRow("no directory")               << "addquiz"            << "addquiz";
    // Nothing stands before the first dot, so the title is empty, and code that keeps the first
    // character must cope with having none.
    QTest::newRow("dot first")                  << "/opt/.quiz"         << "";
    // The first character takes two bytes in UTF-8. Keeping or lowering single bytes would not do
    // for this row and the next.
    QTest::newRow("UTF-8, first kept")          << "/opt/ÄRGER.bin"     << "Ärger";
    QTest::newRow("UTF-8, later lowered")       << "/opt/xÄÖ"           << "xäö";
    QTest::newRow("ideographs")                 << "/opt/加法练习.exe"  << "加法练习";
    // The first character is a surrogate pair in UTF-16, so "first" has to mean a whole code
    // point; only the B and C after it are lowered.
    QTest::newRow("first beyond 16 bits")       << "/opt/𝐀BC"           << "𝐀bc";
    QTest::newRow("drive and user folder")      << "C:/Users/小明/AppData/Local/Programs/addquiz/addquiz.exe"
                                                << "addquiz";
    // clang-format on
}

// The rows' folders end in "/", which stands for the platform's own separator: "\" on Windows.
void tst_Application::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    path.replace('/', QChar(pathSeparator));
    QCOMPARE(QString::fromStdString(ApplicationTitle(path.toStdString())), title);
}

void tst_Application::titleOfThisProgram()
{
    QCOMPARE(QString::fromStdString(Application->Title()), "tst_application");
}

// A compositor finds a window's icon and name through the desktop entry that its app id names;
// KWin showed the generic Wayland icon while the id was the executable's name.
void tst_Application::iconAndNameOfTheDesktopEntry()
{
    QCOMPARE(QGuiApplication::desktopFileName(), "org.addquiz.AddQuiz");
}

// A dot is added only when the last character sorts after the dot, 0x2E. The comma (0x2C) and the
// slash (0x2F) sit on either side of that limit, so the first stays bare and the second gets its
// dot.
void tst_Application::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("empty")                            << ""      << "";
    QTest::newRow("ends in a dot")                    << "Stop." << "Stop.";
    QTest::newRow("ends in !")                        << "Stop!" << "Stop!";
    QTest::newRow("ends in , (before the dot)")       << "a,"    << "a,";
    QTest::newRow("ends in / (after the dot)")        << "a/"    << "a/.";
    QTest::newRow("ends in a letter")                 << "Stop"  << "Stop.";
    QTest::newRow("ends in a digit")                  << "12"    << "12.";
    QTest::newRow("ends in a quote (before the dot)") << "'x'"   << "'x'";
    // The last byte of this text is above 0x7F. Compared as a signed char it would be negative,
    // sort before the dot and lose the dot expected here.
    QTest::newRow("ends in an ideograph")             << "错误"  << "错误.";
    // clang-format on
}

void tst_Application::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorReportText(message.toStdString())), shown);
}

void tst_Application::failureOfAnyKindIsReported_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");
    // The thrown text has no full stop; the report adds it by the rule that reportText checks. The
    // next row ends in "!" and stays as it was.
    QTest::newRow("Exception") << Failure::Exception << "Stopped here.";
    QTest::newRow("std::exception") << Failure::StdException << "bad things!";
    QTest::newRow("anything else") << Failure::Other << "Unknown failure.";
}

void tst_Application::failureOfAnyKindIsReported()
{
    QFETCH(Failure, failure);
    QFETCH(QString, text);
    TForm form(nullptr);
    auto* button = new TBitBtn(&form, &form);
    int clicks = 0;
    // The first two clicks throw and the third returns normally, so one run shows that a failure
    // can be reported twice and that the button still works afterwards.
    button->OnClick = [&](TObject*) {
        if (++clicks < 3)
            Throw(failure);
    };
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    // Must exist before the first click, because the reports come up while the clicks are being
    // handled. It keeps what each one showed.
    MessageAnswerer answerer;
    auto* widget = qobject_cast<QPushButton*>(button->Handle());
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseClick(widget, Qt::LeftButton);
    // Also guards the next line: when the texts differ, QCOMPARE leaves the function, so front()
    // is not called on an empty list.
    QCOMPARE(answerer.texts(), (QStringList{text, text}));
    const auto& report = answerer.shown.front();
    QCOMPARE(report.caption, "tst_application");
    QCOMPARE(report.icon, TMessageForm::Icon::Stop);
    QCOMPARE(report.buttonCount, 1);
    // The loop goes on taking events.
    QTest::mouseClick(widget, Qt::LeftButton);
    // The third click reached the handler, and the unchanged number of reports below shows that a
    // handler that succeeds brings up none.
    QCOMPARE(clicks, 3);
    QCOMPARE(answerer.shown.size(), 2u);
}

FORMS_TEST_MAIN(tst_Application)
#include "tst_application.moc"
