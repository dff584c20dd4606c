// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/desktop.h"

#include "forms/private/titlebar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QLibraryInfo>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace Desktop {

QByteArray PlatformFor(const QByteArray& currentDesktop, const QByteArray& sessionType,
                       bool hasWaylandDisplay, bool hasX11Display, bool platformNamed)
{
    if (platformNamed || !hasX11Display)
        return {};
    if (sessionType != "wayland" && !hasWaylandDisplay)
        return {};
    // A list such as "ubuntu:GNOME" or "GNOME-Classic:GNOME".
    for (const QByteArray& desktop : currentDesktop.split(':'))
        if (desktop.compare("GNOME", Qt::CaseInsensitive) == 0)
            return "xcb";
    return {};
}

void ChoosePlatform(bool platformArgument)
{
    const QByteArray platform = PlatformFor(
        qgetenv("XDG_CURRENT_DESKTOP"), qgetenv("XDG_SESSION_TYPE"),
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), !qEnvironmentVariableIsEmpty("DISPLAY"),
        platformArgument || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void ActivateAgain(QWidget* window)
{
    if (!window)
        return;
    window->activateWindow();
    // The activation arrives as a window-system event: take it now, but no user input, which
    // must wait for the handler to finish.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {

// The frame, or none while it is unknown. While KWin is still building its frame, Qt reports
// it from the frame's first, one-pixel size: as negative margins.
QMargins FrameOf(const QWidget& window)
{
    const QMargins frame =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

// How long after a window has settled a move is still taken for the window manager's.
constexpr int lateMoveMs = 500;

} // namespace

bool ShrinkIntoFrame(QWidget& window)
{
    const QMargins frame = FrameOf(window);
    if (frame.isNull())
        return false;
    window.resize(window.width() - frame.left() - frame.right(),
                  window.height() - frame.top() - frame.bottom());
    return true;
}

bool FitIntoFrameOnceShown(QWidget& window, QPoint place)
{
    if (!ShrinkIntoFrame(window))
        return false;
    window.move(place);
    return true;
}

void ScreenCentre::Place(QWidget& window, const QWidget* owner)
{
    QMargins frame = FrameOf(window);
    // A dialog's frame can differ from its owner's: openbox gives only resizable windows a
    // handle at the bottom.
    if (frame.isNull())
        frame = frame_;
    if (frame.isNull() && owner)
        frame = FrameOf(*owner);
    settled_ = false;
    activated_ = window.isActiveWindow();
    Centre(window, frame);
}

void ScreenCentre::Centre(QWidget& window, const QMargins& frame)
{
    frame_ = frame;
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveCenter(window.screen()->availableGeometry().center());
    // Placed by its inside: Qt would subtract the frame it knows, none before the window
    // manager has framed the window.
    wanted_ = outer.marginsRemoved(frame);
    window.setGeometry(wanted_);
}

void ScreenCentre::Follow(QWidget& window, const QEvent& e)
{
    if (e.type() != QEvent::Move && e.type() != QEvent::WindowActivate)
        return;
    if (settled_) {
        // With the cores busy, awesome 4.3 placed the box once more up to 190 ms after it had
        // framed and activated it. A move that soon is the window manager's: a user has to see
        // the box and reach its title bar before dragging it. It is undone once only, so that
        // a window manager that insists keeps its place.
        if (e.type() == QEvent::Move && !lateMove_.hasExpired() &&
            window.geometry().topLeft() != wanted_.topLeft()) {
            lateMove_ = QDeadlineTimer();
            window.setGeometry(wanted_);
        }
        return;
    }
    // The window manager moves the window into its frame; Qt learns the frame by then, or by
    // the time the window is first activated, when the window manager has placed it.
    activated_ = activated_ || e.type() == QEvent::WindowActivate;
    const QMargins frame = FrameOf(window);
    // awesome activates the window before it frames and places it: the move after that
    // settles it.
    settled_ = activated_ && (!frame.isNull() || e.type() == QEvent::Move);
    if (settled_)
        lateMove_.setRemainingTime(lateMoveMs);
    if (!frame.isNull() && frame != frame_)
        Centre(window, frame);
    else if (settled_ && window.geometry().topLeft() != wanted_.topLeft())
        window.setGeometry(wanted_);
}

bool OutOfNormalState(const QWidget& window)
{
    return window.windowState() &
           (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

void KeepNormalState(QWidget& window)
{
    if (!OutOfNormalState(window) || !window.isVisible())
        return;
    // Not from inside the state change that the platform is still delivering.
    QTimer::singleShot(0, &window, [guarded = QPointer<QWidget>(&window)] {
        if (!guarded || !guarded->isVisible())
            return;
        guarded->setWindowState(
            guarded->windowState() &
            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        // KWin gives a window that comes back no focus of itself.
        guarded->activateWindow();
    });
}

void FillWhileMaximised(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    QObject::connect(handle, &QWindow::windowStateChanged, &window,
                     [handle](Qt::WindowState state) {
                         if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)
                             handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
                     });
}

bool AtOwnSize(const QWidget& window)
{
    if (!window.windowHandle())
        return true;
    const QSize limit = window.maximumSize();
    const QSize size = window.windowHandle()->size();
    return size.width() <= limit.width() && size.height() <= limit.height();
}

void KeepOwnSize(QWidget& window)
{
    window.windowHandle()->setMaximumSize(window.maximumSize());
}

void ReturnWhenOwnerActivated(QWidget& window)
{
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &window,
                     [&window](QWindow* focused) {
                         const QWindow* handle = window.windowHandle();
                         if (!focused || !handle || !window.isVisible() || !window.isModal() ||
                             focused != handle->transientParent())
                             return;
                         window.showNormal();
                         window.raise();
                         window.activateWindow();
                     });
}

void LeaveOwnerOnceHidden(QWidget& window)
{
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(nullptr);
}

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// How long a hide waits for the compositor's answer to a frame callback, or for the focus it
// has given the window to reach Qt, before it goes ahead. Each wait ends on its event, which a
// compositor that draws the window sends within a frame; the limit is for one that never will,
// and lies past any delay of a busy machine. It was Qt's own 100 ms: with the compositor
// descheduled longer, the box hid with its frame callback still on its way, and Qt 6.4.2
// crashed when the answer came (1 in 32 runs of the closes in tst_messageowner under
// tools/under-load), or before the focus came, and no window was active.
constexpr int compositorAnswerLimit = 5000;
// Updates given since the window last painted before a hide is safe. Qt gives one whatever was
// painted since its frame callback went out: the first can come while the callback of that
// paint is still on its way, the second with its answer, from the thread that may still hold
// the window; the third comes only once that thread has let go.
constexpr int quietUpdates = 3;
// Rounds of asking for an update before a hide goes ahead in any case: a window that keeps
// painting.
constexpr int updateRounds = 10;

// Watches a window that waits to be hidden: takes the native window's update requests in
// Qt's place, so that none draws, and counts them since the window last painted. The widget
// paints on its own update requests, posted or sent at once by repaint(), and on an expose of
// its native window.
class UpdateWatch : public QObject
{
public:
    UpdateWatch(QWindow& handle, QEventLoop& loop) : handle_(handle), loop_(loop) {}

    bool updateGiven = false;
    int updatesSincePaint = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &handle_ && e->type() == QEvent::UpdateRequest) {
            updateGiven = true;
            ++updatesSincePaint;
            loop_.quit();
            return true;
        }
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose)
            updatesSincePaint = 0;
        return false;
    }

private:
    QWindow& handle_;
    QEventLoop& loop_;
};

} // namespace

