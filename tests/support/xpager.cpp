// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poll.h"
#include "xreply.h"
#include "xserver.h"

#include <algorithm>
#include <cstdlib>

namespace {

// ICCCM's WM_STATE values.
constexpr uint32_t iconicState = 3;
// EWMH: a request from a pager or task bar, which window managers honour as the user's own.
constexpr uint32_t sourcePager = 2;

} // namespace

// True when the root window carries the EWMH property that a running window manager sets there. An
// absent property still gets a reply, with a value of length 0, so the length decides as well as
// the reply.
bool XServer::managed()
{
    auto reply = Own(xcb_get_property_reply(connection_,
                                            xcb_get_property(connection_, 0, root_,
                                                             atom("_NET_SUPPORTING_WM_CHECK"),
                                                             XCB_ATOM_WINDOW, 0, 1),
                                            nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == sizeof(xcb_window_t);
}

// The window concerned travels inside the event, while the event itself goes to the root, where
// the substructure masks bring it to the window manager. The event holds five 32-bit values, so
// data must not have more; those not given stay 0.
void XServer::sendToRoot(xcb_window_t window, const char* type,
                         std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is waited for, so without the flush the request could stay in the client's buffer.
    // A return says nothing of whether the window manager has acted.
    xcb_flush(connection_);
}

void XServer::close(xcb_window_t window)
{
    // Here the time comes before the source; _NET_ACTIVE_WINDOW takes them the other way round.
    sendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, sourcePager});
}

void XServer::minimise(xcb_window_t window)
{
    sendToRoot(window, "WM_CHANGE_STATE", {iconicState});
}

void XServer::activate(xcb_window_t window)
{
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {sourcePager, XCB_CURRENT_TIME});
}

void XServer::maximise(xcb_window_t window)
{
    constexpr uint32_t add = 1;
    // One message can name two states, so both directions change together.
    sendToRoot(window, "_NET_WM_STATE",
               {add, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                sourcePager});
}

// XCB_WINDOW_NONE covers both a window that names no owner and a request that failed, as for a
// window already gone.
xcb_window_t XServer::transientFor(xcb_window_t window)
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool XServer::iconic(xcb_window_t window)
{
    const xcb_atom_t wmState = atom("WM_STATE");
    // WM_STATE holds the state and then an icon window; only the first value is needed, so one
    // value is enough to go on. A window without the property counts as not iconic.
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, wmState, wmState, 0, 2), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(uint32_t)))
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == iconicState;
}

// The managed windows from bottom to top, so the last is uppermost. Empty when the request fails
// or the property is absent.
QList<xcb_window_t> XServer::stacking()
{
    auto reply = Own(xcb_get_property_reply(connection_,
                                            xcb_get_property(connection_, 0, root_,
                                                             atom("_NET_CLIENT_LIST_STACKING"),
                                                             XCB_ATOM_WINDOW, 0, 1024),
                                            nullptr));
    QList<xcb_window_t> windows;
    if (!reply)
        return windows;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 windows.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
    for (int i = 0; i < count; ++i)
        windows << ids[i];
    return windows;
}

QString XServer::name(xcb_window_t window)
{
    auto reply =
        Own(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"),
                                                    atom("UTF8_STRING"), 0, 1024),
                                   nullptr));
    if (!reply)
        return {};
    // The value has no terminating zero to rely on, so its length goes along. The 1024 asked for
    // above counts 32-bit units, which allows 4096 bytes.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// Whether the program answered a ping within timeoutMs, and so has got round to handling its
// events. It uses up every event waiting on this connection, whatever its kind.
bool XServer::caughtUp(xcb_window_t window, int timeoutMs)
{
    // A mark of this test's own in the ping, which the program sends back whole: the window
    // manager's pings and answers go by too.
    static uint32_t pings = 0;
    // The count outlives the call, so a late answer to an earlier ping, marked one lower, is not
    // taken for this one.
    const uint32_t mark = 0x61717000u + ++pings;
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t ping = atom("_NET_WM_PING");
    // Qt sends its answer to those that hear of the root window itself.
    const uint32_t toRoot = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Selected before the ping goes out, or a quick answer could pass unseen.
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &toRoot);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = ping;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = window;
    event.data.data32[3] = mark;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
    const bool answered = Poll(timeoutMs, [&] {
        while (auto* next = xcb_poll_for_event(connection_)) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(next);
            // The top bit marks an event sent by a client, as this answer is, so it is masked off
            // before comparing. The result is kept because the event is freed next.
            const bool answer = (next->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                message->type == protocols && message->data.data32[0] == ping &&
                                message->data.data32[3] == mark;
            std::free(next);
            if (answer)
                return true;
        }
        return false;
    });
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    // Sets this connection's whole selection on the root to nothing, then drops what had already
    // arrived, so the next call starts with an empty queue.
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &none);
    xcb_flush(connection_);
    while (auto* left = xcb_poll_for_event(connection_))
        std::free(left);
    return answered;
}

// Maps a window of its own and waits until the window manager has put WM_STATE on it. The map
// request follows those already sent on this connection. With no window manager nothing sets the
// property, and the answer is false after ten seconds.
bool XServer::sync()
{
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connection_, probe);
    xcb_flush(connection_);
    const xcb_atom_t wmState = atom("WM_STATE");
    const bool answered = Poll(10000, [&] {
        auto reply = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, probe, wmState, wmState, 0, 2), nullptr));
        return reply && xcb_get_property_value_length(reply.get()) > 0;
    });
    // Destroyed whether or not the answer came, so that no probe stays among the managed windows.
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return answered;
}
