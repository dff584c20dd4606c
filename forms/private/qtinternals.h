// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The only code that relies on Qt's inside, where Qt has no public API for what the layer
// needs. Each piece names what it relies on; tst_qtinternals fails when Qt changes it.

#include <QString>

class QDialogButtonBox;
class QEvent;
class QMessageBox;

namespace QtInternals {

// QMessageBox lays its text out in a grid of its own labels, which cannot wrap inside a word
// and set the text off-centre, and it has no public way to give it another layout. This
// hides the labels it made, deletes its grid and hands back its button box, which keeps the
// button that Enter, Escape and closing press.
QDialogButtonBox* TakeOverMessageBox(QMessageBox& box);

// Whether QMessageBox, given e, would size itself or rebuild its grid: a layout request and
// a style change. A box laid out by the layer passes them to QDialog instead.
bool MessageBoxRelaysOut(const QEvent& e);

// Whether a log message in that category is one of the platform plugin reports that Qt makes
// while it looks for a platform to start on.
bool IsPlatformPluginReport(const char* category);

// The platform that such a report names as failed, such as "xcb" in: Could not load the Qt
// platform plugin "xcb" in "" even though it was found. Empty when it names none.
QString PlatformNamedIn(const QString& report);

} // namespace QtInternals
