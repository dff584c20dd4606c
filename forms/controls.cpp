// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/controls.h"

#include "forms/formreader.h"
#include "forms/private/qtbridge.h"

#include <QPalette>
#include <QWidget>

// Backs each control with one Qt widget, which also stores its geometry, visibility and background
// colour. ReadProperty turns a named entry of a description into the matching setter call, and
// TWinControl adds its own name before falling back to the base. Only the font is kept here as
// well, because an inherited one is looked up through the parents at each call to Font.
TControl::TControl(TComponent* owner, TControl* parent, QWidget* widget)
    : TComponent(owner), widget_(widget), parent_(parent)
{}

TControl::~TControl()
{
    // Parts first: their widgets are children of ours, and Qt would delete them under us.
    DestroyComponents();
    delete widget_;
}

void TControl::SetName(const std::string& name)
{
    TComponent::SetName(name);
    widget_->setObjectName(ToQString(name));
}

int TControl::Left() const
{
    return widget_->frameGeometry().x();
}
int TControl::Top() const
{
    return widget_->frameGeometry().y();
}
int TControl::Width() const
{
    return widget_->frameGeometry().width();
}
int TControl::Height() const
{
    return widget_->frameGeometry().height();
}

// Takes outer sizes: with a frame 8 wide, a width of 400 resizes the widget itself to 392.
void TControl::SetBounds(int left, int top, int width, int height)
{
    // Qt sizes a window without its frame, which is known once the window is on screen
    // (and is none without a window manager).
    QSize frame = widget_->frameGeometry().size() - widget_->size();
    widget_->move(left, top);
    widget_->resize(width - frame.width(), height - frame.height());
}

bool TControl::Visible() const
{
    return !widget_->isHidden();
}
void TControl::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

// Climbs until a control has its own font or no parent; a window without one returns its default
// font_. The reference points into whichever control the climb ended at.
const TFont& TControl::Font() const
{
    return parentFont_ && parent_ ? parent_->Font() : font_;
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    parentFont_ = false;
    widget_->setFont(ToQFont(font));
    QPalette palette = widget_->palette();
    QColor color = ToQColor(font.Color);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget_->setPalette(palette);
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == parentFont_)
        return;
    if (!parentFont) {
        // Font() still resolves through the parent here, so the inherited look is copied before
        // SetFont clears the flag. Clearing it first would bring back the stale font_.
        SetFont(Font());
        return;
    }
    parentFont_ = true;
    // Empty font and palette: Qt resolves every attribute from the parent again.
    widget_->setFont(QFont());
    widget_->setPalette(QPalette());
}

void TControl::SetColor(TColor color)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget_->setPalette(palette);
    // A plain child widget shows its parent's background unless it fills its own, so the palette
    // change alone could stay invisible.
    widget_->setAutoFillBackground(true);
}

bool TControl::ReadProperty(const TPropertyReader& p)
{
    const auto& name = p.Name();
    // Each side is set alone by passing the other three back as they stand.
    if (name == "Left")
        SetBounds(p.Integer(), Top(), Width(), Height());
    else if (name == "Top")
        SetBounds(Left(), p.Integer(), Width(), Height());
    else if (name == "Width")
        SetBounds(Left(), Top(), p.Integer(), Height());
    else if (name == "Height")
        SetBounds(Left(), Top(), Width(), p.Integer());
    else if (name == "Visible")
        SetVisible(p.Boolean());
    else if (name == "Color")
        SetColor(p.Color());
    else if (name == "AccessibleName")
        widget_->setAccessibleName(ToQString(p.String()));
    else if (name == "ParentFont")
        SetParentFont(p.Boolean());
    else if (name.starts_with("Font."))
        ReadFontProperty(p);
    else
        return false;
    return true;
}

void TControl::ReadFontProperty(const TPropertyReader& p)
{
    // Starts from the font in effect, so "Font.Bold" alone keeps the inherited name, height and
    // colour. SetFont below then detaches the control from its parent's font.
    TFont font = Font();
    const auto field = p.Name().substr(5);
    if (field == "Name")
        font.Name = p.String();
    else if (field == "Height")
        font.Height = p.Integer();
    else if (field == "Color")
        font.Color = p.Color();
    else if (field == "Bold")
        font.Bold = p.Boolean();
    else
        p.Fail("no such font property");
    SetFont(font);
}

void TWinControl::SetFocus()
{
    // This reason is not a mouse click, so an edit field selects its whole text on entry.
    Handle()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    return Handle()->hasFocus();
}

bool TWinControl::ReadProperty(const TPropertyReader& p)
{
    if (p.Name() != "TabOrder")
        return TControl::ReadProperty(p);
    // Only records the number; Qt's own focus chain is not touched here.
    SetTabOrder(p.Integer());
    return true;
}
