// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include <QtTest>

namespace {

// Keysyms as X11/keysymdef.h names them.
constexpr xcb_keysym_t escape = 0xff1b;
constexpr xcb_keysym_t altLeft = 0xffe9;
constexpr xcb_keysym_t f4 = 0xffc1;

} // namespace

// The real program under openbox, on a display server of the test's own: what the window
// manager offers on a message window, and how closing it answers.
class tst_WindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageWindowOffersOnlyClose();

private:
    // The message that Escape in the answer field brings, once openbox has managed it.
    xcb_window_t openMessage();

    XServer x;
    xcb_window_t form = XCB_WINDOW_NONE;
    QProcess program;
};

void tst_WindowManager::initTestCase()
{
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    QVERIFY2(x.startWindowManager(), "openbox did not start");
    program.setProcessEnvironment(x.clientEnvironment());
    program.start(ADDQUIZ_BINARY, {});
    QVERIFY(program.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(
        (form = x.findMappedWindow("Form1")) != XCB_WINDOW_NONE && !x.isBlank(form), 60000);
}

void tst_WindowManager::cleanupTestCase()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

xcb_window_t tst_WindowManager::openMessage()
{
    // Keys typed before the main window has the focus go nowhere.
    if (!QTest::qWaitFor([&] { return x.activeWindow() == form; }, 30000))
        return XCB_WINDOW_NONE;
    x.pressKeys({escape});
    xcb_window_t box = XCB_WINDOW_NONE;
    const bool managed = QTest::qWaitFor(
        [&] {
            box = x.findMappedWindow("addquiz");
            return box != XCB_WINDOW_NONE && !x.atomNames(box, "_NET_WM_ALLOWED_ACTIONS").isEmpty();
        },
        30000);
    return managed ? box : xcb_window_t(XCB_WINDOW_NONE);
}

void tst_WindowManager::messageWindowOffersOnlyClose()
{
    xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    const QStringList actions = x.atomNames(box, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions.join(' ')));
    for (const char* offered : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                "_NET_WM_ACTION_MAXIMIZE_VERT"})
        QVERIFY2(!actions.contains(offered), qPrintable(actions.join(' ')));
    QVERIFY2(x.geometry(box).width() >= 200, "too narrow for its caption");

    // Closing answers like OK: the box goes, the program goes on and takes keys again.
    x.sendDeleteWindow(box);
    QTRY_COMPARE_WITH_TIMEOUT(x.findMappedWindow("addquiz"), XCB_WINDOW_NONE, 30000);
    box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "the program took no key after the close button");
    x.pressKeys({altLeft, f4});
    QTRY_COMPARE_WITH_TIMEOUT(x.findMappedWindow("addquiz"), XCB_WINDOW_NONE, 30000);
    QCOMPARE(program.state(), QProcess::Running);

    // Alt+F4 on the main window ends the program.
    QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), form, 30000);
    x.pressKeys({altLeft, f4});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_WindowManager)
#include "tst_windowmanager.moc"
