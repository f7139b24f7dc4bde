// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

// Stops the main window's clock (Timer1), which from the opening writes the minutes and seconds
// into Label11 and Label13 and counts the time a pupil hears with F3, once a second. A test that
// compares what the window shows or says before and after a wait stops it first: a wait longer
// than a second, as a busy machine makes any wait, would find the clock moved on. For the window
// tests of ui/ alone.
inline void stopClock(const QWidget& mainWindow)
{
    auto* clock = mainWindow.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!clock)
        qFatal("the window has no clock named Timer1");
    clock->stop();
}
