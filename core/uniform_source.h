// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace core
{

// A source of numbers uniform in [0, 1). Start takes a new one, seeded from the clock, each time;
// tests give a scripted one to replay a run.
using UniformSource = std::function<double()>;

[[nodiscard]] UniformSource seededUniformSource(std::uint64_t seed);

} // namespace core
