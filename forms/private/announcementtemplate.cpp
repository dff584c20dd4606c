// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/announcementtemplate.h"

#include "forms/private/qtbridge.h"

#include <QLineEdit>

// Splits a template at its braces into literal texts and field names, then joins those texts with
// what the bound fields hold at that moment.
bool AnnouncementTemplate::Read(const std::string& text)
{
    std::vector<QString> texts;
    std::vector<std::string> fieldNames;
    std::string::size_type from = 0;
    for (;;) {
        const auto open = text.find('{', from);
        if (open == text.npos)
            break;
        const auto close = text.find('}', open);
        if (close == text.npos)
            return false;
        // "{Edit1} 加 {Edit2}" gives the texts "", " 加 " and "": an empty one keeps its place.
        texts.push_back(ToQString(text.substr(from, open - from)));
        fieldNames.push_back(text.substr(open + 1, close - open - 1));
        from = close + 1;
    }
    texts.push_back(ToQString(text.substr(from)));
    texts_ = std::move(texts);
    fieldNames_ = std::move(fieldNames);
    // Reading again drops earlier bindings, so every place needs a new Bind before Said.
    fields_.assign(fieldNames_.size(), nullptr);
    return true;
}

void AnnouncementTemplate::Bind(std::size_t place, const QLineEdit& field)
{
    // Only the address is kept: the field must outlive later calls of Said.
    fields_[place] = &field;
}

QString AnnouncementTemplate::Said() const
{
    QString said = texts_.front();
    for (std::size_t place = 0; place < fields_.size(); ++place)
        said += fields_[place]->text() + texts_[place + 1];
    return said;
}
