// A point's picture in the caption column: prepared by the process's picture service from the
// point's Picture, and drawn scaled into the row's picture box.
#include <gtest/gtest.h>

#include <string>

#include "chart/gantt/paint/FakeGanttPaintSource.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/paint/GanttChartPaintSource.h"
#include "gantt/paint/GanttPointsAreaPainter.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {
namespace {

class GanttPointPictureTest : public ValueTypeTest {
 protected:
  void TearDown() override {
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  GanttChart& make() {
    m_chart = GanttChart::create();
    EXPECT_TRUE(m_chart);
    return *static_cast<GanttChart*>(m_chart.get());
  }

  com::ComPtr<IGanttChart> m_chart;
};

/// A PNG picture of width x height pixels.
core::KyPicture pngPicture(int32_t width, int32_t height) {
  com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(core::Size(width, height));
  const grphcs::BrushSpec green(0xFF00A000u);
  target->fillRectangle(&green, core::Rect(0, 0, width, height), nullptr);
  core::KyPicture picture;
  EXPECT_EQ(target->getPicture(&picture, core::kPictureFormatPng), S_OK);
  return picture;
}

TEST_F(GanttPointPictureTest, APointsPictureIsPreparedAtItsOwnSize) {
  GanttChart& chart = make();
  const uint32_t plain = chart.getPointStore()->addItem(0)->getId();
  com::ComPtr<IChartItem> pictured = chart.getPointStore()->addItem(0);
  com::ComPtr<IGanttChartPointAttributes> point =
      com::queryInterface<IGanttChartPointAttributes>(pictured.get());
  ASSERT_TRUE(point);
  point->setPicture(pngPicture(6, 3));
  GanttChartPaintSource source(chart);
  const std::optional<GanttPointPicture> picture = source.pointPicture(pictured->getId());
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->image);
  EXPECT_EQ(picture->size, core::Size(6, 3));
  EXPECT_FALSE(source.pointPicture(plain)) << "no Picture, nothing to draw";
  EXPECT_FALSE(source.pointPicture(pictured->getId() + 100)) << "no such point";
  // Bytes the service cannot read draw nothing rather than failing the paint.
  core::KyPicture damaged;
  damaged.setData({0x89, 'P', 'N', 'G'}, core::kPictureFormatPng);
  point->setPicture(damaged);
  EXPECT_FALSE(source.pointPicture(pictured->getId()));
}

TEST_F(GanttPointPictureTest, ThePictureIsScaledIntoTheRowsPictureBoxBeforeTheText) {
  com::ComPtr<GanttLayoutResults> results;
  ASSERT_EQ(createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid, results.putVoid()),
            S_OK);
  GanttLayoutFields& fields = static_cast<GanttLayoutEngine*>(results.get())->fields();
  CaptionColumn column;
  column.rect = core::Rect(0, 0, 100, 60);
  for (uint32_t id : {1u, 2u, 3u}) {
    PointCaptionRow row;
    row.pointId = id;
    row.rowRect = core::Rect(0, 20 * (id - 1), 100, 20 * id);
    row.text = core::Rect(30, row.rowRect.top + 2, 95, row.rowRect.top + 18);
    row.caption = u"P";
    // Point 3 has a picture box but its point no picture the service can prepare.
    if (id != 2) row.icon = core::Rect(8, row.rowRect.top + 2, 24, row.rowRect.top + 18);
    column.rows.push_back(row);
  }
  fields.captionColumn = column;
  fields.visibleCaptionRect = column.rect;
  FakeGanttPaintSource source;
  com::ComPtr<grphcs::IGraphics> image = grphcs::RecordingGraphics::create(core::Size(8, 4));
  source.pictures[1] = GanttPointPicture{image, core::Size(8, 4)};
  source.pictures[2] = GanttPointPicture{image, core::Size(8, 4)};
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(100, 60));
  GanttDrawnRegions regions;
  GanttPaintPass pass{*target, *results, source, false, false, regions, core::KyLogFont()};
  paintPointsArea(pass);
  const std::string log = grphcs::RecordingGraphics::from(target.get())->logText();

  // 8 x 4 into 16 x 16 at (8, 2): twice as wide, four times as tall.
  const std::size_t placed = log.find("multiplyTransform matrix(2,0,0,4,8,2)");
  ASSERT_NE(placed, std::string::npos) << log;
  const std::size_t drawn = log.find("drawPicture", placed);
  ASSERT_NE(drawn, std::string::npos) << log;
  EXPECT_LT(log.rfind("saveState", placed), placed);
  EXPECT_NE(log.find("restoreState", drawn), std::string::npos);
  EXPECT_LT(drawn, log.find("drawText")) << "the picture comes before the row's text";
  // Only the first row has both a box and a picture.
  EXPECT_EQ(log.find("drawPicture", drawn + 1), std::string::npos) << log;
}

}  // namespace
}  // namespace chart::test
