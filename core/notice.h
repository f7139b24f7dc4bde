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

// Each text ends in four blanks, as the pupil has always seen it.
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
