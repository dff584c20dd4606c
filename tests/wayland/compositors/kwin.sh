# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by check-compositor: it uses its work, here, build, tools, program_pid and wait_for,
# and gives it start, stop, windows, close_window, maximise_window, minimise_window,
# press_escape and activate_main.
#
# kwin_wayland --virtual for check-compositor, on a D-Bus session of its own, read and driven
# through its scripting. The installed binary carries file capabilities, which a container
# does not let it exec with: a copy without them runs instead. Keys and clicks come through
# KWin's fake input protocol, which it offers only to the clients of a desktop entry that asks
# for it, unless its permission checks are off, as they are in this compositor of the test's.

start() {
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    XDG_RUNTIME_DIR=$work KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual \
        --socket kwin --width 1280 --height 1024 --no-lockscreen --no-global-shortcuts \
        --no-kactivities >"$work/kwin.log" 2>&1 &
    compositor_pid=$!
    export WAYLAND_DISPLAY="$work/kwin"
    echo 0 >"$work/scripts"
    wait_for 30 kwin_ready || {
        cat "$work/kwin.log" >&2
        exit 1
    }
}

kwin_ready() {
    [ -S "$WAYLAND_DISPLAY" ] && dbus-send --session --print-reply --dest=org.kde.KWin \
        /Scripting org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null |
        grep -q org.kde.kwin.Scripting
}

stop() {
    [ -z "${compositor_pid:-}" ] || kill "$compositor_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ ! -s "$work/bus.pid" ] || kill "$(cat "$work/bus.pid")" 2>/dev/null || true
}

# Runs a script in KWin with the program's pid as "pid" and prints what it prints with
# say(...), field by field; the script's end is the line "end". The count of scripts is kept
# in a file: callers run it in subshells.
kwin_script() {
    count=$(($(cat "$work/scripts") + 1))
    echo "$count" >"$work/scripts"
    marker="check-compositor-$count"
    {
        printf 'var pid = %s;\n' "${program_pid:-0}"
        printf 'function say() { print("%s\\t" + Array.prototype.join.call(arguments, "\\t")); }\n' \
            "$marker"
        printf '%s\nsay("end");\n' "$1"
    } >"$work/$marker.js"
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$work/$marker.js" string:"$marker" |
        awk '/int32/ { print $2 }')
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run \
        >/dev/null
    wait_for 10 grep -q "^js: $marker	end" "$work/kwin.log" || true
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript string:"$marker" >/dev/null
    sed -n "s/^js: $marker	//p" "$work/kwin.log" | sed '/^end$/d'
}

# KWin 5.27 learns that a window is modal only from X11; on Wayland it knows the parent.
windows() {
    kwin_script '
var all = workspace.clientList();
var main = null;
for (var i = 0; i < all.length; ++i)
    if (all[i].pid == pid && all[i].caption == "Form1")
        main = all[i];
for (var i = 0; i < all.length; ++i) {
    var c = all[i];
    var above = main && c.stackingOrder > main.stackingOrder && !c.minimized;
    say(c.pid, c.active ? 1 : 0, c.desktopFileName, c.caption,
        c.transientFor ? c.transientFor.caption : "", "-", c.maximizable ? 1 : 0,
        c.minimizable ? 1 : 0, above ? 1 : 0, c.minimized ? 1 : 0);
}'
}

close_window() {
    kwin_script "
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i)
    if (all[i].pid == pid && all[i].caption == \"$1\")
        all[i].closeWindow();" >/dev/null
}

# As the title bar's button would; KWin refuses it to a window that may not be maximised.
maximise_window() {
    kwin_script "
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i)
    if (all[i].pid == pid && all[i].caption == \"$1\")
        all[i].setMaximize(true, true);" >/dev/null
}

minimise_window() {
    kwin_script "
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i)
    if (all[i].pid == pid && all[i].caption == \"$1\")
        all[i].minimized = true;" >/dev/null
}

press_escape() { "$tools/fake-input" 1; }

# A click into the main window, near its lower left corner, where no box covers it.
activate_main() {
    point=$(kwin_script '
var all = workspace.clientList();
for (var i = 0; i < all.length; ++i)
    if (all[i].pid == pid && all[i].caption == "Form1") {
        var frame = all[i].frameGeometry;
        say("click:" + (frame.x + 20) + "," + (frame.y + frame.height - 20));
    }')
    [ -z "$point" ] || "$tools/fake-input" "$point"
}
