// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What window managers and compositors make the layer do beyond Qt's public API: one function
// per fix, each saying what it fixes, where it was seen and which test shows it. Everything
// here uses public Qt only; what has no public API is in qtinternals.h.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMargins>
#include <QRect>
#include <functional>

class QEvent;
class QWidget;

namespace Desktop {

// GNOME Shell 43 on Wayland draws no frame for a client (no xdg-decoration), and Qt 6.4 then
// draws its own, which offers minimise and maximise on a message window whatever its hints;
// the Shell opened the box in the screen's corner, and a box minimised by that button left
// the main window taking no click. Through XWayland mutter frames and places the windows as
// on GNOME's X11 session, where every check passes: that is the platform there, as Qt 5.15
// chose by default ("Ignoring XDG_SESSION_TYPE=wayland on Gnome"); Qt 6 dropped that, and
// its frame (bradient) draws its three buttons whatever the hints.
// Call before Qt starts: names xcb when the desktop is GNOME on Wayland, an X display is
// there, and the user named no platform (QT_QPA_PLATFORM, -platform). Checked under GNOME
// Shell 43 headless; tst_platformchoice, check-compositor gnome.
void ChoosePlatform(bool platformArgument);
// What ChoosePlatform names for that environment: "xcb", or nothing when Qt's own choice
// stands.
QByteArray PlatformFor(const QByteArray& currentDesktop, const QByteArray& sessionType,
                       bool hasWaylandDisplay, bool hasX11Display, bool platformNamed);

// Without a window manager Qt activates nothing when a modal window closes, and the caller's
// next SetFocus would go nowhere. Seen on a bare Xvfb and on the offscreen platform, Qt 6.4;
// tst_focus, tst_messageboxunderwindowmanagers (focus back under each window manager).
void ActivateAgain(QWidget* window);

// A top-level window's frame is unknown until the window manager has framed it, and its
// designed size is the outer one: shrinks the window to fit its frame once that is known.
// Returns whether it was. Checked under openbox 3.6 (tst_screenfit); the main window comes
// up framed alike under xfwm4, KWin 5.27, metacity 3.46 and mutter 43
// (tst_messageboxunderwindowmanagers).
bool ShrinkIntoFrame(QWidget& window);

// A browser draws the window's frame itself, and Qt knows it only once the window is shown,
// after its Show event: the main window came up at its place and size as if it had no frame
// (704×510 at 188,88 outside instead of 696×480 at 192,114), and shrank only after the first
// message closed. Call right after showing the window that was at place: shrinks it into its
// frame and puts it back there, when the frame is known by then. Returns whether it was.
// Seen in Chromium with Qt 6.11 for WebAssembly; make test-web (Form1's place and size). On
// X11 the frame is not known yet then, and nothing changes.
bool FitIntoFrameOnceShown(QWidget& window, QPoint place);

// The first message of a run opened 10 to 13 pixels off centre under every X11 window
// manager: its frame is unknown until the window manager has framed it. Under KWin some
// boxes opened with their frame's corner at the screen's centre. This places the window with
// the frame it will get, and once more where the window manager framed it otherwise or put it
// elsewhere. awesome 4.3 activates the box before it frames it and puts it where no other
// window is (0,617 under the main window), and after its own maximise, which awesome keeps,
// at 0,21: the move that follows is corrected too. With the cores busy, awesome made that
// move only after the box had settled, in 8 runs of 10: a move within half a second of
// settling is undone too, once, if it comes within a second of the window's showing; a later
// one is the user's and stays: under KWin on busy cores a box was activated, and so settled,
// only as the user's drag began, which then went back. Checked under openbox
// 3.6, xfwm4 4.18, KWin 5.27, metacity 3.46, mutter 43 and awesome 4.3 on X11;
// tst_messageboxunderwindowmanagers (centred from the first message, a dragged box stays),
// tst_screencentre.
class ScreenCentre
{
public:
    // Centres window, not yet mapped, on the available area of its screen, with the frame it
    // had last time, or else its owner's, which the same window manager framed.
    void Place(QWidget& window, const QWidget* owner);
    // Call with the window's events: centres it again, once, after the window manager framed
    // it or placed it otherwise, and once more when the window manager moves it soon after.
    void Follow(QWidget& window, const QEvent& e);

private:
    void Centre(QWidget& window, const QMargins& frame);

