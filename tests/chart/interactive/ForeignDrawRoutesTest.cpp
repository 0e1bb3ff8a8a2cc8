// Drawing a chart into a host's target (printing, drawing at a size, the timed render) draws what
// a picture of the chart shows, on the chart's own painting and through the render model alike,
// and leaves the chart's own layout as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/RasterDifference.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ChartAreasLayout.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/PictureService.h"

namespace chart::test {
namespace {

constexpr int32_t kModelVersion = 80324;
constexpr int32_t kVersions[] = {kClassicVersion, kModelVersion};
/// Types that the render model draws at 8.3.24.
constexpr struct {
  ChartType type;
  const char* name;
} kTypes[] = {{ChartType::Line, "Line"},
              {ChartType::Column, "Column"},
              {ChartType::Bar, "Bar"},
              {ChartType::Pie, "Pie"}};
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kUnpainted = 0x00000000u;

/// The pixels of a PNG picture.
com::ComPtr<grphcs::IGraphics> decodedPicture(const core::KyPicture& picture) {
  grphcs::IGraphics* image = nullptr;
  core::Size size;
  EXPECT_EQ(grphcs::createPictureService()->prepareImage(picture, nullptr, 100, &image, &size),
            S_OK);
  return com::ComPtr<grphcs::IGraphics>::adopt(image);
}

/// The pixels (x, y) of rect for which counted(x, y, colour) holds.
int64_t countPixels(grphcs::IGraphics* target, const core::Rect& rect,
                    const std::function<bool(int32_t, int32_t, uint32_t)>& counted) {
  const grphcs::CairoGraphics* pixels = grphcs::CairoGraphics::from(target);
  int64_t count = 0;
  for (int32_t y = rect.top; y < rect.bottom; ++y)
    for (int32_t x = rect.left; x < rect.right; ++x) count += counted(x, y, pixels->pixel(x, y));
  return count;
}

int64_t pixelsOf(grphcs::IGraphics* target, const core::Rect& rect, uint32_t colour) {
  return countPixels(target, rect, [colour](int32_t, int32_t, uint32_t p) { return p == colour; });
}

/// The share of the pixels of rect that are painted: other than the background.
double paintedShare(grphcs::IGraphics* target, const core::Rect& rect, uint32_t background) {
  const int64_t all = int64_t{rect.width()} * rect.height();
  return all == 0 ? 0.0 : 1.0 - static_cast<double>(pixelsOf(target, rect, background)) / all;
}

/// The pixels of rect in a colour that is neither grey nor faint: the data, where the scales,
/// grid, texts and frames are drawn in greys.
int64_t colouredPixels(grphcs::IGraphics* target, const core::Rect& rect) {
  return countPixels(target, rect, [](int32_t, int32_t, uint32_t p) {
    const uint32_t red = (p >> 16) & 0xFFu, green = (p >> 8) & 0xFFu, blue = p & 0xFFu;
    return (p >> 24) > 0x80u && std::max({red, green, blue}) - std::min({red, green, blue}) > 0x40u;
  });
}

/// The pixels of rect in which two targets differ.
int64_t differingPixels(grphcs::IGraphics* a, grphcs::IGraphics* b, const core::Rect& rect) {
  const grphcs::CairoGraphics* other = grphcs::CairoGraphics::from(b);
  return countPixels(a, rect,
                     [other](int32_t x, int32_t y, uint32_t p) { return p != other->pixel(x, y); });
}

/// What a draw must leave of the chart: its areas and its scales' painted geometry.
struct OwnGeometry {
  std::array<core::Rect, 8> areas;
  std::array<core::Rect, 2> scaleTitles;
  std::array<core::Point, 4> axisEnds;

