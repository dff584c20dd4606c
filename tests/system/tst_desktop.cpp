// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programrun.h"
#include "xserver.h"

#include <QProcess>
#include <QTest>

// The real program where the desktop around it is not the test bench's: the display goes
// away, there is none, or the user starts it with options.
class tst_Desktop : public QObject
{
    Q_OBJECT

private slots:
    void displayLostEndsWithCodeOne();
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();
    void answersOptionsWithoutAWindow_data();
    void answersOptionsWithoutAWindow();
    void takesQtsOwnOptions_data();
    void takesQtsOwnOptions();
};

namespace {

// The environment of a session without any display server.
QProcessEnvironment WithoutDisplay()
{
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(name);
    return environment;
}

QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void tst_Desktop::displayLostEndsWithCodeOne()
{
    XServer x;
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    ProgramRun run(x);
    QVERIFY(run.start(ADDQUIZ_BINARY));
    const xcb_window_t window = run.waitForWindow();
    QVERIFY2(window != XCB_WINDOW_NONE, run.noWindowReport().constData());
    // Up, icon and all: the session ends while the program only waits for input.
    QTRY_VERIFY_WITH_TIMEOUT(x.hasProperty(window, "_NET_WM_ICON"), 30000);

    x.stop();
    QVERIFY(run.process().waitForFinished(30000));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    // Whichever of Qt's XCB reader and Xlib (which Qt also opens) sees the broken connection
    // first reports it; both end the program with 1.
    const QByteArray error = run.standardError();
    QVERIFY2(error == "The X11 connection broke (error 1). Did the X11 server die?\n" ||
                 error.startsWith("XIO:"),
             error.constData());
    QCOMPARE(run.exitCode(), 1);
}

void tst_Desktop::noDisplayIsOneLine_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("none set") << QStringList{} << QStringList{}
                              << QByteArray("addquiz: no display: DISPLAY and WAYLAND_DISPLAY "
                                            "are unset");
    // Xvfb picks free displays from the bottom up; this one stays free.
    QTest::newRow("X server not there") << QStringList{"DISPLAY=:5999"} << QStringList{}
                                        << QByteArray(R"(addquiz: cannot open display ":5999")");
    QTest::newRow("X server named on the command line not there")
        << QStringList{} << QStringList{"-display", ":5999"}
        << QByteArray(R"(addquiz: cannot open display ":5999")");
    QTest::newRow("Wayland compositor not there")
        << QStringList{"WAYLAND_DISPLAY=no-such-compositor", "QT_QPA_PLATFORM=wayland"}
        << QStringList{}
        << QByteArray(R"(addquiz: cannot open Wayland display "no-such-compositor")");
}

void tst_Desktop::noDisplayIsOneLine()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    auto environment = WithoutDisplay();
    QTemporaryDir runtime; // a session has one
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    ProgramRun run(environment);
    QVERIFY2(run.runToEnd(ADDQUIZ_BINARY, arguments), "did not end by itself with an exit code");
    // Qt may say first what it could not connect to; nothing else may stand there.
    const QByteArray err = run.standardError();
    const auto lines = Lines(err);
    QVERIFY2(!lines.isEmpty() && lines.size() <= 2, err.constData());
    QCOMPARE(lines.last(), line);
    if (lines.size() == 2)
        QVERIFY2(lines.first().contains("connect to display") ||
                     lines.first().contains("wl_display"),
                 err.constData());
    QCOMPARE(run.standardOutput(), QByteArray());
    QCOMPARE(run.exitCode(), 1);
}

void tst_Desktop::answersOptionsWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onDisplay");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<QByteArray>>("inOut"); // what stdout holds
    QTest::addColumn<QByteArray>("inErr");        // what the one line on stderr holds

    const QList<QByteArray> usage{"addquiz", "--help", "--version", "-platform", "-display"};
    const QList<QByteArray> version{"addquiz 1.0.0\n"};
    QTest::newRow("--help, no display")
        << QStringList{"--help"} << false << 0 << usage << QByteArray();
    QTest::newRow("-h, on X") << QStringList{"-h"} << true << 0 << usage << QByteArray();
    QTest::newRow("--version, no display")
        << QStringList{"--version"} << false << 0 << version << QByteArray();
    QTest::newRow("-v, on X") << QStringList{"-v"} << true << 0 << version << QByteArray();
    QTest::newRow("unknown option, on X")
        << QStringList{"--frobnicate"} << true << 1 << QList<QByteArray>{}
        << QByteArray(R"(addquiz: unknown option "--frobnicate"; see "addquiz --help")");
    QTest::newRow("unknown one-dash word, on X")
        << QStringList{"-frobnicate"} << true << 1 << QList<QByteArray>{}
        << QByteArray(R"(addquiz: unknown option "-frobnicate"; see "addquiz --help")");
    // Qt's options are known without Qt: a typo is not taken for a missing display.
    QTest::newRow("unknown option, no display")
        << QStringList{"--no-such-option"} << false << 1 << QList<QByteArray>{}
        << QByteArray(R"(addquiz: unknown option "--no-such-option"; see "addquiz --help")");
    QTest::newRow("Qt's option without its value, no display")
        << QStringList{"-platform"} << false << 1 << QList<QByteArray>{}
        << QByteArray(R"(addquiz: option "-platform" needs a value; see "addquiz --help")");
    QTest::newRow("unknown single-dash option beside Qt's, on X")
        << QStringList{"-platform", "xcb", "-q"} << true << 1 << QList<QByteArray>{}
        << QByteArray(R"(addquiz: unknown option "-q"; see "addquiz --help")");
    QTest::newRow("an argument, on X")
        << QStringList{"sums.txt"} << true << 1 << QList<QByteArray>{}
        << QByteArray(R"(addquiz: takes no arguments, not "sums.txt"; see "addquiz --help")");
}

