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
#include <QPointer>
#include <QScreen>
#include <QTimer>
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
// How long after a window shows no user has moved it yet: they have to see it and reach its
// title bar first.
constexpr int userReachMs = 1000;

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
    shown_.setRemainingTime(userReachMs);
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
        if (e.type() == QEvent::Move && !lateMove_.hasExpired() && !shown_.hasExpired() &&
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

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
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
