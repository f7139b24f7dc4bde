// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/command_keys.h"

#include "screen_reader/announcer.h"
#include "stage.h"
#include "words/moments.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace ui
{

CommandKeys::CommandKeys(QWidget* main, Targets given) : QObject(main), window(main), targets(given)
{
    for (const core::CommandKey& key : core::commandKeys) {
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::Key(Qt::Key_F1 + key.functionKey - 1)), window);
        // In every window of the program, as long as no notice box waits for an answer.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, command = key.command] { pressed(command); });
    }
    for (QLineEdit* field : targets.grid.fields())
        field->installEventFilter(this);
    window->installEventFilter(this);
}

void CommandKeys::pressed(core::KeyCommand command)
{
    if (window->isActiveWindow() || core::opensReference(command)) {
        carryOut(command);
        return;
    }
    waiting = command;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window) {
        if (event->type() == QEvent::WindowActivate && waiting)
            // After the window's own activation, which the screen reader speaks first.
            QTimer::singleShot(
                0, this, [this, command = *std::exchange(waiting, {})] { carryOut(command); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    int step = 0;
    if (key->key() == Qt::Key_Down)
        step = 1;
    else if (key->key() == Qt::Key_Up)
        step = -1;
    else
        return false;
    // As Tab moves, so that typing over a filled cell replaces what it holds.
    if (QLineEdit* to = targets.grid.neighbour(watched, step))
        to->setFocus(Qt::TabFocusReason);
    return true;
}

void CommandKeys::carryOut(core::KeyCommand command)
{
    if (const std::optional<words::Message> told = words::toldByKey(command, targets.state)) {
        targets.announcer->say(*told);
        return;
    }
    using enum core::KeyCommand;
    // A key presses its button as a click does, and only where a click could: Check and Next
    // go with the table once the grade is shown (Next at the last question is only moved out
    // of the window, and a press of it is Next's own); Exit and the reference buttons stay.
    const bool tableShown = core::tableShown(core::stageOf(targets.state));
    switch (command) {
    case ToArguments:
        focusFirstCell(core::TableColumn::A);
        return;
    case ToDraft:
        focusFirstCell(core::TableColumn::D1);
        return;
    case ToResult:
        focusFirstCell(core::TableColumn::R);
        return;
    case Check:
        if (tableShown)
            targets.check->click();
        return;
    case Next:
        if (tableShown)
            targets.next->click();
        return;
    case Exit:
        targets.exit->click();
        return;
    case OpenOperations:
        targets.operations->click();
        return;
    case OpenExample:
        targets.example->click();
        return;
    case OpenPrecedence:
        targets.precedence->click();
        return;
    // The keys that only tell were told above; a key of the table that does nothing at all
    // fails test_command_keys.
    default:
        return;
    }
}

void CommandKeys::focusFirstCell(core::TableColumn column)
{
    if (!core::tableShown(core::stageOf(targets.state))) // the grade has taken the table's place
        return;
    QLineEdit* first = targets.grid.cell(column, 1);
    if (!first->hasFocus()) {
        first->setFocus(Qt::TabFocusReason);
        return;
    }
    // The focus does not move, so the screen reader would say nothing: the cell is told as
    // the move would tell it, and what it holds is taken for replacing, as after Tab.
    first->selectAll();
    targets.announcer->say(
        words::focusedCell(first->accessibleName().toStdString(), first->text().toStdString()));
}

} // namespace ui
