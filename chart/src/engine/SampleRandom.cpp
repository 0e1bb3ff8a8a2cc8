#include "engine/SampleRandom.h"

#include "platform/core/Random.h"

namespace chart {

int32_t Lcg15Random::next() { return core::nextRandom(m_state); }

namespace {
/// The process' generator of the platform library, which the host may seed.
class ProcessSampleRandom final : public SampleRandom {
 public:
  int32_t next() override { return core::processRandom(); }
};

ProcessSampleRandom& processSampleRandom() {
  static ProcessSampleRandom random;
  return random;
}
SampleRandom* g_override = nullptr;
}  // namespace

SampleRandom& sampleRandom() { return g_override ? *g_override : processSampleRandom(); }

SampleRandom* setSampleRandom(SampleRandom* random) {
  SampleRandom* previous = g_override;
  g_override = random;
  return previous;
}

}  // namespace chart
