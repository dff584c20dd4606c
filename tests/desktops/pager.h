// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>
#include <xcb/xcb.h>

// What a task bar or a pager asks of the window manager and reads of its windows, on a
// connection of its own: the requests that a user's click on a title-bar button or a task
// bar entry makes (EWMH and ICCCM client messages to the root window).
class Pager
{
public:
    explicit Pager(const QString& display);
    ~Pager();
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    // Whether a window manager runs and manages windows (_NET_SUPPORTING_WM_CHECK).
    bool managed();

    // The close button: _NET_CLOSE_WINDOW.
    void close(xcb_window_t window);
    // The minimise button: WM_CHANGE_STATE to IconicState.
    void minimise(xcb_window_t window);
    // The maximise button: _NET_WM_STATE, both maximised states added.
    void maximise(xcb_window_t window);
    // A click on the window's task bar entry: _NET_ACTIVE_WINDOW.
    void activate(xcb_window_t window);

    // WM_TRANSIENT_FOR, or XCB_WINDOW_NONE.
    xcb_window_t transientFor(xcb_window_t window);
    // Whether the window manager keeps the window minimised (WM_STATE IconicState).
    bool iconic(xcb_window_t window);
    // The managed windows from bottom to top: _NET_CLIENT_LIST_STACKING.
    QList<xcb_window_t> stacking();
    // The window's _NET_WM_NAME.
    QString name(xcb_window_t window);
    // What the window manager leaves to windows: _NET_WORKAREA of the first desktop, else the
    // screen.
    QRect workArea();
    // _NET_WORKAREA of the first desktop, where the window manager publishes one.
    std::optional<QRect> publishedWorkArea();
    // Waits until the window manager has handled everything sent to it so far, such as a
    // click: it takes a window that the pager maps in turn (WM_STATE on it). Not every window
    // manager answers _NET_REQUEST_FRAME_EXTENTS (KWin does not). False when it took none.
    bool sync();

private:
    xcb_atom_t atom(const char* name);
    void sendToRoot(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data);

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};
