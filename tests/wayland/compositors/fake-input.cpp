// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and clicks as a user gives them, for KWin, which has no virtual keyboard protocol for
// wtype: through its fake input protocol.
//   fake-input ACTION...
// An action is a key by its evdev code, keys held together as CODE+CODE (56+62 is Alt+F4),
// or click:X,Y, a left click at that point of the screen.

#include "fake-input-client-protocol.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>
#include <wayland-client.h>

namespace {

org_kde_kwin_fake_input* fakeInput = nullptr;

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener registryListener{Global, GlobalRemove};
constexpr uint32_t pressed = 1;
constexpr uint32_t released = 0;
constexpr uint32_t leftButton = 0x110; // BTN_LEFT

// Gives the compositor time to deliver each step, as a hand would.
void Send(wl_display* display)
{
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void Keys(wl_display* display, const std::string& chord)
{
    std::vector<uint32_t> codes;
    for (size_t start = 0; start <= chord.size();) {
        size_t plus = chord.find('+', start);
        if (plus == std::string::npos)
            plus = chord.size();
        codes.push_back(static_cast<uint32_t>(std::stoul(chord.substr(start, plus - start))));
        start = plus + 1;
    }
    for (uint32_t code : codes) {
        org_kde_kwin_fake_input_keyboard_key(fakeInput, code, pressed);
        Send(display);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        org_kde_kwin_fake_input_keyboard_key(fakeInput, *code, released);
        Send(display);
    }
}

void Click(wl_display* display, double x, double y)
{
    org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_double(x),
                                                    wl_fixed_from_double(y));
    Send(display);
    org_kde_kwin_fake_input_button(fakeInput, leftButton, pressed);
    Send(display);
    org_kde_kwin_fake_input_button(fakeInput, leftButton, released);
    Send(display);
}

} // namespace

int main(int argc, char** argv)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("fake-input: no Wayland display\n", stderr);
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fputs("fake-input: the compositor has no fake input, version 4\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "addquiz tests", "a user's keys and clicks");
    for (int i = 1; i < argc; ++i) {
        const std::string action = argv[i];
        double x = 0, y = 0;
        if (std::sscanf(action.c_str(), "click:%lf,%lf", &x, &y) == 2)
            Click(display, x, y);
        else
            Keys(display, action);
    }
    wl_display_disconnect(display);
    return 0;
}
