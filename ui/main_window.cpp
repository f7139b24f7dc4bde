/*
 * Builds a fixed-size quiz window from layout tables and turns button clicks and timer ticks into
 * calls of core functions on one shared state. The constructor fills the arrays of labels,
 * buttons, text fields and pictures first, because the tab order, the signal connections and the
 * later handlers look widgets up in them by number. A click handler gathers cell text where it
 * needs it, asks a core decide function for an outcome, and then shows either a notice or the
 * changed widgets. The rules of the test thus stay in core, while this code decides only what is
 * shown, moved, emptied or hidden. Start runs Next through a button click, and Exit ends either in
 * the grade view or in the end of the program.
 */
#include "main_window.h"

#include "cell_style.h"
#include "checks.h"
#include "colours.h"
#include "fonts.h"
#include "formula_picture.h"
#include "main_window_layout.h"
#include "notice_box.h"
#include "program_icon.h"
#include "test_flow.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <limits>

namespace ui
{

namespace
{

QFont fontOf(layout::Font look)
{
    QFont font = arial();
    // The floating-point setter keeps fractional sizes, which setPointSize could not hold.
    font.setPointSizeF(look.points);
    font.setBold(look.bold);
    return font;
}

Qt::Alignment alignmentOf(layout::Align align)
{
    switch (align) {
    case layout::Align::Left:
        return Qt::AlignLeft;
    case layout::Align::Right:
        return Qt::AlignRight;
    case layout::Align::Centre:
        // Centre leaves the switch for the return below, which also gives any value outside the
        // enum a defined result.
        break;
    }
    return Qt::AlignHCenter;
}

// Gives a widget its colours; colours::standard keeps the desktop's colour of that role.
void colour(QWidget* widget, QPalette::ColorRole role, QRgb rgb)
{
    if (rgb == colours::standard)
        return;
    // Works on a copy of the widget's current palette, so roles set earlier survive and several
    // calls for one widget add up.
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(rgb));
    widget->setPalette(palette);
}

// Makes a widget paint its own ground in that colour rather than let its parent's show through.
void paintOwnGround(QWidget* widget, QRgb rgb)
{
    colour(widget, QPalette::Window, rgb);
    widget->setAutoFillBackground(true);
}

// Text fields and buttons take the desktop's colours, not the window's green; their frames are
// drawn from the window colour, which must therefore be set on them in so many words.
void useDesktopColours(QWidget* widget)
{
    QPalette palette = QApplication::palette();
    // Sets the role to the value it already has, yet the call matters: Qt then counts the role as
    // explicitly set on this widget and no longer takes it from the parent, whose window colour is
    // green.
    palette.setColor(QPalette::Window, palette.color(QPalette::Window));
    widget->setPalette(palette);
}

QLineEdit* makeTextField(QWidget* parent, int number, const layout::FieldLook& look,
                         const core::TwipRect& place, const QString& accessibleName)
{
    auto* field = new QLineEdit(parent);
    field->setStyle(cellStyle());
    field->setObjectName(QStringLiteral("Text%1").arg(number));
    field->setAccessibleName(accessibleName);
    // The pupil may type or paste anything, of any length; nothing is filtered or cut.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setAlignment(Qt::AlignCenter);
    field->setFont(fontOf(look.font));
    // This replaces the whole palette, so it must come before the two colour calls below; the
    // other way round, it would wipe out the look's text and background colours.
    useDesktopColours(field);
    colour(field, QPalette::Text, look.text);
    colour(field, QPalette::Base, look.background);
    placeInTwips(field, place);
    return field;
}

// A draft cell's row is set off by a comma and a word, while in other columns the number follows
// the name directly: a column named X gives X3 for row 3.
QString accessibleCellName(const layout::GridColumn& column, int row)
{
    const QString name = QString::fromUtf8(column.name);
    if (column.kind == layout::ColumnKind::Draft)
        return QStringLiteral("%1, строка %2").arg(name).arg(row);
    return name + QString::number(row);
}

} // namespace

