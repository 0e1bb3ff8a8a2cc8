// The presenter facade driven as the host's interactive control drives it: paints, hover lists,
// clicks and rectangle selections through the classic presenter.
#include <gtest/gtest.h>

#include "PresenterSiteSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/ReferenceInterfaces.h"
#include "interactive/ChartPresenter.h"
#include "interactive/ChartPresenterObject.h"
#include "interactive/ChartPresenterSite.h"
#include "interactive/ClassicChartPresenter.h"
#include "interactive/HitOutline.h"
#include "paint/ChartHitRegion.h"
#include "paint/HitRecord.h"
#include "paint/ReferenceItemViews.h"
#include "platform/com/Creator.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/tql/Utf.h"
#include "render_model/ShapeElement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace chart::test {
namespace {

/// An interface that only the presenter's extension answers.
struct ExtensionOnly : IUnknown {
  // The id that queryInterface looks up for this type. The presenter has no such interface itself,
  // so an answer to it proves that the query reached the extension.
  static constexpr IID iid = com::guid("{DDA30125-FBF5-42AF-9F59-041A7BCFC3F2}");
  virtual int32_t answer() = 0;

 protected:
  // Protected and not virtual: nobody can delete the object through this interface, its lifetime
  // runs through the COM reference count.
  ~ExtensionOnly() = default;
};

/// A platform extension of the presenter that notes what the presenter hands it.
class NotingExtension : public com::ObjectRoot<NotingExtension>,
                        public PresenterExtension,
                        public ExtensionOnly {
 public:
  // Lists the interfaces the object answers to. An interface left out here could not be queried,
  // even though the class derives from it.
  static constexpr com::InterfaceEntry<NotingExtension> kInterfaceMap[] = {
      com::entry<NotingExtension, PresenterExtension>(),
      com::entry<NotingExtension, ExtensionOnly>()};
  void attach(ChartPresenter* presenter) override { attached = presenter; }
  void unused() override {}
  void setSite(ChartPresenterSite* site) override { givenSite = site; }
  int32_t answer() override { return 42; }

  // Static because the presenter creates the extension through the class record and the test never
  // holds the object. These are plain pointers without a reference, and they keep the last value
  // noted until another extension overwrites it.
  static inline ChartPresenter* attached = nullptr;
  static inline ChartPresenterSite* givenSite = nullptr;
};

// The outer object is passed on so that the extension can be aggregated: queries on it then go
// through the presenter that owns it.
HRESULT createNotingExtension(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<NotingExtension, com::Aggregation::Supported>::create(outer, iid, out);
}

// The category marks the class as a presenter extension. The map is static because the returned
// pointer is read after the function ends, and the end entry closes it since no length is passed.
const core::CategoryMapEntry* notingExtensionCategories() {
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kCATID_PresenterExtension},
      {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_NotingExtension = com::guid("{7EB9B17B-5F6B-49A6-803C-DABFE594241D}");
// constinit demands initialization at compile time, so the record does not depend on the order in
// which static objects are set up. It takes effect only between registerClass and revokeClass in
// the extension test.
constinit core::ModuleClassRecord g_notingExtensionRecord =
    core::makeClassRecord(kCLSID_NotingExtension, &createNotingExtension, core::ClassKind::Object,
                          "chart", &notingExtensionCategories);

// Shared ground for the presenter tests: a counting site, a small chart with predictable values
// and helpers that turn painted regions into points to click on. Hit tests and selections read
// what the last paint recorded, so the tests paint before they ask for positions.
class ChartPresenterTest : public ChartPaintTest {
 protected:
  // The base fixture is set up first, then the site. m_siteObject holds the reference that keeps
  // the site alive, while m_site is only a typed view of the same object for reading its counters.
  void SetUp() override {
    ChartPaintTest::SetUp();
    m_siteObject = com::makeObject<CountingSite, ChartPresenterSite>();
    m_site = static_cast<CountingSite*>(m_siteObject.get());
  }

  /// A chart of 2 series x points (column by default) that does not animate, shown by a new
  /// presenter.
  com::ComPtr<ChartPresenter> present(com::ComPtr<IChart>& chart,
                                      ChartType type = ChartType::Column, int32_t points = 3) {
    chart = createChart();
    Chart& engine = body(chart);
    // The value is 10 + 5s + 10p: series 0 holds 10, 20, 30 and series 1 holds 15, 25, 35. Tests
    // that check shares or texts rely on these numbers.
    test::ChartBuilder(engine).values(2, points,
                                      [](int32_t s, int32_t p) { return 10 + 5 * s + 10 * p; });
    engine.setChartType(chartTypeNumber(type), SetOptions::silent());
    engine.setAnimation(2, SetOptions::silent());
    com::ComPtr<ChartPresenter> presenter =
        process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
    EXPECT_TRUE(presenter);
    // Returns the empty pointer after the recorded failure instead of using it. EXPECT does not
    // end a test, so the callers check the result with ASSERT_TRUE.
    if (!presenter) return presenter;
    // The chart comes before the site, and both are in place before a test paints. The chart is
    // also handed back through the parameter, so a test can change it behind the presenter.
    presenter->setChart(chart.get());
    presenter->setSite(m_site);
    return presenter;
  }

  // Both areas get the full bounds. The target may be null, which one test uses to lay the chart
  // out without drawing.
  RenderTransform request(grphcs::IGraphics* target) const {
    RenderTransform context;
    context.target = target;
    context.area = m_bounds;
    context.secondArea = m_bounds;
    return context;
  }

  /// A paint of presenter, as the control makes it, on a new recording target.
  com::ComPtr<grphcs::IGraphics> paintOn(ChartPresenter& presenter) const {
    // A new target for each paint keeps the recorded calls of one paint apart from those of the
    // next, so that two logs can be compared.
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    presenter.paint(request(target.get()));
    return target;
  }

  static ClassicChartPresenter& classic(ChartPresenter& presenter) {
    // Neither cast is checked at run time. Use this only on a presenter whose implementation is
    // the classic one.
    return *static_cast<ClassicChartPresenter*>(
        static_cast<ChartPresenterObject&>(presenter).implementation());
  }

  // Takes display indexes and looks up the ids, because an item reference names its series and
  // point by id.
  static ChartItemRef valueOf(IChart& chart, int32_t s, int32_t p) {
    return ChartItemRef{ChartItemRef::Value, chart.getSeriesIdAt(s), chart.getPointIdAt(p)};
  }

  static ChartSelectedObjects& selection(IChart& chart) {
    return *static_cast<ChartSelectedObjects*>(chart.getSelectedObjects());
  }

  /// The centre of the first recorded column of display series s at point p.
  static core::Point columnCentre(ChartPresenterSnapshots& snapshots, int32_t s, int32_t p) {
    // The region holds four x values followed by four y values. The centre lies half way between
    // corners 0 and 2 in x and between corners 0 and 1 in y, cut to whole pixels.
    for (const ChartHitRegion& region : snapshots.plotHitRegions()) {
      if (region.kind != ChartHitRegion::kQuadrilateral || region.series != s || region.point != p)
        continue;
      const double x = (region.coordinates[0] + region.coordinates[2]) / 2;
      const double y = (region.coordinates[4] + region.coordinates[5]) / 2;
      return core::Point(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    // Records the failure without ending the test, so the caller goes on with a default point.
    ADD_FAILURE() << "no column of series " << s << " at point " << p;
    return core::Point();
  }

  const core::Rect m_bounds{0, 0, 400, 300};
  com::ComPtr<ChartPresenterSite> m_siteObject;
  CountingSite* m_site = nullptr;
};

TEST_F(ChartPresenterTest, APaintFillsTheBackgroundAndLetsTheChartPaintItself) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart);
  ASSERT_TRUE(presenter);
  core::Rect before;
  presenter->plotAreaRect(before);
  com::ComPtr<grphcs::IGraphics> target = paintOn(*presenter);

  const std::vector<std::string> fills = linesOf(target.get(), "fillRectangle");
  ASSERT_FALSE(fills.empty());
  // The first fill matters, not just its presence: a background filled later would cover the
  // columns.
  EXPECT_EQ(rectsOf(logOf(target.get()), "fillRectangle").front(), m_bounds)
      << "the background comes first";
  core::Rect plot;
  presenter->plotAreaRect(plot);
  EXPECT_FALSE(plot.isEmpty());
  EXPECT_TRUE(m_bounds.contains(plot));

  com::ComPtr<ChartPresenterSnapshots> snapshots =
      com::queryInterface<ChartPresenterSnapshots>(presenter.get());
  ASSERT_TRUE(snapshots);
  // 2 series of 3 points give 6 columns.
  EXPECT_EQ(snapshots->plotHitRegions().size(), 6u) << "one region per column";
  EXPECT_EQ(snapshots->seriesInfos().size(), 2u);

  // A transparent chart gets no background of the presenter's.
  chart->setTransparentNotify(true);
  com::ComPtr<grphcs::IGraphics> second = paintOn(*presenter);
  const std::vector<core::Rect> secondFills = rectsOf(logOf(second.get()), "fillRectangle");
  // The columns may still be drawn with fills, so the check accepts a log with fills as long as
  // the first does not cover the whole bounds.
  EXPECT_TRUE(secondFills.empty() || !(secondFills.front() == m_bounds));
}

TEST_F(ChartPresenterTest, AHoverListRepaintsOnceAndTheSameListChangesNothing) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart);
  ASSERT_TRUE(presenter);
  com::ComPtr<grphcs::IGraphics> target = paintOn(*presenter);

