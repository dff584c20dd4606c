// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/private/desktop.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;

// The only path by which a message window is sized, placed, kept in its normal state and
// hidden, whatever window system it is on. It holds what the window system's rules in
// desktop.h need across the window's events: until the compositor has given the window back
// its own size (Desktop::AtOwnSize) nothing moves or resizes it, then the window opens again
// at its size, centred. The window keeps only its layout and its content, and asks the
// guard to open it. Any other move or resize of the window (resize, setFixedSize, move, a
// layout that sizes its window) is a fault: it is reported as a warning, which
// tst_messageboxandowner fails on.
class WindowGuard : public QObject
{
public:
    // Guards window from now on: Qt's own first sizing and centring of a dialog would be
    // changes of another's. size gives what the window's layout needs on its screen.
    WindowGuard(QWidget& window, std::function<QSize()> size);

    // The window it belongs to, or none: it stays above it as its modal dialog.
    void SetOwner(QWidget* owner);
    // Before the window opens with new content: a window kept from a message that the user
    // maximised or minimised opens as it should.
    void PrepareToOpen();
    // Hides the window, where the window system needs it, later: hide is the window's own.
    void Hide(const std::function<void()>& hide);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Makes the window a transient of its owner, as it is while it is shown.
    void AttachToOwner();
    // Runs one of the guard's own changes of the window's geometry.
    void Change(const std::function<void()>& change);
    // Sized and centred as when it opened.
    void Reopen();
    // Reopen, once the window system has given the window back its own size.
    void ReopenWhenBack();

    QWidget& window_;
    std::function<QSize()> size_;
    QPointer<QWidget> owner_;
    Desktop::ScreenCentre centre_;
    // Where the window is by the guard's changes and the window system's.
    QRect known_;
    bool changing_ = false;
    bool waitingToReopen_ = false;
};
