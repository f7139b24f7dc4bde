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
