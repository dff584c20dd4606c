// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What the command line makes the program say before any toolkit runs: the answer to --help
// or --version on the output, a complaint about the arguments on the error output. One
// implementation per platform: on Windows a program without a console shows either in a
// message window.
void TellAnswer(const std::string& title, const std::string& answer);
void TellComplaint(const std::string& title, const std::string& complaint);
