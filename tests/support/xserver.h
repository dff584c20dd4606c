#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <xcb/xcb.h>

// An Xvfb of the caller's own, on a free display, with a client connection to it.
// Stopped, by its pid, when this goes.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const { return connection_ != nullptr; }
    QString display() const { return display_; }

    // A mapped top-level window with that title, or XCB_WINDOW_NONE.
    xcb_window_t findMappedWindow(const QByteArray& title);
    QRect geometry(xcb_window_t window);
    // Whether every pixel of the window's middle row is still the server's black: nothing
    // has been painted yet.
    bool isBlank(xcb_window_t window);
    // Whether the window carries that property, such as _NET_WM_ICON.
    bool hasProperty(xcb_window_t window, const char* name);
    // What a window manager sends when the user closes a window.
    void sendDeleteWindow(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);

    QProcess server_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};
