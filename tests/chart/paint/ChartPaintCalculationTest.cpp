// The paint calculation part built alone, over a chart source with nothing in it: which
// calculation painters read, and where the paints record.
#include "paint/ChartPaintCalculation.h"

#include <gtest/gtest.h>

#include "StillChartSource.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintRecords.h"

namespace chart {
namespace {

/// Takes what a calculation would change and keeps none of it.
class IdleSink final : public ChartCalculationSink {
 public:
  void beginRecalculationPass(bool) override {}
  void placeAreas(grphcs::IGraphics*) override {}
  void setSummaryValue(std::size_t, const core::Value&) override {}
  void rebuildScatterRoles() override {}
  void computeScatterRanges() override {}
  void layoutScatterPlot(grphcs::IGraphics*, const core::Rect&) override {}
  void setScaleLineDirection(ChartScaleRole, int32_t) override {}
  void finishTypeRenderer() override {}
  void requestLayoutPass() override {}
};

class ChartPaintCalculationTest : public ::testing::Test {
 protected:
  // The source comes before the part because m_part is initialised from it and from the sink:
  // members are built in declaration order and destroyed in reverse.
  test::StillChartSource m_source;
  IdleSink m_sink;
  ChartPaintCalculation m_part{m_source, m_sink};
};

TEST_F(ChartPaintCalculationTest, ATemporaryCalculationIsReadUntilTheOwnOneIsPutBack) {
  EXPECT_EQ(&m_part.current(), &m_part.own());
  // This local dies before the fixture's m_part, so the own calculation has to be put back before
  // the test ends.
  ChartCalculator temporary(m_source, m_sink, true);
  // useCalculation answers the calculation that was current until the call, so each of these
  // checks both switches and verifies what was replaced; null selects the own one again.
  EXPECT_EQ(m_part.useCalculation(&temporary), &m_part.own());
  EXPECT_EQ(&m_part.current(), &temporary);
  const PaintContext drawn = m_part.context(nullptr, false, &m_source);
  EXPECT_EQ(drawn.calculation, &temporary);
  EXPECT_EQ(drawn.records, &m_part.own().result().records())
      << "a draw at another size records for the chart's own layout";
  EXPECT_EQ(m_part.useCalculation(nullptr), &temporary);
  EXPECT_EQ(&m_part.current(), &m_part.own());
}

TEST_F(ChartPaintCalculationTest, PaintsRecordIntoTheOwnResultUnlessNothingWouldReadIt) {
  struct Case {
    const char* name;
    bool classic;
    bool picture;
    bool records;
  };
  const Case cases[] = {
      {"screen paint", true, false, true},
      {"picture", true, true, false},
      {"presented by the render model", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both inputs are set again for each row, so no row inherits from the one before. Records are
    // handed out only for a classic chart outside picture rendering.
    m_source.classic = c.classic;
    m_part.state().renderingPicture = c.picture;
    const PaintContext context = m_part.context(nullptr, true, &m_source);
    EXPECT_EQ(context.records, c.records ? &m_part.records() : nullptr);
    EXPECT_EQ(context.chart, &m_source);
    EXPECT_TRUE(context.monochrome);
  }
  // The last row left the context without records, yet records() still reaches the own result's
  // store: a region added through one path shows through the other, and clearing works the same
  // way in reverse.
  m_part.records().addHitRegion(ChartHitRegion());
  EXPECT_TRUE(m_part.own().result().records().hasHitRegions());
  m_part.own().result().records().clear();
  EXPECT_FALSE(m_part.records().hasHitRegions());
}

}  // namespace
}  // namespace chart
