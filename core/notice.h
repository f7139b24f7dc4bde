// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace core
{

// The refusals that the notice box shows.
enum class Notice { PressStart, PressCheck, EnterAnswer };

// Every decision may refuse, giving the notice that says why.
using Refusal = std::optional<Notice>;

// Each text ends in four blanks, which belong to it: they keep the words clear of the notice
// box's right edge, widening the box by their width (16 to 18 pixels in Arial), and a screen
// reader is given them with the words.
[[nodiscard]] constexpr std::string_view noticeText(Notice notice)
{
    switch (notice) {
    case Notice::PressStart:
        return "Нажмите кнопку НАЧАТЬ ТЕСТ    ";
    case Notice::PressCheck:
        return "Нажмите кнопку ПРОВЕРИТЬ    ";
    case Notice::EnterAnswer:
        break;
    }
    return "Введите ответ    ";
}

} // namespace core
