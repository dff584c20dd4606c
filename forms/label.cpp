// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/label.h"

#include "forms/formreader.h"
#include "forms/private/qtbridge.h"

#include <QLabel>

// Wraps a QLabel that is resized to its content when the program sets a caption or when a
// description has been read.
TLabel::TLabel(TComponent* Owner, TControl* Parent)
    : TControl(Owner, Parent, new QLabel(Parent ? Parent->Handle() : nullptr))
{
    // Qt would otherwise guess the format and render a caption that looks like markup as rich
    // text.
    Widget().setTextFormat(Qt::PlainText);
}

QLabel& TLabel::Widget() const
{
    return static_cast<QLabel&>(*Handle());
}

void TLabel::SetCaption(const std::string& caption)
{
    Widget().setText(ToQString(caption));
    AdjustSize();
}

void TLabel::AdjustSize()
{
    Handle()->resize(Handle()->sizeHint());
}

void TLabel::SetFocusControl(TWinControl* control)
{
    Widget().setBuddy(control ? control->Handle() : nullptr);
}

bool TLabel::ReadProperty(const TPropertyReader& p)
{
    if (p.Name() == "Caption") {
        // Sized in Loaded, once the description has set the font as well.
        Widget().setText(ToQString(p.String()));
    } else if (p.Name() == "FocusControl") {
        p.Control([this](TControl* control) {
            auto* target = dynamic_cast<TWinControl*>(control);
            SetFocusControl(target);
            // False makes ReadForm fail: the target must be a TWinControl under the same parent as
            // the label. For any other control the buddy has just been cleared.
            return target != nullptr && target->Parent() == Parent();
        });
    } else {
        return TControl::ReadProperty(p);
    }
    return true;
}
