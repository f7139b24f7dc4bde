// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a test waits for what a busy or new machine does late: a window shown or made
// active, the fonts read, an event delivered, another program's answer. Generous: a slow machine
// makes a test wait longer, never fail.
inline constexpr int patienceMs = 60000;
