// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowmanager.h"

#include "xserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <map>

namespace {

struct Command
{
    QString program;
    QStringList arguments;
    bool wantsBus;
};

// Each as its desktop starts it, and with --replace where it has one, as a user switching
// to it would.
const std::map<QString, Command> commands{
    {"openbox", {"openbox", {"--sm-disable"}, false}},
    // Xfce's settings come from xfconfd, which the session bus starts.
    {"xfwm4", {"xfwm4", {"--compositor=off", "--sm-client-disable"}, true}},
    {"kwin_x11", {"kwin_x11", {"--replace"}, true}},
    {"metacity", {"metacity", {"--replace"}, true}},
    {"mutter", {"mutter", {"--x11", "--replace"}, true}},
    // With its own rc.lua from /etc/xdg: a top bar, and a maximise button on every title bar.
    {"awesome", {"awesome", {"--replace"}, false}},
};

} // namespace

QStringList WindowManager::names()
{
    QStringList names;
    for (const auto& command : commands)
        names << command.first;
    return names;
}

WindowManager::WindowManager(const QString& name, XServer& x) : name_(name), x_(x) {}

WindowManager::~WindowManager()
{
    stop(manager_);
    stop(bus_);
}

void WindowManager::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
}

bool WindowManager::startSessionBus(QProcessEnvironment& environment)
{
    // The services it starts (KWin's kglobalaccel5) connect to the same display.
    bus_.setProcessEnvironment(environment);
    bus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    QDeadlineTimer deadline(10000);
    while (!bus_.canReadLine() && bus_.waitForReadyRead(int(deadline.remainingTime())))
        ;
    const QString address = QString::fromLatin1(bus_.readLine().trimmed());
    if (address.isEmpty())
        return false;
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

bool WindowManager::start()
{
    const auto command = commands.find(name_);
    if (command == commands.end()) {
        why_ = "no such window manager in the test: " + name_;
        return false;
    }
    auto environment = x_.clientEnvironment();
    // Its defaults, not the user's settings, and nothing left behind in the user's home.
    const QString home = environment.value("XDG_RUNTIME_DIR") + "/" + name_;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        environment.insert(folder, home + "/" + folder);
        QDir().mkpath(home + "/" + folder);
    }
    // The toolkits' accessibility bridge would start a bus of its own that outlives the test.
    environment.insert("NO_AT_BRIDGE", "1");
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "0");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // KWin without compositing: on Xvfb it would render every frame in software.
    environment.insert("KWIN_COMPOSE", "N");
    if (command->second.wantsBus && !startSessionBus(environment)) {
        why_ = "the session bus did not start";
        return false;
    }
    manager_.setProcessEnvironment(environment);
    manager_.setProcessChannelMode(QProcess::MergedChannels);
    manager_.setStandardInputFile(QProcess::nullDevice());
    manager_.start(command->second.program, command->second.arguments);
    if (!manager_.waitForStarted(5000)) {
        why_ = command->second.program + " could not be started: " + manager_.errorString();
        return false;
    }
    if (x_.waitForWindowManager(30000, [this] { return manager_.state() == QProcess::Running; }))
        return true;
    why_ = name_ + " did not manage windows: " + QString::fromLocal8Bit(manager_.readAll());
    return false;
}
