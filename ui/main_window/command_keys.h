// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "function_keys.h"
#include "quiz_state.h"
#include "widgets/grid.h"

#include <QObject>

#include <optional>

class QPushButton;

namespace ui
{

class Announcer;

// The program's function keys (core/function_keys.h), for every pupil at the keyboard and most of
// all for one who cannot see, and Up and Down within a column of the grid. They show nothing and
// change no Tab stop. The buttons are pressed as a click presses them, refusals included, and only
// while the stage of the test shows them (core/stage.h); Next, once the last question is graded,
// says instead that Exit shows the grade. They work from every window of the program: pressed in a
// reference window, a key that acts on the test brings the main window forward and acts once it is
// active, so that what it says is not cut short by the window's own title; the reference keys open
// their window at once.
class CommandKeys : public QObject
{
    Q_OBJECT
  public:
    struct Targets {
        const core::QuizState& state;
        const Grid& grid;
        QPushButton* check;
        QPushButton* next;
        QPushButton* exit;
        QPushButton* operations; // the reference buttons
        QPushButton* example;
        QPushButton* precedence;
        Announcer* announcer;
    };

    CommandKeys(QWidget* window, Targets targets);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pressed(core::KeyCommand command);
    void carryOut(core::KeyCommand command);
    void focusFirstCell(core::TableColumn column);

    QWidget* window;
    Targets targets;
    std::optional<core::KeyCommand> waiting; // pressed elsewhere, until the window is active
};

} // namespace ui
