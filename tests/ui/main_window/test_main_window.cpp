// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adversarial_texts.h"
#include "designed_places.h"
#include "patience.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

#include <optional>
#include <set>

namespace
{

// Every named control with what can be seen of it: shown or not, place, text.
QStringList snapshot(const QWidget* window)
{
    QStringList lines;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Without a name a line could not be matched to its control when two snapshots differ.
        if (w->objectName().isEmpty())
            continue;
        // Stays empty for other kinds of widget, such as the pictures, which are then compared by
        // visibility and place alone.
        QString text;
        if (auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            text = e->text();
        else if (auto* b = qobject_cast<const QPushButton*>(w))
            text = b->text();
        const QRect g = w->geometry();
        // The text goes in last: were it put in earlier, a field holding "%4" would have that
        // replaced by the next argument.
        lines << QStringLiteral("%1 %2 %3,%4 %5")
                     .arg(w->objectName())
                     .arg(w->isVisibleTo(window))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(text);
    }
    return lines;
}

// Sends each key to whatever has the focus at that moment and notes where the focus lands, so the
// starting control is not in the list unless the walk comes back to it. The window must be active
// first, since focusWidget() is null when nothing has the focus.
QStringList focusWalk(Qt::Key key, int stops)
{
    QStringList names;
    for (int i = 0; i < stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

// With the Start button the list has 4 + 80 + 1 + 3 = 88 names, one full lap of the Tab key.
// Command1 comes after Text80, not first as its number suggests.
QStringList designedTabOrder(bool withStartButton)
{
    QStringList names{"Command2", "Command3", "Command4", "Command5"};
    for (int n = 1; n <= 80; ++n)
        names << QStringLiteral("Text%1").arg(n);
    if (withStartButton)
        names << "Command1";
    names << "Command6"
          << "Command7"
          << "Command8";
    return names;
}

// A widget without an accessible interface gives an empty name, so the comparison fails with a
// readable message instead of a crash.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

// Checks the window from outside, by object names, labels, focus and grabbed pixels. The tests
// build a window of their own, mostly through WindowFixture, which notes notices and end requests
// instead of acting on them. Those that depend on the focus wait until the window is active,
// because before that keys and focusWidget() cannot be relied on.
class TestMainWindow : public QObject
{
    Q_OBJECT
  private slots:
    void cleanup();
    void opensAsDesigned();
    void gridCellsShareTheirBorders();
    void tabWalksTheDesignedOrder();
    void tabSkipsTheHiddenStartButton();
    void clockCountsFromTheOpening();
    void aTickRepaintsTheClockAlone();

    void startShowsTheFirstQuestion_data();
    void startShowsTheFirstQuestion();
    void startDrawsEveryExpressionOnce();

    void refusedBeforeStart_data();
    void refusedBeforeStart();
    void exitBeforeStartEndsAtOnce();
    void refusalsWhileNotGraded_data();
    void refusalsWhileNotGraded();

    void cellsTakeAnyText_data();
    void cellsTakeAnyText();
    void digitsShowInTheDesignedColours_data();
    void digitsShowInTheDesignedColours();
    void cellsAndPicturesHaveAccessibleNames();
    void picturesStandUnderTheTaskLine();
    void picturesDrawTheirFormulaInside();
    void enterAndEscapePressNothing();
    void closeBoxEndsTheProgram();
    void noticeBoxShowsTheRefusal();
};

// Qt Test calls this after each test function and also after each data row, so a window left over
// is reported against the row that left it.
void TestMainWindow::cleanup()
{
    checkNoWindowLeft();
}

void TestMainWindow::opensAsDesigned()
{
    WindowFixture f;
    ui::MainWindow& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w, patienceMs));

    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Таблицы истинности"));
    QCOMPARE(w.geometry(), designed::mainWindow.pixels());
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(QApplication::focusWidget(), f.command(layout::Button::Check));

    QCOMPARE(f.shownPictures(), QList<int>{});
    QVERIFY(!f.label(layout::Label::AnswerEcho)->isVisibleTo(&w));
    for (int n = 1; n <= 80; ++n)
        QVERIFY(f.text(n)->isVisibleTo(&w));
    for (int n = 1; n <= 8; ++n) {
        QPushButton* button = f.command(layout::Button(n));
        QVERIFY(button->isVisibleTo(&w));
        // With neither property set, Enter in a field has no button to press;
        // enterAndEscapePressNothing tries this out with real keys.
        QVERIFY(!button->autoDefault() && !button->isDefault());
    }
    QCOMPARE(f.text(1)->text(), QStringLiteral("A"));
    QCOMPARE(f.text(2)->text(), QStringLiteral("B"));
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label14"))->text(), QStringLiteral("мин  :  сек"));
    QVERIFY(f.find<QObject>("Timer1"));
}

void TestMainWindow::gridCellsShareTheirBorders()
{
    WindowFixture f;
    // Columns overlap their right neighbour by one pixel, rows the row below, and the header
    // row overlaps row 1.
    for (std::size_t i = 0; i < designed::grid.size(); ++i) {
        // The place in designed::grid is used as the enum's value, so the two must keep the same
        // order.
        const auto column = core::TableColumn(i);
        // Zero means that the column has no header field among the Text controls; its header is
        // the ResultHeader label.
        const int header = designed::grid[i].headerText;
        QRect above = header != 0 ? f.text(header)->geometry()
                                  : f.label(layout::Label::ResultHeader)->geometry();
        QCOMPARE(above.height(), 25);
        for (int row = 1; row <= 8; ++row) {
            const QRect cell = f.cell(column, row)->geometry();
            // QRect::bottom() is top + height - 1, so equality means one shared pixel row. A
            // header at top 100 and 25 high has its bottom at 124, and row 1 must start at 124,
            // not 125.
            QCOMPARE(cell.top(), above.bottom());
            QCOMPARE(cell.left(), above.left());
            QCOMPARE(cell.width(), above.width());
            // R is left out because the comparison needs a column i + 1 to its right.
            if (column != core::TableColumn::R)
                QCOMPARE(cell.right(), f.cell(core::TableColumn(i + 1), row)->geometry().left());
            // Each row is measured against the one just checked, so a shift in any row shows at
            // that row.
            above = cell;
        }
    }
}

void TestMainWindow::tabWalksTheDesignedOrder()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));

    QStringList forward = designedTabOrder(true);
    forward.move(0, forward.size() - 1); // the walk starts on Command2 and comes back to it
    // The lap has to be complete: its 88th press leaves the focus on Command2, which is where the
    // backward walk has to start.
    QCOMPARE(focusWalk(Qt::Key_Tab, int(forward.size())), forward);

    QStringList backward = designedTabOrder(true);
    std::reverse(backward.begin(), backward.end()); // from Command8 back to Command2
    QCOMPARE(focusWalk(Qt::Key_Backtab, int(backward.size())), backward);
}

