// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

class QTextLayout;

// The text of a message window: plain text that wraps between words where it can and at any
// character where it must, so that a long number never runs past the edge. Its lines stand as
// one block, centred in the label. Screen readers read text(), which is what it shows.
class MessageText : public QLabel
{
public:
    MessageText(const QString& text, QWidget* parent);

    // The height that text takes at that width, counted only up to limit: a return above
    // limit means that it does not fit.
    static int HeightAt(const QString& text, const QFont& font, int width, int limit);

    // The width that the text's lines take when they may be at most maximum wide.
    int WidthWithin(int maximum) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
