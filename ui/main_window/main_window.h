// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"
#include "checks.h"
#include "main_window/main_window_layout.h"
#include "notice.h"
#include "quiz_flow.h"
#include "quiz_state.h"
#include "reference_windows/reference_windows.h"
#include "uniform_source.h"
#include "widgets/grid.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ui
{

class Announcer;
class FormulaPicture;

// Form1: the window in which the pupil takes the test. It owns the test state; each button and
// the clock ask the core what to do and carry it out on the controls.
class MainWindow : public QWidget
{
    Q_OBJECT
  public:
    // What the window needs from outside; tests replace them to watch and replay a run.
    struct Services {
        std::function<void(const QString&)> notice; // shows a refusal; default: the notice box
        std::function<void()> endProgram;           // default: ends the event loop at once
        std::function<core::UniformSource()> newRandomSource; // default: seeded from the clock
    };

    explicit MainWindow(Services services = {});

    [[nodiscard]] const core::QuizState& quizState() const { return state; }
    [[nodiscard]] const ReferenceWindows& referenceWindows() const { return references; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildLabels();
    void keepClockTicksSmall();
    void buildButtons();
    void buildGrid();
    void buildPictures();
    void orderTabStops();
    void connectOperations();

    // The operations, one per button and one for the clock.
    void start();
    void next();
    void askToExit();
    void check();
    void checkDraft();
    void tick();

    // Of Next, and of Start, which presses it; a new question puts the focus where given.
    void carryOut(const core::NextOutcome& outcome, QWidget* focusWhenAdvanced);
    void showNextQuestion(bool reachedLast, QWidget* focusTo);
    void showPicture(core::ExpressionId id);
    void clearVerdicts();
    void showGrade(const QString& caption);
    void showNotice(core::Notice notice) const;
    QLabel* label(layout::Label role) const { return labels[static_cast<std::size_t>(role) - 1]; }
    QPushButton* button(layout::Button role) const
    {
        return buttons[static_cast<std::size_t>(role) - 1];
    }

    Services services;
    core::QuizState state;
    core::CheckOutcome shownGrading; // what the verdict labels show of the current question
    Grid grid;
    std::array<QLabel*, layout::labels.size()> labels{};
    std::array<QPushButton*, layout::buttons.size()> buttons{};
    std::array<FormulaPicture*, core::expressionCount> pictures{};
    QTimer* timer = nullptr;
    Announcer* announcer = nullptr; // speaks new questions, verdicts and the grade
    ReferenceWindows references;
};

} // namespace ui
