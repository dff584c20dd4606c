// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formplaces.h"
#include "programrun.h"
#include "xserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Keysyms as X11/keysymdef.h names them.
constexpr xcb_keysym_t enter = 0xff0d;
constexpr xcb_keysym_t digitZero = 0x30;
constexpr xcb_keysym_t digitOne = 0x31;
constexpr xcb_keysym_t letterA = 0x61;

// Under valgrind each step takes seconds.
constexpr int patience = 60000;

} // namespace

// The real program as a user runs it, on a display server of the test's own: a whole round
// with the mouse and keys, the verdicts told apart by what the message windows and the main
// window show.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void playsARoundAndClosesCleanly_data();
    void playsARoundAndClosesCleanly();

private:
    void click(const QString& control);
    // Types the key once the window has the keyboard: keys that come before go nowhere.
    bool type(xcb_keysym_t key, xcb_window_t into);
    QByteArray look(const QString& control);
    // Waits for the message window that the last step opened, calls whileOpen once it has
    // painted, answers it with Enter, and gives its size and pixels; empty when none came or it
    // stayed.
    QByteArray answerMessage(const std::function<void()>& whileOpen = [] {});

    XServer* x = nullptr;
    ProgramRun* run = nullptr;
    QMap<QString, QRect> places;
    QList<QByteArray> shown; // what the message windows have shown
};

void tst_EndToEnd::click(const QString& control)
{
    const QRect window = x->geometry(run->window());
    x->click(window.topLeft() + places.value(control).center());
}

bool tst_EndToEnd::type(xcb_keysym_t key, xcb_window_t into)
{
    if (!QTest::qWaitFor([&] { return x->inputFocus() == into; }, patience))
        return false;
    x->pressKeys({key});
    return true;
}

QByteArray tst_EndToEnd::look(const QString& control)
{
    return x->pixels(run->window(), places.value(control));
}

QByteArray tst_EndToEnd::answerMessage(const std::function<void()>& whileOpen)
{
    const xcb_window_t box = x->waitForNewPaintedWindow({run->window()}, run->process(), patience);
    if (box == XCB_WINDOW_NONE)
        return {};
    const QRect inside(QPoint(0, 0), x->geometry(box).size());
    QByteArray seen;
    // Painted once it shows the same twice running, and not what was on the screen there
    // before: a box maps showing the last message's pixels until it paints its own. This round
    // shows no message twice.
    if (!QTest::qWaitFor(
            [&] {
                const QByteArray before = seen;
                seen = x->pixels(box, inside);
                return !seen.isEmpty() && seen == before && !shown.contains(seen);
            },
            patience))
        return {};
    shown.append(seen);
    whileOpen();
    if (!type(enter, box) || !x->waitForUnmapped(box, patience))
        return {};
    return QByteArray::number(inside.width()) + "x" + QByteArray::number(inside.height()) + ":" +
           seen;
}

void tst_EndToEnd::playsARoundAndClosesCleanly_data()
{
    QTest::addColumn<bool>("underValgrind");
    // A sanitized build checks its own leaks at exit; valgrind cannot run it.
    QTest::newRow("plain") << false;
#ifndef ADDQUIZ_SANITIZE
    QTest::newRow("under valgrind, leak check") << true;
#endif
}

void tst_EndToEnd::playsARoundAndClosesCleanly()
{
    QFETCH(bool, underValgrind);
    places = PlacesInTheDescription();
    QVERIFY2(places.contains("Edit3") && places.contains("BitBtn3"),
             "no window description from the build");
    XServer x;
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    QTemporaryDir logs;
    ProgramRun run(x);
    this->x = &x;
    this->run = &run;
    shown.clear();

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
    QVERIFY2(window != XCB_WINDOW_NONE, run.noWindowReport().constData());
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

    // The operands show 0 before the first draw, and c has the focus: 1 is wrong.
    const QByteArray hiddenReveal = look("BitBtn3");
    QVERIFY2(type(digitOne, run.window()), "the main window never had the keyboard");
    click("BitBtn2");
    QByteArray cShowingOne;
    const QByteArray wrong = answerMessage([&] { cShowingOne = look("Edit3"); });
    QVERIFY2(!wrong.isEmpty(), "no verdict on a wrong answer");
    QVERIFY2(QTest::qWaitFor([&] { return look("BitBtn3") != hiddenReveal; }, patience),
             "no reveal button after a wrong answer");
    // The reveal writes 0 + 0 into c.
    click("BitBtn3");
    QVERIFY2(QTest::qWaitFor([&] { return look("Edit3") != cShowingOne; }, patience),
             "the reveal left c as it was");
    // A letter is refused with a message of its own, and c emptied for the next try: 0.
    click("Edit3");
    QVERIFY2(type(letterA, run.window()), "the main window never had the keyboard");
    const QByteArray refusal = answerMessage();
    QVERIFY2(!refusal.isEmpty() && refusal != wrong, "no refusal of a letter");
    QVERIFY2(type(digitZero, run.window()), "the main window lost the keyboard");
    click("BitBtn2");
    const QByteArray right = answerMessage();
    QVERIFY2(!right.isEmpty(), "no verdict on 0 + 0 = 0");
    QVERIFY2(right != wrong && right != refusal, "the same message for a right answer");
    QVERIFY2(QTest::qWaitFor([&] { return look("BitBtn3") == hiddenReveal; }, patience),
             "the reveal button stayed after a right answer");
    // A draw writes new operands: both 0 again only once in 10,201 draws.
    const QByteArray operands = look("Edit1") + look("Edit2");
    click("BitBtn1");
    QVERIFY(QTest::qWaitFor([&] { return look("Edit1") + look("Edit2") != operands; }, patience));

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
