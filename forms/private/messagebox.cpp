// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagebox.h"

#include "forms/private/fonts.h"
#include "forms/private/messagepanels.h"
#include "forms/private/messagetext.h"
#include "forms/private/pageaccessibility.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

// A plain dialog: window managers give it a title bar with the caption and a close button,
// and nothing else where they read the hints. On Windows, as a stock message box has, a
// dialog frame without a sizing border.
constexpr Qt::WindowFlags onlyClose = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// At scale 1: room for the caption beside the window manager's buttons.
constexpr int narrowest = 200;

// A text too tall for the screen keeps its first 500 characters, "…" and its last 499: the
// start says what failed, the end shows where the quoted text stops.
constexpr qsizetype keptCharacters = 1000;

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

MessageBox::MessageBox(MessageIcon icon)
    : QDialog(nullptr, onlyClose), icon_(icon), guard_(*this, [this] { return SizeOnScreen(); })
{
    setModal(true);
    BuildLayout();
}

void MessageBox::BuildLayout()
{
    // Icon and text stand as one group in the middle, OK centred under the text.
    auto* row = new QHBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    row->setContentsMargins(margin, margin, margin, margin);
    // The guard sizes the box, not the layout.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->addStretch();
    if (icon_ == MessageIcon::Stop) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel_ = new QLabel(this);
        iconLabel_->setPixmap(style()
                                  ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                                  .pixmap(QSize(size, size), devicePixelRatio()));
        row->addWidget(iconLabel_, 0, Qt::AlignTop);
    }
    column_ = new QVBoxLayout;
    row->addLayout(column_);
    row->addStretch();
    text_ = new MessageText({}, this);
    column_->addWidget(text_);
    buttons_ = new QDialogButtonBox(this);
    buttons_->setCenterButtons(true);
    if (HasMessagePanels(*this))
        buttons_->setContentsMargins(0, 9, 0, 0);
    // Not the stock Ok button: some styles draw an icon on it, and translations rename it.
    ok_ = buttons_->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    ok_->setFocus();
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column_->addWidget(buttons_);
}

void MessageBox::SetOwner(QWidget* owner)
{
    guard_.SetOwner(owner);
}

QString MessageBox::Text() const
{
    return text_->text();
}

QList<QWidget*> MessageBox::Parts() const
{
    QList<QWidget*> parts;
    if (iconLabel_)
        parts << iconLabel_;
    parts << text_ << buttons_;
    return parts;
}

void MessageBox::SetMessage(const QString& caption, const QString& text)
{
    guard_.PrepareToOpen();
    setWindowTitle(caption);
    const int textWidth = MaximumWidth() - ChromeWidth();
    const QMargins margins = layout()->contentsMargins();
    const int textHeight = screen()->availableGeometry().height() * 3 / 4 - margins.top() -
                           margins.bottom() - column_->spacing() - buttons_->sizeHint().height();
    text_->setText(Fits(text, font(), textWidth, textHeight) ? text : Shortened(text));
}

int MessageBox::ChromeWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const int iconWidth = iconLabel_ ? iconLabel_->sizeHint().width() + layout()->spacing() : 0;
    return margins.left() + margins.right() + iconWidth;
}

int MessageBox::MaximumWidth() const
{
    return screen()->availableGeometry().width() * 2 / 3;
}

int MessageBox::CaptionWidth() const
{
    // The window manager draws the caption between an icon and its buttons.
    return QFontMetrics(CaptionFont()).horizontalAdvance(windowTitle()) +
           4 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QSize MessageBox::SizeOnScreen() const
{
    // Wrapped lines leave part of a character's width unused: the box takes only what the
    // widest of them needs, so that the margins stay even.
    const int natural = text_->WidthWithin(MaximumWidth() - ChromeWidth()) + ChromeWidth();
    const int width = std::min(std::max({natural, narrowest, CaptionWidth()}), MaximumWidth());
    return {width, layout()->totalHeightForWidth(width)};
}

void MessageBox::setVisible(bool visible)
{
    if (visible)
        QDialog::setVisible(true);
    else
        guard_.Hide([this] { QDialog::setVisible(false); });
}

void MessageBox::keyPressEvent(QKeyEvent* e)
{
    // As Windows' own message boxes copy themselves: caption, text and buttons.
    if (e->matches(QKeySequence::Copy)) {
        const QString line = QStringLiteral("---------------------------\n");
        QGuiApplication::clipboard()->setText(line + windowTitle() + '\n' + line + Text() + '\n' +
                                              line + ok_->text() + "   \n" + line);
        return;
    }
    QDialog::keyPressEvent(e);
}

void MessageBox::paintEvent(QPaintEvent* e)
{
    if (HasMessagePanels(*this))
        PaintMessagePanels(*this, buttons_->geometry().top());
    QDialog::paintEvent(e);
}

void MessageBox::showEvent(QShowEvent* e)
{
    // As a stock error message announces itself: Windows plays the alert sound for it where
    // a screen reader runs. A verdict comes silently, as it did in a stock box without icon.
    if (icon_ == MessageIcon::Stop) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    // A desktop's screen reader reads the box as it opens; a page's hears it so.
    AnnounceOnPage(text_->text());
    QDialog::showEvent(e);
}
