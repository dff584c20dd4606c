// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/pageaccessibility.h"

// A desktop has no page: Qt's own events reach its screen reader.

void PreparePageAccessibility() {}

void AnnounceOnPage(const QString&) {}
