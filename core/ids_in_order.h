// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace core
{

// True when the entries of a constant table keyed by ExpressionId stand in order 1, 2, 3, ...
// so that entry k can be found at index k - 1.
template <class Table> constexpr bool idsInOrder(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id != static_cast<int>(i + 1))
            return false;
    }
    return true;
}

} // namespace core
