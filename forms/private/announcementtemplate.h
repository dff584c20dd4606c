// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

class QLineEdit;

// What screen readers say of a change to a field instead of its name and text, as a window
// description writes it: in "{Edit1} 加 {Edit2}", {Name} stands for the text of the field
// Name as it is when the change is said.
class AnnouncementTemplate
{
public:
    // Reads text; false, and the template unchanged, where a { has no } after it. The fields
    // it names exist only once the whole description is read, so each is bound later, by its
    // place among FieldNames.
    bool Read(const std::string& text);
    const std::vector<std::string>& FieldNames() const { return fieldNames_; }
    void Bind(std::size_t place, const QLineEdit& field);

    QString Said() const;

private:
    // Before, between and after the fields: one more than there are fields.
    std::vector<QString> texts_;
    std::vector<std::string> fieldNames_;
    std::vector<const QLineEdit*> fields_;
};
