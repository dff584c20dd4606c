// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// A message window's background as the system draws a stock message box. On Windows, in
// Windows' own style, that is the task dialog's: a white panel with the icon and text above a
// grey one with the buttons, which stand 9 pixels below its edge, as Qt's style draws its own
// message box there. Elsewhere it is the window's own background.

// Whether box has panels of its own.
bool HasMessagePanels(const QWidget& box);
// Paints them, from inside the box's paint event: the second from split down.
void PaintMessagePanels(QWidget& box, int split);