  const std::vector<ChartItemRef> hovered = {
      ChartItemRef{ChartItemRef::Value, chart->getSeriesIdAt(1), chart->getPointIdAt(2)}};
  presenter->setHighlightedItems(hovered, 0);
  // The presenter asks the site for a repaint and does not paint by itself, so the site's counter
  // tells how often a list was taken as a change.
  EXPECT_EQ(m_site->repaints, 1);
  EXPECT_EQ(m_site->lastRect, core::kEmptyRect) << "the whole control";
  const ItemEmphasis::Item current = body(chart).itemTracker().currentItem();
  // The list named ids, the tracker answers with display indexes: series 1 and point 2.
  EXPECT_EQ(current.series, 1);
  EXPECT_EQ(current.point, 2);

  presenter->setHighlightedItems(hovered, 0);
  EXPECT_EQ(m_site->repaints, 1) << "an equal list is no change";

  // A series reference carries no point, so the tracker's item gets kWholeSeries as its point.
  presenter->setHighlightedItems({ChartItemRef{ChartItemRef::Series, chart->getSeriesIdAt(0), 0}},
                                 0);
  EXPECT_EQ(m_site->repaints, 2);
  EXPECT_EQ(body(chart).itemTracker().currentItem().point, ItemTracker::kWholeSeries);
  presenter->setHighlightedItems({}, 0);
  EXPECT_EQ(m_site->repaints, 3);
  // With an empty list nothing is current, which the tracker reports as series -2. Going from one
  // hovered item to none is a change too, hence the third repaint.
  EXPECT_EQ(body(chart).itemTracker().currentItem().series, -2);
}

