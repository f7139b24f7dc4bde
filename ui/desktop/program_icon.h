// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace ui
{

// The one icon that all windows of the program carry: a small truth table.
QIcon programIcon();

} // namespace ui
