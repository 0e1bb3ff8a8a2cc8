#pragma once
// The pseudo-random numbers of the platform's C library: 15-bit values from one generator per
// process, which every module loaded into the process and the host draw from and may seed.
#include <cstdint>

#include "platform/core/Exception.h"

namespace core {

/// The largest number the generator gives.
inline constexpr int32_t kRandomMax = 32767;

/// One step of the library's linear congruential generator on state: state = state * 214013 +
/// 2531011 (wrapping), answering bits 16 to 30 of the new state.
PLATFORM_API int32_t nextRandom(uint32_t& state);

/// The next number, 0 to kRandomMax, of the process' generator (seed 1 until it is seeded).
PLATFORM_API int32_t processRandom();
/// Seeds the process' generator: the numbers that follow are those of a generator made with seed.
PLATFORM_API void seedProcessRandom(uint32_t seed);

}  // namespace core
