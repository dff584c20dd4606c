# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by check-compositor: it uses its work, here, build, app_id, program_pid and
# wait_for, and gives it start, stop, windows, close_window, maximise_window,
# minimise_window, press_escape, activate_main, program_environment and screenshot.
#
# GNOME Shell headless on Wayland, as Debian's default session runs it, with a session bus and
# an empty system bus of its own and its own home. The test's extension lets
# org.gnome.Shell.Eval read the windows as the Shell sees them and give keys and clicks
# through a virtual input device of the Shell's, as Mutter's remote desktop does.

# The virtual devices live as long as the Shell.
devices="const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;
    const seat = Clutter.get_default_backend().get_default_seat();
    global.testKeyboard ??= seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    global.testPointer ??= seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);"
start() {
    home=$work/home
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache"
    extension=check-compositor@addquiz.invalid
    mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions/$extension" "$XDG_DATA_HOME/applications" \
        "$XDG_CONFIG_HOME/glib-2.0/settings"
    cp "$here/gnome-extension/metadata.json" "$here/gnome-extension/extension.js" \
        "$XDG_DATA_HOME/gnome-shell/extensions/$extension/"
    # The entry the Shell names the program's windows by, in its top bar.
    cp "$here/../../../desktop/$app_id.desktop" "$XDG_DATA_HOME/applications/"
    mkdir -p "$XDG_DATA_HOME/icons/hicolor/scalable/apps"
    cp "$here/../../../desktop/$app_id.svg" "$XDG_DATA_HOME/icons/hicolor/scalable/apps/"
    export GSETTINGS_BACKEND=keyfile
    printf '%s\n' '[org/gnome/shell]' "enabled-extensions=['$extension']" \
        'disable-user-extensions=false' 'welcome-dialog-last-shown-version='"'99'" \
        >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
        ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' \
        "<busconfig><type>system</type><listen>unix:path=$work/system-bus</listen>" \
        '<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/>' \
        '<allow receive_sender="*"/><allow eavesdrop="true"/><allow own="*"/></policy>' \
        '</busconfig>' >"$work/system-bus.conf"
    dbus-daemon --config-file="$work/system-bus.conf" --nofork --nopidfile \
        >"$work/system-bus.log" 2>&1 &
    system_bus_pid=$!
    dbus-daemon --session --nofork --nopidfile --print-address=1 >"$work/session-bus" \
        2>"$work/session-bus.log" &
    session_bus_pid=$!
    wait_for 10 test -s "$work/session-bus" || exit 1
    export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/session-bus")"
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system-bus"
    # The Shell takes no entry whose program is not on the PATH.
    env -u DISPLAY -u WAYLAND_DISPLAY PATH="$(dirname "$addquiz"):$PATH" \
        XDG_RUNTIME_DIR="$work" XDG_SESSION_TYPE=wayland \
        XDG_CURRENT_DESKTOP=GNOME NO_AT_BRIDGE=1 \
        gnome-shell --headless --wayland --wayland-display=gnome \
        --virtual-monitor 1280x1024 >"$work/shell.log" 2>&1 &
    compositor_pid=$!
    export WAYLAND_DISPLAY="$work/gnome"
    if ! wait_for 60 shell_ready; then
        cat "$work/shell.log" >&2
        exit 1
    fi
    # Input given right after a device is made goes nowhere.
    shell_eval "(() => { $devices return 'made'; })()" >/dev/null
    # The X display the Shell gives its X11 clients, and its key for it.
    x_display=$(shell_eval "imports.gi.GLib.getenv('DISPLAY')")
    x_authority=$(shell_eval "imports.gi.GLib.getenv('XAUTHORITY')")
}

stop() {
    for pid in ${compositor_pid:-} ${session_bus_pid:-} ${system_bus_pid:-}; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}

# The program as the user's session starts it: its own choice of platform.
program_environment() {
    echo DISPLAY="$x_display" XAUTHORITY="$x_authority" XDG_SESSION_TYPE=wayland \
        XDG_CURRENT_DESKTOP=GNOME DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
        ${GNOME_QT_QPA_PLATFORM:+QT_QPA_PLATFORM=$GNOME_QT_QPA_PLATFORM}
}

