// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uniform_source.h"

#include <random>

namespace core
{

UniformSource seededUniformSource(std::uint64_t seed)
{
    // The top 53 bits of a 64-bit draw, as a fraction: every double in [0, 1) that has 53
    // significant bits is equally likely, and 1.0 never comes.
    return [engine = std::mt19937_64{seed}]() mutable {
        return static_cast<double>(engine() >> 11) * 0x1.0p-53;
    };
}

} // namespace core
