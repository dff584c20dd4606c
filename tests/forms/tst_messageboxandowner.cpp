// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/private/messagebox.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace {

// Long enough that no load reaches it: a wait that ends there has waited for an event that
// did not come.
constexpr int patience = 30'000;

// Shows a message as the program does and, once its box is up, hands the box to act, which
// must answer it.
void WithBox(const std::function<void(MessageBox&)>& act)
{
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        poll.stop();
        act(*box);
    });
    poll.start();
    TMessageForm("答对了").ShowModal();
}

// What a box's native window had seen when the box hid: the updates Qt had given it since the
// box last painted, and whether it was the focus window. With paintOnFirstUpdate, the box
// paints again as soon as Qt gives it its first update, as a box does that the main window's
// activation or the compositor's configure makes repaint.
class AtHide : public QObject
{
public:
    // Before any filter of the layer's, which may take an update for itself.
    explicit AtHide(MessageBox& box, bool paintOnFirstUpdate = false)
        : box_(box), paintOnFirstUpdate_(paintOnFirstUpdate)
    {
        qApp->installEventFilter(this);
    }

    int updatesSincePaint = 0;
    bool hidden = false;
    bool focused = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (hidden)
            return false;
        const QWindow* handle = box_.windowHandle();
        if (watched == handle && event->type() == QEvent::UpdateRequest) {
            ++updatesSincePaint;
            if (std::exchange(paintOnFirstUpdate_, false))
                box_.update();
        } else if ((watched == &box_ && event->type() == QEvent::UpdateRequest) ||
                   (watched == handle && event->type() == QEvent::Expose)) {
            updatesSincePaint = 0;
        } else if (watched == &box_ && event->type() == QEvent::Hide) {
            hidden = true;
            focused = QGuiApplication::focusWindow() == handle;
        }
        return false;
    }

private:
    MessageBox& box_;
    bool paintOnFirstUpdate_;
};

// Every state a window took, as its state changes arrive, before the guard takes any back.
class StatesTaken : public QObject
{
public:
    explicit StatesTaken(QWidget& window) : window_(window) { window.installEventFilter(this); }

    QList<Qt::WindowState> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
            for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen})
                if (window_.windowState() & state)
                    states << state;
        }
        return false;
    }

private:
    QWidget& window_;
};

// Has the window paint that many frames and waits for each. On Wayland a frame is painted
// only once the compositor has answered the one before, so two take a round trip with it.
bool PaintFrames(QWidget& window, int frames)
{
    class Paints : public QObject
    {
    public:
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    window.installEventFilter(&paints);
    for (int frame = 1; frame <= frames; ++frame) {
        window.update();
        if (!QTest::qWaitFor([&] { return paints.count >= frame; }, patience))
            return false;
    }
    return true;
}

bool OnWayland()
{
    return QGuiApplication::platformName() == "wayland";
}

} // namespace

// The message window as a dialog of the main window, in the program's own process, on the
// platform the test runs on (offscreen, and Wayland under a headless weston): how it comes
// back to its owner, what Qt's own frame lets the user do to it, and how it hides. The box
// by itself: tst_messagebox; the real program under each X11 window manager, where whom the
// box belongs to and a minimise are checked: tst_messageboxunderwindowmanagers.
class tst_MessageBoxAndOwner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offersOnlyCloseWhereQtFrames();
    void returnsWhenTheMainWindowIsActivated();
    void maximisedBoxComesBackAsItWas_data();
    void maximisedBoxComesBackAsItWas();
    void closingRightAfterARedrawDoesNotCrash();
    void closingAsSoonAsItOpensGivesTheKeysBack();
    void hidesOnlyOnceTheFrameThreadHasLetGo_data();
    void hidesOnlyOnceTheFrameThreadHasLetGo();
    void hidesOnlyOnceItHasTheFocus();
    void closedBoxLeavesTheMainWindowToTheWindowManager();
    void changePastItsGuardIsReported_data();
    void changePastItsGuardIsReported();

