// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include "poll.h"

#include <QDeadlineTimer>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <xcb/xtest.h>

namespace {

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> ReplyPtr<Reply> Own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

XServer::XServer(QSize screen)
{
    // Xvfb picks a free display itself and names it on stdout once it listens: no race with
    // other servers for a display number, and no connecting to someone else's.
    server_.setProgram("Xvfb");
    server_.setArguments({"-displayfd", "1", "-screen", "0",
                          QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten",
                          "tcp"});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start();
    if (!server_.waitForStarted(5000))
        return;
    QDeadlineTimer deadline(20000);
    while (!server_.canReadLine() && server_.waitForReadyRead(int(deadline.remainingTime())))
        ;
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty())
        return;
    display_ = ":" + QString::fromLatin1(number);
    auto* connection = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        windowManager_.waitForFinished(5000);
    }
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished(2000);
    }
}

bool XServer::startWindowManager()
{
    auto environment = clientEnvironment();
    // openbox's defaults, not the user's configuration.
    environment.insert("XDG_CONFIG_HOME", runtime_.filePath("config"));
    windowManager_.setProcessEnvironment(environment);
    // It complains of a missing Debian menu; nothing that matters to the test.
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start("openbox", {"--sm-disable"});
    if (!windowManager_.waitForStarted(5000))
        return false;
    return Poll(20000,
                [&] {
                    return windowManager_.state() != QProcess::Running ||
                           hasProperty(root_, "_NET_SUPPORTING_WM_CHECK");
                }) &&
           windowManager_.state() == QProcess::Running;
}

bool XServer::addTopPanel(int height)
{
    const QRect screen = geometry(root_);
    const xcb_window_t panel = xcb_generate_id(connection_);
    const uint32_t white = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, panel, root_, 0, 0,
                      uint16_t(screen.width()), uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &white);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then where along each edge: only the top's span is set.
    const uint32_t strut[12] = {
        0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, uint32_t(screen.width() - 1), 0, 0};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    // openbox, just started, can miss a window mapped at once; mapped again, it takes it.
    for (int attempt = 0; attempt < 20; ++attempt) {
        xcb_unmap_window(connection_, panel);
        xcb_map_window(connection_, panel);
        xcb_flush(connection_);
        if (Poll(1000, [&] { return workArea().top() == height; }))
            return true;
    }
    return false;
}

QRect XServer::workArea()
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < int(4 * sizeof(uint32_t)))
        return QRect();
    const auto* area = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QProcessEnvironment XServer::clientEnvironment() const
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", display_);
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    return environment;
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
    auto find = [&] {
        for (xcb_window_t window : mappedWindows())
            if (!known.contains(window))
                return window;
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
            if (process.state() != QProcess::Running)
                return true;
            window = find();
            return window != XCB_WINDOW_NONE && !isBlank(window);
        },
        pollMicroseconds);
    return painted && process.state() == QProcess::Running ? window : xcb_window_t(XCB_WINDOW_NONE);
}

bool XServer::waitForUnmapped(xcb_window_t window, int timeoutMs)
{
    return Poll(timeoutMs, [&] { return !mappedWindows().contains(window); });
}

xcb_atom_t XServer::atom(const char* name)
{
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
    for (xcb_window_t window : mappedChildren(parent)) {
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
    auto reply =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
}

QRect XServer::frameGeometry(xcb_window_t window)
{
    const QRect client = geometry(window);
    auto onRoot = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!onRoot)
        return QRect();
    QRect frame(onRoot->dst_x, onRoot->dst_y, client.width(), client.height());
    auto extents = Own(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, atom("_NET_FRAME_EXTENTS"),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr));
    if (extents && xcb_get_property_value_length(extents.get()) == 4 * sizeof(uint32_t)) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
        frame.adjust(-int(e[0]), -int(e[2]), int(e[1]), int(e[3])); // left, right, top, bottom
    }
    return frame;
}

bool XServer::isBlank(xcb_window_t window)
{
    // The server gives no pixels that lie off the screen: look at the part on it.
    auto onRoot = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!onRoot)
        return true;
    const QRect client(QPoint(onRoot->dst_x, onRoot->dst_y), geometry(window).size());
    const QRect visible = client & geometry(root_);
    if (visible.isEmpty())
        return true;
    const QPoint row = visible.topLeft() - client.topLeft() + QPoint(0, visible.height() / 2);
    auto image =
        Own(xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              row.x(), row.y(), visible.width(), 1, ~0u),
                                nullptr));
    if (!image)
        return true;
    const uint8_t* data = xcb_get_image_data(image.get());
    for (int i = 0; i < xcb_get_image_data_length(image.get()); ++i)
        if (data[i] != 0)
            return false;
    return true;
}

xcb_window_t XServer::inputFocus()
{
    auto reply =
        Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
}

bool XServer::hasProperty(xcb_window_t window, const char* name)
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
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
    if (!reply || reply->format != 32)
        return sizes;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const uint64_t count = xcb_get_property_value_length(reply.get()) / 4;
    for (uint64_t at = 0; at + 2 <= count;) {
        const uint64_t width = values[at], height = values[at + 1];
        sizes.append(QSize(int(width), int(height)));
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
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

xcb_window_t XServer::activeWindow()
{
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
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
        auto name = Own(xcb_get_atom_name_reply(connection_,
                                                xcb_get_atom_name(connection_, atoms[i]), nullptr));
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                         xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

void XServer::click(QPoint at)
{
    fakeInput(XCB_MOTION_NOTIFY, 0, at);
    fakeInput(XCB_BUTTON_PRESS, 1);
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
        for (int i = 0; i < count * perKeycode && !found; ++i)
            if (keysyms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / perKeycode);
    }
    return keycodes_[keysym] = found;
}

void XServer::pressKeys(std::initializer_list<xcb_keysym_t> keysyms)
{
    for (xcb_keysym_t keysym : keysyms)
        fakeInput(XCB_KEY_PRESS, keycode(keysym));
    for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
        fakeInput(XCB_KEY_RELEASE, keycode(*keysym));
    xcb_flush(connection_);
}
