// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programrun.h"

ProgramRun::ProgramRun(XServer& x) : x_(&x)
{
    process_.setProcessEnvironment(x.clientEnvironment());
}

ProgramRun::ProgramRun(const QProcessEnvironment& environment)
{
    process_.setProcessEnvironment(environment);
}

ProgramRun::~ProgramRun()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits after the kill so that the process can end before process_ is destroyed, but for
        // five seconds at most.
        process_.waitForFinished(5000);
    }
}

bool ProgramRun::start(const QString& program, const QStringList& arguments)
{
    process_.start(program, arguments);
    return process_.waitForStarted(5000);
}

bool ProgramRun::runToEnd(const QString& program, const QStringList& arguments, int timeoutMs)
{
    process_.start(program, arguments);
    // This is also false when the program could not start, so a failed start gives false as well.
    if (!process_.waitForFinished(timeoutMs)) {
        process_.kill();
        process_.waitForFinished();
        return false;
    }
    // A nonzero exit code still counts as an end here; only a crash gives false.
    return process_.exitStatus() == QProcess::NormalExit;
}

xcb_window_t ProgramRun::waitForWindow(const QByteArray& title, int timeoutMs, int pollMicroseconds)
{
    // A failed wait overwrites an earlier window with XCB_WINDOW_NONE, and close then has nothing
    // to send to.
    window_ = x_ ? x_->waitForPaintedWindow(title, process_, timeoutMs, pollMicroseconds)
                 : xcb_window_t(XCB_WINDOW_NONE);
    return window_;
}

QByteArray ProgramRun::noWindowReport(const QByteArray& title)
{
    QByteArray report = "no window named " + title + " came up; the program ";
    if (process_.state() != QProcess::NotRunning) {
        report += "still runs, ";
        const xcb_window_t window =
            x_ ? x_->findMappedWindow(title) : xcb_window_t(XCB_WINDOW_NONE);
        report += window == XCB_WINDOW_NONE ? "with no such window mapped"
                                            : "its window mapped but not painted";
    } else if (process_.exitStatus() == QProcess::CrashExit) {
        report += "crashed";
    } else {
        report += "ended with exit code " + QByteArray::number(process_.exitCode());
    }
    // Reading takes the errors out of the process's buffer, so a later standardError() returns
    // only what arrives after this. The report keeps the last 2000 bytes.
    const QByteArray errors = standardError().trimmed();
    if (!errors.isEmpty())
        report += "; it wrote:\n" + errors.right(2000);
    return report;
}

xcb_window_t ProgramRun::findWindow(const QByteArray& title)
{
    const xcb_window_t window = x_ ? x_->findMappedWindow(title) : xcb_window_t(XCB_WINDOW_NONE);
    // The test for no window comes first: without a server it is always true, so the null x_ is
    // never used. A miss leaves window_ as it was, unlike in waitForWindow.
    if (window == XCB_WINDOW_NONE || x_->isBlank(window))
        return XCB_WINDOW_NONE;
    return window_ = window;
}

bool ProgramRun::close(int timeoutMs)
{
    // window_ is set only through x_, so a window here means that there is a server.
    if (window_ != XCB_WINDOW_NONE)
        x_->sendDeleteWindow(window_);
    if (!process_.waitForFinished(timeoutMs)) {
        process_.kill();
        process_.waitForFinished();
        return false;
    }
    return window_ != XCB_WINDOW_NONE && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}
