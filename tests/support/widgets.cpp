// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Finds widgets by object name across the top-level windows; when two windows share a name, the
// first in Qt's list wins. The typed lookups cast the result, so a missing name and a widget of
// another class both give null.
QWidget* Widget(const QString& name)
{
    for (auto* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
        if (auto* child = window->findChild<QWidget*>(name))
            return child;
    }
    return nullptr;
}

QLineEdit* Edit(const QString& name)
{
    return qobject_cast<QLineEdit*>(Widget(name));
}

QPushButton* Button(const QString& name)
{
    return qobject_cast<QPushButton*>(Widget(name));
}

void WaitForKeyboard()
{
    // The result is dropped: after five seconds without focus the caller simply goes on.
    static_cast<void>(QTest::qWaitFor(
        [] {
            return QApplication::activeWindow() && QApplication::activeWindow()->isVisible() &&
                   QApplication::focusWidget();
        },
        5000));
}
