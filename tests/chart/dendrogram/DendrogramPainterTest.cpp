/*
 * Draws small dendrograms from a fake source onto a recording graphics target and checks the
 * recorded calls and the reported regions. The tests configure a source, then drawOf measures,
 * arranges and paints with one layout and returns that layout along with the log and regions.
 * Geometry checks pick a link's segments out of the regions by link id, while the golden and
 * colour checks read the log text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeDendrogramSource.h"
#include "common/GoldenFile.h"
#include "dendrogram/DendrogramDrawnRegions.h"
#include "dendrogram/DendrogramLayoutModel.h"
#include "dendrogram/DendrogramPainter.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using test::FakeDendrogramSource;

/// The sample tree: items A, B, C, D and links (A, B, 2.0), (C, D, 1.0), (A, C, 3.0).
FakeDendrogramSource sampleSource(DendrogramOrientation orientation) {
  FakeDendrogramSource source;
  source.orientationValue = orientation;
  source.addItems("ABCD");
  // Items are named by ids counted from 1, so 1 to 4 are A to D. The links get ids 1, 2 and 3 in
  // the order they are added, and segmentsOf is called with those ids.
  source.addLink(1, 2, 2.0);
  source.addLink(3, 4, 1.0);
  source.addLink(1, 3, 3.0);
  source.visibleLeaves = 4;
  return source;
}

struct Drawn {
  std::string log;
  DendrogramDrawnRegions regions;
  DendrogramLayoutModel layout;
};

Drawn drawOf(const FakeDendrogramSource& source, bool monochrome = false) {
  Drawn drawn;
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(400, 300));
  // The painter works from this same layout, so it is measured and arranged before the draw.
  drawn.layout.measure(source);
  drawn.layout.arrange(source, *target);
  DendrogramPainter(source, drawn.layout).draw(*target, monochrome, source.plot, &drawn.regions);
  for (const std::string& line : grphcs::RecordingGraphics::from(target.get())->log())
    drawn.log += line + "\n";
  return drawn;
}

std::vector<DrawnLinkSegment> segmentsOf(const Drawn& drawn, uint32_t linkId) {
  std::vector<DrawnLinkSegment> out;
  for (const DrawnLinkSegment& segment : drawn.regions.links) {
    if (segment.linkId == linkId) out.push_back(segment);
  }
  return out;
}

TEST(DendrogramPainter, SampleTreeInEveryOrientationMatchesItsGolden) {
  const struct {
    DendrogramOrientation orientation;
    const char* file;
  } cases[] = {
      {DendrogramOrientation::Top, "sample_top.txt"},
      {DendrogramOrientation::Bottom, "sample_bottom.txt"},
      {DendrogramOrientation::Right, "sample_right.txt"},
      {DendrogramOrientation::Left, "sample_left.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Drawn drawn = drawOf(sampleSource(c.orientation));
    EXPECT_TRUE(golden::matchesGolden("dendrogram", c.file, drawn.log));
    EXPECT_EQ(drawn.regions.items.size(), 4u);
  }
}

TEST(DendrogramPainter, TheTopBracketRisesFromTheMidpointsOfTheLowerOnes) {
  const Drawn drawn = drawOf(sampleSource(DendrogramOrientation::Top));
  const std::vector<DrawnLinkSegment> ab = segmentsOf(drawn, 1);
  const std::vector<DrawnLinkSegment> cd = segmentsOf(drawn, 2);
  const std::vector<DrawnLinkSegment> top = segmentsOf(drawn, 3);
  // The sizes are asserted first because the checks below index up to the third segment.
  ASSERT_EQ(ab.size(), 3u);
  ASSERT_EQ(cd.size(), 3u);
  ASSERT_EQ(top.size(), 3u);
  // Each bracket: a stem up from the first node, the bar, a stem down to the second node.
  EXPECT_EQ(top[0].x1, (ab[1].x1 + ab[1].x2) / 2);
  EXPECT_EQ(top[0].y1, ab[1].y1);
  EXPECT_EQ(top[2].x1, (cd[1].x1 + cd[1].x2) / 2);
  EXPECT_EQ(top[2].y2, cd[1].y1);
  // Distances 1.0, 2.0 and 3.0 stand at equal steps above the baseline (each level rounded).
  const int32_t baseline = ab[0].y1;
  // Y grows downwards, so baseline minus y is a height. With each level off by up to half a pixel,
  // the first check can differ by 0.5 + 2 * 0.5 = 1.5, in whole pixels 1, and the second by 0.5 +
  // 3 * 0.5 = 2.
  EXPECT_NEAR(baseline - ab[1].y1, 2 * (baseline - cd[1].y1), 1);
  EXPECT_NEAR(baseline - top[1].y1, 3 * (baseline - cd[1].y1), 2);
}

TEST(DendrogramPainter, APitchBelowTheFontHeightDrawsStubsButNoLabels) {
  FakeDendrogramSource source;
  source.addItems("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Only the first two of the 52 items are linked, which leaves 50 single leaves.
  source.addLink(1, 2, 1.0);
  source.visibleLeaves = static_cast<int32_t>(source.items.size());
  const Drawn narrow = drawOf(source);
  EXPECT_LT(narrow.layout.leafPitch(), narrow.layout.labelFontHeight());
  EXPECT_TRUE(narrow.regions.items.empty());
  EXPECT_EQ(segmentsOf(narrow, 1).size(), 3u);
  // 50 unlinked leaves, one stub each, besides the baseline and the scale line.
  std::size_t lines = 0;
  // The trailing space keeps the match to the whole call name, so a drawPolyline entry does not
  // count.
  for (std::size_t at = narrow.log.find("drawLine "); at != std::string::npos;
       at = narrow.log.find("drawLine ", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u + 50u);
}

TEST(DendrogramPainter, LinksReachIntoTheViewFromLeavesOutsideIt) {
  FakeDendrogramSource source;
  source.addItems("ABCDEF");
  source.addLink(2, 3, 1.0);
  source.addLink(1, 6, 2.0);  // leaves B, C, A, F, D, E: with three in view F lies beyond the view
  source.visibleLeaves = 3;
  Drawn drawn = drawOf(source);
  const std::vector<DrawnLinkSegment> af = segmentsOf(drawn, 2);
  ASSERT_EQ(af.size(), 2u);  // the stem of A and the bar up to the edge of the tree area
  // The bar stops at the right edge of the tree area instead of running on to F.
  EXPECT_EQ(af[1].x2, source.plot.right - drawn.layout.margins().right);
  EXPECT_EQ(segmentsOf(drawn, 1).size(), 3u);

  // Leaves count from 0, so the view starts at D and holds only D and E, although three would fit.
  source.firstLeaf = 4;  // both links lie left of the view now
  drawn = drawOf(source);
  EXPECT_TRUE(drawn.regions.links.empty());
  EXPECT_EQ(drawn.regions.items.size(), 2u);
}

TEST(DendrogramPainter, MonochromeDrawsEverythingBlack) {
  const Drawn drawn = drawOf(sampleSource(DendrogramOrientation::Top), true);
  // The search is case-sensitive, so both spellings of the hex digits are tried.
  for (const char* colour :
       {"ff808080", "ff000080", "ff202020", "FF808080", "FF000080", "FF202020"}) {
    EXPECT_EQ(drawn.log.find(colour), std::string::npos) << colour;
  }
  // An empty log would pass the colour checks, so a drawn bracket is required too.
  EXPECT_NE(drawn.log.find("drawPolyline"), std::string::npos);
}

TEST(DendrogramPainter, TheEntranceAnimationClipsTheLinksToTheHalfNextToTheLeaves) {
  FakeDendrogramSource source = sampleSource(DendrogramOrientation::Top);
  source.progress = 0.5;
  const Drawn drawn = drawOf(source);
  const DendrogramMargins& m = drawn.layout.margins();
  const int32_t bottom = source.plot.bottom - m.bottom;
  const int32_t extent = bottom - (source.plot.top + m.top);
  // Half the extent is rounded up: an extent of 201 puts the clip's top 101 above the bottom. The
  // text ends after the top coordinate, so the rest of the rectangle is not compared.
  const std::string clip = "setClip rect(" + std::to_string(source.plot.left + m.left) + "," +
                           std::to_string(bottom - (extent + 1) / 2) + ",";
  EXPECT_NE(drawn.log.find(clip), std::string::npos) << drawn.log;
  EXPECT_NE(drawn.log.find("restoreState"), std::string::npos);
}

}  // namespace
}  // namespace chart
