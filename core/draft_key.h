// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "question_bank.h"

#include <optional>
#include <string_view>

namespace core
{

// How many draft columns, D1 to Dn, the expression uses: one per operation, negations included.
[[nodiscard]] int draftColumnsUsed(ExpressionId id);

// The operation whose results draft column Dn (1 to 5) holds, as written in the formula;
// empty for a column the expression does not use.
[[nodiscard]] std::string_view draftOperation(ExpressionId id, int column);

// What row 1 to 8 of draft column Dn must hold: "0", "1" or "" (empty), or nothing when the
// cell is not compared at all.
[[nodiscard]] std::optional<std::string_view> expectedDraftValue(ExpressionId id, int column,
                                                                 int row);

// Yes when every compared draft cell holds exactly its expected text.
[[nodiscard]] bool draftMatches(ExpressionId id, const DraftCells& cells);

} // namespace core
