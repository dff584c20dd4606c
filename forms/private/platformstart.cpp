// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/platformstart.h"

#include "forms/private/qtbridge.h"
#include "forms/private/qtinternals.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's message handler is a plain function that carries no object, so Receive finds its instance
// here. It is set before the handler is installed and cleared only after the old one is back.
PlatformStart* watching = nullptr;

std::string Quoted(const QString& text)
{
    return '"' + FromQString(text) + '"';
}

} // namespace

PlatformStart::PlatformStart(const std::string& program, const QString& displayArgument)
    : program_(program), displayArgument_(displayArgument)
{
    watching = this;
    previous_ = qInstallMessageHandler(&PlatformStart::Receive);
}

PlatformStart::~PlatformStart()
{
    qInstallMessageHandler(previous_);
    watching = nullptr;
    // Replayed in the order they came, straight to the previous handler. Source file, line and
    // function were not kept, so the context has none.
    for (const Held& message : held_) {
        const QByteArray category = message.category.toUtf8();
        previous_(message.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()),
                  message.text);
    }
}

void PlatformStart::Receive(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt aborts the program once a handler returns from a fatal message, so Fail has to end the
    // process from in here.
    if (type == QtFatalMsg)
        watching->Fail();
    if (QtInternals::IsPlatformPluginReport(context.category))
        watching->held_.push_back({type, QString::fromUtf8(context.category), text});
    else
        watching->previous_(type, context, text);
}

void PlatformStart::Fail() const
{
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), Reason().c_str());
    // _Exit need not flush open streams, so all of them are flushed first.
    std::fflush(nullptr);
    // Qt is half started: nothing of it may run at exit.
    std::_Exit(EXIT_FAILURE);
}

std::string PlatformStart::Reason() const
{
    const QString platform = FailedPlatform();
    if (platform.startsWith("wayland"))
        return "cannot open Wayland display " +
               Quoted(qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0"));
    if (!platform.isEmpty() && platform != "xcb")
        return "cannot start the Qt platform " + Quoted(platform);
    // The argument wins over DISPLAY: with ":5" given and DISPLAY ":0", a failed xcb yields:
    // cannot open display ":5".
    const QString display =
        displayArgument_.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument_;
    if (!display.isEmpty())
        return "cannot open display " + Quoted(display);
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "no display: DISPLAY and WAYLAND_DISPLAY are unset";
    return "no display: DISPLAY is unset";
}

// The last plugin that Qt named as failed.
QString PlatformStart::FailedPlatform() const
{
    // Newest first, passing over reports that name no platform; if none does, Reason goes by the X
    // display.
    for (auto message = held_.rbegin(); message != held_.rend(); ++message)
        if (const QString platform = QtInternals::PlatformNamedIn(message->text);
            !platform.isEmpty())
            return platform;
    return {};
}