MainWindow::MainWindow(Services given) : services(std::move(given))
{
    // Callers may leave any of the three services empty. The defaults filled in here let the
    // handlers call them without testing first, and a service that was passed in is kept as given.
    if (!services.notice)
        services.notice = [this](const QString& text) { showNoticeBox(this, text); };
    if (!services.endProgram)
        services.endProgram = [] { QCoreApplication::exit(0); };
    if (!services.newRandomSource)
        services.newRandomSource = [] {
            // Seeded from the clock in milliseconds at the moment of the call, so tests started at
            // different times get different seeds.
            return core::seededUniformSource(
                static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
        };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Таблицы истинности"));
    setWindowIcon(programIcon());
    // CustomizeWindowHint switches off the default title bar set, so only the hints named here
    // remain: title, system menu and close, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    paintOwnGround(this, colours::green);
    // Layout sizes are in twips and Qt wants pixels; the integer division drops any remainder.
    const int width = layout::client.width / twipsPerPixel;
    const int height = layout::client.height / twipsPerPixel;
    setGeometry(layout::screenLeft / twipsPerPixel, layout::screenTop / twipsPerPixel, width,
                height);
    setFixedSize(width, height);

    // The four build steps must precede setTabOrder and connectOperations, which use the buttons
    // and fields created here.
    buildLabels();
    buildButtons();
    buildGrid();
    buildPictures();
    setTabOrder();

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    connectOperations();
    // Ticks are delivered by the event loop, so the first comes about a second later and never in
    // the middle of construction.
    timer->start();
    command(2)->setFocus();
}

void MainWindow::buildLabels()
{
    for (const layout::LabelLook& look : layout::labels) {
        auto* label = new QLabel(QString::fromUtf8(look.caption), this);
        label->setObjectName(QStringLiteral("Label%1").arg(look.number));
        label->setWordWrap(true);
        label->setAlignment(alignmentOf(look.align) | Qt::AlignTop);
        label->setFont(fontOf(look.font));
        colour(label, QPalette::WindowText, look.text);
        if (look.background != colours::green) {
            // Labels on the window's green let it show through; the others paint their own.
            const QRgb background = look.background == colours::standard
                                        ? QPalette().color(QPalette::Button).rgb()
                                        : look.background;
            paintOwnGround(label, background);
        }
        if (look.bordered)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        placeInTwips(label, look.place);
        // Layout numbers count from 1 and the array from 0, so Label19 is kept at index 18.
        // Buttons and text fields follow the same rule.
        labels[static_cast<std::size_t>(look.number - 1)] = label;
    }
    // Stays hidden until check() has an answer to echo; clearVerdicts() hides it again.
    label(19)->hide();
    keepClockTicksSmall();
}

// The clock's numbers change every second, and each touches a neighbouring label by a pixel
// row. Painting their own green and lying above those neighbours, they repaint alone; else
// every tick would lay out the long sentence of Label1 again.
void MainWindow::keepClockTicksSmall()
{
    for (int number : {11, 13}) {
        // buildLabels() gives no ground of its own to a label whose background is the window's
        // green, so these two get theirs here.
        paintOwnGround(label(number), colours::green);
        label(number)->raise();
    }
}

void MainWindow::buildButtons()
{
    for (const layout::ButtonLook& look : layout::buttons) {
        auto* button = new QPushButton(QString::fromUtf8(look.caption), this);
        button->setObjectName(QStringLiteral("Command%1").arg(look.number));
        button->setFont(fontOf(look.font));
        useDesktopColours(button);
        // Has to follow useDesktopColours, which would otherwise overwrite the bright green with
        // the desktop's palette.
        if (look.brightGreen)
            colour(button, QPalette::Button, colours::brightGreen);
        placeInTwips(button, look.place);
        commands[static_cast<std::size_t>(look.number - 1)] = button;
    }
}

void MainWindow::buildGrid()
{
    for (const layout::GridColumn& column : layout::grid) {
        // A headerText of 0 marks a column without a header field; its cells are still built
        // below.
        if (column.headerText != 0) {
            const int number = column.headerText;
            QLineEdit* header =
                makeTextField(this, number, layout::headerLook(column.kind),
                              {column.left, layout::headerTop, column.width, layout::cellHeight},
                              QStringLiteral("Заголовок ") + QString::fromUtf8(column.name));
            texts[static_cast<std::size_t>(number - 1)] = header;
        }
        for (int row = 1; row <= core::rowCount; ++row) {
            // Cells of a column are numbered downwards without gaps: row 1 gets firstText itself
            // and row 3 gets firstText + 2. column() relies on this when it reads the cells back.
            const int number = column.firstText + row - 1;
            const int top = layout::rowTop + layout::rowPitch * (row - 1);
            texts[static_cast<std::size_t>(number - 1)] =
                makeTextField(this, number, layout::cellLook(column.kind),
                              {column.left, top, column.width, layout::cellHeight},
                              accessibleCellName(column, row));
        }
    }
    text(1)->setText(QStringLiteral("A"));
    text(2)->setText(QStringLiteral("B"));
}

void MainWindow::buildPictures()
{
    // Each picture is stored by its expression's id, not by its place in the bank, so ids must be
    // distinct and run from 1 up to the array's size. showQuestion() finds the picture by the same
    // rule.
    for (const core::Expression& expression : core::questionBank())
        pictures[static_cast<std::size_t>(expression.id - 1)] =
            new FormulaPicture(expression, this);
}

void MainWindow::setTabOrder()
{
    // Check, Exit, Next and the first reference button; the headers and the grid column by
    // column (Text1 to Text80 run in that order); then the remaining buttons, round to Check.
    std::vector<QWidget*> order{command(2), command(3), command(4), command(5)};
    order.insert(order.end(), texts.begin(), texts.end());
    order.insert(order.end(), {command(1), command(6), command(7), command(8)});
    // Each call places one widget directly after another, so the chain is linked pair by pair from
    // the front. The class name is needed because the member setTabOrder hides the static function
    // of QWidget.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::connectOperations()
{
    connect(command(1), &QPushButton::clicked, this, &MainWindow::start);
    connect(command(4), &QPushButton::clicked, this, &MainWindow::next);
    connect(command(3), &QPushButton::clicked, this, &MainWindow::exit);
    connect(command(2), &QPushButton::clicked, this, &MainWindow::check);
    connect(command(8), &QPushButton::clicked, this, &MainWindow::checkDraft);
    connect(timer, &QTimer::timeout, this, &MainWindow::tick);
    connect(command(5), &QPushButton::clicked, this,
            [this] { references.open(Reference::Operations); });
    connect(command(6), &QPushButton::clicked, this,
            [this] { references.open(Reference::Example); });
    connect(command(7), &QPushButton::clicked, this,
            [this] { references.open(Reference::Precedence); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the whole program, reference windows included.
    event->accept();
    services.endProgram();
}

// The click runs next() synchronously, so its outcome is already on screen when the random order
// is drawn. The closing showQuestion() then brings the picture and header into line with the new
// order. No result comes back from the click, so these later steps run even if Next was refused.
void MainWindow::start()
{
    core::beginTest(state);
    command(4)->click(); // Next runs in full here, before Start goes on
    core::drawQuestionOrder(state, services.newRandomSource());
    showQuestion();
}

void MainWindow::next()
{
    const core::NextOutcome outcome = core::decideNext(state);
    // Handled ahead of the refusal, so old verdicts can disappear even when the step to the next
    // question is refused.
    if (outcome.verdictsCleared)
        clearVerdicts();
    // refused() stands first so that its notice is shown; an outcome that neither refuses nor
    // advances ends here silently.
    if (refused(outcome.refusal) || !outcome.advanced)
        return;
    label(6)->setText(QString::number(state.questionNo));
    if (outcome.reachedLast) {
        moveInTwips(command(4), layout::lastQuestionNextLeft, layout::lastQuestionNextTop);
        moveInTwips(command(2), layout::lastQuestionCheckLeft, layout::lastQuestionCheckTop);
    }
    // Must come before showQuestion(), which writes the header into Text3: emptyTable() starts at
    // 3 and would erase it.
    emptyTable();
    showQuestion();
}

void MainWindow::exit()
{
    const core::ExitOutcome outcome = core::decideExit(state);
    if (refused(outcome.refusal))
        return;
    // Without endsProgram the window stays open and changes to the grade view. Command3 remains
    // visible there, so a later press asks decideExit again.
    if (outcome.endsProgram)
        services.endProgram();
    else
        showGrade(QString::fromUtf8(outcome.gradeCaption));
}

void MainWindow::check()
{
    using enum layout::GridIndex;
    const core::AnswerCells cells{column(A), column(B), column(C), column(R)};
    const core::CheckOutcome outcome = core::decideCheck(state, cells);
    // An outcome that is not graded leaves the shown verdict, echo and error count as they are.
    if (refused(outcome.refusal) || !outcome.graded)
        return;
    label(2)->setText(QString::fromUtf8(outcome.verdict));
    label(19)->show();
    label(19)->setText(QString::fromStdString(outcome.echo));
    label(4)->setText(QString::number(outcome.errorCount));
}

void MainWindow::checkDraft()
{
    using enum layout::GridIndex;
    const core::DraftCells cells{column(D1), column(D2), column(D3), column(D4), column(D5)};
    const core::DraftOutcome outcome = core::decideCheckDraft(state, cells);
    if (refused(outcome.refusal))
        return;
    label(17)->setText(QString::fromUtf8(outcome.verdict));
}

void MainWindow::tick()
{
    // The window keeps no count of its own; minutes and seconds both come from the reading that
    // core returns for this state.
    const core::ClockReading reading = core::tick(state);
    label(11)->setText(QString::number(reading.minutes));
    label(13)->setText(QString::number(reading.seconds));
}

void MainWindow::showQuestion()
{
    const core::ExpressionId id = state.currentExpression();
    // With id 0 the header text is left alone, and the loop below hides every picture, since k
    // starts at 1 and never matches.
    if (id != 0)
        text(3)->setText(QString::fromUtf8(core::headerTextOfC(id)));
    for (int k = 1; k <= core::expressionCount; ++k)
        pictures[static_cast<std::size_t>(k - 1)]->setVisible(k == id);
}

void MainWindow::clearVerdicts()
{
    // No method here shows Command1 again, so once the verdicts have been cleared it stays hidden.
    command(1)->hide();
    label(2)->clear();
    label(17)->clear();
    label(19)->clear();
    label(19)->hide();
}

void MainWindow::emptyTable()
{
    // Text1 and Text2 keep whatever the pupil wrote over "A" and "B".
    for (int number = 3; number <= 80; ++number)
        text(number)->clear();
}

// Turns the question view into the grade view by hiding the table, the pictures and the buttons
// that act on them. Label1, which held the task text, is moved and reused for the grade.
void MainWindow::showGrade(const QString& caption)
{
    // Stopping the timer freezes the clock labels at their last reading.
    timer->stop();
    for (int number : {2, 4, 8})
        command(number)->hide();
    for (int number : {3, 15, 8, 16, 19})
        label(number)->hide();
    for (FormulaPicture* picture : pictures)
        picture->hide();
    for (QLineEdit* field : texts)
        field->hide();
    for (int number : {2, 17, 7})
        label(number)->clear();
    moveInTwips(label(1), layout::gradeLeft, layout::gradeTop);
    label(1)->setText(caption);
}

core::Column MainWindow::column(layout::GridIndex index) const
{
    // The enum value serves as an index into layout::grid, so both must list the columns in the
    // same order.
    const int firstText = layout::grid[static_cast<std::size_t>(index)].firstText;
    core::Column cells;
    // Rows count from 0 here, unlike in buildGrid(), so row 0 reads firstText itself. The text is
    // passed on as UTF-8, untrimmed.
    for (int row = 0; row < core::rowCount; ++row)
        cells[static_cast<std::size_t>(row)] = text(firstText + row)->text().toStdString();
    return cells;
}

// Shows the notice of a refusal; says whether there was one.
bool MainWindow::refused(const core::Refusal& refusal) const
{
    if (refusal)
        services.notice(QString::fromUtf8(core::noticeText(*refusal)));
    return refusal.has_value();
}

} // namespace ui
