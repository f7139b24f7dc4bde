// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <random>

// The seed of a random run: TRUTH_TABLES_SEED where it is set, to replay a run, else a new one.
// It is printed either way, so that a failed run can be replayed.
inline std::uint64_t randomSeed()
{
    const QByteArray given = qgetenv("TRUTH_TABLES_SEED");
    const std::uint64_t seed = given.isEmpty() ? std::random_device{}() : given.toULongLong();
    qInfo("seed %llu (set TRUTH_TABLES_SEED to replay)", static_cast<unsigned long long>(seed));
    return seed;
}