private:
    QWidget* window = nullptr;
};

void tst_MessageBoxAndOwner::initTestCase()
{
    // The first form is the main window; the application object owns it.
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 300, 200);
    form->Show();
    window = form->Handle();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_MessageBoxAndOwner::init()
{
    // Moved or resized at the compositor's size, a box ended the program under weston: only
    // its guard may move or resize it.
    QTest::failOnWarning(QRegularExpression("past its guard"));
    FailWhenAHeldWindowIsDestroyed();
}

// Qt's own frame, where the compositor draws none (weston), offered minimise and maximise on
// the box: the box has a title bar of its own instead, with a close button alone.
void tst_MessageBoxAndOwner::offersOnlyCloseWhereQtFrames()
{
    if (!QGuiApplication::platformName().startsWith("wayland") ||
        window->windowHandle()->frameMargins().isNull())
        QSKIP("Qt draws the frame only on Wayland, where the compositor draws none");
    QMargins frame;
    QList<QAbstractButton*> buttons;
    bool closed = false;
    WithBox([&](MessageBox& box) {
        frame = box.windowHandle()->frameMargins();
        const QList<QAbstractButton*> ok = box.findChild<QDialogButtonBox*>()->buttons();
        for (auto* button : box.findChildren<QAbstractButton*>())
            if (button->isVisible() && !ok.contains(button))
                buttons << button;
        if (buttons.size() == 1) {
            buttons.front()->click();
            closed = QTest::qWaitFor([&] { return !box.isVisible(); }, 5000);
        }
        if (!closed)
            QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY2(frame.isNull(), "Qt drew its own frame, with its minimise and maximise");
    QCOMPARE(buttons.size(), 1);
    QVERIFY2(closed, "the close button left the box open");
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// On KWin's Wayland a minimised box stayed away, and the main window, blocked under it, took
// no click: the program looked dead. Wayland tells no client of a minimise; the compositor
// activates the main window on that click, and the box comes back then.
void tst_MessageBoxAndOwner::returnsWhenTheMainWindowIsActivated()
{
    QList<QWindow*> focused;
    const QMetaObject::Connection watch = connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                                  [&](QWindow* window) { focused.append(window); });
    bool mainActivated = false;
    bool boxActiveAgain = false;
    WithBox([&](MessageBox& box) {
        window->windowHandle()->requestActivate();
        mainActivated =
            QTest::qWaitFor([&] { return focused.contains(window->windowHandle()); }, 2000);
        boxActiveAgain = QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 2000);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    disconnect(watch);
    if (!mainActivated)
        QSKIP("The compositor activates a window only on a click, which this test cannot give");
    QVERIFY(boxActiveAgain);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void tst_MessageBoxAndOwner::maximisedBoxComesBackAsItWas_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    // What Qt's own Wayland decoration does on its buttons, whatever the window's hints. Its
    // minimise Wayland tells no client: a minimised box is checked under the X11 window
    // managers (tst_messageboxunderwindowmanagers).
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// A maximised box kept for the next message ended the program under weston.
void tst_MessageBoxAndOwner::maximisedBoxComesBackAsItWas()
{
    QFETCH(Qt::WindowState, state);
    QSize before;
    bool left = false;
    bool back = false;
    bool stayed = false;
    bool limitedAgain = false;
    WithBox([&](MessageBox& box) {
        before = box.size();
        const StatesTaken taken(box);
        box.windowHandle()->setWindowState(state);
        // The window system applies the state on its own schedule, and only then does the box
        // see it and take it back.
        left = QTest::qWaitFor([&] { return taken.states.contains(state); }, patience);
        const auto asItWas = [&] {
            return box.windowState() == Qt::WindowNoState && box.size() == before;
        };
        back = left && QTest::qWaitFor(asItWas, patience);
        // A configure that the compositor sent late must not undo it: it arrives before the
        // compositor's word on a frame painted after it.
        stayed = back && PaintFrames(box, 2) && asItWas();
        // The limit lifted while it was maximised: back, the window system is told the box's
        // fixed size again, or a window manager may stretch it.
        limitedAgain = box.windowHandle()->maximumSize() == box.maximumSize();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY2(left, "the window system never put the box in that state");
    QVERIFY2(back, "the box did not come back to its own state and size");
    QVERIFY2(stayed, "the box left its own state or size again");
    QVERIFY2(limitedAgain, "the window system was not told the box's size limit again");
    // The next message, in the box kept from this one.
    Qt::WindowStates next = Qt::WindowMaximized;
    WithBox([&](MessageBox& box) {
        next = box.windowState();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QCOMPARE(next, Qt::WindowNoState);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Qt 6.4.2 on Wayland freed a box's frame callback twice when the box closed just as the
// compositor answered it, and the program aborted, about once in 5,000 closes. The long run
// of the Wayland desktops closes many more (ADDQUIZ_CLOSES).
void tst_MessageBoxAndOwner::closingRightAfterARedrawDoesNotCrash()
{
    const int closes = qEnvironmentVariableIsSet("ADDQUIZ_CLOSES")
                           ? qEnvironmentVariableIntValue("ADDQUIZ_CLOSES")
                           : 50;
    for (int i = 0; i < closes; ++i) {
        WithBox([&](MessageBox& box) {
            box.repaint();
            // Each close at another point of the compositor's frame.
            QTest::qWait(i % 17);
            QTest::keyClick(&box, Qt::Key_Escape);
        });
    }
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Closed in the few milliseconds after the compositor gave it the keyboard and before Qt had
// made it the focus window, a box left no window active once the main window had the
// keyboard back: keys went nowhere until a click. Each close here comes a little later after
// the box opens, so that some fall in that gap.
void tst_MessageBoxAndOwner::closingAsSoonAsItOpensGivesTheKeysBack()
{
    for (int i = 0; i < 400; ++i) {
        WithBox([&](MessageBox& box) {
            QElapsedTimer opened;
            opened.start();
            while (opened.nsecsElapsed() < (i % 20) * 500'000)
                QCoreApplication::processEvents();
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            QFAIL(qPrintable(QStringLiteral("No window active after close %1").arg(i + 1)));
    }
}

void tst_MessageBoxAndOwner::hidesOnlyOnceTheFrameThreadHasLetGo_data()
{
    QTest::addColumn<bool>("paintOnFirstUpdate");
    // Qt's limit for the compositor's answer to a frame callback, in ms; empty for its own.
    QTest::addColumn<QByteArray>("frameCallbackLimit");
    QTest::newRow("closed right after a redraw") << false << QByteArray();
    QTest::newRow("painting again once its frame callback is back") << true << QByteArray();
    // A compositor that answers after Qt's limit, as a busy one does after 100 ms: Qt took the
    // box for hidden, for shown again once the answer came, and never gave it the update it
    // had asked for meanwhile; the box hid 5 s after its OK, with no update given.
    QTest::newRow("its frame callback answered after Qt's limit") << false << QByteArray("1");
}

// The guard against Qt 6.4.2 freeing a frame callback twice or a window that its thread of the
// frame callbacks still holds: a box hides only once Qt has given it three updates since it
// last painted, the last of them once that thread has let go. The monkey crashed when a box
// that painted again after its first update hid on the second. Too rare for the closes above
// to show in a short run.
void tst_MessageBoxAndOwner::hidesOnlyOnceTheFrameThreadHasLetGo()
{
    if (!OnWayland() || QLibraryInfo::version() >= QVersionNumber(6, 4, 3))
        QSKIP("only Qt's Wayland plugin before 6.4.3 lets its frame callbacks race a hide");
    QFETCH(bool, paintOnFirstUpdate);
    QFETCH(QByteArray, frameCallbackLimit);
    // Qt reads it when it makes the native window of a new box.
    if (!frameCallbackLimit.isEmpty())
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", frameCallbackLimit);
    const auto ownLimit = qScopeGuard([] { qunsetenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"); });
    int updatesSincePaint = -1;
    WithBox([&](MessageBox& box) {
        AtHide seen(box, paintOnFirstUpdate);
        box.repaint();
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(seen.hidden);
        updatesSincePaint = seen.updatesSincePaint;
    });
    QVERIFY2(updatesSincePaint >= 3,
             qPrintable(
                 QStringLiteral("the box hid %1 updates after it painted").arg(updatesSincePaint)));
}

// A box closed before Qt had made it the focus window left no window active. Closed as soon as
// it is exposed, before the focus that the compositor gives it has arrived, it hides only once
// the focus is there. With Qt before 6.4.3 the focus also arrives while the box waits for its
// frame (the guard above), so only a later Qt shows a box that does not wait.
void tst_MessageBoxAndOwner::hidesOnlyOnceItHasTheFocus()
{
    if (!OnWayland())
        QSKIP("only on Wayland does the focus reach Qt a round trip after the window system's");
    bool closedBeforeTheFocus = false;
    bool focusedAtHide = false;
    for (int i = 0; i < 20 && !closedBeforeTheFocus; ++i)
        WithBox([&](MessageBox& box) {
            AtHide seen(box);
            closedBeforeTheFocus = QGuiApplication::focusWindow() != box.windowHandle();
            QTest::keyClick(&box, Qt::Key_Escape);
            focusedAtHide = seen.focused;
        });
    if (!closedBeforeTheFocus)
        QSKIP("the focus reached every box before it could be closed");
    QVERIFY2(focusedAtHide, "the box hid before it had the focus");
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Qt's xcb plugin moves the keyboard itself, past the window manager, when the window it
// activates has Qt's focus window among its transients. A closed box that Qt still took for
// the focus window made the main window's activation do so, and awesome then left the keys on
// no window. A hidden box is no transient of the main window; shown again, it is.
void tst_MessageBoxAndOwner::closedBoxLeavesTheMainWindowToTheWindowManager()
{
    MessageBox box(TMessageForm::Icon::None);
    box.SetMessage("addquiz", "答对了");
    box.SetOwner(window);
    const QWindow* owner = window->windowHandle();
    for (int open = 1; open <= 2; ++open) {
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowHandle()->transientParent(), owner);
        box.hide();
        QVERIFY2(
            !owner->isAncestorOf(box.windowHandle()),
            qPrintable(
                QStringLiteral("closed box %1 is still the main window's transient").arg(open)));
    }
}

void tst_MessageBoxAndOwner::changePastItsGuardIsReported_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("move");
    QTest::newRow("resized before it opens") << false << false;
    QTest::newRow("moved before it opens") << false << true;
    QTest::newRow("fixed at another size while open") << true << false;
    QTest::newRow("moved while open") << true << true;
}

// What the tests above fail on: a move or resize of the box that its guard did not make, as
// a new message's box is made ready or while it is open.
void tst_MessageBoxAndOwner::changePastItsGuardIsReported()
{
    QFETCH(bool, open);
    QFETCH(bool, move);
    MessageBox box(TMessageForm::Icon::None);
    box.SetMessage("addquiz", "答对了");
    box.SetOwner(window);
    // An open box has a fixed size, which a plain resize keeps.
    auto change = [&] {
        if (move)
            box.move(box.pos() + QPoint(7, 7));
        else if (open)
            box.setFixedSize(box.size() + QSize(7, 7));
        else
            box.resize(box.size() + QSize(7, 7));
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past its guard"));
    if (!open)
        change();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (open)
        change();
    box.hide();
}

FORMS_TEST_MAIN(tst_MessageBoxAndOwner)
#include "tst_messageboxandowner.moc"
