// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QFont;

// The faces that stand in for the window's designed one where it is missing.

// Registers, once the toolkit runs, the faces the program embeds, and which faces draw
// "MS Sans Serif" here.
void SubstituteDesignedFaces();

// The faces that draw family, in order: the family itself where it is installed, then those
// that stand in for it.
QStringList FacesFor(const QString& family);

// Narrows font where it is drawn in the last face that stands in for a missing one.
void NarrowLastFallback(QFont& font);
