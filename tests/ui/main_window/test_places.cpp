// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window and control stands where the design puts it, read from the widgets and compared
// with the design's tables as the tests keep them (tests/support/designed_places.h).

#include "designed_places.h"
#include "patience.h"
#include "qs.h"
#include "window_fixture.h"

#include <QRegularExpression>

namespace
{

// The designed place of every control of the main window, by name.
QMap<QString, QRect> designedControls()
{
    // A map keyed by name holds one place per control: if two table entries shared a name, the
    // later one would replace the earlier without notice.
    QMap<QString, QRect> places;
    for (const designed::Place& p : designed::labels)
        places[p.name] = p.pixels();
    for (const designed::Place& p : designed::buttons)
        places[p.name] = p.pixels();
    for (const designed::Place& p : designed::pictures)
        places[p.name] = p.pixels();
    for (const designed::Column& c : designed::grid) {
        // The Place made here has an empty name because the map key already carries it; only its
        // pixel rectangle is kept.
        const auto field = [&](int number, int top) {
            places[QStringLiteral("Text%1").arg(number)] =
                designed::Place{"", c.left, top, c.width, designed::cellHeight}.pixels();
        };
        // A headerText of 0 marks a column without a header box, so no "Text0" is ever expected.
        if (c.headerText != 0)
            field(c.headerText, designed::headerTop);
        // Boxes are numbered down the column: with firstText 9, row 0 is Text9 at rowTops[0] and
        // row 7 is Text16 at rowTops[7].
        for (int row = 0; row < 8; ++row)
            field(c.firstText + row, designed::rowTops[std::size_t(row)]);
    }
    return places;
}

} // namespace

// Tests that need a window build their own WindowFixture on the stack, so it is gone before
// cleanup() looks for windows left open.
class TestPlaces : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup() { checkNoWindowLeft(); }

    void mainWindowStandsAsDesigned()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), patienceMs));
        QCOMPARE(f.window->geometry(), designed::mainWindow.pixels());
    }

    // Each expression of the bank has its picture's place typed here, and nothing else is.
    void everyExpressionHasADesignedPicture()
    {
        QStringList designedPictures;
        for (const designed::Place& p : designed::pictures)
            designedPictures << QString::fromLatin1(p.name);
        QStringList bank;
        // The expression's id links the two tables: id 5 needs a picture named Image5.
        for (const core::Expression& e : core::questionBank()) {
            const QString name = QStringLiteral("Image%1").arg(e.id);
            bank << name;
            QVERIFY2(designedPictures.contains(name),
                     qPrintable(name + " (" + qs(e.formula) +
                                ") has no place in designed::pictures "
                                "(tests/support/designed_places.h)"));
        }
        // The reverse check catches a picture whose expression was removed or renumbered, which
        // the loop above cannot see.
        for (const QString& name : designedPictures)
            QVERIFY2(bank.contains(name),
                     qPrintable(name + " in designed::pictures is of no expression of the bank"));
    }

    void controlStandsAsDesigned_data()
    {
        // The column names and types must match the QFETCH calls in controlStandsAsDesigned().
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        const QMap<QString, QRect> places = designedControls();
        // One row per control lets the others still be checked when one is misplaced.
        for (auto it = places.begin(); it != places.end(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void controlStandsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        WindowFixture f;
        // A child widget's geometry() is relative to its parent, so moving the window does not
        // affect this comparison.
        QCOMPARE(f.find(name)->geometry(), place);
    }

    // The window holds the designed controls and no other of those kinds: none missing, none
    // left over from a change.
    void noControlBeyondTheDesign()
    {
        WindowFixture f;
        // The anchors and the required digits pass Text12 but leave out unnamed widgets and names
        // such as Text or MyText1.
        const QRegularExpression kinds(QStringLiteral("^(Label|Command|Text|Image)\\d+$"));
        QStringList found;
        for (const QWidget* w : f.window->findChildren<QWidget*>())
            if (kinds.match(w->objectName()).hasMatch())
                found << w->objectName();
        // findChildren() follows the object tree, so both lists are sorted before comparing.
        // Duplicates stay in the list, so two widgets of one name fail the test.
        found.sort();
        QStringList expected = designedControls().keys();
        expected.sort();
        QCOMPARE(found, expected);
    }

    void referenceWindowOpensAsDesigned_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry an index into the table, as a plain int needs no metatype declaration.
        for (std::size_t i = 0; i < designed::referenceWindows.size(); ++i)
            QTest::newRow(designed::referenceWindows[i].place.name) << int(i);
    }
    void referenceWindowOpensAsDesigned()
    {
        QFETCH(int, index);
        const designed::ReferenceWindow& designedWindow =
            designed::referenceWindows[std::size_t(index)];
        WindowFixture f;
        QTest::mouseClick(f.find<QPushButton>(designedWindow.button), Qt::LeftButton);
        QWidget* opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(designedWindow.place.name))
                opened = w;
        // Without this stop, a button that opened no window of that name would lead to a null
        // dereference below.
        QVERIFY(opened);
        QCOMPARE(opened->geometry(), designed::openedPixels(designedWindow));
    }
};

QTEST_MAIN(TestPlaces)
#include "test_places.moc"
