#include "engine/SampleRandom.h"

namespace chart {

int32_t Lcg15Random::next() {
  // Unsigned arithmetic wraps as the library's does; the result never exceeds 15 bits.
  m_state = m_state * 214013u + 2531011u;
  return static_cast<int32_t>((m_state >> 16) & 0x7FFFu);
}

namespace {
Lcg15Random& moduleRandom() {
  static Lcg15Random random;
  return random;
}
SampleRandom* g_override = nullptr;
}  // namespace

SampleRandom& sampleRandom() { return g_override ? *g_override : moduleRandom(); }

SampleRandom* setSampleRandom(SampleRandom* random) {
  SampleRandom* previous = g_override;
  g_override = random;
  return previous;
}

}  // namespace chart
