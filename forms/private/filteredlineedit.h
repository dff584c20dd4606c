// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

// A line edit that hands each character typed into it, keystroke or input-method commit, to a
// filter before it takes it. Text the program writes does not pass the filter.
class FilteredLineEdit : public QLineEdit
{
public:
    // May change the character; false, or the character set to 0, drops it.
    using Filter = std::function<bool(char32_t& character)>;

    FilteredLineEdit(Filter filter, QWidget* parent);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void TypeEach(const std::u32string& characters);

    Filter filter_;
};
