// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowmanager.h"
#include "xserver.h"

#include <QTest>
#include <memory>

namespace {

// Keysyms as X11/keysymdef.h names them.
constexpr xcb_keysym_t escape = 0xff1b;
constexpr xcb_keysym_t enter = 0xff0d;
constexpr xcb_keysym_t altLeft = 0xffe9;
constexpr xcb_keysym_t f4 = 0xffc1;

constexpr int patience = 10000;
constexpr int topPanel = 48;

// The caption of every message window: the title that the executable's name gives.
constexpr char caption[] = "addquiz";

} // namespace

// The real program under one X11 window manager (ADDQUIZ_WINDOW_MANAGER, openbox when unset),
// on a display server of the test's own: each message window behaves as a modal dialog of
// the main window, as the window manager shows it and as a user handles it. Each check starts
// the program anew. The box by itself: tst_messagebox; with its main window, in the program's
// own process and on Wayland: tst_messageboxandowner.
class tst_MessageBoxUnderWindowManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void centredFromTheFirstMessage();
    void belongsToTheMainWindow();
    void modal();
    void captionInATitleBar();
    void offersCloseButNeverMaximise();
    void closeButtonAnswersLikeOk();
    void altF4AnswersLikeOk();
    void minimisedBoxNeverLeavesTheProgramDead();
    void windowManagersMaximiseLeavesItsSizeAndPlace();
    void draggedBoxStaysWhereDropped();
    void focusBackInTheAnswerField();
    void closingTheMainWindowExitsWithZero();

private:
    // The message that Escape in the answer field brings, once the window manager manages it.
    xcb_window_t openMessage();
    xcb_window_t openBox() const;
    bool gone(xcb_window_t box);
    bool stackedAbove(xcb_window_t upper, xcb_window_t lower);
    QString offCentre(xcb_window_t box);
    QString unsettled(xcb_window_t box);

    XServer x;
    std::unique_ptr<WindowManager> manager;
    xcb_window_t form = XCB_WINDOW_NONE;
    QProcess program;
};

void tst_MessageBoxUnderWindowManagers::initTestCase()
{
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    const QString name = qEnvironmentVariable("ADDQUIZ_WINDOW_MANAGER", "openbox");
    manager = std::make_unique<WindowManager>(name, x);
    QVERIFY2(manager->start(), qPrintable(manager->why()));
    // A panel, as desktops have: the box is centred on what the panel leaves, not the screen.
    if (x.publishedWorkArea())
        QVERIFY2(x.addTopPanel(topPanel), "the work area left no room for a panel");
    else
        qInfo("the window manager publishes no work area: the box is centred on the screen");
    auto environment = x.clientEnvironment();
    // No session bus: nothing that a desktop would start on it may outlive the test.
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

void tst_MessageBoxUnderWindowManagers::init()
{
    program.start(ADDQUIZ_BINARY, {});
    QVERIFY(program.waitForStarted(5000));
    form = x.waitForPaintedWindow("Form1", program, 60000);
    QVERIFY2(form != XCB_WINDOW_NONE, "the main window did not come up");
}

void tst_MessageBoxUnderWindowManagers::cleanup()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
    // The next run's windows must not be taken for this one's.
    QVERIFY(
        QTest::qWaitFor([&] { return x.findMappedWindow("Form1") == XCB_WINDOW_NONE; }, patience));
}

xcb_window_t tst_MessageBoxUnderWindowManagers::openBox() const
{
    return const_cast<XServer&>(x).findMappedWindow(caption);
}

bool tst_MessageBoxUnderWindowManagers::stackedAbove(xcb_window_t upper, xcb_window_t lower)
{
    const QList<xcb_window_t> order = x.stacking();
    return order.indexOf(upper) > order.indexOf(lower) && order.indexOf(lower) >= 0;
}

bool tst_MessageBoxUnderWindowManagers::gone(xcb_window_t box)
{
    return QTest::qWaitFor([&] { return openBox() != box; }, patience);
}

xcb_window_t tst_MessageBoxUnderWindowManagers::openMessage()
{
    // Keys typed before the main window has the focus go nowhere. awesome names the main window
    // active before it gives it the keyboard.
    if (!QTest::qWaitFor([&] { return x.activeWindow() == form && x.inputFocus() == form; },
                         patience)) {
        qWarning("the keyboard never came to the main window: \"%s\" is active, \"%s\" has the "
                 "keyboard",
                 x.title(x.activeWindow()).constData(), x.title(x.inputFocus()).constData());
        return XCB_WINDOW_NONE;
    }
    x.pressKeys({escape});
    xcb_window_t box = XCB_WINDOW_NONE;
    const bool managed = QTest::qWaitFor(
        [&] {
            box = openBox();
            return box != XCB_WINDOW_NONE && x.hasProperty(box, "WM_STATE") && !x.isBlank(box) &&
                   x.activeWindow() == box;
        },
        patience);
    return managed ? box : xcb_window_t(XCB_WINDOW_NONE);
}

