// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/classes.h"
#include "forms/graphics.h"

class QWidget;
class TPropertyReader;

// A visible thing on a form, backed by one toolkit widget that it owns.
class TControl : public TComponent
{
public:
    ~TControl() override;

    // For a window the outer frame; for a control the rectangle in its parent's client area.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    // The control's own flag: a visible control on a hidden window still says true.
    bool Visible() const;
    void SetVisible(bool visible);

    // With ParentFont set, the font is the parent's and follows it.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    void SetParentFont(bool parentFont);

    void SetColor(TColor color);

    TControl* Parent() const { return parent_; }
    void SetName(const std::string& name) override;

    // Sets the property that a window description names; false when the class has none by
    // that name. Subclasses add theirs and hand the rest to their base.
    virtual bool ReadProperty(const TPropertyReader& property);
    // Called once a description has set every property.
    virtual void Loaded() {}

    // The toolkit widget, for the layer itself and for tests that drive it.
    QWidget* Handle() const { return widget_; }

protected:
    // Takes ownership of widget; parent is null for a window.
    TControl(TComponent* owner, TControl* parent, QWidget* widget);

private:
    void ReadFontProperty(const TPropertyReader& property);

    QWidget* widget_;
    TControl* parent_;
    TFont font_;
    bool parentFont_ = true;
};

// A control that can hold the keyboard focus.
class TWinControl : public TControl
{
public:
    // Place in the Tab chain of the window, counted from 0; -1 for none.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
    void SetFocus();
    bool Focused() const;

    bool ReadProperty(const TPropertyReader& property) override;

protected:
    using TControl::TControl;

private:
    int tabOrder_ = -1;
};
