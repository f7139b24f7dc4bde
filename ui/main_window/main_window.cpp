// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window.h"

#include "checks.h"
#include "desktop/keep_on_screen.h"
#include "desktop/program_icon.h"
#include "main_window/command_keys.h"
#include "main_window/main_window_layout.h"
#include "quiz_flow.h"
#include "screen_reader/accessible_names.h"
#include "screen_reader/announcer.h"
#include "screen_reader/told_in_order.h"
#include "widgets/colours.h"
#include "widgets/focus_frame.h"
#include "widgets/formula_picture.h"
#include "widgets/looks.h"
#include "widgets/notice_box.h"
#include "widgets/twips.h"
#include "widgets/whole_lines_label.h"
#include "words/moments.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace ui
{

namespace
{

// Empties a label by setting its text, not by clear(), which tells a screen reader nothing: it
// would go on reading the old verdict from its cache.
void empty(QLabel* label)
{
    label->setText(QString());
}

} // namespace

MainWindow::MainWindow(Services given) : services(std::move(given))
{
    if (!services.notice)
        services.notice = [this](const QString& text) { showNoticeBox(this, text); };
    if (!services.endProgram)
        services.endProgram = [] { QCoreApplication::exit(0); };
    if (!services.newRandomSource)
        services.newRandomSource = [] {
            return core::seededUniformSource(
                static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
        };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Таблицы истинности"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    paintOwnGround(this, colours::green);
    const int width = layout::client.width / twipsPerPixel;
    const int height = layout::client.height / twipsPerPixel;
    setGeometry(layout::screenLeft / twipsPerPixel, layout::screenTop / twipsPerPixel, width,
                height);
    setFixedSize(width, height);
    keepOnScreen(this);

    buildLabels();
    buildButtons();
    buildGrid();
    buildPictures();
    orderTabStops();
    announcer = new Announcer(this);
    announcer->sayWhenActive(words::opening());
    using enum layout::Button;
    new CommandKeys(this, {state, grid, button(Check), button(Next), button(Exit),
                           button(Operations), button(Example), button(Precedence), announcer});

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    connectOperations();
    timer->start();
    button(layout::Button::Check)->setFocus();
}

void MainWindow::buildLabels()
{
    for (const layout::LabelLook& look : layout::labels) {
        auto* label = new WholeLinesLabel(QString::fromUtf8(look.caption), this);
        label->setObjectName(QStringLiteral("Label%1").arg(look.number));
        label->setWordWrap(true);
        label->setAlignment(alignmentOf(look.align) | Qt::AlignTop);
        label->setFont(fontOf(look.font));
        colour(label, QPalette::WindowText, look.text);
        // Labels on the window's green let it show through; the others paint their own.
        if (look.background != colours::green)
            paintOwnGround(label, look.background);
        if (look.bordered)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        placeInTwips(label, look.place);
        labels[static_cast<std::size_t>(look.number - 1)] = label;
    }
    label(layout::Label::AnswerEcho)->hide();
    keepClockTicksSmall();
}

// The clock's numbers change every second, and each touches a neighbouring label by a pixel
// row. Painting their own green and lying above those neighbours, they repaint alone; else
// every tick would lay out the long sentence of Label1 again.
void MainWindow::keepClockTicksSmall()
{
    for (layout::Label clock : {layout::Label::Minutes, layout::Label::Seconds}) {
        paintOwnGround(label(clock), colours::green);
        label(clock)->raise();
    }
}

void MainWindow::buildButtons()
{
    for (const layout::ButtonLook& look : layout::buttons) {
        auto* button = new QPushButton(QString::fromUtf8(look.caption), this);
        button->setObjectName(QStringLiteral("Command%1").arg(look.number));
        button->setStyle(focusFrameStyle());
        button->setFont(fontOf(look.font));
        keepDesktopWindowColour(button);
        if (look.brightGreen)
            colour(button, QPalette::Button, colours::brightGreen);
        placeInTwips(button, look.place);
        buttons[static_cast<std::size_t>(look.number - 1)] = button;
    }
}

void MainWindow::buildGrid()
{
    grid = Grid(
        [this](int number, const layout::GridColumn& column, bool header, const TwipRect& place) {
            return makeTextField(
                this, number,
                header ? layout::headerLook(column.kind) : layout::cellLook(column.kind), place);
        });
    grid.header(core::TableColumn::A)->setText(QStringLiteral("A"));
    grid.header(core::TableColumn::B)->setText(QStringLiteral("B"));
    nameGridFields(grid);
}

void MainWindow::buildPictures()
{
    for (const core::Expression& expression : core::questionBank())
        pictures[static_cast<std::size_t>(expression.id - 1)] =
            new FormulaPicture(expression, layout::formulaPicture(expression.id), this);
}

void MainWindow::orderTabStops()
{
    // Check, Exit, Next and the first reference button; the headers and the grid column by
    // column (Text1 to Text80 run in that order); then the remaining buttons, round to Check.
    using enum layout::Button;
    std::vector<QWidget*> order{button(Check), button(Exit), button(Next), button(Operations)};
    order.insert(order.end(), grid.fields().begin(), grid.fields().end());
    order.insert(order.end(),
                 {button(Start), button(Example), button(Precedence), button(CheckDraft)});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::connectOperations()
{
    using enum layout::Button;
    connect(button(Start), &QPushButton::clicked, this, &MainWindow::start);
    connect(button(Next), &QPushButton::clicked, this, &MainWindow::next);
    connect(button(Exit), &QPushButton::clicked, this, &MainWindow::askToExit);
    connect(button(Check), &QPushButton::clicked, this, &MainWindow::check);
    connect(button(CheckDraft), &QPushButton::clicked, this, &MainWindow::checkDraft);
    connect(timer, &QTimer::timeout, this, &MainWindow::tick);
    connect(button(Operations), &QPushButton::clicked, this,
            [this] { references.open(Reference::Operations); });
    connect(button(Example), &QPushButton::clicked, this,
            [this] { references.open(Reference::Example); });
    connect(button(Precedence), &QPushButton::clicked, this,
            [this] { references.open(Reference::Precedence); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the whole program, reference windows included.
    event->accept();
    services.endProgram();
}

void MainWindow::start()
{
    // Start presses Next; the pupil's first step is then the table's first argument cell.
    carryOut(core::decideStart(state, services.newRandomSource()),
             grid.cell(core::TableColumn::A, 1));
}

void MainWindow::next()
{
    carryOut(core::decideNext(state), nullptr);
}

void MainWindow::carryOut(const core::NextOutcome& outcome, QWidget* focusWhenAdvanced)
{
    if (outcome.advanced) {
        showNextQuestion(outcome.reachedLast, focusWhenAdvanced);
        return;
    }
    if (outcome.verdictsAndEchoCleared)
        clearVerdicts();
    if (outcome.refusal)
        showNotice(*outcome.refusal);
}

// The order of the changes is the screen reader's (told_in_order.h): the table emptied
// quietly, then the rest with the focus moved before Start hides, then the question.
void MainWindow::showNextQuestion(bool reachedLast, QWidget* focusTo)
{
    using enum layout::Button;
    using enum core::TableColumn;
    // The headers of A and B keep whatever the pupil wrote over "A" and "B".
    const std::array kept{grid.header(A), grid.header(B)};
    const core::ExpressionId id = state.currentExpression();
    emptyQuietlyThenAnnounce(
        grid.fields(), kept,
        [&] {
            moveFocusThenHide(focusTo, std::array<QWidget*, 1>{button(Start)});
            clearVerdicts();
            label(layout::Label::QuestionNumber)->setText(QString::number(state.questionNo));
            if (reachedLast) {
                moveInTwips(button(Next), layout::lastQuestionNextLeft,
                            layout::lastQuestionNextTop);
                moveInTwips(button(Check), layout::lastQuestionCheckLeft,
                            layout::lastQuestionCheckTop);
                // Out of the window, Next would hold the focus where no frame shows it: the
                // focus goes to Check, which the last question needs next, and Tab passes Next
                // by.
                button(Next)->setFocusPolicy(Qt::NoFocus);
                if (focusWidget() == button(Next))
                    button(Check)->setFocus(Qt::OtherFocusReason);
            }
            showPicture(id);
        },
        *announcer, words::questionAsked(state));
}

void MainWindow::askToExit()
{
    const core::ExitOutcome outcome = core::decideExit(state);
    if (outcome.refusal) {
        showNotice(*outcome.refusal);
        return;
    }
    if (outcome.endsProgram)
        services.endProgram();
    else
        showGrade(QString::fromUtf8(outcome.gradeCaption));
}

void MainWindow::check()
{
    using enum core::TableColumn;
    const core::AnswerCells cells{grid.column(A), grid.column(B), grid.column(C), grid.column(R)};
    const core::CheckOutcome outcome = core::decideCheck(state, cells);
    if (outcome.refusal) {
        showNotice(*outcome.refusal);
        return;
    }
    using enum layout::Label;
    if (!outcome.graded) {
        // The verdict stands; a seeing pupil sees it unchanged, so it is said again.
        announcer->say(words::checkedAgain(shownGrading));
        return;
    }
    shownGrading = outcome;
    label(Verdict)->setText(QString::fromUtf8(outcome.verdict));
    label(AnswerEcho)->show();
    label(AnswerEcho)->setText(QString::fromStdString(core::answerEcho(outcome.answer)));
    label(ErrorCount)->setText(QString::number(outcome.errorCount));
    announcer->say(words::checked(outcome));
}

void MainWindow::checkDraft()
{
    using enum core::TableColumn;
    const core::DraftCells cells{grid.column(D1), grid.column(D2), grid.column(D3), grid.column(D4),
                                 grid.column(D5)};
    const core::DraftOutcome outcome = core::decideCheckDraft(state, cells);
    if (outcome.refusal) {
        showNotice(*outcome.refusal);
        return;
    }
    label(layout::Label::DraftVerdict)->setText(QString::fromUtf8(outcome.verdict));
    announcer->say(words::draftVerdict(outcome.verdict));
}

void MainWindow::tick()
{
    const core::ClockReading reading = core::tick(state);
    label(layout::Label::Minutes)->setText(QString::number(reading.minutes));
    label(layout::Label::Seconds)->setText(QString::number(reading.seconds));
}

void MainWindow::showPicture(core::ExpressionId id)
{
    for (int k = 1; k <= core::expressionCount; ++k)
        pictures[static_cast<std::size_t>(k - 1)]->setVisible(k == id);
    grid.header(core::TableColumn::C)->setText(QString::fromUtf8(core::headerTextOfC(id)));
}

void MainWindow::clearVerdicts()
{
    using enum layout::Label;
    for (layout::Label emptied : {Verdict, DraftVerdict, AnswerEcho})
        empty(label(emptied));
    label(AnswerEcho)->hide();
}

void MainWindow::showGrade(const QString& caption)
{
    using enum layout::Label;
    using enum layout::Button;
    timer->stop();
    std::vector<QWidget*> gone{button(Check), button(Next), button(CheckDraft)};
    for (layout::Label part : {ResultHeader, ArgumentsCaption, DraftCaption, TabNote, AnswerEcho})
        gone.push_back(label(part));
    gone.insert(gone.end(), pictures.begin(), pictures.end());
    gone.insert(gone.end(), grid.fields().begin(), grid.fields().end());
    // Exit, by its key from a cell, leaves the focus on what the grade hides: it goes to Exit,
    // which stays in view, and the screen reader is told that one move, then the grade.
    QWidget* focused = focusWidget();
    const bool focusGoes =
        !focused || !focused->isVisibleTo(this) || std::ranges::find(gone, focused) != gone.end();
    moveFocusThenHide(focusGoes ? button(Exit) : nullptr, gone);
    for (layout::Label emptied : {Verdict, DraftVerdict, CorrectionsNote})
        empty(label(emptied));
    moveInTwips(label(TaskOrGrade), layout::gradeLeft, layout::gradeTop);
    label(TaskOrGrade)->setText(caption);
    announcer->say(words::grade(caption.toStdString()));
}

void MainWindow::showNotice(core::Notice notice) const
{
    services.notice(QString::fromUtf8(core::noticeText(notice)));
}

} // namespace ui