void TestMainWindow::tabSkipsTheHiddenStartButton()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    f.press(layout::Button::Start);
    // Command1 would come next, but pressing Start has hidden it, so Tab goes straight on to
    // Command6.
    f.text(80)->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, 1), QStringList{"Command6"});
    // The other joins in the order after Start: from the last result cell to the first draft
    // header, from the last cell of A to the first of B, and from the header of C to the first
    // cell of A.
    f.text(75)->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, 1), QStringList{"Text76"});
    f.text(11)->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, 1), QStringList{"Text12"});
    f.text(3)->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, 1), QStringList{"Text4"});
}

void TestMainWindow::clockCountsFromTheOpening()
{
    WindowFixture f;
    QCOMPARE(f.label(layout::Label::Minutes)->text(), QString());
    QCOMPARE(f.label(layout::Label::Seconds)->text(), QString());
    // What the clock reads right after its first tick, however late the tick comes.
    QStringList firstReading;
    auto* timer = f.find<QTimer>("Timer1");
    QCOMPARE(timer->interval(), 1000);
    // Slots run in the order in which they were connected. The window connected its own while it
    // was built, so the labels are already written when this one reads them.
    connect(timer, &QTimer::timeout, this, [&] {
        // Only the first reading is kept, so a second tick that comes before the wait below looks
        // again cannot overwrite it.
        if (firstReading.isEmpty())
            firstReading << f.label(layout::Label::Minutes)->text()
                         << f.label(layout::Label::Seconds)->text();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!firstReading.isEmpty(), patienceMs);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    QCOMPARE(firstReading, (QStringList{"0", "1"}));
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label12"))->text(), QStringLiteral(":"));
}

namespace
{

// Names the widgets painted after the clock's first tick seen, until asked.
class TickPaints : public QObject
{
  public:
    explicit TickPaints(QTimer* clock)
    {
        connect(clock, &QTimer::timeout, this, [this] { ticked = true; });
        // A filter on the application sees the events of all widgets, so a repaint in an
        // unexpected place is caught as well.
        qApp->installEventFilter(this);
    }
    ~TickPaints() override { qApp->removeEventFilter(this); }

    bool ticked = false;
    // A set, so that a label painted at several ticks is listed once and the comparison does not
    // depend on how many ticks went by.
    std::set<QString> painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Paints before the first tick belong to the opening of the window and are passed over.
        if (ticked && event->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(watched->objectName());
        // False lets the event go on to its widget; true would swallow it, and nothing would be
        // painted.
        return false;
    }
};

} // namespace

void TestMainWindow::aTickRepaintsTheClockAlone()
{
    WindowFixture f;
    f.window->show();
    // Being exposed is enough here: the test looks at painting and needs no focus.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), patienceMs));
    QTest::qWait(50); // the first frame is painted

    TickPaints watch(f.find<QTimer>("Timer1"));
    QTRY_VERIFY_WITH_TIMEOUT(watch.painted.count("Label13"), patienceMs);
    // Gives other paints caused by the same tick time to arrive; without the wait, one that came
    // after Label13 would be missed.
    QTest::qWait(50);
    // The minutes are painted too when the first tick writes "0" there. The labels and the
    // window beneath the clock, and the caption that touches it, are left alone.
    watch.painted.erase("Label11");
    QCOMPARE(watch.painted, std::set<QString>{"Label13"});
}

void TestMainWindow::startShowsTheFirstQuestion_data()
{
    QTest::addColumn<int>("first");
    // The text expected in Text3 after Start: "C" for expression 17, empty for expression 16,
    // which has no third argument.
    QTest::addColumn<QString>("headerC");
    QTest::newRow("three arguments") << 17 << "C";
    QTest::newRow("two arguments") << 16 << "";
    QTest::newRow("picture placed lower") << 6 << "C";
}

void TestMainWindow::startShowsTheFirstQuestion()
{
    QFETCH(int, first);
    QFETCH(QString, headerC);
    WindowFixture f;
    f.order = {first};
    // Three marks left before Start, each with its own fate: the header of A keeps its "x", the
    // header of C is rewritten to suit the question, and the result cell is emptied.
    f.text(1)->setText(QStringLiteral("x"));
    f.text(3)->setText(QStringLiteral("typed before Start"));
    f.cell(core::TableColumn::R, 8)->setText(QStringLiteral("1"));
    f.press(layout::Button::Start);

    QCOMPARE(f.notices, QStringList{});
    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QStringLiteral("1"));
    QVERIFY(!f.command(layout::Button::Start)->isVisibleTo(f.window.get()));
    QCOMPARE(f.shownPictures(), QList<int>{first});
    QCOMPARE(f.text(3)->text(), headerC);
    QCOMPARE(f.text(1)->text(), QStringLiteral("x"));
    QCOMPARE(f.cell(core::TableColumn::R, 8)->text(), QString());
    // The cast is there because QCOMPARE wants the same type on both sides.
    QCOMPARE(int(f.window->quizState().questionOrder[0]), first);
}

