// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "argument_columns.h"
#include "designed_places.h"
#include "formula_reader.h"
#include "main_window/main_window.h"
#include "patience.h"
#include "scripted_source.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace layout = ui::layout;
Q_DECLARE_METATYPE(layout::Button)
Q_DECLARE_METATYPE(core::TableColumn)

// A main window whose notices, program end and random order a test can see and steer.
struct WindowFixture {
    QStringList notices;
    int endRequests = 0;
    std::vector<int> order; // the expressions Start draws first; the others follow in id order
    std::unique_ptr<ui::MainWindow> window;

    WindowFixture()
    {
        ui::MainWindow::Services services;
        services.notice = [this](const QString& text) { notices << text; };
        services.endProgram = [this] { ++endRequests; };
        services.newRandomSource = [this] { return askingFirst(order); };
        window = std::make_unique<ui::MainWindow>(services);
    }

    template <class T = QWidget> T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        if (!child)
            qFatal("no control named %s", qPrintable(name));
        return child;
    }
    QLineEdit* text(int n) const { return find<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    // LabelN and CommandN by their part in the test.
    QLabel* label(layout::Label role) const
    {
        return find<QLabel>(QStringLiteral("Label%1").arg(int(role)));
    }
    QPushButton* command(layout::Button role) const
    {
        return find<QPushButton>(QStringLiteral("Command%1").arg(int(role)));
    }
    QWidget* image(int id) const { return find(QStringLiteral("Image%1").arg(id)); }
    void press(layout::Button role) const { QTest::mouseClick(command(role), Qt::LeftButton); }

    // The cell of a column and row 1 to 8, by the design's table of the grid.
    QLineEdit* cell(core::TableColumn column, int row) const
    {
        return text(designed::grid[std::size_t(column)].firstText + row - 1);
    }

    // The formula of the question on screen, as a screen reader hears it.
    QString currentFormula() const
    {
        const QList<int> shown = shownPictures();
        return shown.size() == 1 ? image(shown[0])->accessibleName() : QString();
    }

    // Types a whole answer to the formula on screen: argument columns and result, with the
    // result of row `wrongRow` (1 to 8; 0 for none) turned over.
    void typeAnswer(int wrongRow = 0) const
    {
        const QString result = formula_reader::resultOf(currentFormula());
        const auto arguments = argumentColumns(result.size() == 8 ? 3 : 2);
        using enum core::TableColumn;
        for (std::size_t i = 0; const core::TableColumn column : {A, B, C})
            typeColumn(column, QString::fromStdString(arguments[i++]).remove('_'));
        QString given = result;
        if (wrongRow > 0 && wrongRow <= given.size())
            given[wrongRow - 1] = given[wrongRow - 1] == '0' ? '1' : '0';
        typeColumn(R, given);
    }

    // Types one digit into each row of a column, from row 1 on.
    void typeColumn(core::TableColumn column, const QString& digits) const
    {
        for (int row = 1; row <= digits.size(); ++row) {
            cell(column, row)->clear();
            QTest::keyClicks(cell(column, row), digits.mid(row - 1, 1));
        }
    }

    // The ids of the pictures shown now.
    QList<int> shownPictures() const
    {
        QList<int> shown;
        for (int id = 1; id <= core::expressionCount; ++id)
            if (image(id)->isVisibleTo(window.get()))
                shown << id;
        return shown;
    }
};

// The names of the top-level windows that exist now, shown or not.
inline QStringList topLevelWindows()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        names << (window->objectName().isEmpty() ? window->metaObject()->className()
                                                 : window->objectName());
    return names;
}

// What each window test's cleanup() checks: the test left no window behind, once the windows
// closed with it have had the moment they take to go.
inline void checkNoWindowLeft()
{
    QTRY_COMPARE_WITH_TIMEOUT(topLevelWindows(), QStringList{}, patienceMs);
}
