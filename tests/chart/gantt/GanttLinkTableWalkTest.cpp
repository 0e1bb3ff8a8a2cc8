// The links of a link table, each once, in the order a walk of the table first meets them.
#include "gantt/GanttLinkTableWalk.h"

#include <gtest/gtest.h>

#include "chart/gantt/GanttDataTestSupport.h"

namespace chart::test {
namespace {

using GanttLinkTableWalkTest = GanttDataTest;

TEST_F(GanttLinkTableWalkTest, EachLinkComesOnceWhereTheWalkFirstMeetsIt) {
  // Filed under both ids, walked by id: under 1 stand 1 -> 4, 1 -> 3 and 9 -> 1 in the order
  // filed, then 5 -> 2 under 2; 4 -> 4 stands twice under 4.
  IGanttChartLink* a = data().addLink(1, 4, false, 2);
  IGanttChartLink* b = data().addLink(5, 2, false, 2);
  IGanttChartLink* c = data().addLink(1, 3, false, 1);
  IGanttChartLink* d = data().addLink(4, 4, false, 3);
  IGanttChartLink* e = data().addLink(9, 1, false, 0);
  ASSERT_TRUE(a && b && c && d && e);
  EXPECT_EQ(distinctLinks(data().links()), (std::vector<IGanttChartLink*>{a, c, e, b, d}));
  EXPECT_TRUE(distinctLinks(GanttLinkMap()).empty());
}

}  // namespace
}  // namespace chart::test
