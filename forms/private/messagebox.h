// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/private/desktop.h"

#include <QMessageBox>
#include <QPointer>

class MessageText;
class QDialogButtonBox;
class QVBoxLayout;

// The message window and error report on screen: caption, optional stop icon, the text and
// one OK button, laid out alike in every box with even margins and OK centred under the text.
// It stays a QMessageBox, for screen readers and for what Qt does with keys, but sizes
// itself: at least 200 pixels wide, or what the caption needs, and at most two thirds of the
// screen; a text too tall for the screen is shortened in the middle. One box can show one
// message after another, each laid out anew when it opens.
class MessageBox : public QMessageBox
{
public:
    explicit MessageBox(Icon icon);

    // Caption and text for the next time it opens; call while it is hidden.
    void SetMessage(const QString& caption, const QString& text);
    // The window it belongs to, or none: it stays above it as its modal dialog.
    void SetOwner(QWidget* owner);
    // What it shows, in reading order: the icon, if any, the text and the row with OK.
    // Qt's own labels, which the layer hides, are not among them.
    QList<QWidget*> Parts() const;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void OfferOnlyClose();
    void BuildLayout();
    int ChromeWidth() const;
    int MaximumWidth() const;
    int CaptionWidth() const;
    void FitToScreen();
    // Sized and centred as when it opened.
    void Reopen();
    // Reopen, once the window system has given the box back its own size.
    void ReopenWhenBack();

    QLabel* icon_ = nullptr;
    MessageText* text_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPointer<QWidget> owner_;
    Desktop::ScreenCentre centre_;
    bool waitingToReopen_ = false;
};
