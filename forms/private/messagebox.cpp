// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagebox.h"

#include "forms/private/messagetext.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace {

// At scale 1: room for the caption beside the window manager's buttons.
constexpr int narrowest = 200;

// A text too tall for the screen keeps its first 500 characters, "…" and its last 499: the
// start says what failed, the end shows where the quoted text stops.
constexpr qsizetype keptCharacters = 1000;

// What Qt's xcb plugin writes as _NET_WM_WINDOW_TYPE_TOOLBAR before the dialog type. Openbox
// offers minimise on every dialog whatever its hints, and only on such a torn-off window
// neither minimise nor maximise; a minimised modal box would leave the program dead to input.
constexpr int xcbToolbarWindowType = 0x08;

QString Shortened(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    const qsizetype count = characters.size();
    if (count <= keptCharacters)
        return text;
    const auto* ucs4 = reinterpret_cast<const char32_t*>(characters.constData());
    const qsizetype head = keptCharacters / 2;
    const qsizetype tail = keptCharacters - head - 1;
    return QString::fromUcs4(ucs4, head) + QChar(0x2026) +
           QString::fromUcs4(ucs4 + count - tail, tail);
}

// Whether text fits that area. Laying out a long word costs more the longer the rest of it,
// so ever longer starts are tried first: one that does not fit decides it at a fraction of
// the cost of a megabyte.
bool Fits(const QString& text, const QFont& font, int width, int height)
{
    for (qsizetype start = 4096; start < text.size(); start *= 4)
        if (MessageText::HeightAt(text.left(start), font, width, height) > height)
            return false;
    return MessageText::HeightAt(text, font, width, height) <= height;
}

} // namespace

MessageBox::MessageBox(Icon icon)
{
    setIcon(icon);
    // Texts quote what the user typed: never read them as markup.
    setTextFormat(Qt::PlainText);
    // Not the stock Ok button: some styles draw an icon on it, and translations rename it.
    auto* ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    setDefaultButton(ok);
    setEscapeButton(ok);
    OfferOnlyClose();
    BuildLayout();
}

void MessageBox::OfferOnlyClose()
{
    // The plugin reads the window type when the flags reach the native window.
    winId();
    windowHandle()->setProperty("_q_xcb_wm_window_type", xcbToolbarWindowType);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void MessageBox::BuildLayout()
{
    // Qt's label cannot wrap inside a word, and its grid sets the text off-centre; its
    // button box stays, with the button that Enter, Escape and closing press.
    for (auto* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->hide();
    delete layout();
    // Icon and text stand as one group in the middle, OK centred under the text.
    auto* row = new QHBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->addStretch();
    if (icon() != NoIcon) {
        icon_ = new QLabel(this);
        icon_->setPixmap(iconPixmap());
        row->addWidget(icon_, 0, Qt::AlignTop);
    }
    column_ = new QVBoxLayout;
    row->addLayout(column_);
    row->addStretch();
    buttons_ = findChild<QDialogButtonBox*>();
    buttons_->setCenterButtons(true);
    text_ = new MessageText({}, this);
    column_->addWidget(text_);
    column_->addWidget(buttons_);
}

void MessageBox::SetMessage(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    const int textWidth = MaximumWidth() - ChromeWidth();
    const QMargins margins = layout()->contentsMargins();
    const int textHeight = screen()->availableGeometry().height() * 3 / 4 - margins.top() -
                           margins.bottom() - column_->spacing() - buttons_->sizeHint().height();
    const QString shown = Fits(text, font(), textWidth, textHeight) ? text : Shortened(text);
    QMessageBox::setText(shown);
    text_->setText(shown);
}

int MessageBox::ChromeWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const int iconWidth = icon_ ? icon_->sizeHint().width() + layout()->spacing() : 0;
    return margins.left() + margins.right() + iconWidth;
}

int MessageBox::MaximumWidth() const
{
    return screen()->availableGeometry().width() * 2 / 3;
}

int MessageBox::CaptionWidth() const
{
    // The window manager draws the caption in a face of its own, mostly bold, between an
    // icon and its buttons.
    QFont caption = QApplication::font("QMdiSubWindowTitleBar");
    caption.setBold(true);
    return QFontMetrics(caption).horizontalAdvance(windowTitle()) +
           4 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

void MessageBox::FitToScreen()
{
    const int natural = text_->sizeHint().width() + ChromeWidth();
    const int width = std::min(std::max({natural, narrowest, CaptionWidth()}), MaximumWidth());
    setFixedSize(width, layout()->totalHeightForWidth(width));
}

bool MessageBox::event(QEvent* e)
{
    // Qt's own sizing would undo ours at every layout request.
    if (e->type() == QEvent::LayoutRequest)
        return QDialog::event(e);
    return QMessageBox::event(e);
}

void MessageBox::changeEvent(QEvent* e)
{
    // Qt rebuilds its grid when the style changes; the layout is ours.
    if (e->type() == QEvent::StyleChange) {
        QDialog::changeEvent(e);
        return;
    }
    QMessageBox::changeEvent(e);
}

void MessageBox::showEvent(QShowEvent* e)
{
    QMessageBox::showEvent(e);
    FitToScreen();
    // Qt centres a box without a parent only roughly; the rule is the screen's centre.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}
