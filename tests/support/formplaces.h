// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QRect>
#include <QString>

// Where each control of the window stands in its client area, and the window on the screen,
// by name, as the build read the window's description (src/unit1.form.json); empty when the
// build wrote none.
QMap<QString, QRect> PlacesInTheDescription();
