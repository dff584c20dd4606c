// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Tells the user the answer to --help or --version, before any toolkit runs. One
// implementation per platform: on Windows a program without a console shows it in a
// message window.
void TellAnswer(const std::string& title, const std::string& answer);
