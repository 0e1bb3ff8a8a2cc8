// Field drag and drop on a pivot chart bound to the test host's pivot source: which targets a drag
// may drop on, the layout a drop leaves, and the chart's series and points through bind, a change
// event of the source and a drop. The host's drag loop is a test extension that ends the drag at a
// chosen point.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "interactive/OwnedChart.h"
#include "module/ModuleStatics.h"
#include "pivot/PivotChart.h"
#include "platform/com/Creator.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakePivotSource.h"

namespace chart {
namespace {

/// The host's side of a drag: trackDrag ends the drag with state at point; the markers and
/// feedback it is asked to show are noted.
class DragHost : public com::ObjectRoot<DragHost>, public IPivotChartHost {
 public:
  static constexpr com::InterfaceEntry<DragHost> kInterfaceMap[] = {
      com::entry<DragHost, IPivotChartHost>()};
  void endDrag() override {}
  void chartTypeChanged() override {}
  void showFieldsChanged() override {}
  int32_t trackDrag(core::Point& out) override {
    out = point;
    return state;
  }
  void drawRectMarker(const core::Rect& r, bool show) override {
    events.push_back(std::string(show ? "show" : "erase") + " rect " + std::to_string(r.left) +
                     "," + std::to_string(r.top));
  }
  void drawLineMarker(const core::Point& from, const core::Point& to, bool show) override {
    events.push_back(std::string(show ? "show" : "erase") + " line " + std::to_string(from.x) +
                     "," + std::to_string(from.y) + "-" + std::to_string(to.x) + "," +
                     std::to_string(to.y));
  }
  void setDragFeedback(bool value) override {
    events.push_back(value ? "feedback 1" : "feedback 0");
  }
  static inline int32_t state = 0;
  static inline core::Point point;
  static inline std::vector<std::string> events;
};

HRESULT createDragHost(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<DragHost, com::Aggregation::Supported>::create(outer, iid, out);
}

const core::CategoryMapEntry* dragHostCategories() {
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kIID_IPivotChartHost}, {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_DragHost = com::guid("{8B0E5F14-2C7D-4A93-B1E6-4F3A9D27C805}");
constinit core::ModuleClassRecord g_dragHostRecord = core::makeClassRecord(
    kCLSID_DragHost, &createDragHost, core::ClassKind::Object, "chart", &dragHostCategories);

constexpr int32_t kPointsArea = static_cast<int32_t>(PivotArea::Points);
constexpr int32_t kSeriesArea = static_cast<int32_t>(PivotArea::Series);
constexpr int32_t kDataArea = static_cast<int32_t>(PivotArea::Data);

class PivotFieldDragTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    ASSERT_EQ(process().registerClass(g_dragHostRecord, chartModule()), S_OK);
    DragHost::state = 0;
    DragHost::events.clear();
    process().hostExtensionSettings().runtimeMode = true;
    // Empty field areas show their placeholder buttons.
    process().hostExtensionSettings().booleanOption = true;
    m_object = PivotChart::create();
    ASSERT_TRUE(m_object);
    m_source = com::makeObject<host::FakePivotSource, host::IPivotSource>();
    fake().addField({u"Region",
                     u"Region",
                     u"Region",
                     {{u"North", {}, {}, {}}, {u"South", {}, {}, {}}},
                     {},
                     1,
                     {}});
    fake().addField(
        {u"Year", u"Year", u"Year", {{u"2020", {}, {}, {}}, {u"2021", {}, {}, {}}}, {}, 1, {}});
    fake().addField({u"Product", u"Product", u"Product", {{u"Tea", {}, {}, {}}}, {}, 1, {}});
    fake().addField({u"Month", u"Month", u"Month", {{u"May", {}, {}, {}}}, {}, 1, {}});
    fake().addResource({u"Sales", u"Sales", u"Sales"});
    fake().addResource({u"Cost", u"Cost", u"Cost"});
    fake().addResource({u"Margin", u"Margin", u"Margin"});
    fake().setValue(u"Sales", {{u"Region", u"North"}, {u"Year", u"2020"}}, core::Value(16));
    fake().setValue(u"Sales", {{u"Region", u"South"}, {u"Year", u"2021"}}, core::Value(3));
  }
  void TearDown() override {
    m_object = nullptr;
    m_source = nullptr;
    process().revokeClass(g_dragHostRecord, chartModule());
    ValueTypeTest::TearDown();
  }
  PivotChart& chart() { return *static_cast<PivotChart*>(m_object.get()); }
  IPivotChartDataModel& model() { return *chart().getDataModel(); }
  host::FakePivotSource& fake() { return *static_cast<host::FakePivotSource*>(m_source.get()); }
  uint32_t field(uint32_t index) { return m_source->getFieldHandle(index); }
  uint32_t resource(uint32_t index) { return m_source->getResourceHandle(index); }

