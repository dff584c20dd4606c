// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/desktop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Desktop {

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
    // The window manager moves the window into its frame; Qt learns the frame by then, or by
    // the time the window is first activated, when the window manager has placed it.
    if (settled_ || (e.type() != QEvent::Move && e.type() != QEvent::WindowActivate))
        return;
    settled_ = e.type() == QEvent::WindowActivate;
    const QMargins frame = FrameOf(window);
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

bool TeardownCanHang()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace Desktop
