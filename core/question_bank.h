// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace core
{

// Names one of the bank's expressions, 1 to expressionCount; 0 means "no expression" (inside
// Start, before the order is drawn).
using ExpressionId = int;
// The size of the bank, from which a test draws its questions (quiz_state.h: questionCount).
inline constexpr int expressionCount = 30;

struct Expression {
    ExpressionId id;
    std::string_view formula; // UTF-8, with the signs ¬ ∧ ∨ → ↔
    int argumentCount;        // 3 when the formula contains C, else 2
};

// The whole bank, in ExpressionId order.
[[nodiscard]] const std::array<Expression, expressionCount>& questionBank();

// The entry of an ExpressionId from 1 to expressionCount.
[[nodiscard]] const Expression& expression(ExpressionId id);

// What the header of argument column C shows while the expression is asked: "C" or nothing.
[[nodiscard]] std::string_view headerTextOfC(ExpressionId id);

} // namespace core
