// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_layout.h"

#include "widgets/colours.h"

namespace ui::layout
{

using namespace colours;

// clang-format off
const std::array<LabelLook, 19> labels{{
    // name  left  top   width height  points bold  text        background  align          caption
    { 5, { 360,  120, 1335, 375}, {12,    true},  lightGreen, green,      Align::Right,  "Вопрос:", false},
    { 6, {1800,  120,  615, 375}, {12,    true},  lightGreen, green,      Align::Left,   "", false},
    {14, {3840,    0, 1815, 255}, { 9.75, false}, lightGreen, green,      Align::Centre, "мин  :  сек", false},
    {11, {3600,  240,  855, 375}, {12,    true},  lightGreen, green,      Align::Right,  "", false},
    {12, {4560,  240,  375, 375}, {14.25, true},  lightGreen, green,      Align::Centre, ":", false},
    {13, {5040,  240,  855, 375}, {12,    true},  lightGreen, green,      Align::Left,   "", false},
    {10, {6840,  120, 1335, 255}, {12,    true},  lightGreen, green,      Align::Right,  "Ошибок:", false},
    { 4, {8280,  120,  615, 255}, {12,    true},  lightGreen, green,      Align::Left,   "", false},
    { 1, { 840,  600, 7695, 375}, {14.25, false}, white,      green,      Align::Centre, "Составьте таблицу истинности логического выражения", false},
    { 8, {2160, 1560, 5175, 255}, {12,    false}, desktop,    buttonFace, Align::Centre, "Черновик для выполнения действий", false},
    {15, { 360, 1920, 1455, 375}, {12,    false}, desktop,    buttonFace, Align::Centre, "Аргументы", false},
    {17, {4320, 2040, 2175, 255}, {11.25, true},  lightGreen, green,      Align::Centre, "", false},
    {19, {6600, 2040, 2655, 255}, { 9.75, true},  darkRed,    buttonFace, Align::Centre, "", false},
    { 3, {7560, 2400, 1335, 375}, {12,    true},  darkGreen,  lightGreen, Align::Centre, "Результат", true},
    { 7, { 360, 5760, 3855, 495}, {11.25, false}, white,      green,      Align::Centre, "Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ", false},
    {16, {5280, 5760, 3735, 495}, {11.25, false}, white,      green,      Align::Centre, "Используйте клавишу TAB для перемещения по таблице", false},
    { 2, {3120, 6840, 3015, 375}, {12,    true},  white,      green,      Align::Centre, "", false},
    {18, {7320, 7200, 1815, 495}, { 9,    false}, white,      green,      Align::Left,   "Учебная программа по информатике", false},
    { 9, {7320, 7680, 1455, 495}, { 9,    false}, white,      green,      Align::Left,   "Декабрь 2026 г.", false},
}};

const std::array<ButtonLook, 8> buttons{{
    // name caption                  left  top   width height  points bold  bright green
    {1, "Начать тест",           {3240,  960, 3015, 495}, {12,   true}, true},
    {8, "Проверить черновик",    {1920, 1920, 2295, 375}, { 9.75, true}, false},
    {2, "Проверить",             { 600, 6360, 3015, 495}, {12,   true}, true},
    {4, "Следующий вопрос",      {5640, 6360, 3015, 495}, {12,   true}, true},
    {3, "Выход",                 {3720, 7200, 1935, 495}, {12,   true}, true},
    {5, "Осн. логич. операции",  { 600, 6960, 2055, 255}, { 8.25, true}, false},
    {6, "Пример",                { 600, 7320, 2055, 255}, { 8.25, true}, false},
    {7, "Порядок действий",      { 600, 7680, 2055, 255}, { 8.25, true}, false},
}};

// clang-format on

FieldLook cellLook(ColumnKind kind)
{
    if (kind == ColumnKind::Draft)
        return {{12, false}, desktop, desktop};
    return {{14.25, true}, darkGreen, desktop}; // arguments and result
}

FieldLook headerLook(ColumnKind kind)
{
    if (kind == ColumnKind::Draft)
        return {{12, true}, white, green};
    return {{15.75, true}, darkGreen, lightGreen}; // A, B and C; the result's header is a label
}

} // namespace ui::layout
