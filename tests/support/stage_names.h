// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage.h"

#include <QString>
#include <QTest>

// A stage of the test in words, for the messages of a failed comparison.
inline QString stageName(core::Stage stage)
{
    switch (stage) {
    case core::Stage::NotStarted:
        return QStringLiteral("not started");
    case core::Stage::Asking:
        return QStringLiteral("asking");
    case core::Stage::LastChecked:
        return QStringLiteral("last question checked");
    case core::Stage::GradeShown:
        return QStringLiteral("grade shown");
    }
    return QStringLiteral("stage %1").arg(int(stage));
}

namespace core
{

// How QCOMPARE shows a stage that differs.
inline char* toString(Stage stage)
{
    return QTest::toString(stageName(stage));
}

} // namespace core