// Empty when the box's frame stands in the middle of the area the panel leaves.
QString tst_MessageBoxUnderWindowManagers::offCentre(xcb_window_t box)
{
    const QRect frame = x.frameGeometry(box);
    const QRect area = x.workArea();
    const QPoint off = (frame.topLeft() * 2 + QPoint(frame.width(), frame.height())) -
                       (area.topLeft() * 2 + QPoint(area.width(), area.height()));
    if (std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2)
        return {};
    return QString("frame %1,%2 %3x%4 is off the centre of the work area %5,%6 %7x%8 by %9,%10 "
                   "half-pixels")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height())
        .arg(off.x())
        .arg(off.y());
}

// Empty once the box stands centred and the program has seen it there; else why not. Read
// sooner on a busy machine, the box's place was still the window manager's, or the program
// had not yet seen it placed.
QString tst_MessageBoxUnderWindowManagers::unsettled(xcb_window_t box)
{
    QString off;
    if (!QTest::qWaitFor([&] { return (off = offCentre(box)).isEmpty(); }, patience))
        return off;
    if (!x.caughtUp(box, patience))
        return "the program answered no ping";
    return {};
}

void tst_MessageBoxUnderWindowManagers::centredFromTheFirstMessage()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    // The window manager may still be moving it into its frame.
    QString off;
    const bool centred =
        QTest::qWaitFor([&] { return (off = offCentre(box)).isEmpty(); }, patience);
    QVERIFY2(centred, qPrintable(off));
}

void tst_MessageBoxUnderWindowManagers::belongsToTheMainWindow()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    QCOMPARE(x.transientFor(box), form);
    // A click on the main window must not hide it.
    const QRect main = x.frameGeometry(form);
    x.click(main.topLeft() + QPoint(main.width() / 2, main.height() - 5));
    QVERIFY2(x.sync(), "the window manager answered no request after the click");
    // The window manager keeps it above the window it is transient for.
    QVERIFY2(QTest::qWaitFor([&] { return stackedAbove(box, form); }, patience),
             "the main window came over the box");
    QCOMPARE(openBox(), box);
}

void tst_MessageBoxUnderWindowManagers::modal()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    QVERIFY(x.atomNames(box, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
}

void tst_MessageBoxUnderWindowManagers::captionInATitleBar()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    QCOMPARE(x.name(box), QString(caption));
    // A title bar: a frame much taller at the top than at the bottom.
    const QRect frame = x.frameGeometry(box), inside = x.geometry(box);
    const int top = inside.y() >= 0 ? frame.height() - inside.height() : 0;
    QVERIFY2(frame.height() - inside.height() >= 15 && x.hasProperty(box, "_NET_FRAME_EXTENTS"),
             qPrintable(QString("frame %1 px taller than the box").arg(top)));
    QVERIFY2(inside.width() >= 200, "too narrow for its caption");
}

void tst_MessageBoxUnderWindowManagers::offersCloseButNeverMaximise()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    if (!x.hasProperty(box, "_NET_WM_ALLOWED_ACTIONS"))
        QSKIP("The window manager says nothing of what it offers (awesome draws every button)");
    const QStringList actions = x.atomNames(box, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions.join(' ')));
    for (const char* offered : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        QVERIFY2(!actions.contains(offered), qPrintable(actions.join(' ')));
}

void tst_MessageBoxUnderWindowManagers::closeButtonAnswersLikeOk()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    x.close(box);
    QVERIFY2(gone(box), "the close button left the box open");
    QCOMPARE(program.state(), QProcess::Running);
}

void tst_MessageBoxUnderWindowManagers::altF4AnswersLikeOk()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    if (manager->name() == "awesome")
        QSKIP("awesome closes a window on Super+Shift+C, and Alt+F4 is no key of its own");
    x.pressKeys({altLeft, f4});
    QVERIFY2(gone(box), "Alt+F4 left the box open");
    QCOMPARE(program.state(), QProcess::Running);
}