void TestMainWindow::startDrawsEveryExpressionOnce()
{
    // The window's own random source, seeded from the clock.
    ui::MainWindow w;
    w.findChild<QPushButton*>("Command1")->click();
    const auto& order = w.quizState().questionOrder;
    // Duplicates fall together in a set, so one expression drawn twice would leave the size one
    // short of questionCount.
    std::set<int> ids(order.begin(), order.end());
    QCOMPARE(int(ids.size()), core::questionCount);
    // The set is sorted, so its first and last members are the smallest and largest ids, and
    // checking these two bounds all the rest.
    QVERIFY(*ids.begin() >= 1 && *ids.rbegin() <= core::expressionCount);
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("Image%1").arg(order[0]))->isVisibleTo(&w));
}

void TestMainWindow::refusedBeforeStart_data()
{
    using enum layout::Button;
    QTest::addColumn<layout::Button>("button");
    QTest::addColumn<core::TableColumn>("column"); // typed into before the press, with digits
    QTest::addColumn<QString>("digits");
    // The digits give Check something it could grade, so the refusal is not merely due to an empty
    // column. The draft row does the same for CheckDraft.
    QTest::newRow("Check, with an answer in R") << Check << core::TableColumn::R << "0101";
    QTest::newRow("Next") << Next << core::TableColumn::A << "";
    QTest::newRow("Check draft, with a draft in D1")
        << CheckDraft << core::TableColumn::D1 << "1010";
}

