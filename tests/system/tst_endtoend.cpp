// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programrun.h"
#include "xserver.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// The real program as a user runs it, on a display server of the test's own.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void startsShowsAndClosesCleanly_data();
    void startsShowsAndClosesCleanly();
};

void tst_EndToEnd::startsShowsAndClosesCleanly_data()
{
    QTest::addColumn<bool>("underValgrind");
    // A sanitized build checks its own leaks at exit; valgrind cannot run it.
    QTest::newRow("plain") << false;
#ifndef ADDQUIZ_SANITIZE
    QTest::newRow("under valgrind, leak check") << true;
#endif
}

void tst_EndToEnd::startsShowsAndClosesCleanly()
{
    QFETCH(bool, underValgrind);
    XServer x;
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    QTemporaryDir logs;
    ProgramRun run(x);

    QElapsedTimer clock;
    clock.start();
    const QString valgrindLog = logs.filePath("valgrind.log");
    // libdbus forks to look for a session bus; that child is not the program.
    if (underValgrind)
        QVERIFY(run.start("valgrind", {"--leak-check=full", "--errors-for-leak-kinds=definite",
                                       "--error-exitcode=99", "--child-silent-after-fork=yes",
                                       "--suppressions=" VALGRIND_SUPPRESSIONS,
                                       "--log-file=" + valgrindLog, ADDQUIZ_BINARY}));
    else
        QVERIFY(run.start(ADDQUIZ_BINARY));
    const xcb_window_t window = run.waitForWindow();
    QVERIFY2(window != XCB_WINDOW_NONE, "no window named Form1 came up");
    qInfo("window mapped and painted %lld ms after start", clock.elapsed());
    // No window manager here: the window is unframed, so its outer size is the client's.
    QCOMPARE(x.geometry(window), QRect(192, 114, 696, 480));

    // The icon comes with the window, at every size it is embedded in, and costs no SVG
    // library.
    const QList<QSize> iconSizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    QCOMPARE(x.iconSizes(window), iconSizes);
    QFile maps(QString("/proc/%1/maps").arg(run.process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("svg"), "an SVG library is loaded");

    const bool endedWithZero = run.close();
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    if (underValgrind) {
        QFile log(valgrindLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray report = log.readAll();
        QVERIFY2(endedWithZero, report.constData());
        const auto summary = report.lastIndexOf("ERROR SUMMARY");
        qInfo("valgrind: %s",
              report.mid(summary, report.indexOf('\n', summary) - summary).constData());
    }
    QCOMPARE(run.standardError(), QByteArray());
    QCOMPARE(run.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
