// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poll.h"
#include "xreply.h"
#include "xserver.h"

#include <cstring>

// Asks the X server about its windows over the one connection_, starting from root_, and builds
// the waits of the tests on those answers. A query sends its request and blocks for the reply at
// once; errors are not collected, so a window that vanishes in between gives a null reply, which
// becomes an empty, absent or blank result. That lets the waits go on polling while windows come
// and go: waitForPainted repeats a search and isBlank until both agree. Window positions come from
// onScreen, because geometry counts from the parent, which may be a window manager's frame.
std::optional<QRect> XServer::publishedWorkArea()
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // A property that is not there still gives a reply, of length zero, so the length has to be
    // checked as well as the pointer.
    if (!reply || xcb_get_property_value_length(reply.get()) < int(4 * sizeof(uint32_t)))
        return std::nullopt;
    const auto* area = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QRect XServer::workArea()
{
    if (const auto area = publishedWorkArea())
        return *area;
    auto geometry =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
    return geometry ? QRect(0, 0, geometry->width, geometry->height) : QRect();
}

xcb_window_t XServer::waitForPaintedWindow(const QByteArray& title, const QProcess& process,
                                           int timeoutMs, int pollMicroseconds)
{
    return waitForPainted([&] { return findMappedWindow(title); }, process, timeoutMs,
                          pollMicroseconds);
}

xcb_window_t XServer::waitForNewPaintedWindow(const QList<xcb_window_t>& known,
                                              const QProcess& process, int timeoutMs,
                                              int pollMicroseconds)
{
    // Only direct children of the root are compared: under a window manager that frames windows,
    // known must hold the frames, as mappedWindows gives them.
    auto find = [&] {
        for (xcb_window_t window : mappedWindows())
            if (!known.contains(window))
                return window;
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // needs.
        return xcb_window_t(XCB_WINDOW_NONE);
    };
    return waitForPainted(find, process, timeoutMs, pollMicroseconds);
}

xcb_window_t XServer::waitForPainted(const std::function<xcb_window_t()>& find,
                                     const QProcess& process, int timeoutMs, int pollMicroseconds)
{
    xcb_window_t window = XCB_WINDOW_NONE;
    const bool painted = Poll(
        timeoutMs,
        [&] {
            // True here only ends the polling early; the state is checked again below to tell this
            // from a painted window. A process that is still starting counts as not running, so it
            // must have started before the wait.
            if (process.state() != QProcess::Running)
                return true;
            window = find();
            return window != XCB_WINDOW_NONE && !isBlank(window);
        },
        pollMicroseconds);
    // After a timeout, window may still hold one that was mapped but blank; painted being false
    // keeps it from being returned.
    return painted && process.state() == QProcess::Running ? window : xcb_window_t(XCB_WINDOW_NONE);
}

bool XServer::waitForUnmapped(xcb_window_t window, int timeoutMs)
{
    // A destroyed window counts as unmapped too. The window must be a direct child of the root:
    // one inside a frame is not in this list even while it shows.
    return Poll(timeoutMs, [&] { return !mappedWindows().contains(window); });
}

xcb_atom_t XServer::atom(const char* name)
{
    // The 0 has the server create an atom that does not exist yet, so a name nobody has used gives
    // a valid atom that simply matches no property.
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<xcb_window_t> XServer::mappedWindows()
{
    return mappedChildren(root_);
}

QList<xcb_window_t> XServer::mappedChildren(xcb_window_t parent)
{
    QList<xcb_window_t> mapped;
    auto tree =
        Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr));
    if (!tree)
        return mapped;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = Own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        // A child can be destroyed after the tree was read, and then has no attributes. Viewable
        // means that its ancestors are mapped as well, not just the child itself.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            mapped.append(children[i]);
    }
    return mapped;
}

xcb_window_t XServer::findMappedWindow(const QByteArray& title)
{
    // A window manager puts each top-level window into a frame of its own, one or two levels
    // down.
    return findMappedWindow(root_, title, 3);
}

xcb_window_t XServer::findMappedWindow(xcb_window_t parent, const QByteArray& title, int depth)
{
    // Goes depth first and tests a window before what is inside it. From depth 3 it looks at the
    // root's children, their children and one level more, where depth is 1 and the search stops.
    for (xcb_window_t window : mappedChildren(parent)) {
        // The parameter hides the method of the same name, hence this->.
        if (this->title(window) == title)
            return window;
        if (depth > 1)
            if (auto inner = findMappedWindow(window, title, depth - 1))
                return inner;
    }
    return XCB_WINDOW_NONE;
}

QByteArray XServer::title(xcb_window_t window)
{
    // Takes WM_NAME in whatever text type the program set. The length counts units of four bytes,
    // so a title is cut after 4096 bytes.
    auto name =
        Own(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr));
    if (!name)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()));
}

QRect XServer::geometry(xcb_window_t window)
{
    // The position is relative to the parent, so for a framed window only the size is of use on
    // the screen.
    auto reply =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
}