void TestMainWindow::refusedBeforeStart()
{
    QFETCH(layout::Button, button);
    QFETCH(core::TableColumn, column);
    QFETCH(QString, digits);
    WindowFixture f;
    f.find<QTimer>("Timer1")->stop(); // so that the whole state stays as it opened
    f.typeColumn(column, digits);
    // Taken after the typing, so the typed digits belong to the expected picture and must survive
    // the refusal.
    const QStringList before = snapshot(f.window.get());
    f.press(button);

    QCOMPARE(f.notices, QStringList{"Нажмите кнопку НАЧАТЬ ТЕСТ    "});
    QCOMPARE(f.endRequests, 0);
    // A default-made state stands for the state at opening: the refused press must not have
    // changed a single compared field.
    QCOMPARE(f.window->quizState(), core::QuizState{});
    QCOMPARE(snapshot(f.window.get()), before);
    // No verdict, error count, draft verdict or answer echo appears.
    QCOMPARE(f.label(layout::Label::Verdict)->text(), QString());
    QCOMPARE(f.label(layout::Label::ErrorCount)->text(), QString());
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text(), QString());
    QVERIFY(!f.label(layout::Label::AnswerEcho)->isVisibleTo(f.window.get()));
}

void TestMainWindow::exitBeforeStartEndsAtOnce()
{
    WindowFixture f;
    // Unlike Check, Next and CheckDraft, Exit is not refused before Start: it asks once for the
    // end and shows no notice.
    f.press(layout::Button::Exit);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.notices, QStringList{});
}

void TestMainWindow::refusalsWhileNotGraded_data()
{
    QTest::addColumn<layout::Button>("button");
    QTest::newRow("Next") << layout::Button::Next;
    QTest::newRow("Exit") << layout::Button::Exit;
}

void TestMainWindow::refusalsWhileNotGraded()
{
    QFETCH(layout::Button, button);
    WindowFixture f;
    f.find<QTimer>("Timer1")->stop(); // so that the whole state stays as Start left it
    f.order = {17};
    f.press(layout::Button::Start);
    // A copy on purpose: a reference would follow the window's state, and the comparison after the
    // press would hold the state against itself.
    const core::QuizState started = f.window->quizState();
    f.label(layout::Label::DraftVerdict)
        ->setText(QStringLiteral("Верно")); // a draft verdict already on screen
    // A digit typed into the question must still be there after the refusal, for either button.
    f.cell(core::TableColumn::A, 1)->setText(QStringLiteral("0"));
    f.press(button);

    QCOMPARE(f.notices, QStringList{"Нажмите кнопку ПРОВЕРИТЬ    "});
    QCOMPARE(f.window->quizState(), started);
    QCOMPARE(f.endRequests, 0);
    QCOMPARE(f.label(layout::Label::QuestionNumber)->text(), QStringLiteral("1"));
    QCOMPARE(f.shownPictures(), QList<int>{17});
    QCOMPARE(f.cell(core::TableColumn::A, 1)->text(), QStringLiteral("0"));
    // Next empties the verdicts even when it then refuses; Exit leaves them.
    QCOMPARE(f.label(layout::Label::DraftVerdict)->text().isEmpty(),
             button == layout::Button::Next);
}

void TestMainWindow::cellsTakeAnyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lone blank") << " ";
    QTest::newRow("two digits") << "10";
    QTest::newRow("letters") << "да";
    QTest::newRow("look-alike digits") << "１O";
    QTest::newRow("a megabyte") << QString::fromStdString(megabyteText());
}