void tst_Desktop::answersOptionsWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, onDisplay);
    QFETCH(int, exitCode);
    QFETCH(QList<QByteArray>, inOut);
    QFETCH(QByteArray, inErr);
    XServer x;
    if (onDisplay)
        QVERIFY2(x.isRunning(), "Xvfb did not start");

    ProgramRun run(onDisplay ? x.clientEnvironment() : WithoutDisplay());
    QVERIFY2(run.runToEnd(ADDQUIZ_BINARY, arguments),
             "did not end by itself with an exit code: a window opened, or it crashed");
    const QByteArray out = run.standardOutput(), err = run.standardError();
    for (const QByteArray& text : inOut)
        QVERIFY2(out.contains(text), out.constData());
    if (inOut.isEmpty())
        QCOMPARE(out, QByteArray());
    if (inErr.isEmpty())
        QCOMPARE(err, QByteArray());
    else
        QCOMPARE(Lines(err), QList<QByteArray>{inErr});
    QCOMPARE(run.exitCode(), exitCode);
}

void tst_Desktop::takesQtsOwnOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platformInEnvironment");
    QTest::addColumn<bool>("displayInEnvironment");
    QTest::addColumn<QByteArray>("title");
    // The display named on the command line, with none in the environment.
    QTest::newRow("-display") << QStringList{"-display", "DISPLAY"} << "" << false
                              << QByteArray("Form1");
    // The platform named on the command line wins over the environment's.
    QTest::newRow("-platform") << QStringList{"-platform", "xcb"} << "offscreen" << true
                               << QByteArray("Form1");
    QTest::newRow("-qwindowtitle")
        << QStringList{"-qwindowtitle", "Sums"} << "" << true << QByteArray("Sums");
    // Every other option of Qt's that takes a value, with one that changes nothing here.
    const QList<QStringList> withValues = {{"-platformpluginpath", "/nonexistent"},
                                           {"-platformtheme", "none"},
                                           {"-plugin", "evdevtablet"},
                                           {"-qwindowgeometry", "300x200"},
                                           {"-geometry", "300x200"},
                                           {"-qwindowicon", "/nonexistent.png"},
                                           {"-session", "none"},
                                           {"-stylesheet", "/dev/null"},
                                           {"-qmljsdebugger", "port:0"}};
    for (const QStringList& option : withValues)
        QTest::newRow(qPrintable(option.join(' '))) << option << "" << true << QByteArray("Form1");
    // Taken before Qt starts as Qt takes them: a value after "=", and two dashes as well as one.
    QTest::newRow("-style=, -reverse, --qwindowtitle")
        << QStringList{"-style=Fusion", "-reverse", "--qwindowtitle", "Sums"} << "" << true
        << QByteArray("Sums");
}

void tst_Desktop::takesQtsOwnOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platformInEnvironment);
    QFETCH(bool, displayInEnvironment);
    QFETCH(QByteArray, title);
    XServer x;
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    auto environment = x.clientEnvironment();
    if (!displayInEnvironment)
        environment.remove("DISPLAY");
    if (!platformInEnvironment.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platformInEnvironment);
    arguments.replaceInStrings("DISPLAY", x.display());

    ProgramRun run(x);
    run.process().setProcessEnvironment(environment);
    QVERIFY(run.start(ADDQUIZ_BINARY, arguments));
    QVERIFY2(run.waitForWindow(title) != XCB_WINDOW_NONE, run.standardError().constData());
    const bool closed = run.close();
    QCOMPARE(run.standardError(), QByteArray());
    QVERIFY2(closed, "did not end with exit code 0");
}

QTEST_GUILESS_MAIN(tst_Desktop)
#include "tst_desktop.moc"
