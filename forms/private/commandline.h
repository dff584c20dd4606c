// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The program's own options, --help and --version, beside Qt's standard ones (-platform,
// -display, -style, ...), which Qt takes out of the arguments as it starts.
class CommandLine
{
public:
    CommandLine(const std::string& program, int argc, char** argv);

    // The usage or the version when either was asked for. Read before Qt starts, so that
    // both work without a display.
    std::optional<std::string> Answer() const;
    // The display that Qt's X11 plugin is told on the command line, if any.
    QString DisplayArgument() const;
    // Whether Qt is told its platform on the command line (-platform).
    bool NamesPlatform() const;
    // What is wrong with the arguments: an option that is neither the program's nor Qt's, or
    // an argument. Known before Qt starts, so that a typo is not reported as a missing display.
    std::optional<std::string> Complaint() const;

private:
    QString program_;
    QStringList arguments_;
    QCommandLineParser parser_;
};
