#include "render_model/PaintedRuns.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render_model/RectShape.h"

namespace {

struct Owner {};

// A run that lists the points placed in it.
class ListRun : public chart::RectShape {
 public:
  ListRun(Owner&, int32_t z) : m_z(z) {}
  void reset(int32_t z) {
    m_z = z;
    points.clear();
  }
  int32_t z() const { return m_z; }
  std::vector<int32_t> points;

 private:
  int32_t m_z;
};

using Runs = chart::PaintedRuns<int32_t, ListRun, Owner>;

// Each point's z value in turn; the runs give "z:points" in the order they were first asked for.
std::vector<std::string> runsOf(Runs& runs, Owner& owner, const std::vector<int32_t>& zs) {
  runs.invalidate();
  std::vector<chart::ShapeElement*> elements;
  runs.appendRuns(owner, elements, [&](Runs& building) {
    for (std::size_t i = 0; i < zs.size(); ++i)
      building.runAt(zs[i]).points.push_back(static_cast<int32_t>(i));
  });
  std::vector<std::string> out;
  for (chart::ShapeElement* element : elements) {
    const auto* run = static_cast<const ListRun*>(element);
    std::string text = std::to_string(run->z()) + ":";
    for (const int32_t point : run->points) text += std::to_string(point);
    out.push_back(text);
  }
  return out;
}

TEST(PaintedRunsTest, OneRunAZValueInTheOrderFirstAskedFor) {
  struct Case {
    std::vector<int32_t> zs;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {{}, {}},
      {{5, 5, 5}, {"5:012"}},
      {{5, 7, 5, 7, 6}, {"5:02", "7:13", "6:4"}},
      {{7, 5, 5, 7}, {"7:03", "5:12"}},
      // A build after one with other z values starts afresh: the first z of the earlier build
      // is nothing special.
      {{6, 5, 6}, {"6:02", "5:1"}},
  };
  Owner owner;
  Runs runs(0);
  for (const Case& c : cases) EXPECT_EQ(runsOf(runs, owner, c.zs), c.runs);
  // The runs stand where they stood: an element list collected before a rebuild stays valid.
  Runs kept(0);
  std::vector<chart::ShapeElement*> first;
  kept.appendRuns(owner, first, [](Runs& building) { building.runAt(3); });
  EXPECT_EQ(runsOf(kept, owner, {4, 3}), (std::vector<std::string>{"4:0", "3:1"}));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(static_cast<const ListRun*>(first[0])->z(), 4);
}

}  // namespace
