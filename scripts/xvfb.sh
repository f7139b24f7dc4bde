# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that need a virtual X display: start_xvfb starts one on a free display
# number and exports DISPLAY; stop_xvfb ends it. Call stop_xvfb from an EXIT trap.
# XVFB_SCREEN (width x height x depth) gives another screen than 1280x1024x24.

xvfb_pid=""

start_xvfb() {
    local numberfile
    numberfile=$(mktemp)
    # -displayfd makes Xvfb pick a free display and write its number once it accepts clients.
    # -noreset: by default the server resets whenever its last client leaves, turning away a
    # client that connects meanwhile and forgetting its resources; with short-lived clients
    # (xprop, xdotool) coming and going, a window manager starting on a busy machine lost that
    # race and never ran.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$numberfile" 2>/dev/null &
    xvfb_pid=$!
    if ! while_alive "$xvfb_pid" test -s "$numberfile"; then
        echo "Xvfb did not start" >&2
        rm -f "$numberfile"
        return 1
    fi
    export DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
    rm -f "$numberfile"
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}

# Waits until COMMAND succeeds while the process PID lives, up to a minute, and fails where it
# never does: a busy machine may take a while to start a server, and one that ends stops the wait
# at once. Usage: while_alive PID COMMAND [ARG...]
while_alive() {
    local pid=$1
    shift
    for _ in $(seq 600); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@"
}

# Makes the folder of the X servers' sockets where it is missing, as a system makes it when it
# boots (x11-common's rule for systemd-tmpfiles): a root that never booted has none, and weston
# and mutter, which start Xwayland, fail without it (Xvfb makes it itself).
make_x_socket_folder() {
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
}
