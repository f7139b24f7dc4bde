// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace ui
{

// Gives the accessibility bridge a presentation of the program's own for the objects that
// `presentation` answers for. Each is installed once, however often it is asked for: Qt does
// not promise to keep a factory installed twice only once.
void presentThrough(QAccessible::InterfaceFactory presentation);

} // namespace ui
