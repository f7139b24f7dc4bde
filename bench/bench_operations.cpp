// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one Check and of one Next, inside the process, on a window whose cells are all
// filled, through each of the 29 questions that a Next can follow.
#include "main_window/main_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

void fillEveryCell(ui::MainWindow& window)
{
    for (int n = 3; n <= 80; ++n)
        window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n))->setText(QStringLiteral("1"));
}

QPushButton* button(ui::MainWindow& window, int n)
{
    return window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(n));
}

ui::MainWindow::Services quiet()
{
    return {[](const QString&) {}, [] {}, {}};
}

} // namespace

class BenchOperations : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void check_data();
    void check();
    void next_data() { check_data(); }
    void next();

  private:
    std::unique_ptr<ui::MainWindow> checked, advanced;
};

void BenchOperations::initTestCase()
{
    checked = std::make_unique<ui::MainWindow>(quiet());
    advanced = std::make_unique<ui::MainWindow>(quiet());
    for (auto* w : {checked.get(), advanced.get()}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        button(*w, 1)->click();
    }
}

void BenchOperations::check_data()
{
    QTest::addColumn<int>("question");
    for (int q = 1; q <= 29; ++q)
        QTest::addRow("question %d", q) << q;
}

void BenchOperations::check()
{
    ui::MainWindow& w = *checked;
    fillEveryCell(w);
    QBENCHMARK_ONCE
    {
        button(w, 2)->click();
    }
    button(w, 4)->click();
    QTest::qWait(0);
}

void BenchOperations::next()
{
    ui::MainWindow& w = *advanced;
    fillEveryCell(w);
    button(w, 2)->click();
    QTest::qWait(0);
    QBENCHMARK_ONCE
    {
        button(w, 4)->click();
    }
}

QTEST_MAIN(BenchOperations)
#include "bench_operations.moc"
