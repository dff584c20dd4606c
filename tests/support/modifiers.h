// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

// Modifier sets by short names, for tables of keystrokes.
namespace Modifiers {
inline const Qt::KeyboardModifiers none = Qt::NoModifier;
inline const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
inline const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
inline const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
inline const Qt::KeyboardModifiers alt = Qt::AltModifier;
inline const Qt::KeyboardModifiers meta = Qt::MetaModifier;
} // namespace Modifiers
