// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include "poll.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr xcb_keysym_t returnKey = 0xff0d;

} // namespace

Session::Session(const QString& program) : run_(x_)
{
    if (!x_.isRunning())
        return;
    run_.process().setProcessChannelMode(QProcess::ForwardedChannels);
    if (run_.start(program))
        origin_ = x_.geometry(run_.waitForWindow("Form1", 30000, 200)).topLeft();
}

Session::~Session()
{
    if (run_.process().state() != QProcess::NotRunning)
        close();
}

void Session::click(QPoint inWindow)
{
    x_.click(origin_ + inWindow);
}

void Session::pressKey(xcb_keysym_t keysym)
{
    x_.pressKeys({keysym});
}

double Session::timeToMessage(const std::function<void()>& action)
{
    const QList<xcb_window_t> known = x_.mappedWindows();
    QElapsedTimer clock;
    clock.start();
    action();
    const xcb_window_t message = x_.waitForNewPaintedWindow(known, run_.process(), 30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (message == XCB_WINDOW_NONE || !answer(message))
        return -1;
    // A user reads the verdict before the next click; the program gets to finish the
    // handler that showed it.
    QThread::msleep(50);
    return ms;
}

bool Session::answer(xcb_window_t message)
{
    // Qt gives the box the keyboard focus just after mapping it; a key sent before that
    // would go to the main window, where the modal box makes Qt drop it.
    if (!Poll(10000, [&] { return x_.inputFocus() == message; }))
        return false;
    x_.pressKeys({returnKey});
    return x_.waitForUnmapped(message, 10000);
}

bool Session::close()
{
    return run_.close();
}
