// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formula_reader.h"

#include <QVector>

#include <stdexcept>

namespace formula_reader
{

namespace
{

// A subformula as it is written, with its truth value in each row of the table, row 1 first.
struct Value {
    QString text;
    QVector<bool> rows;
};

struct Item {
    QChar sign; // a null QChar for an operand
    Value value;
};

// Works a formula out as a pupil would, for every row at once: brackets from the inside out, then
// negations, then the two-sided signs, each step recorded in the order it is done.
class Reader
{
  public:
    explicit Reader(const QString& formula)
        : formula(formula), rowCount(formula.contains('C') ? 8 : 4)
    {
    }

    QList<Operation> read()
    {
        level(0, formula.size());
        return operations;
    }

  private:
    // The letter's value in each row: rows count up in binary, A the highest digit.
    Value letter(QChar name) const
    {
        const int arguments = rowCount == 8 ? 3 : 2;
        // With three arguments A is bit 2 and C bit 0, so row index 4 (binary 100) has only A
        // true; with two, A is bit 1.
        const int bit = arguments - 1 - (name.unicode() - 'A');
        Value v{QString(name), {}};
        for (int row = 0; row < rowCount; ++row)
            v.rows << bool((row >> bit) & 1);
        return v;
    }

    Value record(const QString& text, const QVector<bool>& rows)
    {
        QString values;
        for (bool b : rows)
            values += b ? '1' : '0';
        operations << Operation{text, values};
        return Value{text, rows};
    }

    static bool apply(QChar sign, bool a, bool b)
    {
        switch (sign.unicode()) {
        case u'∧':
            return a && b;
        case u'∨':
            return a || b;
        case u'→':
            return !a || b;
        case u'↔':
            return a == b;
        }
        throw std::invalid_argument("unknown sign");
    }

    // Reads formula[from, to) and returns its value, recording its operations.
    Value level(qsizetype from, qsizetype to)
    {
        QList<Item> items;
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = formula[i];
            if (c == '(') {
                qsizetype depth = 1, close = i + 1;
                // Ends with close one past the matching bracket: for "(A∨B)∧C" close is 5, the
                // inside is [1, 4), and i resumes from 4.
                for (; depth > 0; ++close)
                    depth += formula[close] == '(' ? 1 : formula[close] == ')' ? -1 : 0;
                const Value inner = level(i + 1, close - 1);
                // The brackets go back on only after the inside is recorded, so its own operation
                // reads "A∨B" and an outer one "(A∨B)∧C".
                items << Item{{}, Value{'(' + inner.text + ')', inner.rows}};
                i = close - 1;
            } else if (c >= 'A' && c <= 'C') {
                items << Item{{}, letter(c)};
            } else {
                items << Item{c, {}};
            }
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].sign != u'¬')
                continue;
            const Value& operand = items[i + 1].value;
            QVector<bool> rows;
            for (bool b : operand.rows)
                rows << !b;
            items[i] = Item{{}, record(QStringLiteral("¬") + operand.text, rows)};
            items.removeAt(i + 1);
        }
        // The order of this list is the precedence: A∨B∧C records B∧C first, then the whole. Equal
        // signs group from the left.
        for (QChar sign : {u'∧', u'∨', u'→', u'↔'}) {
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items[i].sign != sign)
                    continue;
                const Value& left = items[i - 1].value;
                const Value& right = items[i + 1].value;
                QVector<bool> rows;
                for (int row = 0; row < rowCount; ++row)
                    rows << apply(sign, left.rows[row], right.rows[row]);
                // left and right refer into items, so the result is made before the list changes.
                const Value joined = record(left.text + sign + right.text, rows);
                items[i - 1] = Item{{}, joined};
                items.remove(i, 2);
                // The joined value now stands at i - 1 and the next unread item at i; stepping
                // back keeps the loop from skipping it.
                --i;
            }
        }
        // An empty formula or two neighbouring operands, as in "AB", end here.
        if (items.size() != 1)
            throw std::invalid_argument("formula does not reduce to one value");
        return items[0].value;
    }

    QString formula;
    int rowCount;
    QList<Operation> operations;
};

} // namespace

QList<Operation> operationsOf(const QString& formula)
{
    return Reader(formula).read();
}

// The outermost operation is recorded last, so its values are the whole formula's. The formula
// must hold at least one operation: a lone letter records none.
QString resultOf(const QString& formula)
{
    return operationsOf(formula).last().values;
}

} // namespace formula_reader
