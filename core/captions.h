// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The captions of the main window, as the design gives them, blanks included, each written
// here alone: the window's layout table shows them (ui/main_window/main_window_layout.cpp), and
// words/ names the buttons and the parts of the table by them, so that a caption renamed here is
// renamed in what a screen reader says and shows as well.
namespace core::captions
{

// The buttons, CommandN.
inline constexpr std::string_view start = "Начать тест";               // Command1
inline constexpr std::string_view check = "Проверить";                 // Command2
inline constexpr std::string_view exit = "Выход";                      // Command3
inline constexpr std::string_view next = "Следующий вопрос";           // Command4
inline constexpr std::string_view operations = "Осн. логич. операции"; // Command5
inline constexpr std::string_view example = "Пример";                  // Command6
inline constexpr std::string_view precedence = "Порядок действий";     // Command7
inline constexpr std::string_view checkDraft = "Проверить черновик";   // Command8

// The labels, LabelN; the others show what the test sets in them.
inline constexpr std::string_view task =
    "Составьте таблицу истинности логического выражения"; // Label1, until the grade takes it
inline constexpr std::string_view result = "Результат";   // Label3, the result column's header
inline constexpr std::string_view question = "Вопрос:";   // Label5
inline constexpr std::string_view correctionsNote =
    "Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ";          // Label7
inline constexpr std::string_view draft = "Черновик для выполнения действий"; // Label8
inline constexpr std::string_view date = "Декабрь 2026 г.";                   // Label9
inline constexpr std::string_view errors = "Ошибок:";                         // Label10
inline constexpr std::string_view clockColon = ":";                           // Label12
inline constexpr std::string_view clockUnits = "мин  :  сек";                 // Label14
inline constexpr std::string_view arguments = "Аргументы";                    // Label15
inline constexpr std::string_view tabNote =
    "Используйте клавишу TAB для перемещения по таблице";                       // Label16
inline constexpr std::string_view subject = "Учебная программа по информатике"; // Label18

} // namespace core::captions
