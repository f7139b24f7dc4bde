// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "question_bank.h"

#include <string_view>

namespace core
{

// The text that a graded cell must hold: "0", "1" or "" (empty). Row is 1 to 8.
[[nodiscard]] std::string_view expectedValue(ExpressionId id, TableColumn column, int row);

// Yes when every one of the 32 graded cells holds exactly its expected text.
[[nodiscard]] bool answerMatches(ExpressionId id, const AnswerCells& cells);

} // namespace core
