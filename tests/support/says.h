// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

// What the program says, as the user reads it: right, wrong, blank and digitsOnly, made from
// says.txt, which the scripts read too.
#include "saystexts.h"

namespace Says {

// What a failed conversion says of the text; the error report adds the full stop.
inline std::string notANumberMessage(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

// The error report for a text that is not a number.
inline QString notANumber(const QString& text)
{
    return QString::fromStdString(notANumberMessage(text.toStdString())) + '.';
}
} // namespace Says
