// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/answer.h"

#include <cstdio>

void TellAnswer(const std::string&, const std::string& answer)
{
    std::fputs(answer.c_str(), stdout);
}
