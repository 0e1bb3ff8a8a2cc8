#pragma once
// The random numbers of sample data: 15-bit values as the platform's C library gives them.
#include <cstdint>

#include "platform/core/Random.h"

namespace chart {

/// A source of numbers 0 to 32767.
class SampleRandom {
 public:
  static constexpr int32_t kMax = core::kRandomMax;

  virtual ~SampleRandom() = default;
  virtual int32_t next() = 0;
};

/// The linear congruential generator of the platform's C library (seed 1 unless seeded):
/// state = state * 214013 + 2531011, result = bits 16 to 30 of the state.
class Lcg15Random final : public SampleRandom {
 public:
  explicit Lcg15Random(uint32_t seed = 1) : m_state(seed) {}
  int32_t next() override;
  void seed(uint32_t seed) { m_state = seed; }

 private:
  uint32_t m_state;
};

/// The generator that sample data of every chart draws from: the platform library's generator of
/// the process (not owned by charts), so a host that seeds it gets the same sample data again.
SampleRandom& sampleRandom();
/// Replaces the generator for a test and returns the one before; null restores the process'
/// generator. The caller keeps ownership of random.
SampleRandom* setSampleRandom(SampleRandom* random);

}  // namespace chart
