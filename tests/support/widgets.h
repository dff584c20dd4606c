// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The widget of that name in the window that has it.
QWidget* Widget(const QString& name);
QLineEdit* Edit(const QString& name);
QPushButton* Button(const QString& name);
// On Wayland the compositor gives the keyboard back a moment after a message window closes;
// until then no window of the program is active and the focus is nowhere. Waits for it.
void WaitForKeyboard();
