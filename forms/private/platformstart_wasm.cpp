// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/platformstart.h"

// A browser's page is the display, and it is there whenever the program runs: there is nothing
// to guard, and no exit status for anyone to read.
PlatformStart::PlatformStart(const std::string& program, const QString& displayArgument)
    : program_(program), displayArgument_(displayArgument), previous_(nullptr)
{}

PlatformStart::~PlatformStart() = default;
