// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"

#include <memory>
#include <string>

class AnnouncementTemplate;
class EditWidget;
class QString;

class TEdit : public TWinControl
{
public:
    TEdit(TComponent* Owner, TControl* Parent);
    ~TEdit() override;

    std::string Text() const;
    void SetText(const std::string& text);
    void SelectAll();
    void Clear();

    // Sees every character typed into the field, keystroke or input-method commit, before
    // the field takes it. Text the program writes does not pass it.
    TKeyPressEvent OnKeyPress = [](TObject*, char32_t&) {};

    bool ReadProperty(const TPropertyReader& property) override;

private:
    friend class EditWidget;
    EditWidget& Widget() const;
    // The description's InputHint: tells input methods and on-screen keyboards to offer
    // digits or text; filters nothing itself.
    void ReadInputHint(const TPropertyReader& property);
    // Runs OnKeyPress; false when it failed, in which case the key counts as discarded.
    bool KeyPress(char32_t& key);
    void ReadAnnounceAs(const TPropertyReader& property);
    // What screen readers are to say of a change, or nothing.
    QString Announcement() const;

    // The description's AnnounceChanges: text that the program writes into the field while
    // the focus is elsewhere is said by screen readers, with the field's name.
    bool announceChanges_ = false;
    // The description's AnnounceAs: such a change is said as this text instead, in which
    // {Name} stands for the text of the field Name.
    std::unique_ptr<AnnouncementTemplate> announceAs_;
};