void TestMainWindow::cellsTakeAnyText()
{
    QFETCH(QString, text);
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    // Pasting is the way in for all rows, since the Cyrillic and megabyte texts cannot well be
    // sent as single key presses.
    QApplication::clipboard()->setText(text);
    // One field of each sort: the header of A, the first cell of A, the last cells of D1 and of
    // the result, and the header of D5.
    for (int n : {1, 4, 35, 75, 80}) {
        QLineEdit* field = f.text(n);
        field->setFocus();
        // Makes the paste replace what the field holds; Text1, for one, opens with "A" in it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        // The whole text must arrive. A line edit left at Qt's default limit of 32767 characters
        // would cut the megabyte.
        QCOMPARE(field->text(), text);
    }
    const auto printableAscii = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; };
    // The blank and "10" are therefore typed as well as pasted. The length is tested first, so the
    // megabyte is not searched through.
    const bool typeable = text.size() < 10 && std::all_of(text.begin(), text.end(), printableAscii);
    if (typeable) {
        // Text20 is not among the fields pasted into above, so the keys go into an empty field.
        f.text(20)->setFocus();
        QTest::keyClicks(f.text(20), text);
        QCOMPARE(f.text(20)->text(), text);
    }
    QCOMPARE(f.notices, QStringList{});
}

void TestMainWindow::digitsShowInTheDesignedColours_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");
    // The desktop's colours are asked for rather than written down, so the draft rows hold under
    // whatever palette the tests run with.
    const QPalette desktop = QApplication::palette();
    const QColor darkGreen(0, 64, 0), lightGreen(192, 255, 192), green(0, 128, 0);
    for (const designed::Column& column : designed::grid) {
        // The column's name decides the expected colours: D1 to D5 are draft, while the arguments
        // and the result are not.
        const bool draft = QByteArray(column.name).startsWith('D');
        // The first and last rows stand for the column. The cells are numbered downwards, so
        // column A, starting at Text4, gives Text4 for row 1 and Text11 for row 8.
        for (int row : {1, 8})
            QTest::addRow("%s row %d", column.name, row)
                << QStringLiteral("Text%1").arg(column.firstText + row - 1)
                << (draft ? desktop.color(QPalette::Text) : darkGreen)
                << desktop.color(QPalette::Base);
        // A column with headerText 0 gets no header row, as it has no such field to look up.
        if (column.headerText != 0)
            QTest::addRow("%s header", column.name)
                << QStringLiteral("Text%1").arg(column.headerText)
                << (draft ? QColor(Qt::white) : darkGreen) << (draft ? green : lightGreen);
    }
}

// What the pupil types is drawn in a colour that stands out from the field's ground: the
// arguments and the result bold dark green on white, the draft in the desktop's colours, the
// headers on the window's greens.
void TestMainWindow::digitsShowInTheDesignedColours()
{
    QFETCH(QString, field);
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    auto* typed = f.find<QLineEdit>(field);
    typed->setText(QStringLiteral("1"));
    const QImage image = typed->grab().toImage();
    // Colours match when their three channel differences add up to 30 or less. Dark green (0, 64,
    // 0) and green (0, 128, 0) are 64 apart, so they are not confused, while small rounding
    // differences pass.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               30;
    };
    int inked = 0, grounded = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            inked += near(image.pixelColor(x, y), ink) ? 1 : 0;
            grounded += near(image.pixelColor(x, y), ground) ? 1 : 0;
        }
    // A low bound is enough, because the smoothed edges of the "1" blend ink and ground and may
    // match neither.
    QVERIFY2(inked >= 10, qPrintable(QStringLiteral("%1 pixels of ink").arg(inked)));
    // More than half of the field must be plain ground, which a wrong background colour cannot
    // reach.
    QVERIFY2(grounded > image.width() * image.height() / 2,
             qPrintable(QStringLiteral("%1 pixels of ground").arg(grounded)));
}

