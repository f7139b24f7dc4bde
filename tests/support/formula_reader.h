// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// A reader of the program's formulas written for the tests alone, so that the keys compiled into
// the program can be checked against an evaluation that shares none of their code.
namespace formula_reader
{

// One operation of a formula: how it is written and its value in each row of the table, as a
// string of '0' and '1' (8 rows for three arguments, 4 for two, A the highest digit).
struct Operation {
    QString text;
    QString values;
};

// The operations in the order a pupil works them out: brackets first (left pair before right),
// then, outside brackets, negations, conjunctions, disjunctions, implications, equivalences,
// equal ranks left to right. The last one is the whole formula.
QList<Operation> operationsOf(const QString& formula);

// The values of the whole formula.
QString resultOf(const QString& formula);

} // namespace formula_reader