TEST_F(ChartPresenterTest, AClickTogglesTheValueUnderItAndAnAreaSelectsWhatItMeets) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart);
  ASSERT_TRUE(presenter);
  com::ComPtr<grphcs::IGraphics> target = paintOn(*presenter);
  com::ComPtr<ChartPresenterSnapshots> snapshots =
      com::queryInterface<ChartPresenterSnapshots>(presenter.get());
  ASSERT_TRUE(snapshots);

  const core::Point at = columnCentre(*snapshots, 1, 2);
  // Left equals right and top equals bottom. A rectangle without extent counts as a click and
  // looks for the item under the point.
  const core::Rect click(at.x, at.y, at.x, at.y);
  // A reference to the chart's own selection, so the checks below see what each presenter call did
  // to it.
  ChartSelectedObjects& selected = selection(*chart);
  EXPECT_TRUE(presenter->addToSelection(click));
  EXPECT_TRUE(selected.containsValue(chart->getSeriesIdAt(1), chart->getPointIdAt(2)));
  EXPECT_TRUE(presenter->toggleSelection(click));
  EXPECT_TRUE(selected.isEmpty()) << "a second click over the same value removes it";
  // The return values tell whether the selection changed. The first call fills an empty selection,
  // the second finds the same value already selected alone.
  EXPECT_TRUE(presenter->selectItemAt(at));
  EXPECT_FALSE(presenter->selectItemAt(at)) << "already the only selected object";
  EXPECT_FALSE(presenter->addToSelection(core::Rect(1, 1, 1, 1)))
      << "a 1 x 1 rectangle is an area, over nothing";

  core::Rect plot;
  presenter->plotAreaRect(plot);
  // The plot area meets all 6 columns. Adding the same area again finds them selected already and
  // reports no change.
  EXPECT_TRUE(presenter->replaceSelection(plot));
  EXPECT_EQ(selected.values().size(), 6u);
  EXPECT_FALSE(presenter->addToSelection(plot)) << "nothing new to add";
  // An area over nothing replaces six values with none, which still is a change and so returns
  // true.
  EXPECT_TRUE(presenter->replaceSelection(core::Rect(1, 1, 2, 2))) << "emptied";
  EXPECT_TRUE(selected.isEmpty());
}