// Where the window manager offers minimise on the box, a minimised box comes back at once, at
// its own size: a modal box out of sight would leave the main window taking no input. The box
// is kept for the next message, which must not come up minimised.
void tst_MessageBoxUnderWindowManagers::minimisedBoxNeverLeavesTheProgramDead()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    if (!x.atomNames(box, "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_MINIMIZE"))
        QSKIP("this window manager offers no minimise on a message window");
    const QSize size = x.geometry(box).size();
    x.minimise(box);
    if (!QTest::qWaitFor([&] { return x.iconic(box); }, 2000))
        qInfo("the window manager did not minimise it, or it came back at once");
    const bool back = QTest::qWaitFor(
        [&] {
            return openBox() == box && !x.iconic(box) && !x.iconic(form) &&
                   x.activeWindow() == box && x.geometry(box).size() == size;
        },
        patience);
    QVERIFY2(back, qPrintable(QString("the minimised box did not come back as it was: box %1 "
                                      "at %2x%3 (was %4x%5), main window %6, %7 active")
                                  .arg(x.iconic(box) ? "minimised" : "shown")
                                  .arg(x.geometry(box).width())
                                  .arg(x.geometry(box).height())
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(x.iconic(form) ? "minimised" : "shown")
                                  .arg(x.activeWindow() == box    ? "box"
                                       : x.activeWindow() == form ? "main window"
                                                                  : "neither")));
    x.pressKeys({enter});
    QVERIFY2(gone(box), "the box came back but took no key");
    QVERIFY2(openMessage() != XCB_WINDOW_NONE, "the next message's box did not come up");
}

// awesome draws a maximise button on every window, and kept a box maximised by it at its own
// size, but in the corner of the screen. The others offer no maximise on the box and refuse
// one asked for. What the box does when Qt's own frame maximises it, on Wayland:
// tst_messageboxandowner.
void tst_MessageBoxUnderWindowManagers::windowManagersMaximiseLeavesItsSizeAndPlace()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    // Its place once it has settled: read sooner on a busy machine, it was the window manager's,
    // 2 pixels off the one the box then took.
    const QString why = unsettled(box);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(x.sync(), "the window manager answered no request after the box came up");
    const QRect before = x.frameGeometry(box);
    x.maximise(box);
    // A fixed wait: the box undoes a maximise as soon as it sees it, so there is no state to
    // wait for, and the window manager applies it on its own schedule (awesome after the
    // event that asked for it, so that a sync does not cover it).
    QTest::qWait(1000);
    QCOMPARE(x.frameGeometry(box).size(), before.size());
    if (manager->name() == "awesome")
        QSKIP("awesome 4.3 drops a window's request to leave the maximised state (fixed after "
              "4.3 by its commit 8beb0286, in no release), and moves no maximised window: its "
              "place is not checked there");
    QVERIFY2(QTest::qWaitFor([&] { return x.frameGeometry(box) == before; }, 2000),
             qPrintable(QString("the box is at %1,%2, was at %3,%4")
                            .arg(x.frameGeometry(box).x())
                            .arg(x.frameGeometry(box).y())
                            .arg(before.x())
                            .arg(before.y())));
    QCOMPARE(openBox(), box);
}

// The box undoes the window manager's moves as it places the box, but not a user's.
void tst_MessageBoxUnderWindowManagers::draggedBoxStaysWhereDropped()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    // The time a user takes to see the box and reach its title bar, from when the program has
    // seen it placed too: a busy machine let it lag behind, and it took the drag for the
    // window manager's late move, which it undoes.
    const QString why = unsettled(box);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QTest::qWait(1000);
    const QRect bar = x.titleBar(box);
    QVERIFY2(bar.height() >= 15, "no title bar to drag the box by");
    const QPoint by(-200, 150);
    const QPoint dropped = x.frameGeometry(box).topLeft() + by;
    // Left of the middle, off the buttons at the bar's ends: awesome's five take more than
    // the right half of the box's bar.
    const QPoint grip(bar.left() + bar.width() / 4, bar.center().y());
    // A window manager may snap the box to an edge near where it is dropped.
    constexpr int snap = 20;
    x.dragWindow(box, grip, grip + by, dropped, snap);
    const auto there = [&] {
        return (x.frameGeometry(box).topLeft() - dropped).manhattanLength() <= snap;
    };
    const auto where = [&] {
        const QPoint at = x.frameGeometry(box).topLeft();
        return QString("the box is at %1,%2, was dropped at %3,%4")
            .arg(at.x())
            .arg(at.y())
            .arg(dropped.x())
            .arg(dropped.y());
    };
    QVERIFY2(QTest::qWaitFor(there, patience), qPrintable(where()));
    QTest::qWait(1000);
    QVERIFY2(there(), qPrintable(where()));
}

void tst_MessageBoxUnderWindowManagers::focusBackInTheAnswerField()
{
    const xcb_window_t box = openMessage();
    QVERIFY2(box != XCB_WINDOW_NONE, "no message window came up");
    x.pressKeys({enter});
    QVERIFY(gone(box));
    QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), form, patience);
    // Escape brings a message only in the answer field.
    QVERIFY2(openMessage() != XCB_WINDOW_NONE, "Escape after the message brought none");
}

void tst_MessageBoxUnderWindowManagers::closingTheMainWindowExitsWithZero()
{
    QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), form, patience);
    x.close(form);
    QVERIFY(program.waitForFinished(patience));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_MessageBoxUnderWindowManagers)
#include "tst_messageboxunderwindowmanagers.moc"