# Prints what the JavaScript evaluates to; fails where the Shell says it failed.
shell_eval() {
    reply=$(dbus-send --session --print-reply=literal --dest=org.gnome.Shell /org/gnome/Shell \
        org.gnome.Shell.Eval string:"$1" 2>/dev/null) || return 1
    case $reply in
    *true*) ;;
    *) return 1 ;;
    esac
    printf '%s\n' "$reply" | sed -n '2,$p' | sed '1s/^ *//' | jq -r .
}

shell_ready() {
    [ "$(shell_eval "!imports.ui.main.layoutManager._startingUp && \
        !imports.ui.main.overview.visible" 2>/dev/null)" = true ]
}

# The JavaScript of a function of a window, the program's of that title, and its value.
on_window() { # title, body using w
    shell_eval "(() => { const w = global.display.list_all_windows().find(w => \
        w.get_pid() == $program_pid && w.get_title() == '$1'); if (!w) return 'none'; $2 })()"
}

# pid, active, app id, title, transient for, modal, maximisable, minimisable, above main,
# minimised, centred over the main window's frame.
windows() {
    shell_eval "(() => {
        const Meta = imports.gi.Meta, Shell = imports.gi.Shell;
        const tracker = Shell.WindowTracker.get_default();
        const all = global.display.sort_windows_by_stacking(global.display.list_all_windows());
        const main = all.find(w => w.get_pid() == $program_pid && w.get_title() == 'Form1');
        const over = (r, m) => r.x + r.width / 2 > m.x && r.x + r.width / 2 < m.x + m.width &&
            r.y + r.height / 2 > m.y && r.y + r.height / 2 < m.y + m.height;
        return all.map(w => {
            const app = tracker.get_window_app(w), parent = w.get_transient_for();
            return [w.get_pid(), w.has_focus() ? 1 : 0, app ? app.get_id().replace(/[.]desktop\$/, '') : '-',
                    w.get_title(), parent ? parent.get_title() : '',
                    w.get_window_type() == Meta.WindowType.MODAL_DIALOG ? 1 : 0,
                    w.can_maximize() ? 1 : 0, w.can_minimize() ? 1 : 0,
                    main && all.indexOf(w) > all.indexOf(main) ? 1 : 0,
                    w.minimized ? 1 : 0, main && over(w.get_frame_rect(), main.get_frame_rect()) ? 1 : 0
                   ].join('\t');
        }).join('\n');
    })()"
}

close_window() { on_window "$1" "w.delete(global.get_current_time()); return 'closed';" >/dev/null; }
maximise_window() {
    [ "$(on_window "$1" "if (!w.can_maximize()) return 'no'; \
        w.maximize(imports.gi.Meta.MaximizeFlags.BOTH); return 'yes';")" = yes ]
}
minimise_window() {
    [ "$(on_window "$1" "if (!w.can_minimize()) return 'no'; w.minimize(); return 'yes';")" = yes ]
}
press_escape() {
    shell_eval "(() => { $devices
        for (const state of [Clutter.KeyState.PRESSED, Clutter.KeyState.RELEASED])
            global.testKeyboard.notify_keyval(GLib.get_monotonic_time(), Clutter.KEY_Escape, state);
        return 'pressed'; })()" >/dev/null
}
# A click near the bottom of the main window, where it has no control.
activate_main() {
    on_window Form1 "$devices
        const r = w.get_frame_rect(), now = GLib.get_monotonic_time();
        global.testPointer.notify_absolute_motion(now, r.x + r.width / 2, r.y + r.height - 10);
        for (const state of [Clutter.ButtonState.PRESSED, Clutter.ButtonState.RELEASED])
            global.testPointer.notify_button(GLib.get_monotonic_time(), 0x110 /* BTN_LEFT */, state);
        return 'clicked';" >/dev/null
}

# The whole screen, as the Shell's own screenshot takes it.
screenshot() {
    shell_eval "(() => { const Gio = imports.gi.Gio, Shell = imports.gi.Shell;
        const stream = Gio.File.new_for_path('$1').replace(null, false, Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot(false, stream, (shot, result) => {
            shot.screenshot_finish(result); stream.close(null); });
        return 'taken'; })()" >/dev/null
    wait_for 5 test -s "$1"
}
