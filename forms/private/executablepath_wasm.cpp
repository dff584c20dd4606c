// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/executablepath.h"

#include <emscripten.h>

const char pathSeparator = '/';

// A browser runs no executable file: the page's path stands for it, so that addquiz.html gives
// the title addquiz.
std::string ExecutablePath()
{
    return emscripten_run_script_string("decodeURIComponent(location.pathname)");
}
