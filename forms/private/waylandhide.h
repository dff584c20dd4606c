// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a window hides on Wayland, where Qt's plugin lets a hide race what the compositor is
// still answering: the message window's guard (windowguard.h) and the main window call these.
// Public Qt only, like desktop.h.

#include <functional>

class QWidget;

namespace Desktop {

// Qt 6.4.2's Wayland plugin takes a window for hidden when the compositor answers its frame
// callback after 100 ms, and for shown again when the answer comes; an update asked for
// meanwhile it then never gives (QWaylandWindow::doHandleFrameCallback delivers only to a
// window that was shown). A box that waits for its updates before it hides (HideBetweenFrames)
// got none, and hid at that wait's limit, 5 s after its OK. Call instead of winId(): makes the
// window's native window with no such limit, so that it waits for the answer however late.
// Seen with Qt 6.4.2 under weston 10 on 2 busy cores, in 3 of 18 runs of tst_messageboxandowner;
// tst_messageboxandowner (hidesOnlyOnceTheFrameThreadHasLetGo, answered after Qt's limit). Still so
// in qtwayland 6.8; only where HideBetweenFrames waits is the limit lifted.
void CreateWaitingForEveryFrame(QWidget& window);

// Qt 6.4.2's Wayland plugin takes a frame callback's answer on a thread of its own and
// without its lock (QWaylandWindow::handleFrameCallback). A window hidden just then frees the
// callback twice (libwayland aborts: "wl_proxy_unref: Assertion `proxy->refcount > 0'
// failed"), and a window that Qt destroys while that thread is still inside, as it destroys a
// closed window's native window right after the hide, is used after it is freed: Qt warns
// "QMutex: destroying locked mutex" and the thread crashes in QWaitCondition::wakeAll. Call
// with the window's own hide, in place of hiding it: where the race is, hide runs once Qt has
// given the window three updates since it last painted, the last of them only after that
// thread has let go, at most a few frames later, however late the compositor answers. Seen with
// Qt 6.4.2 under weston 10:
// tst_monkey_wayland crashed so in 12 of 221 runs on a loaded machine, when a box that painted
// again after its first update hid on the second, and in none of 220 with this;
// tst_messageboxandowner (hidesOnlyOnceTheFrameThreadHasLetGo), and every Wayland suite fails on
// Qt's warning. Upstream: qtwayland commit eaa7c263 "Fix frame sync related to unprotected
// multithread access" (in 6.4.3 as 551a788f), https://bugs.kde.org/450003.
void HideBetweenFrames(QWidget& window, const std::function<void()>& hide);

// Qt's Wayland plugin hands a change of keyboard focus on to the application a round trip
// after the compositor made it, and then only if it differs from the focus the application
// has at that moment. A message window closed in that gap, once the compositor had given it
// the keyboard but before Qt had made it the focus window, left no window active when the
// main window got the keyboard back: Qt took the main window for active already, and keys
// went nowhere until a click. Call before hiding a window: on Wayland it lets the focus that
// is on its way arrive first, however late a busy machine brings it. Seen with Qt
// 6.11.2 under weston 16, about once in 300 boxes closed within 10 ms of opening;
// tst_messageboxandowner (closing as soon as it opens).
void LetFocusArrive(QWidget& window);

} // namespace Desktop
