# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long the checks of the running program wait for what a busy machine does late, and the
one way they wait: for a state, never a fixed time."""
import time

PATIENCE = 60  # seconds; a slow machine waits longer, it does not fail


def wait_for(find):
    """What find() returns once it returns something, or None when PATIENCE runs out first."""
    deadline = time.time() + PATIENCE
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None
