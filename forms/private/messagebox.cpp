// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagebox.h"

#include "forms/private/desktop.h"
#include "forms/private/messagetext.h"
#include "forms/private/qtinternals.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFontDatabase>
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
    winId();
    Desktop::FillWhileMaximised(*this);
    Desktop::ReturnWhenOwnerActivated(*this);
}

void MessageBox::OfferOnlyClose()
{
    // A plain dialog: window managers give it a title bar with the caption and a close
    // button, and nothing else where they read the hints. On Windows, as QMessageBox's own
    // flags say, a dialog frame without a sizing border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void MessageBox::SetOwner(QWidget* owner)
{
    owner_ = owner ? owner->window() : nullptr;
    // Transient for its owner: WM_TRANSIENT_FOR on X11, the toplevel's parent on Wayland.
    // Window managers keep it above the owner and take it along when they minimise either.
    winId();
    windowHandle()->setTransientParent(owner_ ? owner_->windowHandle() : nullptr);
    Desktop::OfferOnlyCloseWhereQtFrames(*this, owner_);
}

void MessageBox::BuildLayout()
{
    buttons_ = QtInternals::TakeOverMessageBox(*this);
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
    buttons_->setCenterButtons(true);
    text_ = new MessageText({}, this);
    column_->addWidget(text_);
    column_->addWidget(buttons_);
}

QList<QWidget*> MessageBox::Parts() const
{
    QList<QWidget*> parts;
    if (icon_)
        parts << icon_;
    parts << text_ << buttons_;
    return parts;
}

void MessageBox::SetMessage(const QString& caption, const QString& text)
{
    // A box kept from a message that the user maximised or minimised opens as it should.
    setWindowState(Qt::WindowNoState);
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
    QFont caption = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    caption.setBold(true);
    return QFontMetrics(caption).horizontalAdvance(windowTitle()) +
           4 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

void MessageBox::FitToScreen()
{
    // Wrapped lines leave part of a character's width unused: the box takes only what the
    // widest of them needs, so that the margins stay even.
    const int natural = text_->WidthWithin(MaximumWidth() - ChromeWidth()) + ChromeWidth();
    const int width = std::min(std::max({natural, narrowest, CaptionWidth()}), MaximumWidth());
    setFixedSize(width, layout()->totalHeightForWidth(width));
}

void MessageBox::setVisible(bool visible)
{
    if (visible) {
        QMessageBox::setVisible(true);
    } else {
        Desktop::LetFocusArrive(*this);
        Desktop::HideBetweenFrames(*this, [this] { QMessageBox::setVisible(false); });
    }
}

bool MessageBox::event(QEvent* e)
{
    // Moved at the compositor's size, the box would commit a geometry it was not given.
    if (Desktop::AtOwnSize(*this))
        centre_.Follow(*this, *e);
    if (e->type() == QEvent::Resize && waitingToReopen_)
        ReopenWhenBack();
    // Qt's own sizing would undo ours; the layout is ours.
    if (QtInternals::MessageBoxRelaysOut(*e))
        return QDialog::event(e);
    return QMessageBox::event(e);
}

void MessageBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        if (Desktop::OutOfNormalState(*this))
            Desktop::KeepNormalState(*this);
        else if (isVisible())
            ReopenWhenBack();
    }
    if (QtInternals::MessageBoxRelaysOut(*e)) {
        QDialog::changeEvent(e);
        return;
    }
    QMessageBox::changeEvent(e);
}

void MessageBox::showEvent(QShowEvent* e)
{
    QMessageBox::showEvent(e);
    // A new window on screen: whatever size it had is no compositor's any more.
    waitingToReopen_ = false;
    Desktop::KeepOwnSize(*this);
    Reopen();
}

void MessageBox::ReopenWhenBack()
{
    waitingToReopen_ = !Desktop::AtOwnSize(*this);
    if (waitingToReopen_)
        return;
    Desktop::KeepOwnSize(*this);
    Reopen();
}

void MessageBox::Reopen()
{
    FitToScreen();
    // Qt centres a box only roughly, and on its owner; the rule is the screen's centre.
    centre_.Place(*this, owner_);
}
