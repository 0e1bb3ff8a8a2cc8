// Rewinding a timeline of the manual clock: it stops and reads as not started until it starts
// again.
#include <gtest/gtest.h>

#include "platform/host/ManualElementFactory.h"
#include "platform/host/TestProcess.h"

namespace {

TEST(ManualTimelineRewindTest, RewindStopsAndGoesBackToTheStart) {
  host::TestProcess process;
  host::ManualElementFactory& clock = process.timelines();
  com::ComPtr<host::Timeline> timeline = clock.createTimeline(nullptr);
  timeline->start(1.0, 0.0);
  clock.advance(0.5);
  ASSERT_DOUBLE_EQ(timeline->progress(), 0.5);

  timeline->rewind();
  EXPECT_FALSE(timeline->isRunning());
  EXPECT_DOUBLE_EQ(timeline->progress(), 0.0);
  EXPECT_DOUBLE_EQ(timeline->elapsed(), 0.0);
  EXPECT_EQ(clock.advance(0.25), 0) << "a rewound timeline makes no steps";

  timeline->start(1.0, 0.0);
  clock.advance(0.25);
  EXPECT_DOUBLE_EQ(timeline->progress(), 0.25);
}

}  // namespace
