#pragma once

#include "forms/controls.h"

#include <string>

// A push button that shows its caption.
class TBitBtn : public TWinControl
{
public:
    TBitBtn(TComponent* Owner, TControl* Parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick = [](TObject*) {};

    bool ReadProperty(const TPropertyReader& property) override;
};
