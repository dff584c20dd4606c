// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagetext.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Wide enough for any line that is shown whole, and within what the text engine can measure.
constexpr qreal unlimited = 1 << 24;

// Lines of at most width pixels, one below the other; stops once past limit, where only the
// fact that the text does not fit is wanted.
qreal Wrap(QTextLayout& layout, qreal width, qreal limit)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    layout.beginLayout();
    while (height <= limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setLeadingIncluded(true);
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// Line breaks in the text are lines of their own.
QString Paragraph(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent) : QLabel(parent)
{
    // A pixel beside the lines for the ink of their first and last glyphs: Qt 6.11 places
    // glyphs at fractions of a pixel, so that a full line would start on the label's edge,
    // and the smoothed rim of a glyph that reaches past its advance would be cut there.
    setContentsMargins(1, 0, 1, 0);
    setTextFormat(Qt::PlainText);
    setText(text);
}

int MessageText::HeightAt(const QString& text, const QFont& font, int width, int limit)
{
    QTextLayout layout(Paragraph(text), font);
    return int(std::ceil(Wrap(layout, width, limit)));
}

int MessageText::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return HeightAt(text(), font(), width - margins.left() - margins.right(), int(unlimited)) +
           margins.top() + margins.bottom();
}

int MessageText::WidthWithin(int maximum) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout(Paragraph(text()), font());
    Wrap(layout, maximum - margins.left() - margins.right(), unlimited);
    qreal width = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        width = std::max(width, layout.lineAt(i).naturalTextWidth());
    return int(std::ceil(width)) + margins.left() + margins.right();
}

QSize MessageText::sizeHint() const
{
    // As wide as the longest line unwrapped; the window narrows it to what the screen allows.
    const int width = WidthWithin(int(unlimited));
    return {width, heightForWidth(width)};
}

QSize MessageText::minimumSizeHint() const
{
    return {fontMetrics().maxWidth(), fontMetrics().height()};
}

void MessageText::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    QTextLayout layout(Paragraph(text()), font());
    const qreal height = Wrap(layout, area.width(), area.height());
    qreal width = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        width = std::max(width, layout.lineAt(i).naturalTextWidth());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Beside a taller icon the text stands level with its middle.
    const QPointF corner(area.left() + (area.width() - width) / 2,
                         area.top() + std::max(0.0, (area.height() - height) / 2));
    layout.draw(&painter, corner);
}
