// What the chart's read-only source hands out of its scales, axes, scatter plot, scale titles,
// series title provider, style, gauge quality bands and reference collections: views that read
// what the chart holds and change nothing of it but the geometry a reference item was last painted
// with.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <utility>

#include "../engine/ChartEngineTestSupport.h"
#include "chart/paint/SeriesItemStore.h"
#include "chart/painters/annotations/ReferenceTestItems.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartScale.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartLabelAreaView.h"
#include "paint/ChartPaintResult.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/GaugeQualityBandsView.h"
#include "paint/ReferenceDrawnGeometry.h"
#include "paint/ReferenceItemViews.h"
#include "paint/SeriesTitleProviderView.h"
#include "platform/com/ids/ServiceIds.h"

namespace chart {
namespace {

class ChartSourceViewsTest : public test::ChartEngineTest {};


// These checks run at compile time, and declval needs no chart to exist. is_same_v demands the
// exact type, so a source that handed out an interface pointer instead of a view would stop the
// build. The role passed is arbitrary, as the return type does not depend on its value.
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().scale(ChartScaleRole::Points)),
                   ChartScaleView>);
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().valuesAxis()), ChartAxisView>);
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().pointsAxis()), ChartAxisView>);
// The scatter plot has no view class; the const on the pointee is what keeps a reader from
// changing it.
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().scatterPlot()), const ScatterPlot*>);
// A view must not lead back to a writable object, so the title area reached through a scale view
// is a view as well.
static_assert(std::is_same_v<decltype(std::declval<const ChartScaleView&>().getTitleArea()),
                             ChartLabelAreaView>);
static_assert(std::is_same_v<decltype(std::declval<const ChartSource&>().seriesTitleProvider()),
                             SeriesTitleProviderView>);
static_assert(
    std::is_same_v<decltype(std::declval<const ChartSource&>().styleObject()), ChartStyleView>);
static_assert(std::is_same_v<decltype(std::declval<const ChartSource&>().gaugeQualityBands()),
                             GaugeQualityBandsView>);
static_assert(std::is_same_v<decltype(std::declval<const ChartSource&>().referenceCollection(
                                 ReferenceCollectionRole::ValuesBands)),
                             ReferenceCollectionView>);
// The selected point bands share the type of the reference collections, so code that walks one can
// walk the other.
static_assert(std::is_same_v<decltype(std::declval<const ChartSource&>().selectedPointBands()),
                             ReferenceCollectionView>);

TEST_F(ChartSourceViewsTest, ViewsReadWhatTheChartHolds) {
  com::ComPtr<IChart> owner = createChart();
  Chart& chart = body(owner);
  // The step and the two base values are all different numbers, so a view that read the wrong axis
  // or scale would fail the checks.
  chart.scale(ChartScaleRole::Values)->setScaleStep(core::Numeric(5));
  chart.valuesAxis()->setBaseValue(core::Numeric(3));
  chart.pointsAxis()->setBaseValue(core::Numeric(-2));
  // Through the const ChartSource reference the same names return views, while the calls on the
  // non-const chart above return objects that can be set.
  const ChartSource& source = chart;

  const ChartScaleView values = source.scale(ChartScaleRole::Values);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->getScaleStep(), core::Numeric(5));
  // shows compares the object behind the view with a given one, and == does the same for two
  // views; neither compares settings.
  EXPECT_TRUE(values.shows(chart.scale(ChartScaleRole::Values)));
  EXPECT_FALSE(values == source.scale(ChartScaleRole::Points));
  EXPECT_EQ(scaleRoleOf(source, values), ChartScaleRole::Values);
  // nullptr converts to an empty view, which has no role, so the lookup answers nullopt instead of
  // a default role.
  EXPECT_EQ(scaleRoleOf(source, nullptr), std::nullopt);
  EXPECT_EQ(source.valuesAxis()->getBaseValue(), core::Numeric(3));
  EXPECT_EQ(source.pointsAxis()->getBaseValue(), core::Numeric(-2));
  // The chart's base value is that of the values axis, 3, and not the -2 of the points axis.
  EXPECT_EQ(source.baseValue(), core::Numeric(3));
  EXPECT_FALSE(ChartScaleView());
  EXPECT_FALSE(ChartAxisView(nullptr));
}

TEST_F(ChartSourceViewsTest, TheScaleTitleAreaIsReadThroughAView) {
  com::ComPtr<IChart> owner = createChart();
  Chart& chart = body(owner);
  IChartLabelArea* area = chart.scale(ChartScaleRole::Values)->getTitleArea();
  ASSERT_NE(area, nullptr);
  area->setLocation(2);
  area->setTransparent(true);
  // The cast selects the const function that returns a view; called on the chart itself, scale
  // returns the writable scale used above.
  const ChartLabelAreaView title =
      static_cast<const ChartSource&>(chart).scale(ChartScaleRole::Values).getTitleArea();
  ASSERT_TRUE(title);
  EXPECT_TRUE(title.shows(area));
  EXPECT_EQ(title->getLocation(), 2);
  EXPECT_TRUE(title->getTransparent());
  EXPECT_FALSE(ChartLabelAreaView(nullptr));
}

