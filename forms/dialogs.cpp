// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/private/messagebox.h"
#include "forms/private/messageboxcache.h"
#include "forms/private/qtbridge.h"

#include <QApplication>
#include <QPointer>

TMessageForm::TMessageForm(const std::string& text, Icon icon)
    // The title goes on the box itself: Qt would append an application display name to
    // every window title, the main window's too.
    : box_(MessageBoxCache::Take(ToQString(Application->Title()), ToQString(text),
                                 icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon))
{}

TMessageForm::~TMessageForm()
{
    MessageBoxCache::Keep(std::move(box_));
}

void TMessageForm::ShowModal()
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    box_->exec();
    // Without a window manager Qt activates nothing when a modal window closes, and the
    // caller's next SetFocus would go nowhere. The activation arrives as a window-system
    // event: take it now, but no user input, which must wait for the handler to finish.
    if (previous) {
        previous->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ShowMessage(const std::string& text)
{
    TMessageForm(text).ShowModal();
}