void TestMainWindow::cellsAndPicturesHaveAccessibleNames()
{
    WindowFixture f;
    // Russian words, which a Russian voice reads right, for the Latin letters of the columns.
    QCOMPARE(accessibleName(f.text(4)), QStringLiteral("аргумент а, строка 1"));
    QCOMPARE(accessibleName(f.text(19)), QStringLiteral("аргумент бэ, строка 8"));
    QCOMPARE(accessibleName(f.text(20)), QStringLiteral("аргумент цэ, строка 1"));
    // Before Start C has no header: it is left out, as in a question of two arguments.
    QCOMPARE(accessibleName(f.text(75)), QStringLiteral("результат, строка 8, аргументы пусты"));
    // Each draft column has eight cells in a row of numbers. D1 starts at Text28, so Text32 is its
    // row 5; D2 starts at Text36, so Text40 is its row 5; D5 starts at Text60, so Text67 is its
    // row 8.
    QCOMPARE(accessibleName(f.text(32)), QStringLiteral("черновик 1, строка 5"));
    QCOMPARE(accessibleName(f.text(40)), QStringLiteral("черновик 2, строка 5"));
    QCOMPARE(accessibleName(f.text(67)), QStringLiteral("черновик 5, строка 8"));
    QCOMPARE(accessibleName(f.text(1)), QStringLiteral("заголовок столбца, аргумент а"));
    QCOMPARE(accessibleName(f.text(3)), QStringLiteral("заголовок столбца, аргумент цэ"));
    QCOMPARE(accessibleName(f.text(76)), QStringLiteral("заголовок столбца, черновик 1"));
    QCOMPARE(accessibleName(f.text(80)), QStringLiteral("заголовок столбца, черновик 5"));
    // The formula is drawn, not written in a text field, so a screen reader can only learn it from
    // the picture's accessible name.
    QCOMPARE(accessibleName(f.image(17)), QStringLiteral("(A∨B)∧¬C"));
    QCOMPARE(accessibleName(f.image(16)), QStringLiteral("(¬A∨¬B)∧(A∨B)"));
    QCOMPARE(accessibleName(f.command(layout::Button::Check)), QStringLiteral("Проверить"));
}

void TestMainWindow::picturesStandUnderTheTaskLine()
{
    for (const auto& [id, picture] : ui::layout::formulaPictures) {
        // At 15 twips a pixel these are 72 and 64 pixels: expression 6 stands 8 pixels lower than
        // the others.
        QCOMPARE(picture.top, id == 6 ? 1080 : 960);
        // Whole pixels, 103 to 247 wide and 29 to 38 high, inside the 9330-twip client area.
        QCOMPARE(picture.width % 15, 0);
        QCOMPARE(picture.height % 15, 0);
        QVERIFY(picture.width >= 103 * 15 && picture.width <= 247 * 15);
        QVERIFY(picture.height >= 29 * 15 && picture.height <= 38 * 15);
        // In pixels the client area is 9330 / 15 = 622 wide, and the picture must end short of it.
        QVERIFY(picture.left > 0 && picture.left + picture.width < 9330);
    }
}

void TestMainWindow::picturesDrawTheirFormulaInside()
{
    // White letters on green, none of them cut by the picture's edges.
    WindowFixture f;
    f.window->show();
    for (const core::Expression& e : core::questionBank()) {
        const int id = e.id;
        QWidget* picture = f.image(id);
        // The pictures are hidden before Start, so each is shown for its own grab and hidden again
        // at the end of the round.
        picture->show();
        const QImage image = picture->grab().toImage();
        int whiteColumns = 0;
        for (int x = 0; x < image.width(); ++x) {
            bool white = false;
            // One white pixel anywhere marks the whole column. Red has to be high as well as
            // green, or a light green would pass for white.
            for (int y = 0; y < image.height(); ++y)
                white = white || (qGreen(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) > 200);
            // The two outermost columns on each side must be free of letters; in a picture 103
            // pixels wide these are 0, 1, 101 and 102.
            if (x < 2 || x >= image.width() - 2)
                QVERIFY2(!white, qPrintable(QStringLiteral("Image%1 touches its edge").arg(id)));
            whiteColumns += white ? 1 : 0;
        }
        // Guards against an empty or half-drawn picture: 103 pixels of width need at least 52
        // columns with some white in them.
        QVERIFY2(whiteColumns > image.width() / 2, qPrintable(QStringLiteral("Image%1").arg(id)));
        picture->hide();
    }
}