  /// Binds with the given point and series fields (source indexes) and resources.
  void bind(std::vector<uint32_t> points, std::vector<uint32_t> series,
            std::vector<uint32_t> resources) {
    model().setSource(m_source.get());
    for (uint32_t f : points) model().placeField(field(f), kPointsArea);
    for (uint32_t f : series) model().placeField(field(f), kSeriesArea);
    for (uint32_t r : resources) model().placeResource(resource(r), kDataArea);
    chart().getChart()->setBounds(core::Rect(0, 0, 400, 300));
    chart().chartEngine()->ensureLaidOut();
    refresh();
  }
  /// Every point group expanded, the chart refilled and its scale and field areas drawn.
  void refresh() {
    chart().getPointsStore()->showLevel(0);
    chart().refresh();
    chart().clearDrawnRegions();
    core::Rect plot;
    chart().chartEngine()->getPlotAreaRect(plot);
    std::vector<std::pair<int32_t, int32_t>> columns;
    const int32_t count = chart().fillState().shownPointCount;
    for (int32_t i = 0; i < count; ++i)
      columns.emplace_back(plot.left + (plot.right - plot.left) * i / count,
                           plot.left + (plot.right - plot.left) * (i + 1) / count);
    int32_t all = 0, compact = 0, full = 0, seriesHeight = 0;
    chart().measureHorizontalScale(false, 50.0, all, compact, full);
    chart().measureSeriesFieldArea(false, &seriesHeight);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(400, 300));
    chart().drawHorizontalScale(false, target.get(), plot.bottom, plot.bottom + all, columns, true,
                                false);
    chart().drawSeriesFieldArea(false, target.get(), plot.right + 4, plot.top, plot.right + 64,
                                plot.top + seriesHeight, true, false);
  }
  /// A point inside the button of kind and index: at its leading edge, its middle or its trailing edge.
  core::Point inButton(uint8_t kind, int32_t index, int32_t where = 1) {
    for (const FieldButtonRegion& b : chart().drawnRegions().buttons) {
      if (b.kind != kind || b.index != index) continue;
      const core::Rect& r = b.rect;
      if (kind == kPointsFieldArea)
        return core::Point(where == 0   ? r.left + 1
                           : where == 2 ? r.right - 1
                                        : (r.left + r.right) / 2,
                           r.top + 2);
      return core::Point(r.left + 2, where == 0   ? r.top + 1
                                     : where == 2 ? r.bottom - 1
                                                  : (r.top + r.bottom) / 2);
    }
    ADD_FAILURE() << "no button " << int(kind) << ":" << index;
    return core::Point();
  }
  /// The names of the buttons of an area as the model lists them.
  std::string areaNames(bool points) {
    std::vector<tql::WString> names;
    if (points)
      model().getPointsAreaNames(names);
    else
      model().getSeriesAreaNames(names);
    std::string out;
    for (const tql::WString& n : names) out += (out.empty() ? "" : " ") + tql::toUtf8(n.view());
    return out;
  }
  std::string layout() { return "[" + areaNames(true) + "] [" + areaNames(false) + "]"; }
  /// Clicks the button at from, and the host ends the drag at to.
  void dragButton(core::Point from, core::Point to) {
    DragHost::state = 1;
    DragHost::point = to;
    EXPECT_FALSE(chart().hitTest(from, 0, 0));
    DragHost::state = 0;
  }
  std::string tip(int32_t point, int32_t series) {
    tql::WString text;
    if (!chart().chartInterface()->getValueToolTipText(series, point, text)) return "<none>";
    return tql::toUtf8(text.view());
  }

  com::ComPtr<IPivotChart> m_object;
  com::ComPtr<host::IPivotSource> m_source;
};

TEST_F(PivotFieldDragTest, SeriesAndPointsFollowBindAChangeEventAndADrop) {
  bind({0, 1}, {}, {0});
  IChart& engine = *chart().chartInterface();
  EXPECT_EQ(engine.getStoredPointCount(), 4);
  EXPECT_EQ(engine.getStoredSeriesCount(), 1);
  EXPECT_EQ(tip(0, 0), "Sales\nNorth 2020\n16");
  EXPECT_EQ(tip(3, 0), "Sales\nSouth 2021\n3");

  fake().setMembers(u"Year", {{u"2022", {}, {}, {}}});
  fake().setValue(u"Sales", {{u"Region", u"South"}, {u"Year", u"2022"}}, core::Value(7));
  fake().fireDataChanged();
  chart().refreshData();
  refresh();
  EXPECT_EQ(engine.getStoredPointCount(), 2);
  EXPECT_EQ(tip(0, 0), "Sales\nNorth 2022\n0");
  EXPECT_EQ(tip(1, 0), "Sales\nSouth 2022\n7");

  // Year goes from the points area to the empty series area.
  dragButton(inButton(kPointsFieldArea, 1), inButton(kSeriesFieldArea, 0));
  EXPECT_EQ(layout(), "[Region] [Year]");
  refresh();
  EXPECT_EQ(engine.getStoredPointCount(), 2);
  EXPECT_EQ(engine.getStoredSeriesCount(), 1);
  // The one resource is no level of its own: the series are Year's members.
  EXPECT_EQ(tip(0, 0), "2022\nNorth\n0");
  EXPECT_EQ(tip(1, 0), "2022\nSouth\n7");
}

