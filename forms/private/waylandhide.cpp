// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/waylandhide.h"

#include "forms/private/desktop.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace Desktop {

namespace {

// How long a hide waits for the compositor's answer to a frame callback, or for the focus it
// has given the window to reach Qt, before it goes ahead. Each wait ends on its event, which a
// compositor that draws the window sends within a frame; the limit is for one that never will,
// and lies past any delay of a busy machine. It was Qt's own 100 ms: with the compositor
// descheduled longer, the box hid with its frame callback still on its way, and Qt 6.4.2
// crashed when the answer came (1 in 32 runs of the closes in tst_messageboxandowner under
// tools/under-load), or before the focus came, and no window was active.
constexpr int compositorAnswerLimit = 5000;
// Updates given since the window last painted before a hide is safe. Qt gives one whatever was
// painted since its frame callback went out: the first can come while the callback of that
// paint is still on its way, the second with its answer, from the thread that may still hold
// the window; the third comes only once that thread has let go.
constexpr int quietUpdates = 3;
// Rounds of asking for an update before a hide goes ahead in any case: a window that keeps
// painting.
constexpr int updateRounds = 10;

// Watches a window that waits to be hidden: takes the native window's update requests in
// Qt's place, so that none draws, and counts them since the window last painted. The widget
// paints on its own update requests, posted or sent at once by repaint(), and on an expose of
// its native window.
class UpdateWatch : public QObject
{
public:
    UpdateWatch(QWindow& handle, QEventLoop& loop) : handle_(handle), loop_(loop) {}

    bool updateGiven = false;
    int updatesSincePaint = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &handle_ && e->type() == QEvent::UpdateRequest) {
            updateGiven = true;
            ++updatesSincePaint;
            loop_.quit();
            return true;
        }
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose)
            updatesSincePaint = 0;
        return false;
    }

private:
    QWindow& handle_;
    QEventLoop& loop_;
};

} // namespace

void HideBetweenFrames(QWidget& window, const std::function<void()>& hide)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible() || !OnWayland() ||
        QLibraryInfo::version() >= QVersionNumber(6, 4, 3)) {
        hide();
        return;
    }
    // Qt's Wayland plugin gives a window an update when its frame callback is answered, or
    // when none is on its way. Qt destroys the native window right after the hide.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    UpdateWatch watch(*handle, loop);
    handle->installEventFilter(&watch);
    window.installEventFilter(&watch);
    for (int round = 0; round < updateRounds && watch.updatesSincePaint < quietUpdates; ++round) {
        watch.updateGiven = false;
        handle->requestUpdate();
        // A compositor that has stopped drawing the window may never answer.
        timeout.start(compositorAnswerLimit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!watch.updateGiven)
            break;
    }
    window.removeEventFilter(&watch);
    handle->removeEventFilter(&watch);
    hide();
}

void CreateWaitingForEveryFrame(QWidget& window)
{
    if (!OnWayland() || QLibraryInfo::version() >= QVersionNumber(6, 4, 3)) {
        window.winId();
        return;
    }
    // Qt reads it when it makes a native window; 0 sets no limit.
    const char* name = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    qputenv(name, "0");
    window.winId();
    if (wasSet)
        qputenv(name, was);
    else
        qunsetenv(name);
}

void LetFocusArrive(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible() || !OnWayland() || QGuiApplication::focusWindow() == handle)
        return;
    QEventLoop loop;
    // A compositor may never give the window the keyboard.
    QTimer::singleShot(compositorAnswerLimit, &loop, &QEventLoop::quit);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &loop,
                     [&loop, handle](QWindow* focused) {
                         if (focused == handle)
                             loop.quit();
                     });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Desktop