TEST_F(ChartPresenterTest, ARectanglePreviewOutlinesWhatItWouldSelectAndSelectsNothing) {
  struct Case {
    const char* name;
    ChartType type;
    std::size_t outlines;
  };
  // Columns and lines have 2 x 3 values, hence 6 outlines. The pie is given one point for each of
  // the 2 series, hence 2 slices.
  const Case cases[] = {
      {"columns: one path per column", ChartType::Column, 6},
      {"lines: one marker per drawn value", ChartType::Line, 6},
      {"pie: one sector per slice", ChartType::Pie, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart;
    com::ComPtr<ChartPresenter> presenter =
        present(chart, c.type, c.type == ChartType::Pie ? 1 : 3);
    ASSERT_TRUE(presenter);
    // The target is not looked at. The paint is needed because it records the shapes that the
    // preview outlines.
    paintOn(*presenter);
    // Starts with a null entry to prove that the list is replaced: an appended result would have
    // one outline too many and a null one.
    std::vector<std::shared_ptr<ShapeElement>> outlines{nullptr};
    presenter->selectionPreview(m_bounds, outlines);
    EXPECT_EQ(outlines.size(), c.outlines);
    EXPECT_TRUE(selection(*chart).isEmpty());
    com::ComPtr<grphcs::IGraphics> overlay = recordingTarget(400, 300);
    for (const std::shared_ptr<ShapeElement>& outline : outlines) {
      ASSERT_TRUE(outline);
      outline->paint(request(overlay.get()));
    }
    EXPECT_FALSE(logOf(overlay.get()).empty()) << "the host can draw them";
    // The list still holds the outlines of the call above, so a preview that returned early
    // without clearing it would fail.
    presenter->selectionPreview(core::Rect(5, 5, 5, 5), outlines);
    EXPECT_TRUE(outlines.empty()) << "a click previews nothing";
  }
}

TEST_F(ChartPresenterTest, LegendEntriesAreLabelRegionsThatSelectTheirSeries) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart);
  ASSERT_TRUE(presenter);
  // Switched on before the paint, since the legend's regions are recorded while painting.
  chart->setShowLegendNotify(true);
  com::ComPtr<grphcs::IGraphics> target = paintOn(*presenter);
  com::ComPtr<ChartPresenterSnapshots> snapshots =
      com::queryInterface<ChartPresenterSnapshots>(presenter.get());
  ASSERT_TRUE(snapshots);

  const std::vector<ChartHitRegion> regions = snapshots->legendHitRegions();
  // The legend's entries come first; the labels of the points scale follow as point entries.
  std::vector<ChartHitRegion> labels;
  for (const ChartHitRegion& region : regions) {
    EXPECT_EQ(region.kind, ChartHitRegion::kQuadrilateral);
    if (region.itemKind == ChartHitRegion::kRoleValue) {
      // Compares the region's index with the number of entries found so far. They agree only while
      // no scale label came earlier: an entry at index 2 after one entry and one scale label
      // fails, as 2 is not 1.
      EXPECT_TRUE(labels.size() == static_cast<std::size_t>(&region - regions.data()))
          << "before the scale labels";
      labels.push_back(region);
    } else {
      EXPECT_EQ(region.itemKind, ChartHitRegion::kRolePoint);
      // -2 marks the part a region does not name. Scale labels have no series, and legend entries
      // have no point.
      EXPECT_EQ(region.series, -2);
    }
  }
  ASSERT_EQ(labels.size(), 2u) << "one entry per series";
  EXPECT_GT(regions.size(), labels.size()) << "the points scale's labels";
  const ChartHitRegion* second = nullptr;
  for (const ChartHitRegion& label : labels) {
    EXPECT_EQ(label.point, -2);
    // The pointer leads into labels, which no longer grows at this point. An element added later
    // could move the storage and leave it dangling.
    if (label.series == 1) second = &label;
  }
  ASSERT_NE(second, nullptr);
  const core::Point at(static_cast<int32_t>((second->coordinates[0] + second->coordinates[2]) / 2),
                       static_cast<int32_t>((second->coordinates[4] + second->coordinates[5]) / 2));
  ChartItemRef entry;
  ASSERT_TRUE(presenter->legendItemAt(at, entry));
  EXPECT_EQ(entry, (ChartItemRef{ChartItemRef::Series, chart->getSeriesIdAt(1), 0}));
  EXPECT_TRUE(presenter->tooltipTextAt(at).empty()) << "an entry whose text fits offers no tooltip";

  ChartSelectedObjects& selected = selection(*chart);
  // A value of the other series is selected first, so that the next call has something to replace.
  selected.addValue(chart->getSeriesIdAt(0), chart->getPointIdAt(0));
  EXPECT_TRUE(presenter->selectLabelAt(at));
  EXPECT_TRUE(selected.containsSeries(chart->getSeriesIdAt(1)));
  EXPECT_FALSE(selected.containsValue(chart->getSeriesIdAt(0), chart->getPointIdAt(0)))
      << "the only selected object";
  EXPECT_FALSE(presenter->selectLabelAt(at)) << "already selected";
  EXPECT_TRUE(selected.containsSeries(chart->getSeriesIdAt(1)));
  const core::Rect click(at.x, at.y, at.x, at.y);
  EXPECT_TRUE(presenter->toggleSelection(click)) << "a click on an entry toggles its series";
  EXPECT_TRUE(selected.isEmpty());
}

