// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace ui
{

// Starts Qt as the program starts it for a pupil (the window system, the fonts from the first
// frame on, Arial by default), then runs `run`, which makes the windows and usually runs the
// event loop, and returns what it returns.
int runProgram(int& argc, char** argv, const std::function<int()>& run);

} // namespace ui
