# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that need GNOME's Wayland session: start_mutter_session SIZE starts
# mutter as a headless Wayland compositor with one virtual monitor of SIZE (WIDTHxHEIGHT) and
# its Xwayland, on a session bus of its own and in a private XDG_RUNTIME_DIR, and exports the
# session's WAYLAND_DISPLAY, DISPLAY and XAUTHORITY (QT_QPA_PLATFORM is unset: a session sets
# none); stop_mutter_session ends it all. Call stop_mutter_session from an EXIT trap. Needs
# scripts/xvfb.sh sourced first.

mutter_pid=""
mutter_runtime=""

start_mutter_session() {
    mutter_runtime=$(mktemp -d) # private, as the compositor wants it
    export XDG_RUNTIME_DIR="$mutter_runtime"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
    make_x_socket_folder
    # The session's first program, which mutter starts once its Xwayland listens, writes down
    # the displays as mutter gives them to every program of the session, and waits there.
    setsid dbus-run-session -- mutter --wayland --headless --virtual-monitor "$1" \
        --wayland-display "truth-tables-$$" -- sh -c \
        'printf "%s\n" "$DISPLAY" "$XAUTHORITY" "$WAYLAND_DISPLAY" >"$0.new" && mv "$0.new" "$0" &&
         exec sleep infinity' "$mutter_runtime/session" >"$mutter_runtime/mutter.log" 2>&1 &
    mutter_pid=$!
    if ! while_alive "$mutter_pid" test -s "$mutter_runtime/session"; then
        echo "mutter did not start a Wayland session with Xwayland; it wrote:" >&2
        cat "$mutter_runtime/mutter.log" >&2
        return 1
    fi
    { read -r DISPLAY && read -r XAUTHORITY && read -r WAYLAND_DISPLAY; } <"$mutter_runtime/session"
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY
}


stop_mutter_session() {
    if [ -n "$mutter_pid" ]; then
        # mutter, its Xwayland and its session bus, as one process group
        kill -- "-$mutter_pid" 2>/dev/null
        wait "$mutter_pid" 2>/dev/null
        mutter_pid=""
    fi
    if [ -n "$mutter_runtime" ]; then
        rm -rf "$mutter_runtime"
        mutter_runtime=""
    fi
}