  friend bool operator==(const OwnGeometry&, const OwnGeometry&) = default;
};

class ForeignDrawRoutesTest : public ChartPaintTest {
 protected:
  /// Pictures, measuring targets and the test's targets all draw text through Cairo and Pango.
  ChartModuleProcess::Options processOptions() override {
    ChartModuleProcess::Options options;
    options.targetKind = grphcs::GraphicsTargetKind::Cairo;
    return options;
  }
  /// A chart of the type with 2 series x 4 points of values, its title and legend, in m_bounds.
  com::ComPtr<IChart> chartOf(ChartType type) {
    com::ComPtr<IChart> chart = makeChart(2, 4, m_bounds);
    ChartBuilder(body(chart)).values(2, 4, [](int32_t s, int32_t p) { return 10 + 7 * s + 5 * p; });
    chart->setChartTypeNotify(chartTypeNumber(type));
    body(chart).setAnimation(2, SetOptions::silent());
    return chart;
  }
  core::KyPicture pictureOf(IChart& chart) {
    core::KyPicture picture;
    chart.getPicture(picture, m_bounds.width(), m_bounds.height(), core::kPictureFormatPng, false,
                     nullptr, nullptr, nullptr);
    return picture;
  }
  static OwnGeometry ownGeometry(IChart& chart) {
    const ChartAreasLayout& layout = test::chartBody(&chart).areasLayout();
    OwnGeometry own;
    const AreaPlacementHolder* holders[] = {&layout.chartRectHolder(), &layout.plotHolder(),
                                            &layout.legendHolder(), &layout.titleHolder()};
    for (std::size_t i = 0; i < 4; ++i) {
      own.areas[2 * i] = holders[i]->outerRect;
      own.areas[2 * i + 1] = holders[i]->contentRect;
    }
    const ChartPaintResult& result = test::chartBody(&chart).calculator().result();
    const ChartScaleRole roles[] = {ChartScaleRole::Points, ChartScaleRole::Values};
    for (std::size_t i = 0; i < 2; ++i) {
      own.scaleTitles[i] = result.scaleTitleRect(roles[i]);
      result.scaleLine(roles[i], own.axisEnds[2 * i], own.axisEnds[2 * i + 1]);
    }
    return own;
  }

  /// check (chart) on a chart of every type at both versions, under a trace that names them.
  void forEachTypeOnBothRoutes(const std::function<void(const com::ComPtr<IChart>&)>& check) {
    for (const int32_t version : kVersions) {
      for (const auto& type : kTypes) {
        SCOPED_TRACE(std::to_string(version) + " " + type.name);
        setCompatibilityVersion(version);
        check(chartOf(type.type));
      }
    }
  }