TEST_F(ChartSourceViewsTest, TheSeriesTitleProviderIsReadThroughAView) {
  test::ItemStore store;
  const SeriesTitleProviderView view(&store);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->hasNestedItems());
  EXPECT_EQ(view->countShownItems(0), 3);
  // The walk feeds the result of one call into the next: the first shown item is passed on and the
  // one after it is item 1.
  EXPECT_EQ(view->nextShownItem(view->firstShownItem(0)), 1);
  EXPECT_EQ(test::utf8(view->itemPresentation(2, u"en")), "Child B");
  // A default view compares equal to nullptr, which is how a caller tells that a chart has no
  // provider.
  EXPECT_FALSE(SeriesTitleProviderView() != nullptr);

  com::ComPtr<IChart> owner = createChart();
  EXPECT_TRUE(static_cast<const ChartSource&>(body(owner)).seriesTitleProvider() == nullptr);
  owner->setSeriesTitleProvider(&store);
  EXPECT_TRUE(static_cast<const ChartSource&>(body(owner)).seriesTitleProvider() != nullptr);
  // The provider is a local object of this test, so the chart is made to let go of it while both
  // still exist.
  owner->setSeriesTitleProvider(nullptr);
}

TEST_F(ChartSourceViewsTest, TheStyleResolvesColoursAndBordersAsTheEnvironmentGivesThem) {
  const core::CompositeID accent = core::CompositeID::predefined(-44);
  const core::CompositeID frame = core::CompositeID::predefined(-10);
  // Style colours hold red in the low byte, and the resolved colour is ARGB with full alpha:
  // 0x332211 comes out as 0xFF112233, and the fallback 0x0000FF as the opaque red 0xFFFF0000.
  process().appEnvironment().setStyleColor(accent, 0x332211u);
  process().appEnvironment().setFallbackColor(0x0000FFu);
  process().appEnvironment().setStyleBorder(frame, core::KyBorderDescription{3, 2});
  com::ComPtr<IChart> owner = createChart();
  Chart& chart = body(owner);
  const ChartSource& source = chart;
  const ChartStyleView style = source.styleObject();
  EXPECT_TRUE(style.shows(nullptr)) << "the application's style until the host gives one";

  struct ColorCase {
    const char* name;
    core::Color color;
    uint32_t expected;
  };
  const ColorCase colors[] = {
      {"a style colour takes the style's entry", core::Color(accent), 0xFF112233u},
      {"an absolute colour stays", core::Color(0x00FF00u), 0xFF00FF00u},
      {"the automatic colour is the style's default", core::Color(), 0xFFFF0000u},
  };
  for (const ColorCase& c : colors) {
    SCOPED_TRACE(c.name);
    uint32_t out = 0;
    // The result is delivered twice, as the return value and through the out parameter, and the
    // two must agree. out starts at 0, which no case expects.
    EXPECT_EQ(style.resolveColor(out, c.color), c.expected);
    EXPECT_EQ(out, c.expected);
  }

  struct BorderCase {
    const char* name;
    core::KyBorder border;
    core::KyBorderDescription expected;
  };
  // The style border carries a description of its own, {1, 1}, that must lose to the {3, 2}
  // registered in the environment. An explicit border has no style entry and keeps its {2, 4}.
  const BorderCase borders[] = {
      {"a style border takes the style's entry",
       core::KyBorder(core::BorderKind::Style, frame, core::KyBorderDescription{1, 1}),
       {3, 2}},
      {"an explicit border is its own description", core::KyBorder(2, 4), {2, 4}},
  };
  for (const BorderCase& c : borders) {
    SCOPED_TRACE(c.name);
    core::KyBorderDescription resolved;
    style.resolveBorder(c.border, resolved);
    EXPECT_EQ(resolved, c.expected);
  }

  // A style given by the host replaces the application's for views taken afterwards. The view
  // taken earlier still stands for the application's style, so it differs now and matches again
  // once the service is withdrawn with null.
  com::ComPtr<IUnknown> given = process().instantiate(ids::kCLSID_Style, ids::kIID_Style);
  ASSERT_TRUE(given);
  chart.setService(given.get(), ids::kIID_Style);
  EXPECT_TRUE(source.styleObject().shows(given.get()));
  EXPECT_FALSE(source.styleObject() == style);
  chart.setService(nullptr, ids::kIID_Style);
  EXPECT_TRUE(source.styleObject() == style);
}

