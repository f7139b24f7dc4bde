// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "widgets/grid_geometry.h"

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QObject;

namespace ui
{

// The grid's text fields, Text1 first.
using GridFields = std::array<QLineEdit*, layout::textCount>;

// The grid of the main window: its text fields, made at their places, and what each of them is
// by column and row. Every part of the program that addresses a field of the grid asks here.
class Grid
{
  public:
    // Makes the field TextN of a column (its header when `header`) at `place`.
    using MakeField = std::function<QLineEdit*(int number, const layout::GridColumn& column,
                                               bool header, const TwipRect& place)>;

    Grid() = default;
    explicit Grid(const MakeField& make);

    [[nodiscard]] const GridFields& fields() const { return texts; }
    // Row 1 to 8 of a column.
    [[nodiscard]] QLineEdit* cell(core::TableColumn column, int row) const;
    // Null where the column's header is a label.
    [[nodiscard]] QLineEdit* header(core::TableColumn column) const;
    // The texts of a column's rows, row 1 first.
    [[nodiscard]] core::Column column(core::TableColumn column) const;

    struct Place {
        core::TableColumn column;
        int row; // 0 for the header field
    };
    // Where a field stands in the grid; nothing for anything else.
    [[nodiscard]] std::optional<Place> placeOf(const QObject* field) const;
    // The field `step` rows below (above, if negative) `from` in its column, down to row 8 and up
    // to the header where the column has a header field; null past either end and off the grid.
    [[nodiscard]] QLineEdit* neighbour(const QObject* from, int step) const;

  private:
    [[nodiscard]] QLineEdit* text(int number) const;
    [[nodiscard]] QLineEdit* fieldAt(const Place& place) const;

    GridFields texts{};
};

} // namespace ui
