// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtMessageHandler>
#include <string>
#include <vector>

// Stands guard while Qt starts on a display. When no platform plugin can start, Qt aborts
// with a list of plugins and advice to reinstall, neither of which helps when the display
// is simply not there. Instead this says in one line which display could not be opened, and
// the program ends with exit code 1. What Qt says while it tries is kept until the start
// succeeds, then passed on.
class PlatformStart
{
public:
    PlatformStart(const std::string& program, const QString& displayArgument);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct Held
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    static void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void Fail() const;
    std::string Reason() const;
    QString FailedPlatform() const;

    std::string program_;
    QString displayArgument_;
    QtMessageHandler previous_;
    std::vector<Held> held_;
};
