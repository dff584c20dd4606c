// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class XServer;

// One of the X11 window managers that the program's users run, started on a display server
// of the test's own with its defaults, and a session bus of its own where it wants one.
// Stopped, by their pids, when this goes.
class WindowManager
{
public:
    // The names the tests know: openbox, xfwm4, kwin_x11, metacity, mutter, awesome.
    static QStringList names();

    WindowManager(const QString& name, XServer& x);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Starts it and waits until it manages windows; false when it did not come up, with what
    // it said in why().
    bool start();
    QString why() const { return why_; }
    QString name() const { return name_; }

private:
    bool startSessionBus(QProcessEnvironment& environment);
    static void stop(QProcess& process);

    QString name_;
    XServer& x_;
    QProcess bus_;
    QProcess manager_;
    QString why_;
};