TEST_F(ChartPresenterTest, ALegendOfMoreEntriesThanShowAnswersForTheShownOnesOnBothRoutes) {
  // 300 series in 400 x 300: the legend shows the first few of them.
  constexpr int32_t kSeries = 300;
  // Runs the same checks at two compatibility versions. The version is set before the chart and
  // its presenter are created.
  for (const int32_t version : {kClassicVersion, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart;
    com::ComPtr<ChartPresenter> presenter = present(chart);
    ASSERT_TRUE(presenter);
    // Replaces the 2 x 3 values that present() filled in with 300 series of one point each. The
    // presenter already has the chart, and the paint below works on the new data.
    test::ChartBuilder(body(chart)).values(kSeries, 1, [](int32_t s, int32_t) { return 1 + s; });
    chart->setShowLegendNotify(true);
    paintOn(*presenter);
    com::ComPtr<ChartPresenterSnapshots> snapshots =
        com::queryInterface<ChartPresenterSnapshots>(presenter.get());
    ASSERT_TRUE(snapshots);
    std::vector<int32_t> shown;
    for (const ChartHitRegion& region : snapshots->legendHitRegions()) {
      if (region.itemKind != ChartHitRegion::kRoleValue) continue;
      const auto& g = region.coordinates;
      // The mean of all four corners gives the centre whatever order the corners are listed in, so
      // the formula fits both routes.
      const core::Point at(static_cast<int32_t>((g[0] + g[1] + g[2] + g[3]) / 4),
                           static_cast<int32_t>((g[4] + g[5] + g[6] + g[7]) / 4));
      ChartItemRef entry;
      ASSERT_TRUE(presenter->legendItemAt(at, entry)) << region.series;
      EXPECT_EQ(entry,
                (ChartItemRef{ChartItemRef::Series, chart->getSeriesIdAt(region.series), 0}));
      shown.push_back(region.series);
    }
    // The render model lists its regions topmost first.
    std::sort(shown.begin(), shown.end());
    ASSERT_FALSE(shown.empty());
    // Fewer than 150 of the 300 entries may be shown, otherwise the legend was not cut and the
    // test would prove nothing.
    EXPECT_LT(shown.size(), static_cast<std::size_t>(kSeries) / 2);
    EXPECT_EQ(shown.front(), 0);
    // Each shown series follows the one before it. Together with the 0 at the front this makes the
    // shown entries an unbroken run from the first series.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);
    std::vector<HitOutline> outlines;
    chart->getLegendItemOutlines(outlines);
    ASSERT_EQ(outlines.size(), shown.size()) << "the image map outlines the shown entries";
    std::vector<int32_t> outlined;
    for (const HitOutline& outline : outlines) outlined.push_back(outline.series);
    // Sorted like the shown list, so that the comparison is about which entries are outlined and
    // not about their order.
    std::sort(outlined.begin(), outlined.end());
    EXPECT_EQ(outlined, shown);
  }
}

TEST_F(ChartPresenterTest, OnLineChartsAClickFindsOnlyTheHoveredValueByItsMarker) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart, ChartType::Line);
  ASSERT_TRUE(presenter);
  com::ComPtr<grphcs::IGraphics> target = paintOn(*presenter);
  com::ComPtr<ChartPresenterSnapshots> snapshots =
      com::queryInterface<ChartPresenterSnapshots>(presenter.get());
  ASSERT_TRUE(snapshots);
  core::Point at;
  bool found = false;
  // Takes the position the paint recorded for series 1 at point 2, which is where its marker is
  // centred.
  for (const DrawnPoint& drawn : snapshots->drawnPoints())
    if (drawn.series == 1 && drawn.point == 2) {
      at = drawn.position;
      found = true;
    }
  ASSERT_TRUE(found);

  // The point is exactly on the drawn value, yet without a hover there is no marker to hit.
  EXPECT_FALSE(presenter->selectItemAt(at)) << "nothing hovered, nothing found";
  presenter->setHighlightedItems({valueOf(*chart, 1, 2)}, 0);
  // The marker is recorded by the hover call itself: no paint has run since.
  ASSERT_EQ(body(chart).paintRecords().highlightMarkers().size(), 1u);
  // Two pixels beside the centre still lies on the marker, so a hit does not need the exact
  // position.
  EXPECT_TRUE(presenter->selectItemAt(core::Point(at.x + 2, at.y)));
  EXPECT_TRUE(selection(*chart).containsValue(chart->getSeriesIdAt(1), chart->getPointIdAt(2)));

  // The series shows square markers: a square grows over the chart on the hover clock, twice
  // the size it starts with.
  com::ComPtr<grphcs::IGraphics> hovered = paintOn(*presenter);
  // The hover marker is painted over the chart, so it is the last rectangle filled.
  const core::Rect start = rectsOf(logOf(hovered.get()), "fillRectangle").back();
  process().timelines().advance(0.5);
  com::ComPtr<grphcs::IGraphics> grown = paintOn(*presenter);
  const core::Rect end = rectsOf(logOf(grown.get()), "fillRectangle").back();
  // Both squares share the value's position as their centre: the marker grows evenly to all sides
  // while its width doubles.
  EXPECT_EQ(end.center(), at);
  EXPECT_EQ(start.center(), at);
  EXPECT_EQ(end.width(), 2 * start.width());
}

