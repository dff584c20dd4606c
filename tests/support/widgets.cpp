#include "widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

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

QString FocusName()
{
    auto* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}
