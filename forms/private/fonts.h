// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFont;

// The faces that stand in for the window's designed one where it is missing.

// Registers, once the toolkit runs, the faces the program embeds, and which faces draw
// "MS Sans Serif" here.
void SubstituteDesignedFaces();

// Narrows font where it is drawn in the last face that stands in for a missing one.
void NarrowLastFallback(QFont& font);
