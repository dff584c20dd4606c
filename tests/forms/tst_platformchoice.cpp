// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/desktop.h"

#include <QTest>

// The platform the program starts on where the desktop's own choice would leave its windows
// worse off than another's.
class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platform_data();
    void platform();
    void usersChoiceWins_data();
    void usersChoiceWins();
};

// An expected "xcb" means the program overrides the desktop's choice; an empty platform means
// PlatformFor leaves that choice alone. Rows after the first mostly vary one input of it, so a
// failing row points at the condition that broke.
void tst_PlatformChoice::platform_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("GNOME on Wayland") << QByteArray("GNOME") << QByteArray("wayland") << true
                                      << true << false << QByteArray("xcb");
    // The desktop is a colon-separated list, as in XDG_CURRENT_DESKTOP, so GNOME has to be found
    // behind another entry too.
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << QByteArray("wayland") << true
                                    << true << false << QByteArray("xcb");
    QTest::newRow("GNOME Classic") << QByteArray("GNOME-Classic:GNOME") << QByteArray("wayland")
                                   << true << true << false << QByteArray("xcb");
    // An empty session type does not rule Wayland out: with the wayland flag true the answer is
    // still xcb.
    QTest::newRow("GNOME, no session type")
        << QByteArray("GNOME") << QByteArray() << true << true << false << QByteArray("xcb");
    QTest::newRow("GNOME, platform named by the user")
        << QByteArray("GNOME") << QByteArray("wayland") << true << true << true << QByteArray();
    // Without an X11 display xcb could not start, so nothing is chosen although desktop and
    // session match the first row.
    QTest::newRow("GNOME without XWayland")
        << QByteArray("GNOME") << QByteArray("wayland") << true << false << false << QByteArray();
    QTest::newRow("GNOME on X11") << QByteArray("GNOME") << QByteArray("x11") << false << true
                                  << false << QByteArray();
    QTest::newRow("KDE on Wayland")
        << QByteArray("KDE") << QByteArray("wayland") << true << true << false << QByteArray();
    QTest::newRow("sway") << QByteArray("sway") << QByteArray("wayland") << true << true << false
                          << QByteArray();
    QTest::newRow("no desktop named")
        << QByteArray() << QByteArray() << true << true << false << QByteArray();
}

void tst_PlatformChoice::platform()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, session);
    QFETCH(bool, wayland);
    QFETCH(bool, x11);
    QFETCH(bool, named);
    QFETCH(QByteArray, platform);
    QCOMPARE(Desktop::PlatformFor(desktop, session, wayland, x11, named), platform);
}

// Here the choice goes through the real environment: set is what QT_QPA_PLATFORM holds beforehand,
// platform what it must hold afterwards.
void tst_PlatformChoice::usersChoiceWins_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("nothing named") << QByteArray() << false << QByteArray("xcb");
    QTest::newRow("QT_QPA_PLATFORM") << QByteArray("wayland") << false << QByteArray("wayland");
    // A platform given as an argument leaves the variable empty, where the first row, differing
    // only in that flag, gets xcb.
    QTest::newRow("-platform") << QByteArray() << true << QByteArray();
}

// On GNOME's Wayland session, with XWayland there.
void tst_PlatformChoice::usersChoiceWins()
{
    QFETCH(QByteArray, set);
    QFETCH(bool, argument);
    QFETCH(QByteArray, platform);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    // Written afresh for every row, since the environment outlives a row: the xcb left by the
    // first would otherwise look like a user's choice in the last.
    qputenv("QT_QPA_PLATFORM", set);
    Desktop::ChoosePlatform(argument);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);
}

// Runs without a GUI application, so no platform plugin is loaded and the variables can change
// freely.
QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
