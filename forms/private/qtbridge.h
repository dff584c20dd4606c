// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one place where the layer's types meet the toolkit's.

#include "forms/graphics.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

inline QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text)
{
    return text.toStdString();
}

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