TEST_F(ChartPresenterTest, AHoveredPieSliceIsDrawnLighterOverThePie) {
  com::ComPtr<IChart> chart;
  // One point in each of the 2 series gives a pie of 2 slices.
  com::ComPtr<ChartPresenter> presenter = present(chart, ChartType::Pie, 1);
  ASSERT_TRUE(presenter);
  com::ComPtr<grphcs::IGraphics> plain = paintOn(*presenter);
  presenter->setHighlightedItems({valueOf(*chart, 1, 0)}, 0);
  process().timelines().advance(0.5);
  com::ComPtr<grphcs::IGraphics> hovered = paintOn(*presenter);
  const std::vector<std::string> before = linesOf(plain.get(), "fillPie");
  const std::vector<std::string> after = linesOf(hovered.get(), "fillPie");
  // The whole pie is drawn as before and the hovered slice once more on top, which adds one call.
  ASSERT_EQ(after.size(), before.size() + 1);
  // A translucent band of the slice's colour runs round its rim.
  const std::vector<std::string> bands = linesOf(hovered.get(), "fillPath");
  // Guards the call of back() below, which must not be made on an empty vector.
  ASSERT_FALSE(bands.empty());
  EXPECT_NE(bands.back().find("solid(#66"), std::string::npos) << bands.back();

  // Fading out, the effect ends once its clock has run; the next paint draws the pie alone.
  presenter->setHighlightedItems({}, 0);
  process().timelines().advance(0.5);
  // This paint lets the finished effect go, and its target is dropped. The one on the next line is
  // compared with the first.
  paintOn(*presenter);
  EXPECT_EQ(linesOf(paintOn(*presenter).get(), "fillPie").size(), before.size());
}

TEST_F(ChartPresenterTest, ASliceCentreAnswersTheSliceAndItsRowsOnBothRoutes) {
  // 2 series x 3 points: a pie shows the first point of each series, a donut a ring of each.
  // The render model closes the bold run its row opens, and shows a share only for a normalized
  // stack (a donut's, not a pie's).
  struct Case {
    int32_t version;
    ChartType type;
    int32_t slices;
    const char* firstRow;
  };
  // The first pie or ring position compares the values 10 and 15, so Series 1 has 10 / (10 + 15) =
  // 40%. The pie shows one slice for each of 2 series, the donut 2 x 3 = 6.
  const Case cases[] = {
      {kClassicVersion, ChartType::Pie, 2, "Series 1: <b>40% (10)"},
      {kVersion8_3_24, ChartType::Pie, 2, "Series 1: <b>10</b>"},
      {kClassicVersion, ChartType::Donut, 6, "Series 1: <b>40% (10)"},
      {kVersion8_3_24, ChartType::Donut, 6, "Series 1: <b>40% (10)</b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + ", type " + std::to_string(chartTypeNumber(c.type)));
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart;
    com::ComPtr<ChartPresenter> presenter = present(chart, c.type);
    ASSERT_TRUE(presenter);
    paintOn(*presenter);
    com::ComPtr<ChartPresenterSnapshots> snapshots =
        com::queryInterface<ChartPresenterSnapshots>(presenter.get());
    ASSERT_TRUE(snapshots);
    // The render model names a value by its point's index, the chart's own regions by its id.
    const bool byIndex = c.version != kClassicVersion;
    int32_t slices = 0;
    for (const ChartHitRegion& region : snapshots->plotHitRegions()) {
      if (region.kind != ChartHitRegion::kSector || region.itemKind != ChartHitRegion::kRoleValue)
        continue;
      ++slices;
      SCOPED_TRACE("slice " + std::to_string(region.series) + "/" + std::to_string(region.point));
      // Half way between the rims, at the middle angle (clockwise from straight up).
      const auto& g = region.coordinates;
      // g[0] and g[1] are the centre, g[2] and g[3] the two angles, and g[4] to g[7] the x and y
      // radii of both rims. At the middle angle 0 the sine is 0 and the cosine 1, so the point
      // lies straight above the centre; y is subtracted because it grows downwards.
      const double middle = (g[2] + g[3]) / 2;
      const core::Point centre(static_cast<int32_t>(g[0] + (g[4] + g[6]) / 2 * std::sin(middle)),
                               static_cast<int32_t>(g[1] - (g[5] + g[7]) / 2 * std::cos(middle)));
      ChartItemRef under;
      ASSERT_TRUE(presenter->plotItemAt(centre, under));
      EXPECT_EQ(under, valueOf(*chart, region.series, region.point));
      const HitTestResult hit = presenter->hitTest(centre);
      // A heading that names the point, then a single row for the slice itself.
      ASSERT_EQ(hit.hits.size(), 2u);
      EXPECT_TRUE(hit.hits[0].isHeading);
      // Indexes start at 0 and the names at 1: point 0 is headed "Point 1".
      EXPECT_EQ(tql::toUtf8(hit.hits[0].text.view()), "Point " + std::to_string(region.point + 1));
      const HitRecord& row = hit.hits[1];
      // Depending on the route, the row's item has the point's index or its id, unlike plotItemAt
      // above, which answers with ids on both.
      EXPECT_EQ(row.item,
                (ChartItemRef{ChartItemRef::Value, chart->getSeriesIdAt(region.series),
                              byIndex ? region.point : chart->getPointIdAt(region.point)}));
      const std::string text = tql::toUtf8(row.text.view());
      if (region.series == 0 && region.point == 0)
        EXPECT_EQ(text, c.firstRow);
      else
        EXPECT_EQ(text.rfind("Series " + std::to_string(region.series + 1) + ": <b>", 0), 0u)
            << text;
    }
    // Counts the sectors that were visited, so a paint without any sector cannot pass by skipping
    // the loop body.
    EXPECT_EQ(slices, c.slices);
  }
}

TEST_F(ChartPresenterTest, PopupReferenceLinesGlideToTheHoveredPoint) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart, ChartType::Line, 6);
  ASSERT_TRUE(presenter);
  com::ComPtr<IChartToolTipSettings> settings =
      com::queryInterface<IChartToolTipSettings>(chart->getCommonSettings());
  ASSERT_TRUE(settings);
  settings->setShowPointsPopupReferenceLine(1);
  settings->setShowValuesPopupReferenceLine(1);
  com::ComPtr<grphcs::IGraphics> target = paintOn(*presenter);
  Chart& engine = body(chart);
  // Looks the line up anew at each call, because hovering adds and removes it. The result is empty
  // unless the collection holds exactly one line, so a check for a line also checks their number.
  auto pointsLine = [&engine]() -> ReferenceLinePaintView {
    const ReferenceCollectionView lines =
        engine.referenceCollection(ReferenceCollectionRole::InteractivePointLines);
    if (!lines || lines->count() != 1) return {};
    return lines->line(0);
  };

  presenter->setHighlightedItems({valueOf(*chart, 0, 2)}, 0);
  // The line exists as soon as the hover is set, before the paint that moves it.
  ASSERT_TRUE(pointsLine());
  EXPECT_TRUE(pointsLine()->valueIsPoint());
  presenter->paint(request(target.get()));
  // Without an earlier position there is nothing to glide from, so the first line stands at point
  // 2 at once.
  EXPECT_EQ(classic(*presenter).pointsLineCurrent(), core::Value(core::Numeric(2)));

  presenter->setHighlightedItems({valueOf(*chart, 1, 5)}, 0);
  presenter->paint(request(target.get()));
  // The clock has not moved: the glide starts 0.05 into its curve.
  const double expected = 2 + 3 * (1 - std::pow(2.0, -0.5));
  EXPECT_NEAR(classic(*presenter).pointsLineCurrent().getNumeric().toDouble(), expected, 1e-9);
  ASSERT_TRUE(pointsLine());
  // The line in the chart's collection must carry the same value as the presenter's glide, since
  // the collection is what gets drawn.
  EXPECT_NEAR(pointsLine()->value().getNumeric().toDouble(), expected, 1e-9);
  EXPECT_FALSE(classic(*presenter).valuesLineCurrent().isEmpty()) << "the values line glides too";

  presenter->setHighlightedItems({ChartItemRef{ChartItemRef::Series, chart->getSeriesIdAt(0), 0}},
                                 0);
  EXPECT_FALSE(pointsLine()) << "a hover that ends in no value removes the lines";
  // The glide position is cleared along with the line, so the next hover starts at its point and
  // does not glide from the old one.
  EXPECT_TRUE(classic(*presenter).pointsLineCurrent().isEmpty());
}

