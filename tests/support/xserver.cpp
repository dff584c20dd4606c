// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include "poll.h"

#include <QDeadlineTimer>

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
    return waitForWindowManager(20000, [&] { return windowManager_.state() == QProcess::Running; });
}

bool XServer::waitForWindowManager(int timeoutMs, const std::function<bool()>& running)
{
    QDeadlineTimer deadline(timeoutMs);
    if (!Poll(timeoutMs, [&] { return !running() || managed(); }) || !running())
        return false;
    // openbox 3.6 says it manages windows before its start-up is over, and a map request read
    // during the rest of it waits for the next event that reaches it: a program started then
    // never came up (one in ten under load, Qt 6.11). A window taken in shows the start-up is
    // over; a property changed on the root each time it is asked is that next event.
    // The probe takes no keyboard (ICCCM's input hint off): awesome, which had given it the
    // focus, then left the keyboard on a window of its own when the program's came.
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const uint32_t noInput[9] = {1 /* InputHint */, 0};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, 9, noInput);
    xcb_map_window(connection_, probe);
    const xcb_atom_t nudge = atom("_ADDQUIZ_TEST_NUDGE");
    uint32_t nudges = 0;
    auto until = [&](const std::function<bool()>& done) {
        return Poll(
            int(deadline.remainingTime()),
            [&] {
                ++nudges;
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, nudge,
                                    XCB_ATOM_CARDINAL, 32, 1, &nudges);
                return !running() || done();
            },
            20000);
    };
    const bool takenIn = until([&] { return hasProperty(probe, "WM_STATE"); });
    // Gone from the window manager's list too, before a test counts the windows there.
    xcb_destroy_window(connection_, probe);
    const bool forgotten = until([&] { return !stacking().contains(probe); });
    xcb_delete_property(connection_, root_, nudge);
    xcb_flush(connection_);
    return takenIn && forgotten && running();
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
    // Where the panel asks to be (USPosition | PPosition): openbox would place it elsewhere.
    const uint32_t hints[18] = {1 | 4, 0, 0, uint32_t(screen.width()), uint32_t(height)};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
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

QProcessEnvironment XServer::clientEnvironment() const
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", display_);
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    return environment;
}
