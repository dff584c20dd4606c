// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/qtinternals.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <cstring>

namespace QtInternals {

QDialogButtonBox* TakeOverMessageBox(QMessageBox& box)
{
    // Relies on: the labels and the button box are direct children of the box, and the grid
    // is its layout (Qt 6.4 and 6.11).
    for (auto* label : box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->hide();
    delete box.layout();
    return box.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
}

bool MessageBoxRelaysOut(const QEvent& e)
{
    // Relies on: QMessageBox::event sizes the box on a layout request, and changeEvent sets
    // its icon and size again on a style change.
    return e.type() == QEvent::LayoutRequest || e.type() == QEvent::StyleChange;
}

bool IsPlatformPluginReport(const char* category)
{
    // Relies on: the logging category of qguiapplication.cpp's plugin reports.
    return category && std::strcmp(category, "qt.qpa.plugin") == 0;
}

QString PlatformNamedIn(const QString& report)
{
    // Relies on: the report quotes the plugin's name first.
    if (report.count('"') < 2)
        return {};
    return report.section('"', 1, 1);
}

} // namespace QtInternals
