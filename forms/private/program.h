// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QWidget;

// What a message window takes from the application: its title, for the caption, and its main
// window while that is on screen (else none), for the owner. The application object's file
// defines them.
std::string ProgramTitle();
QWidget* ShownMainWindow();
