#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The widget of that name in the window that has it.
QWidget* Widget(const QString& name);
QLineEdit* Edit(const QString& name);
QPushButton* Button(const QString& name);
// The name of the widget that has the keyboard focus; empty when none has.
QString FocusName();
