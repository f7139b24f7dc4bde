// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/utf8_characters.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace ui
{

void useUtf8Characters()
{
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace ui
