// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QLineEdit;
class QWidget;
class QString;

// How the layer's widgets describe themselves to screen readers where Qt's own description
// does not serve: every edit field, and the message window, which is a dialog with a verdict
// or a refusal rather than an alert. The error report, a real failure, stays Qt's alert.
// Call once, after the application object exists.
void InstallAccessibility();

// Tells screen readers of the field's selection, or of its cursor where nothing is selected.
void ReportSelection(QLineEdit* field);

// Runs the action without telling screen readers of the selections and cursors it moves.
void WithoutSelectionReports(const std::function<void()>& action);

// Has screen readers say the text without taking the focus from where it is.
void Announce(QWidget* source, const QString& text);
