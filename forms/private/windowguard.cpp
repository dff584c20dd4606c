// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/windowguard.h"

#include "forms/private/waylandhide.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

WindowGuard::WindowGuard(QWidget& window, std::function<QSize()> size)
    : window_(window), size_(std::move(size))
{
    Desktop::CreateWaitingForEveryFrame(window);
    // An explicit size and place: Qt sizes a window to its hint when it first shows it, and
    // a dialog centres itself on its parent.
    window.setGeometry(window.geometry());
    known_ = window.geometry();
    window.installEventFilter(this);
    Desktop::FillWhileMaximised(window);
    Desktop::ReturnWhenOwnerActivated(window);
}

void WindowGuard::SetOwner(QWidget* owner)
{
    owner_ = owner ? owner->window() : nullptr;
    AttachToOwner();
    Desktop::OfferOnlyCloseWhereQtFrames(window_, owner_);
}

void WindowGuard::AttachToOwner()
{
    // Transient for its owner: WM_TRANSIENT_FOR on X11, the toplevel's parent on Wayland.
    // Window managers keep it above the owner and take it along when they minimise either.
    window_.windowHandle()->setTransientParent(owner_ ? owner_->windowHandle() : nullptr);
}

void WindowGuard::PrepareToOpen()
{
    // Where Qt let the native window go since, it is made again here, with no limit either.
    Desktop::CreateWaitingForEveryFrame(window_);
    window_.setWindowState(Qt::WindowNoState);
}

void WindowGuard::Hide(const std::function<void()>& hide)
{
    Desktop::LetFocusArrive(window_);
    Desktop::HideBetweenFrames(window_, hide);
}

bool WindowGuard::eventFilter(QObject*, QEvent* e)
{
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !changing_) {
        // The window system's own moves and resizes arrive as spontaneous events.
        if (!e->spontaneous() && window_.geometry() != known_)
            qWarning("A message window was moved or resized past its guard, to %d,%d %dx%d",
                     window_.x(), window_.y(), window_.width(), window_.height());
        known_ = window_.geometry();
    }
    // Moved at the compositor's size, the window would commit a geometry it was not given.
    if (Desktop::AtOwnSize(window_))
        Change([this, e] { centre_.Follow(window_, *e); });
    if (e->type() == QEvent::Resize && waitingToReopen_)
        ReopenWhenBack();
    if (e->type() == QEvent::WindowStateChange) {
        if (Desktop::OutOfNormalState(window_))
            Desktop::KeepNormalState(window_);
        else if (window_.isVisible())
            ReopenWhenBack();
    }
    if (e->type() == QEvent::Hide)
        Desktop::LeaveOwnerOnceHidden(window_);
    if (e->type() == QEvent::Show) {
        // Before Qt maps it: the window system learns its owner from the mapped window.
        AttachToOwner();
        // A new window on screen: whatever size it had is no compositor's any more.
        waitingToReopen_ = false;
        Desktop::KeepOwnSize(window_);
        Reopen();
    }
    return false;
}

void WindowGuard::Change(const std::function<void()>& change)
{
    const QRect before = window_.geometry();
    const bool outer = std::exchange(changing_, true);
    change();
    changing_ = outer;
    // Only what it changed: a change of another's made while the window was hidden shows
    // when its events arrive, as the window opens.
    if (window_.geometry() != before)
        known_ = window_.geometry();
}

void WindowGuard::ReopenWhenBack()
{
    waitingToReopen_ = !Desktop::AtOwnSize(window_);
    if (waitingToReopen_)
        return;
    Desktop::KeepOwnSize(window_);
    Reopen();
}

void WindowGuard::Reopen()
{
    Change([this] {
        window_.setFixedSize(size_());
        // Qt centres a dialog only roughly, and on its owner; the rule is the screen's centre.
        centre_.Place(window_, owner_);
    });
}
