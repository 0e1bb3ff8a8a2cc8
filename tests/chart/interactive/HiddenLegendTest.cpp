// A legend hidden for a paint and shown again answers as a legend shown from the start.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Chart.h"
#include "PresenterSiteSupport.h"
#include "common/ChartModuleProcess.h"
#include "engine/CompatibilityVersions.h"
#include "interactive/ChartPresenter.h"
#include "interactive/HitOutline.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Value.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/tql/Utf.h"

namespace chart::test {
namespace {

// Paints two charts with equal data through presenters, one with its legend on from the start and
// one that gains it after a first paint, and compares what they answer. Painting comes before
// asking. The answers are flattened to lines of text, so that one vector comparison covers both
// the image map and the legend hits.
const core::Rect kPicture(0, 0, 400, 300);

// Values run through 1 to 7 and repeat: series 2, point 0 gives 1 + 6 % 7 = 7, and point 1 gives 1
// + 7 % 7 = 1. The setter takes the point before the series. Only the legend flag differs between
// two charts made here.
com::ComPtr<IChart> makeChart(ChartModuleProcess& process, bool legend) {
  com::ComPtr<IChart> chart = process.createChart();
  chart->setChartTypeNotify(0);
  chart->setSeriesCountNotify(4);
  chart->setPointCountNotify(3);
  const core::Value details;
  const tql::WString toolTip;
  for (int32_t s = 0; s < 4; ++s)
    for (int32_t p = 0; p < 3; ++p)
      chart->setValueNotify(p, s, core::Value(1 + (s * 3 + p) % 7), details, toolTip, false);
  chart->setShowLegendNotify(legend);
  chart->setAnimation(2);  // never: each paint shows the final layout
  chart->setBounds(kPicture);
  return chart;
}

// The context holds a bare pointer to the target, so the local reference must last until the paint
// returns.
void paint(ChartPresenter& presenter) {
  com::ComPtr<grphcs::IGraphics> recording =
      grphcs::RecordingGraphics::create(core::Size(kPicture.width(), kPicture.height()), false);
  RenderTransform context;
  context.target = recording.get();
  context.area = kPicture;
  context.secondArea = kPicture;
  presenter.paint(context);
}

/// The image map's areas and the legend entry the presenter answers on a grid over the picture.
std::vector<std::string> answers(ChartPresenter& presenter, IChart& chart) {
  // Order counts in the comparison: areas come first, in the order the chart gives them, then
  // entries row by row.
  std::vector<std::string> out;
  std::vector<ImageMapArea> areas;
  chart.buildImageMap(areas, kPicture);
  for (const ImageMapArea& area : areas) {
    std::string line = "area " + tql::toUtf8(area.text.view());
    for (const OutlinePoint& point : area.points)
      line += " " + std::to_string(point.x) + "," + std::to_string(point.y);
    out.push_back(line);
  }
  // A step of 3 asks at 134 x 100 points. Right and bottom serve as width and height because the
  // picture starts at 0,0.
  for (int32_t y = 0; y < kPicture.bottom; y += 3) {
    for (int32_t x = 0; x < kPicture.right; x += 3) {
      ChartItemRef entry;
      if (presenter.legendItemAt(core::Point(x, y), entry)) {
        out.push_back(std::to_string(x) + "," + std::to_string(y) + " entry " +
                      std::to_string(entry.kind) + "/" + std::to_string(entry.first));
      }
    }
  }
  return out;
}

TEST(HiddenLegendTest, ALegendShownAgainAnswersAsOneShownFromTheStartOnBothRoutes) {
  for (const int32_t version : {kVersion8_3_15, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    ChartModuleProcess process(ChartModuleProcess::Options().withCompatibilityVersion(version));
    com::ComPtr<ChartPresenterSite> site = com::makeObject<CountingSite, ChartPresenterSite>();
    auto presenterOf = [&process, &site](IChart& chart) {
      com::ComPtr<ChartPresenter> presenter =
          process.process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
      presenter->setChart(&chart);
      presenter->setSite(site.get());
      return presenter;
    };
    com::ComPtr<IChart> shown = makeChart(process, true);
    com::ComPtr<ChartPresenter> shownPresenter = presenterOf(*shown);
    paint(*shownPresenter);
    const std::vector<std::string> expected = answers(*shownPresenter, *shown);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());

    com::ComPtr<IChart> toggled = makeChart(process, false);
    com::ComPtr<ChartPresenter> presenter = presenterOf(*toggled);
    paint(*presenter);
    const std::vector<std::string> hidden = answers(*presenter, *toggled);
    // Areas may still be answered while the legend is hidden; only the grid's entry lines are
    // ruled out.
    for (const std::string& answer : hidden) {
      EXPECT_EQ(answer.find(" entry "), std::string::npos) << "a hidden legend answers " << answer;
    }
    // As the host's control does on a change of the chart.
    toggled->setShowLegendNotify(true);
    // The same presenter paints again, so anything it wrongly kept from the hidden paint shows as
    // a difference.
    presenter->invalidate();
    paint(*presenter);
    EXPECT_EQ(answers(*presenter, *toggled), expected);
  }
}

}  // namespace
}  // namespace chart::test
