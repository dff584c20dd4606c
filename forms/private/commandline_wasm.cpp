// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/commandline.h"

// A browser starts the program with no command line: nothing to answer, no display or
// platform named, nothing to complain of.
CommandLine::CommandLine(const std::string& program, int, char**)
    : program_(QString::fromStdString(program))
{}

std::optional<std::string> CommandLine::Answer() const
{
    return std::nullopt;
}

QString CommandLine::DisplayArgument() const
{
    return {};
}

bool CommandLine::NamesPlatform() const
{
    return false;
}

std::optional<std::string> CommandLine::Complaint() const
{
    return std::nullopt;
}
