// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A weston module that gives the headless backend what every real session has: a seat with
// a keyboard and a pointer. Without one the compositor never gives a window the keyboard
// focus, so no window is ever active, and Qt's Wayland plugin has no input device at all.

#include <libweston/libweston.h>

// The backends' own calls, exported by libweston but not in its public headers.
extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* name);
int weston_seat_init_keyboard(weston_seat* seat, xkb_keymap* keymap);
void weston_seat_init_pointer(weston_seat* seat);
}

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[])
{
    // Lives as long as the compositor.
    static weston_seat seat{};
    weston_seat_init(&seat, compositor, "default");
    weston_seat_init_pointer(&seat);
    return weston_seat_init_keyboard(&seat, nullptr);
}
