/*
 * Makes small charts, turns them into pictures or draws them on recording targets, and checks both
 * what comes out and what is left on the chart: bounds, zoom, layout, hit regions. PNG data is
 * judged by its header, SVG data by searching its text, drawing by reading back the recorded
 * calls. Tests that depend on the paint route run at versions 80315 and 80324 and set the version
 * before the chart is made. Refusals arrive as core::Exception and must leave the picture empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "module/ChartStrings.h"
#include "paint/ScrollBarReport.h"
#include "platform/core/Exception.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/DrawOperations.h"

namespace chart {
namespace {

using test::recordingTarget;

class ChartPictureTest : public test::ChartPaintTest {};

/// Width and height from a PNG's header chunk.
core::Size pngSize(const core::KyPicture& picture) {
  const std::vector<uint8_t>& bytes = picture.data();
  // The width lies in bytes 16 to 19 and the height in 20 to 23, so 24 bytes are the least that
  // can be read. Shorter data, or data without the PNG letters, gives a default Size instead of a
  // read past the end.
  if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G')
    return core::Size();
  // PNG stores numbers with the highest byte first: 00 00 01 40 gives 256 + 64 = 320. The bytes
  // are widened to uint32_t before the shift, as 128 or more shifted by 24 does not fit a signed
  // int.
  auto word = [&](std::size_t at) {
    return static_cast<int32_t>((uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                                (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3]);
  };
  return core::Size(word(16), word(20));
}

TEST_F(ChartPictureTest, PicturesComeInTheRequestedSizeOrTheChartsOwn) {
  struct Case {
    const char* name;
    core::Rect bounds;
    int32_t width;
    int32_t height;
    core::Size expected;
  };
  // One zero side discards the whole request: 0 x 200 gives 640 x 480, not 640 x 200. The fixed
  // 300 x 200 applies when the chart has no bounds to fall back on.
  const Case cases[] = {
      {"requested size", core::Rect(0, 0, 640, 480), 320, 200, core::Size(320, 200)},
      {"width 0 takes the chart's bounds", core::Rect(0, 0, 640, 480), 0, 200,
       core::Size(640, 480)},
      {"height 0 takes the chart's bounds", core::Rect(0, 0, 640, 480), 800, 0,
       core::Size(640, 480)},
      {"no bounds either", core::Rect(), 0, 0, core::Size(300, 200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 3, c.bounds);
    core::KyPicture picture;
    chart->getPicture(picture, c.width, c.height, core::kPictureFormatPng, false, nullptr, nullptr,
                      nullptr);
    EXPECT_EQ(picture.kind(), core::PictureKind::Data);
    EXPECT_EQ(picture.format(), core::kPictureFormatPng);
    EXPECT_EQ(pngSize(picture), c.expected);
  }
}

TEST_F(ChartPictureTest, ImpossibleSizesAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    int32_t width;
    int32_t height;
  };
  // Both sides of the last case are below the 20000 of the one before; it aims at the product, 256
  // million pixels.
  const Case cases[] = {
      {"negative width", -10, 100},
      {"negative height", 100, -1},
      {"wider than any target", 20000, 10},
      {"more pixels than any target", 16000, 16000},
  };
  const core::Rect bounds(0, 0, 400, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 3, bounds);
    // Zoom and plot rectangle are settled before the call, so a refusal that came after the chart
    // was already resized for the picture would show as a difference below.
    chart->setZoom(150, false);
    const core::Rect plot = body(chart).areasLayout().plotHolder().outerRect;
    core::KyPicture picture;
    try {
      chart->getPicture(picture, c.width, c.height, core::kPictureFormatPng, false, nullptr,
                        nullptr, nullptr);
      ADD_FAILURE() << "no error";
    } catch (const core::Exception& error) {
      EXPECT_EQ(error.message(), loadChartString("IDS_CHART_BADPICTURESIZE"));
    }
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_EQ(*chart->getBounds(), bounds);
    EXPECT_EQ(chart->getZoom(), 150);
    EXPECT_EQ(body(chart).areasLayout().plotHolder().outerRect, plot);
  }
}

TEST_F(ChartPictureTest, APictureOfMoreCallsThanTheRecordingTargetKeepsSaysSoOnBothRoutes) {
  // A handful of calls fill the host's recording targets; with room to spare the same picture
  // is made.
  struct Case {
    std::size_t limit;
    bool pictured;
  };
  // A limit of 0 lets the whole picture through. It comes second in each round, so the loop does
  // not end with the limit of 20 in force.
  const Case cases[] = {{20, false}, {0, true}};
  for (int32_t version : {80315, 80324}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << version << " limit " << c.limit);
      setCompatibilityVersion(version);
      process().setRecordingOperationLimit(c.limit);
      com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
      core::KyPicture picture;
      try {
        chart->getPicture(picture, 400, 300, core::kPictureFormatPng, false, nullptr, nullptr,
                          nullptr);
        EXPECT_TRUE(c.pictured);
      } catch (const core::Exception& error) {
        EXPECT_FALSE(c.pictured);
        EXPECT_EQ(error.message(), loadChartString("IDS_CHART_ERR_PICTURE_DRAWING_CALLS"));
      }
      // A refused picture stays empty; it does not hold the part drawn before the limit was
      // reached.
      EXPECT_EQ(picture.isEmpty(), !c.pictured);
    }
  }
}

TEST_F(ChartPictureTest, MarkupFormatGivesAnSvgDocumentOfTheChart) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
  core::KyPicture picture;
  chart->getPicture(picture, 400, 300, core::kPictureFormatMarkup, false, nullptr, nullptr,
                    nullptr);
  ASSERT_EQ(picture.kind(), core::PictureKind::Data);
  EXPECT_EQ(picture.format(), core::kPictureFormatMarkup);
  const std::string document(picture.data().begin(), picture.data().end());
  EXPECT_EQ(document.rfind("<?xml", 0), 0u);
  EXPECT_NE(document.find("<svg"), std::string::npos);
  EXPECT_NE(document.find("Sales"), std::string::npos);
}

TEST_F(ChartPictureTest, ATitleLongerThanATextCallTakesIsDrawnAsItsBeginning) {
  // "Qz" repeated, one character beyond what a text call takes; the beginning exactly at that limit.
  const std::size_t limit = static_cast<std::size_t>(grphcs::ops::kMaxTextLength);
  // With a limit of 4 this would make QzQzQ, and QzQz as its beginning.
  std::u16string longer(limit + 1, u'z');
  for (std::size_t i = 0; i < longer.size(); i += 2) longer[i] = u'Q';
  const std::u16string beginning = longer.substr(0, limit);
  // Makes a fresh chart for each call, so results differ only through title, version or format and
  // can be compared byte by byte.
  auto picture = [&](const std::u16string& title, int32_t version, int32_t format) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 160, 120));
    chart->setTitleTextNotify(core::LocalWString(u"en", tql::WString(title)));
    core::KyPicture made;
    chart->getPicture(made, 160, 120, format, false, nullptr, nullptr, nullptr);
    return made.data();
  };
  for (int32_t version : {80315, 80324}) {
    SCOPED_TRACE(version);
    // The search for the text comes first because two pictures that both left the title out would
    // be equal too.
    const std::vector<uint8_t> markup = picture(longer, version, core::kPictureFormatMarkup);
    EXPECT_NE(std::string(markup.begin(), markup.end()).find(">QzQz"), std::string::npos)
        << "the title is drawn";
    EXPECT_EQ(markup, picture(beginning, version, core::kPictureFormatMarkup));
    EXPECT_EQ(picture(longer, version, core::kPictureFormatPng),
              picture(beginning, version, core::kPictureFormatPng));
  }
}

TEST_F(ChartPictureTest, ScrollBarReportsAreWrittenOnlyWhenAsked) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
  // Prefilled as shown and with a rectangle, so that an untouched report can be told from a
  // written one.
  ScrollBarReport horizontal{true, core::Rect(1, 2, 3, 4)};
  ScrollBarReport vertical = horizontal;
  ScrollBarReport legend = horizontal;
  core::KyPicture picture;
  chart->getPicture(picture, 200, 100, core::kPictureFormatPng, false, &horizontal, &vertical,
                    &legend);
  EXPECT_TRUE(horizontal.shown);
  EXPECT_EQ(legend.rect, core::Rect(1, 2, 3, 4));
  // With the flag set all three reports are overwritten: each turns from true to false.
  chart->getPicture(picture, 200, 100, core::kPictureFormatPng, true, &horizontal, &vertical,
                    &legend);
  EXPECT_FALSE(horizontal.shown);
  EXPECT_FALSE(vertical.shown);
  EXPECT_FALSE(legend.shown);
}

TEST_F(ChartPictureTest, DrawingAtAnotherSizeLeavesTheChartsOwnLayout) {
  const core::Rect bounds(0, 0, 200, 150);
  com::ComPtr<IChart> chart = makeChart(2, 3, bounds);
  Chart& engine = body(chart);
  ChartAreasLayout before = engine.areasLayout();
  const double base = engine.getScaleFactor();
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);

  chart->draw(target.get(), core::Rect(0, 0, 400, 300), false);

  // 400 / 200 and 300 / 150 are both 2, so the factor doubles. It stays on the chart after the
  // call, while bounds and layout are as before.
  EXPECT_DOUBLE_EQ(engine.getScaleFactor(), 2.0 * base);
  EXPECT_EQ(*chart->getBounds(), bounds);
  EXPECT_EQ(engine.areasLayout().plotHolder().outerRect, before.plotHolder().outerRect);
  EXPECT_EQ(engine.areasLayout().legendHolder().outerRect, before.legendHolder().outerRect);
  EXPECT_EQ(engine.areasLayout().titleHolder().outerRect, before.titleHolder().outerRect);
  // The chart was drawn at the target's size: the title lies in the wider target's upper half.
  bool titleDrawn = false;
  // A title laid out within the chart's own bounds would end at 200 or before; one that ends
  // beyond was placed for the target's width of 400.
  for (const test::DrawnText& text : test::drawnTexts(target.get()))
    titleDrawn = titleDrawn || (text.text == "Sales" && text.box.right > bounds.right);
  EXPECT_TRUE(titleDrawn);

  // In place, the chart's own layout moves onto the rectangle and stays there.
  chart->draw(target.get(), core::Rect(0, 0, 400, 300), true);
  EXPECT_EQ(*chart->getBounds(), core::Rect(0, 0, 400, 300));
}

TEST_F(ChartPictureTest, InPlaceDrawingPaintsNeitherBackgroundLegendNorTitle) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
  // Its cells are empty and skipped (NonnumericValueUse Skip): no column is drawn either.
  chart->setNonnumericValueUse(2);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  body(chart).drawInPlace(target.get(), core::Rect(0, 0, 400, 300), false, 100);
  EXPECT_TRUE(test::drawnTexts(target.get()).empty());
  EXPECT_TRUE(test::linesOf(target.get(), "fillRectangle").empty());
  EXPECT_EQ(body(chart).paintMode(), 0);

  com::ComPtr<grphcs::IGraphics> full = recordingTarget(400, 300);
  // The same chart drawn in full is the counter-check: text and fills appear, so their absence
  // above comes from the in-place drawing and not from a chart with nothing to show.
  body(chart).drawToSize(full.get(), core::Rect(0, 0, 400, 300), false, 100);
  EXPECT_FALSE(test::drawnTexts(full.get()).empty());
  EXPECT_FALSE(test::linesOf(full.get(), "fillRectangle").empty());
}

TEST_F(ChartPictureTest, APictureRecordsNoHitRegionsAndTheNextPaintRecordsThemAgain) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
  Chart& engine = body(chart);
  // Both rounds share one chart, so in the second the hit regions of the last paint are still
  // recorded when getPicture starts, and must be gone afterwards.
  for (const int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
    SCOPED_TRACE(format);
    core::KyPicture picture;
    chart->getPicture(picture, 400, 300, format, false, nullptr, nullptr, nullptr);
    EXPECT_TRUE(engine.paintRecords().hitRegions().empty());
    engine.refreshPaintState();
    ASSERT_TRUE(engine.isInteractive());
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    engine.drawByChartType(target.get(), false);
    EXPECT_FALSE(engine.paintRecords().hitRegions().empty());
  }
}

}  // namespace
}  // namespace chart