TEST_F(ChartSourceViewsTest, GaugeQualityBandsAreWalkedThroughAView) {
  com::ComPtr<IChart> owner = createChart();
  const ChartSource& source = body(owner);
  const com::ComPtr<IGaugeQualityBandCollection> bands =
      com::queryInterface<IGaugeQualityBandCollection>(owner->getGaugeChartQualityBands());
  ASSERT_TRUE(bands);
  // Bands are indexed in the order they were added, so low is item 0 and high is item 1 below.
  IGaugeQualityBand* low = bands->add();
  IGaugeQualityBand* high = bands->add();
  ASSERT_TRUE(low && high);
  // Each band gets only some of its fields, with no field set on both, so a view that mixed up the
  // items would show.
  low->setBegin(core::Numeric(0));
  low->setEnd(core::Numeric(30));
  low->setPlainText(u"Low");
  high->setBackColor(core::Color(0x0000FFu));
  high->setToolTip(core::LocalWString(u"en", u"High"));

  const GaugeQualityBandsView view = source.gaugeQualityBands();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view.shows(bands.get()));
  ASSERT_EQ(view->count(), 2u);
  EXPECT_EQ(view->item(0)->end(), core::Numeric(30));
  EXPECT_EQ(test::utf8(view->item(0)->shownText(u"en")), "Low");
  EXPECT_EQ(view->item(1)->backColor(), core::Color(0x0000FFu));
  EXPECT_EQ(test::utf8(view->item(1)->shownToolTip(u"en")), "High");
  EXPECT_FALSE(view->item(2)) << "past the end";
  // Converted to unsigned, -1 becomes the largest index, far beyond the count of 2. The answer is
  // an empty view, as for any index past the end, so a caller tests the view before using it.
  EXPECT_FALSE(view->item(-1)) << "a negative index is taken unsigned";
  EXPECT_FALSE(GaugeQualityBandsView(nullptr));
}

TEST_F(ChartSourceViewsTest, ReferenceItemsAreReadThroughViewsAndTheirDrawnGeometryKeptByItem) {
  com::ComPtr<IChart> owner = createChart();
  const ChartSource& source = body(owner);
  IUnknown* bandsObject = owner->getValuesReferenceBands();
  IUnknown* linesObject = owner->getPointsReferenceLines();
  const com::ComPtr<IReferenceBand> band = test::addReferenceBand(bandsObject, 2, 5, false);
  const com::ComPtr<IReferenceLine> line = test::addReferenceLine(linesObject, 1, true);
  ASSERT_TRUE(band && line);

  const ReferenceCollectionView bands =
      source.referenceCollection(ReferenceCollectionRole::ValuesBands);
  const ReferenceCollectionView lines =
      source.referenceCollection(ReferenceCollectionRole::PointsLines);
  ASSERT_TRUE(bands && lines);
  // Two views made separately over one object are equal, so equality does not depend on which call
  // produced the view.
  EXPECT_TRUE(bands == ReferenceCollectionView(bandsObject));
  EXPECT_FALSE(bands == lines);
  EXPECT_EQ(bands->axisKind(), kReferenceValuesAxis);
  EXPECT_EQ(lines->axisKind(), kReferencePointsAxis);
  ASSERT_EQ(bands->count(), 1u);
  EXPECT_TRUE(bands->band(0).shows(band.get()));
  EXPECT_EQ(bands->band(0)->end(), band->end());
  EXPECT_TRUE(lines->line(0)->valueIsPoint());
  // Asking a collection for the wrong kind of item gives an empty view even though index 0 exists,
  // so the kind has to be known or the result tested.
  EXPECT_FALSE(bands->line(0)) << "a band is no line";
  EXPECT_FALSE(lines->band(0)) << "a line is no band";
  EXPECT_FALSE(bands->band(1)) << "past the end";

  // Where a paint drew the items is the paint's record, one entry for each item.
  ReferenceDrawnGeometry drawn;
  // entry gives a record that can be written and of reads it back. Each call to band(0) makes a
  // new view, so finding the rectangle again shows that the record belongs to the item behind the
  // view.
  drawn.entry(bands->band(0)).rect = core::Rect(10, 20, 30, 40);
  drawn.entry(lines->line(0)).from = core::Point(1, 2);
  EXPECT_EQ(drawn.of(bands->band(0)).rect, core::Rect(10, 20, 30, 40));
  EXPECT_EQ(drawn.of(lines->line(0)).from, core::Point(1, 2));
  EXPECT_EQ(drawn.of(lines->line(0)).rect, core::kEmptyRect) << "the line's own entry";
  // This line is added after the collection view was taken, and the view still finds it as
  // line(1), because it reads the live collection and not a copy.
  const com::ComPtr<IReferenceLine> other = test::addReferenceLine(linesObject, 2, true);
  ASSERT_TRUE(other);
  // Reading an item without a record yields empty geometry and not an error, so callers need not
  // ask first whether it was drawn.
  EXPECT_EQ(drawn.of(lines->line(1)).from, core::kEmptyPoint) << "never drawn";
  drawn.clear();
  EXPECT_EQ(drawn.of(bands->band(0)).rect, core::kEmptyRect);

  EXPECT_FALSE(ReferenceCollectionView(nullptr));
  // The chart is a valid object of another kind, and the view built on it is empty, just like one
  // built on null.
  EXPECT_FALSE(ReferenceCollectionView(owner.get())) << "an object that is no reference collection";
  EXPECT_FALSE(source.selectedPointBands()) << "only while the plot background paints";
}

}  // namespace
}  // namespace chart