std::optional<QPoint> XServer::onScreen(xcb_window_t window)
{
    auto reply = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

QRect XServer::frameGeometry(xcb_window_t window)
{
    const auto corner = onScreen(window);
    if (!corner)
        return QRect();
    QRect frame(*corner, geometry(window).size());
    auto extents = Own(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, atom("_NET_FRAME_EXTENTS"),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr));
    // Without the property, as when no window manager runs, the frame is the client area itself.
    if (extents && xcb_get_property_value_length(extents.get()) == 4 * sizeof(uint32_t)) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
        // The property's order differs from that of adjust, which takes left, top, right, bottom.
        // A 400x300 client at (100, 120) with extents 2, 2, 20, 4 gives a 404x324 frame at (98,
        // 100).
        frame.adjust(-int(e[0]), -int(e[2]), int(e[1]), int(e[3])); // left, right, top, bottom
    }
    return frame;
}

QRect XServer::titleBar(xcb_window_t window)
{
    const QRect frame = frameGeometry(window);
    const auto corner = onScreen(window);
    if (!corner)
        return QRect();
    // The height is the gap between the frame's top and the client's: with the client at y 120 and
    // the frame at y 100 it is 20. An unframed window gives height 0, an empty rectangle.
    return QRect(frame.left(), frame.top(), frame.width(), corner->y() - frame.top());
}

bool XServer::isBlank(xcb_window_t window)
{
    // The server gives no pixels that lie off the screen: look at the part on it.
    const auto corner = onScreen(window);
    // A window that is gone or wholly off the screen counts as blank, so that a caller waiting for
    // paint keeps waiting.
    if (!corner)
        return true;
    const QRect client(*corner, geometry(window).size());
    const QRect visible = client & geometry(root_);
    if (visible.isEmpty())
        return true;
    // Turns the middle of the visible part into window coordinates. On a 1280x1024 screen, a
    // 300x200 window at (-50, 900) shows 250x124 pixels, so the row read starts at (50, 62) and is
    // 250 wide.
    const QPoint row = visible.topLeft() - client.topLeft() + QPoint(0, visible.height() / 2);
    auto image =
        Own(xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              row.x(), row.y(), visible.width(), 1, ~0u),
                                nullptr));
    if (!image)
        return true;
    const uint8_t* data = xcb_get_image_data(image.get());
    // One nonzero byte is enough to count as painted; a row that the program itself paints black
    // still counts as blank.
    for (int i = 0; i < xcb_get_image_data_length(image.get()); ++i)
        if (data[i] != 0)
            return false;
    return true;
}

QByteArray XServer::pixels(xcb_window_t window, const QRect& part)
{
    // The part is in window coordinates and must lie inside the window and on the screen: the
    // server refuses the whole request otherwise, and the result is empty.
    auto image =
        Own(xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              part.x(), part.y(), part.width(), part.height(), ~0u),
                                nullptr));
    if (!image)
        return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
                      xcb_get_image_data_length(image.get()));
}

xcb_window_t XServer::inputFocus()
{
    auto reply =
        Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // The server can also answer with PointerRoot, 1, which is passed on as it is although it
    // names no window.
    return reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
}

bool XServer::hasProperty(xcb_window_t window, const char* name)
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
    // The type tells whether the property exists, so one that is present but empty counts as well.
    return reply && reply->type != XCB_ATOM_NONE;
}

QList<QSize> XServer::iconSizes(xcb_window_t window)
{
    // Width, height, then width * height pixels, for each picture in turn.
    auto reply =
        Own(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom("_NET_WM_ICON"),
                                                    XCB_ATOM_CARDINAL, 0, 1 << 20),
                                   nullptr));
    QList<QSize> sizes;
    // The format is 0 when the property is missing; only 32-bit items can be read as the values
    // below.
    if (!reply || reply->format != 32)
        return sizes;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const uint64_t count = xcb_get_property_value_length(reply.get()) / 4;
    for (uint64_t at = 0; at + 2 <= count;) {
        // In 64 bits the product of two 32-bit sizes cannot wrap, so an oversized picture moves at
        // past count and ends the loop.
        const uint64_t width = values[at], height = values[at + 1];
        sizes.append(QSize(int(width), int(height)));
        // Skips the two sizes and the pixels: after a 16x16 picture at 0 the next one starts at 2
        // + 256 = 258, and after a 24x24 one there at 258 + 2 + 576 = 836.
        at += 2 + width * height;
    }
    return sizes;
}

void XServer::sendDeleteWindow(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With no event mask the event goes to the client that created the window, whatever events it
    // has selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited here, so without the flush the event could stay in the client's own
    // buffer.
    xcb_flush(connection_);
}

xcb_window_t XServer::activeWindow()
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // Covers a missing property, whose value is empty and must not be read. A window manager that
    // publishes 0 for no active window gives XCB_WINDOW_NONE by the last line.
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

QStringList XServer::atomNames(xcb_window_t window, const char* property)
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, atom(property), XCB_ATOM_ATOM, 0, 1024), nullptr));
    QStringList names;
    if (!reply)
        return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        // Takes one round trip for an atom; one whose name cannot be had is left out, so the list
        // can be shorter than the property.
        auto name = Own(xcb_get_atom_name_reply(connection_,
                                                xcb_get_atom_name(connection_, atoms[i]), nullptr));
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                         xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}