TEST_F(ChartPresenterTest, ARenderOncePaintDrawsAtItsZoomAndKeepsTheImplementation) {
  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> presenter = present(chart);
  ASSERT_TRUE(presenter);
  // The address is kept to compare it later: setting the same chart again must not build a second
  // implementation.
  ChartPresenterBase* shown = static_cast<ChartPresenterObject*>(presenter.get())->implementation();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->kind(), 0);
  presenter->setChart(chart.get());
  EXPECT_EQ(static_cast<ChartPresenterObject*>(presenter.get())->implementation(), shown)
      << "the same chart and mode keep the implementation";

  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  RenderTransform once = request(target.get());
  once.renderFlag = true;
  once.fontScale = 1.25;
  presenter->paint(once);
  // The font scale of the request becomes the chart's zoom in percent: 1.25 gives 125.
  EXPECT_EQ(chart->getZoom(), 125);
  EXPECT_FALSE(linesOf(target.get(), "drawText").empty()) << "the chart drew itself";
  // No markup tagger may remain set on the chart once the paint is over.
  EXPECT_EQ(body(chart).getMarkupTagger(), nullptr);
}

TEST_F(ChartPresenterTest, TheExtensionIsAttachedGetsTheSiteAndAnswersWhatThePresenterDoesNot) {
  // The class has to be registered before the presenter is created, because the extension is
  // attached during the presenter's creation or setup. The inner block releases the presenter and
  // the extension before the class is revoked.
  ASSERT_EQ(process().registerClass(g_notingExtensionRecord, chartModule()), S_OK);
  {
    com::ComPtr<IChart> chart;
    com::ComPtr<ChartPresenter> presenter = present(chart);
    ASSERT_TRUE(presenter);
    EXPECT_EQ(NotingExtension::attached, presenter.get());
    EXPECT_EQ(NotingExtension::givenSite, m_site);
    com::ComPtr<ExtensionOnly> extension = com::queryInterface<ExtensionOnly>(presenter.get());
    ASSERT_TRUE(extension);
    EXPECT_EQ(extension->answer(), 42);
    // A query that starts at the extension reaches an interface of the presenter, as COM asks of
    // an aggregated object.
    EXPECT_TRUE(com::queryInterface<ChartPresenterSnapshots>(extension.get())) << "one object";
  }
  // From here on new presenters find no extension, which the second half of the test needs and
  // which keeps the other tests free of it.
  process().revokeClass(g_notingExtensionRecord, chartModule());
  com::ComPtr<ChartPresenter> plain = process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(com::queryInterface<ExtensionOnly>(plain.get()))
      << "E_NOINTERFACE without an extension";
}

