#pragma once
// Sample data that does not depend on the tests that ran before: the charts made while one of
// these lives draw their sample values from a generator of its own.
#include "engine/SampleRandom.h"

namespace chart::test {

/// Installs a generator seeded with seed for its lifetime and puts the one before it back.
class SeededSampleRandom {
 public:
  explicit SeededSampleRandom(uint32_t seed = 1)
      : m_random(seed), m_previous(setSampleRandom(&m_random)) {}
  ~SeededSampleRandom() { setSampleRandom(m_previous); }
  SeededSampleRandom(const SeededSampleRandom&) = delete;
  SeededSampleRandom& operator=(const SeededSampleRandom&) = delete;

 private:
  Lcg15Random m_random;
  SampleRandom* m_previous;
};

}  // namespace chart::test
