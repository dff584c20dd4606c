// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "modifiers.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A keystroke that both the layer's edit field and the quiz's answer field are tried with, and
// what each makes of it. The field holds "12" with the cursor between the digits; the
// clipboard holds "99".
struct Keystroke
{
    QByteArray name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text; // as the event carries it
    // The layer's field, its OnKeyPress keeping every key: what OnKeyPress sees, and the text.
    QString seen;
    QString kept;
    // The answer field, digits only: its text, and whether it rejected the key with a message.
    QString answer;
    bool rejected;
};

inline std::vector<Keystroke> SharedKeystrokes()
{
    using namespace Modifiers;
    std::vector<Keystroke> rows;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString typed(QChar::fromLatin1(digit));
        const QString between = "1" + typed + "2";
        const auto key = Qt::Key(Qt::Key_0 + (digit - '0'));
        rows.push_back(
            {"digit " + QByteArray(1, digit), key, none, typed, typed, between, between, false});
        rows.push_back({"keypad digit " + QByteArray(1, digit), key, keypad, typed, typed, between,
                        between, false});
    }
    // clang-format off
    const std::vector<Keystroke> others{
        // name                   key                mods    text    seen    kept    answer rejected
        {"letter",                Qt::Key_A,         none,   "a",    "a",    "1a2",  "",    true},
        {"ideograph",             Qt::Key_unknown,   none,   "三",   "三",   "1三2", "",    true},
        {"Backspace",             Qt::Key_Backspace, none,   "\b",   "\b",   "2",    "",    true},
        {"Return",                Qt::Key_Return,    none,   "\r",   "\r",   "12",   "",    true},
        {"keypad Enter",          Qt::Key_Enter,     keypad, "\r",   "\r",   "12",   "",    true},
        {"Escape",                Qt::Key_Escape,    none,   "\x1b", "\x1b", "12",   "",    true},
        {"Ctrl+A",                Qt::Key_A,         ctrl,   "\x01", "\x01", "12",   "",    true},
        {"Ctrl+V, plain v from a synthetic event",
                                  Qt::Key_V,         ctrl,   "v",    "\x16", "1992", "",    true},
        {"Delete with X11's text",
                                  Qt::Key_Delete,    none,   "\x7f", "",     "1",    "1",   false},
        {"Left",                  Qt::Key_Left,      none,   "",     "",     "12",   "12",  false},
        {"F2",                    Qt::Key_F2,        none,   "",     "",     "12",   "12",  false},
        {"Alt+letter",            Qt::Key_A,         alt,    "a",    "",     "12",   "12",  false},
    };
    // clang-format on
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}
