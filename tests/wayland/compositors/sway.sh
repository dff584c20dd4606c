# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by check-compositor: it uses its work, here, build, tools, program_pid and wait_for,
# and gives it start, stop, windows, close_window, maximise_window, minimise_window,
# press_escape and activate_main.
#
# Headless sway for check-compositor. sway refuses to run as root, so it runs as nobody in a
# runtime directory of that user's; the test's clients, root, may still connect to it. Keys
# come from wtype, through the virtual keyboard protocol.

sway_user=nobody

start() {
    sway_runtime=$(mktemp -d)
    # The clone may lie where that user cannot read, such as in root's home.
    cp "$here/sway.config" "$sway_runtime/config"
    chown -R "$sway_user" "$sway_runtime"
    # From / and with a home of its own: nobody's is not there and the cwd may not be open to it.
    (cd / && setpriv --reuid="$sway_user" --regid="$(id -g "$sway_user")" --clear-groups \
        env -i PATH="$PATH" HOME="$sway_runtime" XDG_RUNTIME_DIR="$sway_runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$sway_runtime/config" >"$sway_runtime/sway.log" 2>&1) &
    compositor_pid=$!
    wait_for 10 sway_sockets || {
        cat "$sway_runtime/sway.log" >&2
        exit 1
    }
    # The seat has a keyboard only while a virtual one exists: one stays for the whole run, so
    # that the program binds a keyboard at its start, and each press adds its own.
    wtype -s 86400000 &
    keyboard_pid=$!
}

sway_sockets() {
    export WAYLAND_DISPLAY="$sway_runtime/wayland-1"
    SWAYSOCK=$(ls "$sway_runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    export SWAYSOCK
    [ -S "$WAYLAND_DISPLAY" ] && [ -S "$SWAYSOCK" ]
}

stop() {
    [ -z "${keyboard_pid:-}" ] || kill "$keyboard_pid" 2>/dev/null || true
    [ -z "${compositor_pid:-}" ] || swaymsg exit >/dev/null 2>&1 || true
    wait 2>/dev/null || true
    [ -z "${sway_runtime:-}" ] || rm -rf "$sway_runtime"
}

# sway has no maximise and no minimise, and does not say whom a window is transient for; it
# floats a dialog, above every tiled window.
windows() {
    swaymsg -t get_tree | jq -r '
        def windows: (.nodes[]?, .floating_nodes[]?) | ., windows;
        [., windows] | .[] | select(.pid != null) |
        [.pid, (if .focused then 1 else 0 end), .app_id, .name, "-", "-", "-", "-",
         (if .type == "floating_con" and .visible then 1 else 0 end), "-"] | @tsv'
}

criteria() { printf '[pid=%s title="^%s$"]' "$program_pid" "$1"; }
close_window() { swaymsg "$(criteria "$1") kill" >/dev/null; }
press_escape() { wtype -k Escape; }
maximise_window() { return 1; }
minimise_window() { return 1; }
activate_main() { swaymsg "$(criteria Form1) focus" >/dev/null; }
