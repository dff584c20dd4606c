// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pager.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// XCB returns each reply as malloc'd memory that the caller must free. The wrapper frees it on
// every return path, and a null reply, which is what a failed request gives, is never passed to
// free.
template <class Reply> std::unique_ptr<Reply, decltype(&std::free)> Own(Reply* reply)
{
    return {reply, &std::free};
}

// ICCCM's WM_STATE values.
constexpr uint32_t iconicState = 3;
// EWMH: a request from a pager or task bar, which window managers honour as the user's own.
constexpr uint32_t sourcePager = 2;

} // namespace

// xcb_connect returns an object even when it fails, so failure shows only through
// xcb_connection_has_error, and root_ then keeps XCB_WINDOW_NONE. The root taken is that of the
// first screen, whatever screen number the display string carries.
Pager::Pager(const QString& display)
    : connection_(xcb_connect(display.toLatin1().constData(), nullptr))
{
    if (!xcb_connection_has_error(connection_))
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

Pager::~Pager()
{
    // A connection in the error state needs this call too, since its object is allocated all the
    // same.
    xcb_disconnect(connection_);
}

// Interns with only_if_exists 0, so a name the server has not met gets an atom. Each call waits
// for a round trip; nothing is cached.
xcb_atom_t Pager::atom(const char* name)
{
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool Pager::managed()
{
    auto reply = Own(xcb_get_property_reply(connection_,
                                            xcb_get_property(connection_, 0, root_,
                                                             atom("_NET_SUPPORTING_WM_CHECK"),
                                                             XCB_ATOM_WINDOW, 0, 1),
                                            nullptr));
    // Property lengths are requested in 32-bit units but reported in bytes: 1 asked for gives 4
    // here. A property that isn't set still yields a reply, of length 0, hence false.
    return reply && xcb_get_property_value_length(reply.get()) == sizeof(xcb_window_t);
}

// data may hold at most five values, the size of data32; the copy checks no bound. Values left out
// stay zero.
void Pager::sendToRoot(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    std::copy(data.begin(), data.end(), event.data.data32);
    // With this mask the event goes to clients that selected either substructure event on the
    // root, the window manager among them.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // XCB buffers requests, so without the flush the message could sit unsent while a test waits
    // for its effect.
    xcb_flush(connection_);
}

void Pager::close(xcb_window_t window)
{
    sendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, sourcePager});
}

void Pager::minimise(xcb_window_t window)
{
    sendToRoot(window, "WM_CHANGE_STATE", {iconicState});
}

void Pager::activate(xcb_window_t window)
{
    // Here the source comes before the timestamp, the reverse of _NET_CLOSE_WINDOW.
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {sourcePager, XCB_CURRENT_TIME});
}

void Pager::maximise(xcb_window_t window)
{
    constexpr uint32_t add = 1;
    sendToRoot(window, "_NET_WM_STATE",
               {add, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                sourcePager});
}

xcb_window_t Pager::transientFor(xcb_window_t window)
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool Pager::iconic(xcb_window_t window)
{
    // WM_STATE is also the type of its own property, so one atom serves for both arguments.
    const xcb_atom_t wmState = atom("WM_STATE");
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, wmState, wmState, 0, 2), nullptr));
    // The property holds the state and an icon window, 8 bytes in full; the state alone is enough
    // here.
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(uint32_t)))
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == iconicState;
}

QList<xcb_window_t> Pager::stacking()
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
    // Bytes to windows: 12 bytes make 3. The request stops at 1024 entries.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
    for (int i = 0; i < count; ++i)
        windows << ids[i];
    return windows;
}

QString Pager::name(xcb_window_t window)
{
    auto reply =
        Own(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"),
                                                    atom("UTF8_STRING"), 0, 1024),
                                   nullptr));
    if (!reply)
        return {};
    // The value has no terminating zero, so its length must be passed along.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

std::optional<QRect> Pager::publishedWorkArea()
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // The property lists x, y, width and height for each desktop in turn; asking for 4 units stops
    // after the first, 16 bytes.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    const auto* area = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QRect Pager::workArea()
{
    if (const auto area = publishedWorkArea())
        return *area;
    auto geometry =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
    return geometry ? QRect(0, 0, geometry->width, geometry->height) : QRect();
}

// Relies on the window manager taking its events in order: once it has put WM_STATE on the probe,
// it has already received the earlier messages.
bool Pager::sync()
{
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connection_, probe);
    xcb_flush(connection_);
    // Looked up once, outside the lambda, to spare a round trip on every poll.
    const xcb_atom_t wmState = atom("WM_STATE");
    const bool answered = QTest::qWaitFor(
        [&] {
            auto reply = Own(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, probe, wmState, wmState, 0, 2),
                nullptr));
            return reply && xcb_get_property_value_length(reply.get()) > 0;
        },
        10000);
    // Runs after a timeout as well, so no probe stays behind in the stacking list.
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return answered;
}
