/*
 * Checks the two results of measuring a dendrogram: the distance scale and the order of its
 * leaves. Items and links are written as letters and turned into ids, and the measured leaves are
 * turned back into letters for comparison. The links are joined in the order given, and only the
 * accepted ones supply distances to the scale. The scale computation is also called directly, with
 * plain ranges and with ranges that overflow a double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dendrogram/DendrogramLayoutModel.h"

namespace chart {
namespace {

// The minimum and maximum are the input, the remaining numbers the expected scale.
struct ScaleCase {
  const char* name;
  double minimum;
  double maximum;
  double step;
  double top;
  double bottom;
  int32_t intervals;
};

// An end that falls on a tick gets one more step, while an end at zero stays there. For 0 to 3 the
// step is 0.5, so the top is 3.5 and there are 3.5 / 0.5 = 7 intervals. For -1 to 3 both ends
// move, to -1.5 and 3.5, which makes 10.
TEST(DendrogramDistanceScale, StepTopBottomAndIntervalsOfTheRange) {
  const ScaleCase cases[] = {
      {"0 to 3", 0.0, 3.0, 0.5, 3.5, 0.0, 7},
      {"0 to 12", 0.0, 12.0, 2.0, 14.0, 0.0, 7},
      {"0 to 1", 0.0, 1.0, 0.2, 1.2, 0.0, 6},
      {"-1 to 3", -1.0, 3.0, 0.5, 3.5, -1.5, 10},
      {"0 to 250", 0.0, 250.0, 50.0, 300.0, 0.0, 6},
      {"no links", 0.0, 0.0, 0.1, 0.9, 0.0, 9},
      {"only negative", -0.3, 0.0, 0.05, 0.0, -0.35, 7},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DendrogramDistanceScale scale =
        DendrogramLayoutModel::computeDistanceScale(c.minimum, c.maximum);
    EXPECT_NEAR(scale.step, c.step, 1e-12);
    EXPECT_NEAR(scale.top, c.top, 1e-12);
    EXPECT_NEAR(scale.bottom, c.bottom, 1e-12);
    EXPECT_EQ(scale.intervalCount, c.intervals);
    EXPECT_EQ(scale.topTick - scale.bottomTick, c.intervals);
    // The tolerance grows with the top, since rounding errors in a product grow with its size.
    EXPECT_NEAR(scale.topTick * scale.step, scale.top, 1e-9 * std::max(1.0, std::abs(scale.top)));
  }
}

// The span from -1e308 to 1e308 is 2e308, more than a double can hold, so a plain subtraction
// gives infinity. Step, ends and ticks must still come out finite, with at most 100 intervals.
TEST(DendrogramDistanceScale, SpansBeyondTheDoubleRangeEndWithFiniteTicks) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double ends[][2] = {
      {-1e308, 1e308}, {-kLargest, kLargest}, {-kInfinity, kInfinity}, {0.0, kInfinity}};
  for (const auto& end : ends) {
    SCOPED_TRACE(std::to_string(end[0]) + " .. " + std::to_string(end[1]));
    const DendrogramDistanceScale scale =
        DendrogramLayoutModel::computeDistanceScale(end[0], end[1]);
    EXPECT_TRUE(std::isfinite(scale.step) && scale.step > 0.0);
    EXPECT_TRUE(std::isfinite(scale.top));
    EXPECT_TRUE(std::isfinite(scale.bottom));
    EXPECT_GT(scale.intervalCount, 0);
    EXPECT_LE(scale.intervalCount, 100);
    EXPECT_TRUE(std::isfinite(scale.bottomTick * scale.step) &&
                std::isfinite(scale.topTick * scale.step));
  }
  const DendrogramDistanceScale wide = DendrogramLayoutModel::computeDistanceScale(-1e308, 1e308);
  // Finite ends must stay covered by the scale even when their span overflows.
  EXPECT_GE(wide.top, 1e308);
  EXPECT_LE(wide.bottom, -1e308);
}

// Items are named by letters: item 'A' has id 1, 'B' id 2 and so on; links get ids from 1 on.
std::vector<uint32_t> itemsOf(const std::string& letters) {
  std::vector<uint32_t> ids;
  for (char c : letters) ids.push_back(static_cast<uint32_t>(c - 'A' + 1));
  return ids;
}

// Writes the leaves in drawing order as letters, with a star behind each leaf that no accepted
// link has joined. One string thus checks both order and linking.
std::string leafLetters(const DendrogramLayoutModel& model) {
  std::string text;
  for (const DendrogramLeaf& leaf : model.leaves()) {
    text += static_cast<char>('A' + leaf.itemId - 1);
    if (!leaf.linked) text += '*';
  }
  return text;
}

struct LinkSpec {
  char first;
  char second;
  double distance;
};

// Link ids follow the position in the list, starting at 1, so the accepted ids in the cases can be
// read off the order of the specs. The character '0' gives item id 0, an unset end.
std::vector<DendrogramLinkEntry> linksOf(std::initializer_list<LinkSpec> specs) {
  std::vector<DendrogramLinkEntry> links;
  for (const LinkSpec& spec : specs) {
    const auto id = [](char c) { return c == '0' ? 0u : static_cast<uint32_t>(c - 'A' + 1); };
    links.push_back(
        {static_cast<uint32_t>(links.size() + 1), id(spec.first), id(spec.second), spec.distance});
  }
  return links;
}

struct OrderCase {
  const char* name;
  const char* items;
  std::vector<DendrogramLinkEntry> links;
  const char* leaves;  // '*' follows an unlinked leaf
  std::vector<uint32_t> accepted;
};

// Each link joins two runs of leaves. A new first item goes before the run of the second, a new
// second item behind the run of the first. In the longest case the runs grow to EABH and GCDF; the
// last link names G first, but the run begun by A and B is older and stays in front.
TEST(DendrogramLayoutModel, LeafOrderAndAcceptedLinks) {
  const OrderCase cases[] = {
      {"sample links",
       "ABCD",
       linksOf({{'A', 'B', 2.0}, {'C', 'D', 1.0}, {'A', 'C', 3.0}}),
       "ABCD",
       {1, 2, 3}},
      {"new first item goes before the run",
       "ABC",
       linksOf({{'A', 'B', 1}, {'C', 'B', 1}}),
       "CAB",
       {1, 2}},
      {"new second item goes behind the run",
       "ABC",
       linksOf({{'A', 'B', 1}, {'B', 'C', 1}}),
       "ABC",
       {1, 2}},
      {"first item joins by its first item",
       "ABC",
       linksOf({{'A', 'B', 1}, {'C', 'A', 1}}),
       "CAB",
       {1, 2}},
      {"the run made first comes first",
       "ABCD",
       linksOf({{'A', 'B', 1}, {'C', 'D', 1}, {'C', 'A', 1}}),
       "ABCD",
       {1, 2, 3}},
      {"links inside a cluster are skipped",
       "ABC",
       linksOf({{'A', 'B', 1}, {'A', 'B', 1}, {'A', 'A', 1}, {'A', 'C', 1}, {'B', 'C', 1}}),
       "ABC",
       {1, 4}},
      {"unset items are skipped", "ABC", linksOf({{'0', 'B', 1}, {'A', 'C', 1}}), "ACB*", {2}},
      {"unlinked leaves follow in store order", "ABCDE", linksOf({{'D', 'B', 1}}), "DBA*C*E*", {1}},
      // An item that is no top-level item ends the joining: that link and every later one are out.
      {"unknown item first",
       "ABCD",
       linksOf({{'A', 'Z', 1}, {'C', 'D', 1}, {'A', 'B', 1}}),
       "A*B*C*D*",
       {}},
      {"unknown item after a join",
       "ABCD",
       linksOf({{'A', 'B', 1}, {'Z', 'C', 1}, {'C', 'D', 1}}),
       "ABC*D*",
       {1}},
      // Inserting before a later run and behind an earlier one keeps every run whole.
      {"runs stay whole after inserts and merges",
       "ABCDEFGH",
       linksOf({{'A', 'B', 1},
                {'C', 'D', 1},
                {'E', 'A', 1},
                {'D', 'F', 1},
                {'G', 'C', 1},
                {'B', 'H', 1},
                {'G', 'E', 1}}),
       "EABHGCDF",
       {1, 2, 3, 4, 5, 6, 7}},
      {"no items", "", linksOf({{'A', 'B', 1}}), "", {}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    DendrogramLayoutModel model;
    model.measure(itemsOf(c.items), c.links);
    EXPECT_EQ(leafLetters(model), c.leaves);
    EXPECT_EQ(model.acceptedLinks(), c.accepted);
    // Unlinked items count too, and so do those left out of the joining by an unknown item.
    EXPECT_EQ(model.itemCount(), std::string(c.items).size());
  }
}

TEST(DendrogramLayoutModel, OnlyAcceptedDistancesMakeTheScale) {
  DendrogramLayoutModel model;
  // The duplicate at 250, the link to an unknown item at -40 and the one after it are not joins.
  model.measure(itemsOf("ABC"),
                linksOf({{'A', 'B', 3.0}, {'B', 'A', 250.0}, {'A', 'Q', -40.0}, {'C', 'A', 1.0}}));
  // The largest accepted distance is 3, which gives the top 3.5. Counting the 250 would raise the
  // top, and counting the -40 would move the bottom below zero.
  EXPECT_NEAR(model.distanceScale().top, 3.5, 1e-12);
  EXPECT_EQ(model.scaleBottom(), 0.0);
  EXPECT_EQ(model.distanceScale().intervalCount, 7);

  // Measuring the same model again must drop the earlier links and scale. Without links the range
  // is 0 to 0, which yields nine steps of 0.1.
  model.measure(itemsOf("AB"), {});
  EXPECT_NEAR(model.distanceScale().top, 0.9, 1e-12);
  EXPECT_EQ(model.distanceScale().intervalCount, 9);
  EXPECT_TRUE(model.acceptedLinks().empty());
}

}  // namespace
}  // namespace chart
