// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The program's own options, --help and --version, and nothing else. Qt takes its own
// (-platform, -display, -style, ...) out of the arguments when it starts on a display.
class CommandLine
{
public:
    CommandLine(const std::string& program, int argc, char** argv);

    // The usage or the version when either was asked for. Read before Qt starts, so that
    // both work without a display.
    std::optional<std::string> Answer() const;
    // The display that Qt's X11 plugin is told on the command line, if any.
    QString DisplayArgument() const;
    // What is wrong with the arguments that Qt left: an unknown option or an argument.
    std::optional<std::string> Complaint(const QStringList& arguments);

private:
    QString program_;
    QCommandLineParser parser_;
};
