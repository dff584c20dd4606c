// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programrun.h"
#include "xserver.h"

#include <QPoint>
#include <QString>
#include <functional>

// One program on an Xvfb of its own, driven as a user drives it: clicks and keys through
// XTEST, and each message window answered with Return.
class Session
{
public:
    // Starts the program and waits for its window Form1.
    explicit Session(const QString& program);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool isReady() const { return run_.window() != XCB_WINDOW_NONE; }
    // A point given in the main window's own coordinates, as the form places its controls.
    void click(QPoint inWindow);
    void pressKey(xcb_keysym_t keysym);
    // Milliseconds from an action to the message window it opens being mapped and painted;
    // the window is answered before this returns. -1 when none came or it would not close.
    double timeToMessage(const std::function<void()>& action);
    // Closes the main window as a window manager would; whether the program then ended
    // with exit code 0.
    bool close();

private:
    bool answer(xcb_window_t message);

    XServer x_;
    ProgramRun run_;
    QPoint origin_;
};
