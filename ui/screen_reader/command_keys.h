// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "function_keys.h"
#include "quiz_state.h"
#include "widgets/grid.h"

#include <QObject>

class QPushButton;

namespace ui
{

class Announcer;

// The keys of a pupil who cannot see (core/function_keys.h), and Up and Down within a column of the
// grid. They show nothing and change no Tab stop. The buttons are pressed as a click presses them,
// refusals included, and only while they are shown; Next, once the last question is graded,
// says instead that Exit shows the grade.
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
    void carryOut(core::KeyCommand command);
    void focusFirstCell(layout::GridIndex column);

    Targets targets;
};

} // namespace ui