    QMargins frame_;
    QRect wanted_;
    bool activated_ = false;
    bool settled_ = true;
    // Expired once the window manager's late move is undone, or once its time is over.
    QDeadlineTimer lateMove_;
    // Expired once a user may have moved the window.
    QDeadlineTimer shown_;
};

// A message window stays in its normal state: openbox 3.6 and KWin 5.27 offer minimise on
// every dialog, and take the main window along, which left the program with no window to
// click; openbox offers full screen; Qt's own Wayland decoration offers maximise and
// minimise whatever the window's hints. Call on a window state change: puts the window back
// to its normal state, and activates it, which KWin leaves undone.
// tst_messageboxunderwindowmanagers (a minimised box), tst_messageboxandowner (maximised, full
// screen).
void KeepNormalState(QWidget& window);
// Whether the window is minimised, maximised or full screen.
bool OutOfNormalState(const QWidget& window);

// Qt 6.4's own Wayland decoration (bradient) offers maximise whatever the window's hints and
// size, and asks the compositor at once: nothing can take the request back before it answers.
// Qt then bounded the compositor's maximised size by the box's fixed size and committed that,
// and weston 10 ended the program ("xdg_surface geometry does not match the configured
// maximized state"). FillWhileMaximised, called once for a window with a native handle, lifts
// the native window's size limit while it is maximised or full screen, so that Qt commits the
// size it acknowledged. Until the compositor has given the window back its own size
// (AtOwnSize), nothing may move or resize it: a move on its activation did. The message
// window's guard (windowguard.h) holds to that and is the only one to move it. KeepOwnSize then
// gives the native window the widget's limits again. Checked under weston 10 with Qt 6.4.2;
// tst_messageboxandowner (maximised row, under weston).
void FillWhileMaximised(QWidget& window);
bool AtOwnSize(const QWidget& window);
void KeepOwnSize(QWidget& window);

// Qt 6.4.2's own Wayland frame (bradient) offers minimise and maximise whatever
// the window's hints, where the compositor draws no frame: weston, cage, GNOME Shell when
// Wayland is asked for. A minimised box left nothing to click under GNOME, and cage's buttons
// did nothing. Call before the window is shown, with the main window that is already up:
// where Qt draws the main window's frame, the window goes without Qt's frame and gets a title
// bar of its own with the caption and a close button; a drag on the bar moves the window as
// the compositor's move does. Checked under weston 10 and GNOME Shell 43 with Qt 6.4.2;
// tst_messageboxandowner (close only where Qt frames), check-compositor weston.
void OfferOnlyCloseWhereQtFrames(QWidget& window, const QWidget* owner);

// KWin 5.27 on Wayland offers minimise on a message window, and Wayland never tells a client
// that its window was minimised, so KeepNormalState cannot see it: the box stayed minimised,
// and its owner, blocked, took no click. Call once for a modal window: whenever its owner
// becomes active while the window is shown, the window is shown again, raised and activated
// (xdg-activation on Wayland, which unminimises it). tst_messageboxandowner (returns when the
// main window is activated), check-compositor kwin (a minimised box comes back).
void ReturnWhenOwnerActivated(QWidget& window);

// Qt 6.4's xcb plugin asks the window manager to activate a window (_NET_ACTIVE_WINDOW) unless
// Qt's focus window is one of its transients: then it sets the X input focus itself. A box
// closed by a key that came with its focus stayed Qt's focus window once hidden, and the main
// window's activation after it moved the keyboard behind the window manager's back. awesome
// 4.3 took that FocusIn as the main window focused after it had first sent its own pending
// change, the focus on its "no input" window that the box's unmapping left (event.c,
// event_handle_focusin, still so upstream): the main window was named active and the keys
// went nowhere, in 12 of 512 runs with the cores busy. Call when the window hides: it stops
// being a transient of its owner until it opens again, so that the owner's activation goes
// through the window manager. Checked under awesome 4.3 with Qt 6.4.2;
// tst_messageboxunderwindowmanagers (focus back in the answer field, under awesome),
// tst_messageboxandowner.
void LeaveOwnerOnceHidden(QWidget& window);

// Qt 6.4's Wayland plugin can wait for ever in its teardown. Its reader thread of the default
// queue may quit between the main thread's wl_display_prepare_read for it and its poll, and
// then never cancels that read; its second reader thread, the one of the frame callbacks,
// then waits in wl_display_read_events for the read that never comes, and ~QWaylandDisplay
// waits for that thread. Nothing the program does before the teardown closes that window, so
// the process ends without it there. What the teardown would do besides ends with the
// process: a compositor drops every object of a client whose connection closes, Qt hands the
// clipboard to no one on Wayland, and no thread of Qt's writes a file or owns a socket's
// name. Call once the program's own ending is done, its windows closed: ends the process
// with status, after teardown (Qt's) where that cannot hang. Seen with Qt 6.4.2 under weston
// 10, sway 1.7 and KWin 5.27, a bare Qt window too; check-compositor (exit check, 100
// closes), tst_ending.
[[noreturn]] void EndProcess(int status, const std::function<void()>& teardown);

// Whether Qt runs on Wayland, natively.
bool OnWayland();

// Whether an accessible object may list children of its own choosing, other than its widget's
// children. Qt 6.11's WebAssembly layer builds the page's elements by each widget's parent
// instead, and a message window that listed only what it shows had none of its controls on
// the page (a letter's refusal not found in any engine; web/test-site).
bool AccessibleChildrenMayBeChosen();

} // namespace Desktop