  const core::Rect m_bounds{0, 0, 400, 300};
};

TEST_F(ForeignDrawRoutesTest, DrawingAtTheChartsSizePaintsWhatItsPictureShows) {
  forEachTypeOnBothRoutes([&](const com::ComPtr<IChart>& chart) {
    const com::ComPtr<grphcs::IGraphics> picture = decodedPicture(pictureOf(*chart));
    ASSERT_TRUE(picture);
    const core::Rect plot = body(chart).areasLayout().plotHolder().contentRect;
    const OwnGeometry before = ownGeometry(*chart);

    com::ComPtr<grphcs::IGraphics> drawn = grphcs::CairoGraphics::create(m_bounds.size());
    body(chart).drawToSize(drawn.get(), m_bounds, false, 100);

    const double share = paintedShare(picture.get(), plot, kWhite);
    EXPECT_GT(share, 0.05) << "the picture shows the plot";
    EXPECT_DOUBLE_EQ(paintedShare(drawn.get(), plot, kWhite), share);
    EXPECT_EQ(differingPixels(picture.get(), drawn.get(), m_bounds), 0);
    EXPECT_TRUE(ownGeometry(*chart) == before) << "the chart's own layout and scales stay";
  });
}

TEST_F(ForeignDrawRoutesTest, DrawingAtAnotherSizeDrawsTheDataThereAndLeavesTheChartsLayout) {
  // A target larger than the chart, the rectangle set off from its corner.
  const core::Size page(900, 700);
  const core::Rect rect(50, 50, 850, 650);
  forEachTypeOnBothRoutes([&](const com::ComPtr<IChart>& chart) {
    // Laid out as its picture lays it out.
    pictureOf(*chart);
    const OwnGeometry before = ownGeometry(*chart);

    com::ComPtr<grphcs::IGraphics> drawn = grphcs::CairoGraphics::create(page);
    body(chart).drawToSize(drawn.get(), rect, false, 100);

    EXPECT_GT(colouredPixels(drawn.get(), rect), 400) << "the data are drawn";
    const int64_t outside = page.width * page.height - rect.width() * rect.height();
    EXPECT_EQ(pixelsOf(drawn.get(), core::Rect(0, 0, page.width, page.height), kUnpainted), outside)
        << "nothing is drawn outside the rectangle, all of it inside";
    EXPECT_TRUE(ownGeometry(*chart) == before) << "the chart's own layout and scales stay";
    EXPECT_EQ(*chart->getBounds(), m_bounds);
  });
}

TEST_F(ForeignDrawRoutesTest, DrawingInPlaceDrawsThePlotAloneWithTheChartsLayoutOnTheRectangle) {
  const core::Rect rect(0, 0, 500, 400);
  forEachTypeOnBothRoutes([&](const com::ComPtr<IChart>& chart) {
    com::ComPtr<grphcs::IGraphics> drawn = grphcs::CairoGraphics::create(rect.size());
    body(chart).drawInPlace(drawn.get(), rect, false, 100);

    EXPECT_EQ(*chart->getBounds(), rect) << "the chart's own layout is placed on the rectangle";
    EXPECT_EQ(body(chart).paintMode(), 0);
    const ChartAreasLayout& layout = body(chart).areasLayout();
    const core::Rect plot = layout.plotHolder().contentRect;
    EXPECT_GT(colouredPixels(drawn.get(), plot), 200) << "the data are drawn";
    // No background, legend or title: their areas stay empty, but for the ends of the plot's
    // lines on their edges.
    for (const core::Rect& area :
         {layout.legendHolder().outerRect, layout.titleHolder().outerRect}) {
      const core::Rect inside(area.left + 2, area.top + 2, area.right - 2, area.bottom - 2);
      ASSERT_FALSE(inside.isEmpty());
      EXPECT_EQ(pixelsOf(drawn.get(), inside, kUnpainted), inside.width() * inside.height());
    }
  });
}

TEST_F(ForeignDrawRoutesTest, PicturesAndDrawsMeasureEachLegendTextOnceAndAgree) {
  // The placement of a picture or draw measures the legend on its target, and the legend drawn
  // after it takes those widths: a legend of many entries would otherwise shape each text twice.
  // The picture still shows what a draw at its size shows.
  for (const int32_t version : kVersions) {
    for (const LegendShape& shape : legendShapes()) {
      SCOPED_TRACE(std::to_string(version) + " " + shape.name);
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = makeChart(static_cast<int32_t>(shape.texts.size()), 4, m_bounds);
      shapeLegend(*chart, shape);
      com::ComPtr<grphcs::IGraphics> draw = recordingTarget(m_bounds.width(), m_bounds.height());
      body(chart).drawToSize(draw.get(), m_bounds, false, 100);
      for (const std::string& text : shape.texts)
        EXPECT_EQ(textMeasures(draw.get(), text), 1u) << text;
      // The chart's own painting renders its pictures in one go on the picture's target.
      if (version == kClassicVersion) {
        com::ComPtr<grphcs::IGraphics> picture =
            recordingTarget(m_bounds.width(), m_bounds.height());
        body(chart).renderPictureOnce(picture.get(), m_bounds);
        for (const std::string& text : shape.texts) {
          EXPECT_EQ(textMeasures(picture.get(), text), 1u) << text;
        }
      }

      const com::ComPtr<grphcs::IGraphics> shown = decodedPicture(pictureOf(*chart));
      ASSERT_TRUE(shown);
      com::ComPtr<grphcs::IGraphics> drawn = grphcs::CairoGraphics::create(m_bounds.size());
      body(chart).drawToSize(drawn.get(), m_bounds, false, 100);
      EXPECT_EQ(rasterDifference(shown.get(), drawn.get(), m_bounds.size()).largest, 0);
    }
  }
}

}  // namespace
}  // namespace chart::test
