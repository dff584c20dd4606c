// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The caption and a close button across the top of a window without a frame, as a box has
// where Qt would draw its own frame (Desktop::OfferOnlyCloseWhereQtFrames). The caption is
// painted, not a label: the window's text stays its only label. A press on the bar moves the
// window, as on a window manager's title bar.
class TitleBar : public QWidget
{
public:
    explicit TitleBar(QWidget& window);

    // Whether the window has one.
    static bool On(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};
