#include "forms/label.h"

#include "forms/formreader.h"
#include "forms/qtbridge.h"

#include <QLabel>

TLabel::TLabel(TComponent* Owner, TControl* Parent)
    : TControl(Owner, Parent, new QLabel(Parent ? Parent->Handle() : nullptr))
{
    static_cast<QLabel*>(Handle())->setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const
{
    return FromQString(static_cast<QLabel*>(Handle())->text());
}

void TLabel::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(Handle())->setText(ToQString(caption));
    AdjustSize();
}

void TLabel::AdjustSize()
{
    Handle()->resize(Handle()->sizeHint());
}

bool TLabel::ReadProperty(const TPropertyReader& p)
{
    if (p.Name() != "Caption")
        return TControl::ReadProperty(p);
    SetCaption(p.String());
    return true;
}
