#pragma once
// What an item tracker asks of its chart, answered by a test.
#include "render_model/ItemTracker.h"

namespace chart::test {

/// A chart of three stored series, by default without animation or animation service.
struct FakeTrackerHost final : ItemTrackerHost {
  void dropEmphasisLayer() override { ++drops; }
  bool isAnimationStarted() override { return started; }
  int32_t storedSeriesCount() override { return 3; }
  com::ComPtr<host::ElementFactory> animationService() override { return service; }

  int32_t drops = 0;
  bool started = false;
  com::ComPtr<host::ElementFactory> service;
};

}  // namespace chart::test
