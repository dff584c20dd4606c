# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by check-compositor: it uses its work, here, build, tools, program_pid and wait_for,
# and gives it start, stop, windows, close_window, maximise_window, minimise_window,
# press_escape and activate_main.
#
# Headless weston for check-compositor, driven through the weston-control module. Qt draws the
# title bar on weston itself, so what it offers there the compositor cannot see.

start() {
    export WESTON_CONTROL="$work/weston-control"
    XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --socket=weston \
        --config="$here/../weston.ini" --log="$work/weston.log" \
        --modules="$build/tests/wayland/weston_seat.so,$tools/weston_control.so" &
    compositor_pid=$!
    export WAYLAND_DISPLAY="$work/weston"
    # A command sent before the control module is loaded would end weston: on a busy machine
    # that came after its socket, with the program already started.
    wait_for 30 test -e "$WESTON_CONTROL.ready" || {
        cat "$work/weston.log" >&2
        exit 1
    }
}

stop() {
    [ -z "${compositor_pid:-}" ] || kill "$compositor_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}

# Writes the commands, signals, and waits until the module has carried them out.
control() {
    printf '%s\n' "$@" >"$WESTON_CONTROL.partial"
    mv "$WESTON_CONTROL.partial" "$WESTON_CONTROL"
    kill -USR2 "$compositor_pid"
    wait_for 5 test ! -e "$WESTON_CONTROL"
}

windows() {
    control list
    # pid, activated, app id, maximised, minimum size, maximum size, title
    awk -F '\t' -v OFS='\t' '{ print $1, $2, $3, $7, "-", "-", "-", "-", "-", "-" }' \
        "$WESTON_CONTROL.windows"
}

close_window() { control "close $1"; }
# weston maximises a window only when the window asks, from the title bar that Qt draws.
maximise_window() { return 1; }
minimise_window() { return 1; }
press_escape() { control "key 1"; }
# Only a click gives another window the keyboard on weston, and the seat has no pointer
# position to click at.
activate_main() { :; }