void TestMainWindow::enterAndEscapePressNothing()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get(), patienceMs));
    const QStringList before = snapshot(f.window.get());
    // Before Start every button but the reference ones would answer with a notice or an end.
    QTest::keyClick(f.command(layout::Button::Check), Qt::Key_Return);
    // Qt has separate codes for the main key, Key_Return, and the keypad's, Key_Enter, so both are
    // tried.
    QTest::keyClick(f.command(layout::Button::Check), Qt::Key_Enter);
    QTest::keyClick(f.command(layout::Button::Check), Qt::Key_Escape);
    // The same keys from a cell, since a line edit handles them differently from a button.
    f.cell(core::TableColumn::A, 1)->setFocus();
    QTest::keyClick(f.cell(core::TableColumn::A, 1), Qt::Key_Return);
    QTest::keyClick(f.cell(core::TableColumn::A, 1), Qt::Key_Escape);
    QCOMPARE(f.notices, QStringList{});
    QCOMPARE(f.endRequests, 0);
    QCOMPARE(snapshot(f.window.get()), before);
}

void TestMainWindow::closeBoxEndsTheProgram()
{
    WindowFixture f;
    f.window->show();
    // close() returns true only when the window accepts being closed; the request to end must then
    // have been made exactly once.
    QVERIFY(f.window->close());
    QCOMPARE(f.endRequests, 1);
}

void TestMainWindow::noticeBoxShowsTheRefusal()
{
    // The real box, answered by a timer that waits for it to come up.
    ui::MainWindow::Services services;
    // Only the end of the program is replaced, so that it cannot stop the test run; the other
    // services keep their defaults, which is what brings up the real box.
    services.endProgram = [] {};
    ui::MainWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, patienceMs));
    // What is checked is copied out while the box is open, because the checks run after it has
    // closed. The pointers are kept for comparison only.
    struct Seen {
        QString name, title, text, spokenName;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        QWidget* parent = nullptr;
        QString okName;
        const QObject* ok = nullptr;
        const QObject* labelled = nullptr; // what the text in the box labels
    };
    // Stays empty if the box was never found, which the first check after the click reports.
    std::optional<Seen> seen;
    // The click on Command4 does not return while the box is open, so the test cannot answer it in
    // line. This timer fires inside the box's own event loop, and must be started before the
    // click.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        // Null until the box is up; the timer then simply tries again 10 ms later.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before anything else, so that the box is read and answered once.
        answer.stop();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // The values follow the order of the fields in Seen. The empty list and the last null are
        // filled in by the loops below.
        seen = Seen{box->objectName(),
                    box->windowTitle(),
                    box->text(),
                    accessibleName(box),
                    box->icon(),
                    {},
                    box->parentWidget(),
                    ok ? accessibleName(ok) : QString(),
                    ok,
                    nullptr};
        for (QAbstractButton* button : box->buttons())
            seen->buttons << box->standardButton(button);
        // A message box may hold several labels, so the right one is found by its text. If it
        // labels nothing, labelled stays null and the comparison with the OK button fails.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            const auto relations =
                QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
            if (label->text() == box->text() && !relations.isEmpty())
                seen->labelled = relations.front().first->object();
        }
        // Has to be the last step: the click closes the box, which lets the click on Command4
        // return.
        box->buttons().value(0, nullptr)->click();
    });
    answer.start();
    window.findChild<QPushButton*>("Command4")->click();

    QVERIFY(seen);
    QCOMPARE(seen->name, QStringLiteral("NoticeBox"));
    QCOMPARE(seen->title, QStringLiteral("Внимание!"));
    QCOMPARE(seen->text, QStringLiteral("Нажмите кнопку НАЧАТЬ ТЕСТ    "));
    // A braille display opens the box's line at its focused button: the button's name begins
    // with the refusal, with no run of blanks before "OK", and the name and Orca's word for the
    // role ("button") fit 40 cells. The text in the box labels the button, so that a screen
    // reader does not say the box's text as well; nor does the box's name repeat it.
    QCOMPARE(seen->okName, QStringLiteral("Нажмите кнопку НАЧАТЬ ТЕСТ. OK"));
    // The name has 30 characters and " button" adds 7, so 37 of the 40 cells are used; a refusal
    // four characters longer would no longer fit.
    QVERIFY((seen->okName + " button").size() <= 40);
    QVERIFY(seen->ok != nullptr);
    QCOMPARE(seen->labelled, seen->ok);
    QCOMPARE(seen->spokenName, QStringLiteral("Внимание!"));
    QCOMPARE(seen->icon, QMessageBox::Information);
    QCOMPARE(seen->buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(seen->parent, &window);
    // The box must be gone once it is answered, or it would go on blocking the window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Supplies main() with a QApplication. The .moc file is included after it because a class with
// Q_OBJECT declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
