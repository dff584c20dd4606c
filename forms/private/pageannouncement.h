// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// What a screen reader is told beside Qt's own accessibility events. In a browser Qt passes
// no announcement on to the page (Qt 6.11's wasm platform has no case for it), so the page
// says it through a live region of the layer's own; a desktop's screen reader hears Qt.

// Puts the live region on the page, empty: a region that appears with its text in it is not
// read by every screen reader. Call once, at start-up.
void PreparePageAnnouncements();

// Has the page's screen reader say the text, once, wherever the focus is.
void AnnounceOnPage(const QString& text);
