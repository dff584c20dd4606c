// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/titlebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

// The constructor gives the bar this name and On() looks it up, so the two must keep sharing it.
const QString titleBarName = QStringLiteral("titleBar");

} // namespace

TitleBar::TitleBar(QWidget& window) : QWidget(&window)
{
    setObjectName(titleBarName);
    // A child widget fills no background by default, so the role set next would not show without
    // this.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Midlight);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close->setAccessibleName(QStringLiteral("关闭"));
    // Clicking the button or tabbing through the window leaves the keyboard focus where it was.
    close->setFocusPolicy(Qt::NoFocus);
    QObject::connect(close, &QToolButton::clicked, &window, &QWidget::close);
    row->addStretch();
    row->addWidget(close);
    // No layout places the bar: it gets its geometry from the window's resize events, which arrive
    // through this filter.
    window.installEventFilter(this);
}

bool TitleBar::On(const QWidget& window)
{
    return window.findChild<QWidget*>(titleBarName, Qt::FindDirectChildrenOnly);
}

bool TitleBar::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange)
        update();
    else if (e->type() == QEvent::Resize)
        setGeometry(0, 0, window()->width(), sizeHint().height());
    // The window still handles the event itself.
    return false;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The caption is centred, so a square of the bar's height is kept free at both ends, the right
    // one for the button: 300 by 30 leaves 240.
    const int room = width() - 2 * height();
    painter.drawText(rect(), Qt::AlignCenter,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, room));
}

void TitleBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}
