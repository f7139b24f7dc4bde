// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_bank.h"
#include "uniform_source.h"

#include <vector>

// A source that hands out the given numbers in turn.
inline core::UniformSource scripted(std::vector<double> numbers)
{
    return [numbers = std::move(numbers), i = std::size_t{0}]() mutable { return numbers.at(i++); };
}

// The number in [0, 1) that draws `id`.
inline double drawing(core::ExpressionId id)
{
    return (id - 0.5) / core::expressionCount;
}

// A source under which Start asks the given expressions first and then the others in id order.
inline core::UniformSource askingFirst(const std::vector<core::ExpressionId>& ids)
{
    std::vector<double> numbers;
    for (core::ExpressionId id : ids)
        numbers.push_back(drawing(id));
    for (core::ExpressionId id = 1; id <= core::expressionCount; ++id)
        numbers.push_back(drawing(id));
    return scripted(std::move(numbers));
}
