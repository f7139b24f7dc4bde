// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui
{

// Qt hands the system every text in UTF-8, whatever the locale says, but X's own library turns
// a window's title into its older title property in the locale's character set. In a locale of
// another one (the bare C locale of a minimal session or a kiosk) the title "Таблицы истинности"
// would reach that property as "Ð¢Ð°Ð±Ð»...", which window lists and tools that read it show,
// and by which they fail to find the window. So, like Qt 6.5 and later, which do this
// themselves, the program takes the characters of such a locale as UTF-8; the rest of the
// locale stays as it was. Called once the QApplication is made, which sets the locale from the
// environment.
void useUtf8Characters();

} // namespace ui
