// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "xserver.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// One run of a real program on an X server of the caller's: started as a user starts it,
// waited for until its window is painted, closed as a window manager's close button closes
// it, and its end read. Killed, if it still runs, when this goes.
class ProgramRun
{
public:
    // With the server's client environment; change it through process() before start.
    explicit ProgramRun(XServer& x);
    // For a run that opens no window, with or without a display, in that environment.
    explicit ProgramRun(const QProcessEnvironment& environment);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    QProcess& process() { return process_; }
    // Whether it started. A wrapper such as valgrind goes first, the program among its
    // arguments.
    bool start(const QString& program, const QStringList& arguments = {});
    // Starts it and waits for it to end by itself, and kills it when it does not (a window
    // that opened would keep it running); whether it ended with an exit code.
    bool runToEnd(const QString& program, const QStringList& arguments, int timeoutMs = 20000);
    // The window with that title once it is mapped and painted; XCB_WINDOW_NONE when the
    // program ends or the time runs out first.
    xcb_window_t waitForWindow(const QByteArray& title = "Form1", int timeoutMs = 60000,
                               int pollMicroseconds = 500);
    // The same, looked for once, now.
    xcb_window_t findWindow(const QByteArray& title = "Form1");
    // Why waitForWindow found none: whether the program ended, how, and what it said.
    QByteArray noWindowReport(const QByteArray& title = "Form1");
    xcb_window_t window() const { return window_; }
    // Closes the window found, waits for the program to end, and kills it when it does not;
    // whether it ended by itself with exit code 0.
    bool close(int timeoutMs = 60000);
    QByteArray standardOutput() { return process_.readAllStandardOutput(); }
    QByteArray standardError() { return process_.readAllStandardError(); }
    int exitCode() const { return process_.exitCode(); }

private:
    XServer* x_ = nullptr;
    QProcess process_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};
