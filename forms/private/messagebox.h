// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/private/messageicon.h"
#include "forms/private/windowguard.h"

#include <QDialog>

class MessageText;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The message window and error report on screen: caption, optional stop icon, the text and
// one OK button, laid out alike in every box with even margins, icon and text as one group in
// the middle and OK centred under the text. It sizes itself: at least 200 pixels wide, or
// what the caption needs, and at most two thirds of the screen; a text too tall for the
// screen is shortened in the middle. Enter and Escape press OK, Ctrl+C copies the message.
// One box can show one message after another, each laid out anew when it opens; its guard
// alone sizes, places and hides it.
class MessageBox : public QDialog
{
public:
    explicit MessageBox(MessageIcon icon);

    // Caption and text for the next time it opens; call while it is hidden.
    void SetMessage(const QString& caption, const QString& text);
    // The window it belongs to, or none: it stays above it as its modal dialog.
    void SetOwner(QWidget* owner);
    MessageIcon Icon() const { return icon_; }
    // The text as it shows it.
    QString Text() const;
    // What it shows, in reading order: the icon, if any, the text and the row with OK.
    QList<QWidget*> Parts() const;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void BuildLayout();
    int ChromeWidth() const;
    int MaximumWidth() const;
    int CaptionWidth() const;
    // Its size for the text on its screen.
    QSize SizeOnScreen() const;

    const MessageIcon icon_;
    QLabel* iconLabel_ = nullptr;
    MessageText* text_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* ok_ = nullptr;
    WindowGuard guard_;
};
