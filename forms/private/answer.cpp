// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/answer.h"

#include <cstdio>

// Writes the answer to standard output as it stands, leaving out the title, which only complaints
// to standard error carry.
void TellAnswer(const std::string&, const std::string& answer)
{
    std::fputs(answer.c_str(), stdout);
}

void TellComplaint(const std::string& title, const std::string& complaint)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), complaint.c_str());
}
