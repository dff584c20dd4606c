// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

// The faces that stand in for the window's designed one where it is missing.

// Registers, once the toolkit runs, the faces the program embeds, and which faces draw
// "MS Sans Serif" here.
void SubstituteDesignedFaces();

// The faces that draw family, in order: the family itself where it is installed, then those
// that stand in for it.
QStringList FacesFor(const QString& family);

// Narrows font where it is drawn in the last face that stands in for a missing one.
void NarrowLastFallback(QFont& font);

// The face window managers mostly draw a caption in: the title font, made bold.
QFont CaptionFont();

// Loads the faces that message windows draw their text and caption in, Chinese included,
// where the desktop gives them no font of their own.
void PrepareMessageFaces();

// Makes font the application's while it lives; the application's own comes back after.
class ApplicationFontWhile
{
public:
    explicit ApplicationFontWhile(const QFont& font);
    ~ApplicationFontWhile();
    ApplicationFontWhile(const ApplicationFontWhile&) = delete;
    ApplicationFontWhile& operator=(const ApplicationFontWhile&) = delete;

private:
    QFont own_;
};
