// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poll.h"
#include "xreply.h"
#include "xserver.h"

#include <QThread>
#include <iterator>
#include <xcb/xtest.h>

// Plays mouse and keyboard input into the X server through the XTEST extension, so programs meet
// it as if it came from real devices. Each gesture queues its requests in order with fakeInput,
// and the flush makes sure they leave.
void XServer::click(QPoint at)
{
    fakeInput(XCB_MOTION_NOTIFY, 0, at);
    fakeInput(XCB_BUTTON_PRESS, 1);
    fakeInput(XCB_BUTTON_RELEASE, 1);
    xcb_flush(connection_);
}

void XServer::dragWindow(xcb_window_t window, QPoint from, QPoint to, QPoint wanted, int slack)
{
    fakeInput(XCB_MOTION_NOTIFY, 0, from);
    fakeInput(XCB_BUTTON_PRESS, 1);
    // Window managers start a move only past a few pixels, each at its own pace.
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step) {
        xcb_flush(connection_);
        QThread::msleep(20);
        fakeInput(XCB_MOTION_NOTIFY, 0, from + (to - from) * step / steps);
    }
    xcb_flush(connection_);
    // Each correction waits for the window to come along, however late the window manager is.
    QPoint pointer = to;
    for (int correction = 0; correction < 3; ++correction) {
        QPoint at;
        const auto near = [&] {
            at = frameGeometry(window).topLeft();
            return (at - wanted).manhattanLength() <= slack;
        };
        if (Poll(10000, near))
            break;
        pointer += wanted - at;
        fakeInput(XCB_MOTION_NOTIFY, 0, pointer);
        xcb_flush(connection_);
    }
    fakeInput(XCB_BUTTON_RELEASE, 1);
    xcb_flush(connection_);
}

void XServer::fakeInput(uint8_t type, uint8_t detail, QPoint at)
{
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(at.x()),
                        int16_t(at.y()), 0);
}

xcb_keycode_t XServer::keycode(xcb_keysym_t keysym)
{
    // Looked up once per key, so that pressing it later is one request and no round trip.
    if (auto known = keycodes_.find(keysym); known != keycodes_.end())
        return known->second;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = Own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
        const int perKeycode = map->keysyms_per_keycode;
        // The table holds perKeycode keysyms for each keycode in turn. With a lowest keycode of 8
        // and 7 keysyms each, index 15 belongs to keycode 8 + 15 / 7 = 10.
        for (int i = 0; i < count * perKeycode && !found; ++i)
            if (keysyms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / perKeycode);
    }
    // Zero, which is no valid keycode, stands for a keysym that was not found, and is remembered
    // too.
    return keycodes_[keysym] = found;
}

void XServer::pressKeys(std::initializer_list<xcb_keysym_t> keysyms)
{
    for (xcb_keysym_t keysym : keysyms)
        fakeInput(XCB_KEY_PRESS, keycode(keysym));
    // Released in reverse, so a modifier listed first stays down until the key after it is up.
    for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
        fakeInput(XCB_KEY_RELEASE, keycode(*keysym));
    xcb_flush(connection_);
}
