// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/bitbtn.h"

#include "forms/formreader.h"
#include "forms/private/dispatch.h"
#include "forms/private/qtbridge.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class ButtonWidget : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // A focused desktop button answers Enter as well as Space; Qt's does so only in
        // dialogs. At once, not with animateClick(): its timer would click later, even
        // inside a message window that a handler opened meanwhile.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            (e->modifiers() & ~Qt::KeypadModifier) == 0)
            click();
        else
            QPushButton::keyPressEvent(e);
    }
};

} // namespace

TBitBtn::TBitBtn(TComponent* Owner, TControl* Parent)
    : TWinControl(Owner, Parent, new ButtonWidget(Parent ? Parent->Handle() : nullptr))
{
    QObject::connect(&Widget(), &QPushButton::clicked,
                     [this] { Dispatch([this] { OnClick(this); }); });
}

QPushButton& TBitBtn::Widget() const
{
    return static_cast<QPushButton&>(*Handle());
}

void TBitBtn::SetCaption(const std::string& caption)
{
    Widget().setText(ToQString(caption));
}

bool TBitBtn::ReadProperty(const TPropertyReader& p)
{
    if (p.Name() == "Caption")
        SetCaption(p.String());
    else if (p.Name() == "OnClick")
        OnClick = p.NotifyEvent();
    else
        return TWinControl::ReadProperty(p);
    return true;
}