TEST_F(ChartPresenterTest, WithoutSiteOrImplementationQueriesAnswerNothing) {
  com::ComPtr<ChartPresenter> presenter =
      process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
  ASSERT_TRUE(presenter);
  // Starts with a rectangle that is not empty, to show that the call writes the empty one and does
  // not just leave the argument alone.
  core::Rect rect(1, 2, 3, 4);
  presenter->plotAreaRect(rect);
  EXPECT_EQ(rect, core::kEmptyRect);
  // Nothing has been given to this presenter, neither a chart nor a site. The queries have to
  // return their empty answers, with placement 4 for the hit test.
  EXPECT_EQ(presenter->hitTest(core::Point(5, 5)).placement, 4);
  EXPECT_TRUE(presenter->tooltipTextAt(core::Point(5, 5)).empty());
  EXPECT_FALSE(presenter->addToSelection(core::Rect(0, 0, 10, 10)));
  EXPECT_EQ(presenter->valueDragInfoAt(core::Point(5, 5)), ValueDragInfo());

  com::ComPtr<IChart> chart;
  com::ComPtr<ChartPresenter> shown = present(chart);
  ASSERT_TRUE(shown);
  shown->paint(request(nullptr));
  core::Rect plot;
  shown->plotAreaRect(plot);
  EXPECT_FALSE(plot.isEmpty()) << "a paint without a target lays the chart out and draws nothing";
  // The chart is laid out by now, so the missing site is the one reason left for the hit test to
  // answer nothing.
  shown->setSite(nullptr);
  EXPECT_EQ(shown->hitTest(core::Point(5, 5)).placement, 4) << "no site, no hit test";
}

TEST_F(ChartPresenterTest, TheRenderModelPresentsItsChartsAndAChangeOfTypeSwapsThePresenter) {
  // Set before the chart and the presenter are created. With this version the line chart gets an
  // implementation of kind 1, where the other tests' default setup gets kind 0.
  setCompatibilityVersion(80324);
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(1, 2);
  body(chart).setChartType(chartTypeNumber(ChartType::Line), SetOptions::silent());
  com::ComPtr<ChartPresenter> presenter =
      process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
  ASSERT_TRUE(presenter);
  // The facade stays the same object throughout the test. What gets swapped is the implementation
  // behind it, so it is read anew after each setChart.
  auto& facade = *static_cast<ChartPresenterObject*>(presenter.get());
  presenter->setChart(chart.get());
  ASSERT_NE(facade.implementation(), nullptr);
  EXPECT_EQ(facade.implementation()->kind(), 1);
  body(chart).setChartType(chartTypeNumber(ChartType::Gauge), SetOptions::silent());
  // The change of type was silent, so the presenter is given the same chart again. This time it
  // must choose another implementation, since a gauge is presented by kind 0.
  presenter->setChart(chart.get());
  EXPECT_EQ(facade.implementation()->kind(), 0);
}

TEST(ClassicChartPresenterTest, ZoomAndClickRectangles) {
  struct Case {
    double scale;
    int32_t zoom;
  };
  // The scale times 100 is rounded to the nearest whole number: 0.994 gives 99.4 and so 99, while
  // 0.995 gives 99.5 and so 100. NaN becomes 0, and values beyond the range of int32_t, infinities
  // included, stop at its limits.
  const Case cases[] = {{1.25, 125},
                        {0.994, 99},
                        {0.995, 100},
                        {-0.5, -50},
                        {std::nan(""), 0},
                        {INFINITY, std::numeric_limits<int32_t>::max()},
                        {-INFINITY, std::numeric_limits<int32_t>::min()},
                        {1e300, std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(ClassicChartPresenter::zoomPercent(c.scale), c.zoom);
  }
  // A click has no extent in either direction. One pixel more to the right and down already makes
  // the rectangle an area.
  EXPECT_TRUE(ClassicChartPresenter::isClickRect(core::Rect(5, 5, 5, 5)));
  EXPECT_FALSE(ClassicChartPresenter::isClickRect(core::Rect(5, 5, 6, 6)));
}

}  // namespace
}  // namespace chart::test
