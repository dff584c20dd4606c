// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

// What the program says, as the user reads it: right, wrong, blank, digitsOnly and
// notANumberReport, made from says.txt, which the scripts read too.
#include "saystexts.h"

namespace Says {

// The error report for a text that is not a number.
inline QString notANumber(const QString& text)
{
    return QString(notANumberReport).replace("{text}", text);
}

// What a failed conversion says of the text: the report without the full stop that the
// report adds. The text goes in byte for byte, UTF-8 or not.
inline std::string notANumberMessage(const std::string& text)
{
    static const std::string report = notANumberReport.toStdString();
    static const auto slot = report.find("{text}");
    return report.substr(0, slot) + text + report.substr(slot + 6, report.size() - slot - 7);
}
} // namespace Says