void HideBetweenFrames(QWidget& window, const std::function<void()>& hide)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible() || !OnWayland() ||
        QLibraryInfo::version() >= QVersionNumber(6, 4, 3)) {
        hide();
        return;
    }
    // Qt's Wayland plugin gives a window an update when its frame callback is answered, or
    // when none is on its way. Qt destroys the native window right after the hide.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    UpdateWatch watch(*handle, loop);
    handle->installEventFilter(&watch);
    window.installEventFilter(&watch);
    for (int round = 0; round < updateRounds && watch.updatesSincePaint < quietUpdates; ++round) {
        watch.updateGiven = false;
        handle->requestUpdate();
        // A compositor that has stopped drawing the window may never answer.
        timeout.start(compositorAnswerLimit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!watch.updateGiven)
            break;
    }
    window.removeEventFilter(&watch);
    handle->removeEventFilter(&watch);
    hide();
}

void CreateWaitingForEveryFrame(QWidget& window)
{
    if (!OnWayland() || QLibraryInfo::version() >= QVersionNumber(6, 4, 3)) {
        window.winId();
        return;
    }
    // Qt reads it when it makes a native window; 0 sets no limit.
    const char* name = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    qputenv(name, "0");
    window.winId();
    if (wasSet)
        qputenv(name, was);
    else
        qunsetenv(name);
}

void LetFocusArrive(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible() || !OnWayland() || QGuiApplication::focusWindow() == handle)
        return;
    QEventLoop loop;
    // A compositor may never give the window the keyboard.
    QTimer::singleShot(compositorAnswerLimit, &loop, &QEventLoop::quit);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &loop,
                     [&loop, handle](QWindow* focused) {
                         if (focused == handle)
                             loop.quit();
                     });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void OfferOnlyCloseWhereQtFrames(QWidget& window, const QWidget* owner)
{
    if (!OnWayland() || !owner || !owner->windowHandle() ||
        owner->windowHandle()->frameMargins().isNull() || TitleBar::On(window))
        return;
    // setWindowFlags left the flag unset on the box, created and hidden (Qt 6.4.2): the widget
    // and its native window are told directly, before the window is first shown.
    window.overrideWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
    window.windowHandle()->setFlags(window.windowFlags());
    auto* bar = new TitleBar(window);
    QMargins margins = window.layout()->contentsMargins();
    margins.setTop(margins.top() + bar->sizeHint().height());
    window.layout()->setContentsMargins(margins);
}

void EndProcess(int status, const std::function<void()>& teardown)
{
    if (OnWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    teardown();
    std::exit(status);
}

bool AccessibleChildrenMayBeChosen()
{
    return QGuiApplication::platformName() != QLatin1String("wasm");
}

} // namespace Desktop
