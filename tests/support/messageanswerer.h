// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/dialogs.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

// One message window as the user met it.
struct ShownMessage
{
    QString caption;
    QString text; // as the window shows it: markup would show as what it renders to
    TMessageForm::Icon icon;
    int buttonCount;
    QRect frame;      // where it opened
    QRect screenArea; // the available area of its screen
    // What a screen reader learns of it: its role, and the names and descriptions of the
    // window and its parts.
    QAccessible::Role role;
    QStringList spoken;
    // And what it finds inside: whether it is modal, the names of its labels, of the parts
    // that say they have the focus, and of the default buttons; and whether the focus was in
    // it (on Wayland it may arrive only after the box has painted).
    bool modal;
    bool focusInside;
    QStringList labels;
    QStringList focused;
    QStringList defaults;
};

// Answers every modal window once it is on screen, as a user would: by pressing a key on it.
// Keeps what each one showed. A window already open when it starts is another's to answer.
class MessageAnswerer : public QObject
{
public:
    explicit MessageAnswerer(Qt::Key key = Qt::Key_Return);

    std::vector<ShownMessage> shown;
    QStringList texts() const;
    void clear() { shown.clear(); }
    void setKey(Qt::Key key) { key_ = key; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();

    Qt::Key key_;
    QTimer timer_;
    QObject* painted_ = nullptr; // the last message box on top that has painted itself
    QPointer<QWidget> under_;    // the modal window that was open when it started
};
