// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <xcb/xcb.h>

// An Xvfb of the caller's own, on a free display, with a client connection to it.
// Stopped, by its pid, when this goes. Starting the server is in xserver.cpp, finding its
// windows in xwindows.cpp, what a pager asks of the window manager in xpager.cpp, and input
// through XTEST in xinput.cpp. The tests' one client of the X server.
class XServer
{
public:
    explicit XServer(QSize screen = {1280, 1024});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const { return connection_ != nullptr; }
    QString display() const { return display_; }
    // Starts openbox on this server and waits until it manages windows: frames count then.
    bool startWindowManager();
    // Waits until a window manager started on this server takes in the windows mapped from
    // now on, while running() says it runs; whether it came to that.
    bool waitForWindowManager(int timeoutMs, const std::function<bool()>& running);
    // Maps a panel along the top edge of the screen, a dock window that reserves that strip as
    // a desktop's panel does, and waits until the window manager takes it out of the work area.
    bool addTopPanel(int height);

    // What a program started on this server gets: its DISPLAY, the X11 platform whatever
    // the caller runs on, and a runtime directory of its own.
    QProcessEnvironment clientEnvironment() const;
    // Polls every pollMicroseconds until a window with that title is mapped and something is
    // painted in it; XCB_WINDOW_NONE when the process ends or the time runs out first.
    xcb_window_t waitForPaintedWindow(const QByteArray& title, const QProcess& process,
                                      int timeoutMs, int pollMicroseconds = 200);
    // The same for the first mapped top-level window that is not among those known before,
    // such as a message window that an action opens.
    xcb_window_t waitForNewPaintedWindow(const QList<xcb_window_t>& known, const QProcess& process,
                                         int timeoutMs, int pollMicroseconds = 200);
    bool waitForUnmapped(xcb_window_t window, int timeoutMs);

    // The top-level windows that are mapped (unframed), and the one with that title, framed
    // or not, or XCB_WINDOW_NONE.
    QList<xcb_window_t> mappedWindows();
    xcb_window_t findMappedWindow(const QByteArray& title);
    QByteArray title(xcb_window_t window);
    QRect geometry(xcb_window_t window);
    // The part of the screen the window manager leaves to windows: its _NET_WORKAREA, or the
    // whole screen where it publishes none, as Qt takes it then.
    QRect workArea();
    // _NET_WORKAREA, where the window manager publishes one.
    std::optional<QRect> publishedWorkArea();
    // Where a top-level window stands on the screen with the window manager's frame.
    QRect frameGeometry(xcb_window_t window);
    // The part of the frame above the window: its title bar.
    QRect titleBar(xcb_window_t window);
    // Whether every pixel of the window's middle row is still the server's black: nothing
    // has been painted yet.
    bool isBlank(xcb_window_t window);
    // The pixels of that part of the window, as the server holds them; empty when it has none.
    QByteArray pixels(xcb_window_t window, const QRect& part);
    // The window that has the keyboard focus, or XCB_WINDOW_NONE.
    xcb_window_t inputFocus();
    // Whether the window carries that property, such as _NET_SUPPORTING_WM_CHECK.
    bool hasProperty(xcb_window_t window, const char* name);
    // The width and height of each picture in a window's _NET_WM_ICON, in its order.
    QList<QSize> iconSizes(xcb_window_t window);
    // What a window manager sends when the user closes a window.
    void sendDeleteWindow(xcb_window_t window);
    // Ends the server as a logout does: its clients lose their connection.
    void stop();

    // The window that has the focus, as the window manager says (_NET_ACTIVE_WINDOW).
    xcb_window_t activeWindow();
    // The names in an ATOM[] property, such as _NET_WM_ALLOWED_ACTIONS.
    QStringList atomNames(xcb_window_t window, const char* property);

    // What a task bar or a pager asks of the window manager and reads of its windows: the
    // requests that a user's click on a title-bar button or a task bar entry makes (EWMH and
    // ICCCM client messages to the root window), in xpager.cpp.
    // Whether a window manager runs and manages windows (_NET_SUPPORTING_WM_CHECK).
    bool managed();
    // The close button: _NET_CLOSE_WINDOW.
    void close(xcb_window_t window);
    // The minimise button: WM_CHANGE_STATE to IconicState.
    void minimise(xcb_window_t window);
    // A click on the window's task bar entry: _NET_ACTIVE_WINDOW.
    void activate(xcb_window_t window);
    // The maximise button: _NET_WM_STATE adding both maximised states.
    void maximise(xcb_window_t window);
    // WM_TRANSIENT_FOR, or XCB_WINDOW_NONE.
    xcb_window_t transientFor(xcb_window_t window);
    // Whether the window manager keeps the window minimised (WM_STATE IconicState).
    bool iconic(xcb_window_t window);
    // The managed windows from bottom to top: _NET_CLIENT_LIST_STACKING.
    QList<xcb_window_t> stacking();
    // The window's _NET_WM_NAME.
    QString name(xcb_window_t window);
    // Waits until the window manager has handled everything sent to it so far, such as a
    // click: it takes a window that is mapped in turn (WM_STATE on it). Not every window
    // manager answers _NET_REQUEST_FRAME_EXTENTS (KWin does not). False when it took none.
    bool sync();
    // Waits until the program that owns the window has handled every event sent to it so far:
    // it answers a _NET_WM_PING, as window managers send it, on the root window (EWMH), in
    // turn. A busy machine may let a program lag behind what the server shows. False when no
    // answer came within timeoutMs.
    bool caughtUp(xcb_window_t window, int timeoutMs);

    // Input as a user gives it, through XTEST. Without a window manager the keyboard goes
    // to the window that the program activated, or else to the one under the pointer.
    void click(QPoint at);
    // Drags a window by its title bar as a hand does: presses the first button at from,
    // moves to to in steps, and follows the window on until its frame is within slack of
    // wanted, then lets go. awesome starts a move from where the pointer is when it reads the
    // press, on a busy machine a few steps into the drag, and the window then lags the
    // pointer by those steps.
    void dragWindow(xcb_window_t window, QPoint from, QPoint to, QPoint wanted, int slack);
    // Presses the keys in order and releases them in reverse, as a user types a key or a
    // chord such as Alt+F4; the focused window gets them.
    void pressKeys(std::initializer_list<xcb_keysym_t> keysyms);

private:
    xcb_atom_t atom(const char* name);
    // Where the window's top-left corner is on the screen, if it still exists.
    std::optional<QPoint> onScreen(xcb_window_t window);
    xcb_window_t waitForPainted(const std::function<xcb_window_t()>& find, const QProcess& process,
                                int timeoutMs, int pollMicroseconds);
    QList<xcb_window_t> mappedChildren(xcb_window_t parent);
    xcb_window_t findMappedWindow(xcb_window_t parent, const QByteArray& title, int depth);
    xcb_keycode_t keycode(xcb_keysym_t keysym);
    void fakeInput(uint8_t type, uint8_t detail, QPoint at = {});
    void sendToRoot(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data);

    QProcess server_;
    QProcess windowManager_;
    QTemporaryDir runtime_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::map<xcb_keysym_t, xcb_keycode_t> keycodes_;
};
