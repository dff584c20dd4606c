// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/dialogs.h"

#include "forms/private/desktop.h"
#include "forms/private/messagebox.h"
#include "forms/private/messageboxcache.h"
#include "forms/private/program.h"
#include "forms/private/qtbridge.h"

#include <QApplication>
#include <QPointer>

TMessageForm::TMessageForm(const std::string& text, Icon icon)
    // The title goes on the box itself: Qt would append an application display name to
    // every window title, the main window's too.
    : box_(MessageBoxCache::Take(ToQString(ProgramTitle()), ToQString(text), icon))
{}

TMessageForm::~TMessageForm()
{
    MessageBoxCache::Keep(std::move(box_));
}

namespace {

// The window a message belongs to: the main window while it is on screen, else the window
// that is active, if any.
QWidget* Owner()
{
    if (QWidget* main = ShownMainWindow())
        return main;
    return QApplication::activeWindow();
}

} // namespace

void TMessageForm::ShowModal()
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    box_->SetOwner(Owner());
    box_->exec();
    Desktop::ActivateAgain(previous);
}

void ShowMessage(const std::string& text)
{
    TMessageForm(text).ShowModal();
}
