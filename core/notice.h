#pragma once

#include <string_view>

namespace core
{

// The refusals that the notice box shows.
enum class Notice { PressStart, PressCheck, EnterAnswer };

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
