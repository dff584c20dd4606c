// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagepanels.h"

bool HasMessagePanels(const QWidget&)
{
    return false;
}

void PaintMessagePanels(QWidget&, int) {}
