// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The test's own extension: org.gnome.Shell.Eval answers only in unsafe mode; the Shell's
// banner saying so and the overview that it opens at start would hide the windows.
const Main = imports.ui.main;

function init() {}

function enable() {
    Main.messageTray.bannerBlocked = true;
    global.context.unsafe_mode = true;
    if (Main.layoutManager._startingUp)
        Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
    else
        Main.overview.hide();
}

function disable() {
    global.context.unsafe_mode = false;
}