TEST_F(PivotFieldDragTest, CanDropFollowsWhatIsDraggedAndTheDataGroup) {
  // Points: Region, Year; series: the data group (Sales, Cost), Product; Month and Margin unplaced.
  bind({0, 1}, {2}, {0, 1});
  const std::string before = layout();
  ASSERT_EQ(before, "[Region Year] [Data Product]");
  struct Target {
    int32_t area, position;
    bool allowed;
  };
  const struct {
    const char* name;
    std::function<void()> start;
    std::vector<Target> targets;
    bool isResource;
  } cases[] = {
      {"a placed field",
       [&] { model().dragAreaEntry(3, 1); },
       {{3, 1, false}, {3, 2, false}, {3, 0, true}, {4, 2, true}, {0, 0, true}, {2, -1, false}},
       false},
      {"a field not placed",
       [&] { model().dragField(field(3)); },
       {{4, 0, false}, {4, 1, true}, {3, 0, true}, {2, -1, false}, {0, 0, false}},
       false},
      {"the data group",
       [&] { model().dragAreaEntry(4, 0); },
       {{3, 0, true}, {4, 0, false}, {3, 1, false}, {0, 0, true}},
       false},
      {"a shown resource", [&] { model().dragResource(resource(0)); }, {{2, -1, false}}, true},
      {"a resource not shown",
       [&] { model().dragResource(resource(2)); },
       {{2, -1, true}, {3, 0, false}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The host cancels the drag: only the pending drag is left to ask about.
    c.start();
    for (const Target& t : c.targets) {
      SCOPED_TRACE(std::to_string(t.area) + ":" + std::to_string(t.position));
      bool isResource = !c.isResource;
      EXPECT_EQ(model().canDrop(t.area, t.position, isResource), t.allowed);
      EXPECT_EQ(isResource, c.isResource);
    }
  }
  EXPECT_EQ(layout(), before);
}

TEST_F(PivotFieldDragTest, DropsRearrangeTheAreas) {
  const struct {
    const char* name;
    uint8_t fromKind;
    int32_t fromIndex;
    uint8_t toKind;
    int32_t toIndex;
    int32_t toWhere;  // 0 leading edge, 1 middle, 2 trailing edge; -1: outside the chart
    std::string after;
  } cases[] = {
      {"onto its own button nothing changes", kPointsFieldArea, 0, kPointsFieldArea, 0, 0,
       "[Region Year Month] [Data]"},
      {"two places on moves by one", kPointsFieldArea, 0, kPointsFieldArea, 2, 0,
       "[Year Region Month] [Data]"},
      {"to the other area, after its group", kPointsFieldArea, 1, kSeriesFieldArea, 0, 2,
       "[Region Month] [Data Year]"},
      {"the data group to the points area", kSeriesFieldArea, 0, kPointsFieldArea, 0, 0,
       "[Data Region Year Month] []"},
      {"the data group out of the chart", kSeriesFieldArea, 0, kPointsFieldArea, 0, -1,
       "[Region Year Month] []"},
      {"a field out of the chart", kPointsFieldArea, 2, kPointsFieldArea, 0, -1,
       "[Region Year] [Data]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bind({0, 1, 3}, {}, {0, 1});
    const core::Point to =
        c.toWhere < 0 ? core::Point(-50, -50) : inButton(c.toKind, c.toIndex, c.toWhere);
    dragButton(inButton(c.fromKind, c.fromIndex), to);
    EXPECT_EQ(layout(), c.after);
    model().setSource(nullptr);
  }
}

TEST_F(PivotFieldDragTest, DragFeedbackMarksAllowedTargetsAndTheEndOfTheDragErasesTheMarker) {
  bind({0, 1}, {}, {0});
  // The host cancels at once: Region stays the pending drag while the pointer moves.
  model().dragAreaEntry(3, 0);
  const core::Rect year = chart().drawnRegions().buttons[1].rect;
  const std::string line = "line " + std::to_string(year.right - 4) + "," +
                           std::to_string(year.top) + "-" + std::to_string(year.right - 4) + "," +
                           std::to_string(year.bottom);
  chart().dragOver(inButton(kPointsFieldArea, 1, 0));  // the gap right after Region: refused
  chart().dragOver(inButton(kPointsFieldArea, 1, 2));  // after Year, past the last button
  chart().dragOver(
      core::Point(chart().drawnRegions().plot.left + 5, chart().drawnRegions().plot.top + 5));
  chart().dragOver(inButton(kPointsFieldArea, 1, 2));
  EXPECT_TRUE(chart().dropMarker().shown);
  int32_t area = -1, position = -1;
  EXPECT_FALSE(chart().getDropTarget(area, position));
  EXPECT_FALSE(chart().dropMarker().shown);
  EXPECT_EQ(DragHost::events, (std::vector<std::string>{"feedback 1", "feedback 1", "show " + line,
                                                        "feedback 1", "erase " + line, "feedback 1",
                                                        "show " + line, "erase " + line}));
}

}  // namespace
}  // namespace chart
