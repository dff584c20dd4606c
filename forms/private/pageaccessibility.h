// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// What a screen reader in a browser gets beyond what Qt for WebAssembly gives it. Qt 6.11's
// wasm platform mirrors each control as an element of the page, but names no field (its
// label stands beside it as a text of its own), leaves the elements in the order the window
// made them, which the browser's Tab follows, and passes no announcement on. A desktop's
// screen reader hears Qt itself: there, every function here does nothing.

// Call once the application object exists: the page's live region, empty (a region that
// appears with its text in it is not read by every screen reader), and, as Qt makes and
// updates the page's elements, each field named as its label names it and every control in
// the window's tab order.
void PreparePageAccessibility();

// Has the page's screen reader say the text, once, wherever the focus is.
void AnnounceOnPage(const QString& text);
