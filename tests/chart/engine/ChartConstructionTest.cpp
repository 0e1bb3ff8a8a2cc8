// A chart made by its class identifier, plain and aggregated: its defaults by compatibility
// version, its interfaces, its host extension and what it does without one.
#include <gtest/gtest.h>

#include <vector>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/Object.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/EventRecipientImplBase.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

using ChartConstructionTest = ChartEngineTest;

// One row of expectations: the defaults that differ between compatibility versions, for a chart
// created plain or inside an outer object.
struct VersionDefaults {
  const char* name;
  int32_t version;
  bool aggregated;
  ChartType chartType;
  core::Color scaleColor;
  bool outline;
  int32_t labelLocation;
  core::FontKind areaFontKind;
};

// Each version appears plain and aggregated with identical values, so aggregation must not
// influence the defaults.
TEST_F(ChartConstructionTest, DefaultsFollowTheCompatibilityVersion) {
  const core::Color automatic;
  // Between 80309 and 80316 the chart type, scale colour, outline and area font change. Between
  // 80316 and 80324 only the label location does, from 0 to 4.
  const VersionDefaults cases[] = {
      {"80309 plain", 80309, false, ChartType::Column3D, core::Color(0xA9A9A9u), true, 0,
       core::FontKind::Style},
      {"80309 aggregated", 80309, true, ChartType::Column3D, core::Color(0xA9A9A9u), true, 0,
       core::FontKind::Style},
      {"80316 plain", 80316, false, ChartType::Column, automatic, false, 0,
       core::FontKind::Automatic},
      {"80316 aggregated", 80316, true, ChartType::Column, automatic, false, 0,
       core::FontKind::Automatic},
      {"80324 plain", 80324, false, ChartType::Column, automatic, false, 4,
       core::FontKind::Automatic},
      {"80324 aggregated", 80324, true, ChartType::Column, automatic, false, 4,
       core::FontKind::Automatic},
  };
  for (const VersionDefaults& c : cases) {
    SCOPED_TRACE(c.name);
    // Must precede creation, because the constructor picks the defaults by the version in force at
    // that moment.
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart(c.aggregated);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->getChartType(), chartTypeNumber(c.chartType));
    EXPECT_EQ(chart->getScaleColor(), c.scaleColor);
    EXPECT_EQ(chart->getOutline(), c.outline);
    EXPECT_EQ(chart->getLabelLocation(), c.labelLocation);
    EXPECT_EQ(chart->getTitleAreaFont().kind(), c.areaFontKind);
    EXPECT_EQ(chart->getPlotAreaFont().kind(), c.areaFontKind);
    // The label font is automatic in every version, even at 80309, where the title and plot fonts
    // are style fonts.
    EXPECT_TRUE(chart->getLabelFont().isAutomatic());
    // The same in every version.
    EXPECT_EQ(chart->getSplineStrain(), 95);
    EXPECT_EQ(utf8(chart->getLabelDelimiter()), ", ");
    EXPECT_EQ(chart->getMaxSeriesCount(), 4);
    EXPECT_EQ(chart->getMaxSeriesPercent(), 30);
    EXPECT_EQ(chart->getEndGaugeAngle(), 180);
    EXPECT_EQ(chart->getGaugeThickness(), 5);
    EXPECT_EQ(chart->getGaugeBushThickness(), 4);
    EXPECT_EQ(chart->getZoom(), 100);
    EXPECT_EQ(chart->getDefaultBubbleSize(), 10);
    EXPECT_EQ(chart->getMinBubbleSize(), 1);
    EXPECT_EQ(chart->getMaxBubbleSize(), 20);
    EXPECT_EQ(chart->getDonutChartInnerRadius(), 60);
    EXPECT_EQ(chart->getSpaceMode(), 1);
    EXPECT_TRUE(chart->getLight());
    // The summary series already has id 1 on a new chart, and the id counter stands at the same
    // number.
    EXPECT_EQ(chart->getSeriesIdAt(Chart::kSummarySeries), 1);
    EXPECT_EQ(chart->getNextSeriesId(), 1);
    EXPECT_EQ(chart->getTitleAreaTextColor(), core::Color(core::CompositeID::predefined(-3)));
    EXPECT_EQ(chart->getPlotAreaBackColor(), core::Color(0xFFFFFFu));
    EXPECT_EQ(chart->getLabelBorder(), core::KyBorder(1, 1, core::kControlsBordersClass));
    EXPECT_EQ(chart->getSemitransparencyPercent(), 0u);
    EXPECT_EQ(chart->getFunnelSpace(), 3u);
  }
}

// The rows 80310 and 80311 mark the boundary: from the latter on, a new chart has its area
// coordinates set.
TEST_F(ChartConstructionTest, AreaCoordinatesAreResetFrom80311On) {
  struct Case {
    const char* name;
    int32_t version;
    bool coordinatesSet;
  };
  const Case cases[] = {{"80309", 80309, false}, {"80310", 80310, false}, {"80311", 80311, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    EXPECT_EQ(chart->getPlotAreaCoordinatesSet(), c.coordinatesSet);
    EXPECT_EQ(chart->getTitleAreaCoordinatesSet(), c.coordinatesSet);
    // Older versions have no coordinates set, so there are no values to compare.
    if (!c.coordinatesSet) continue;
    core::Numeric left, right, top, bottom;
    // Fills all four variables by reference, in the order left, right, top, bottom. The title call
    // below reuses them, so the plot's value has to be checked in between.
    chart->getPlotAreaCoordinates(left, right, top, bottom);
    EXPECT_EQ(right, core::Numeric::fromString(std::string_view("0.17")));
    chart->getTitleAreaCoordinates(left, right, top, bottom);
    EXPECT_EQ(left, core::Numeric::fromString(std::string_view("0.83")));
    EXPECT_EQ(bottom, core::Numeric::fromString(std::string_view("0.92")));
  }
}

// Goes through the creation function directly, since the fixture's helper would hide the result
// code and the out pointer.
TEST_F(ChartConstructionTest, CreationFailuresAreReported) {
  struct Case {
    const char* name;
    bool withOuter;
    IID iid;
    bool nullOut;
    HRESULT expected;
  };
  // An aggregated object may be asked only for IUnknown at creation, because the outer object
  // needs the inner, non-delegating one. Asking for IChart together with an outer is therefore
  // refused with CLASS_E_NOAGGREGATION.
  const Case cases[] = {
      {"null out pointer", false, IChart::iid, true, E_POINTER},
      {"aggregated asks for an interface", true, IChart::iid, false, CLASS_E_NOAGGREGATION},
      {"unknown interface", false, com::guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"), false,
       E_NOINTERFACE},
      {"plain IChart", false, IChart::iid, false, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AggregatingOuter* outer = c.withOuter ? new AggregatingOuter() : nullptr;
    // A non-null start value, so that the null expected after a failure must have been written by
    // the creation function.
    void* object = reinterpret_cast<void*>(1);
    HRESULT hr = Chart::create(outer, c.iid, c.nullOut ? nullptr : &object);
    EXPECT_EQ(hr, c.expected);
    if (!c.nullOut) {
      // Success hands over a reference, which is released here; every failure has to leave a null
      // pointer instead.
      if (SUCCEEDED(hr))
        static_cast<IChart*>(object)->Release();
      else
        EXPECT_EQ(object, nullptr);
    }
    // The test holds its own reference to the outer object, whether or not creation took another.
    if (outer) outer->Release();
  }
}

TEST_F(ChartConstructionTest, InterfacesOfPlainAndAggregatedCharts) {
  for (bool aggregated : {false, true}) {
    SCOPED_TRACE(aggregated ? "aggregated" : "plain");
    com::ComPtr<IChart> chart = createChart(aggregated);
    ASSERT_TRUE(chart);

    com::ComPtr<IUnknown> identity;
    ASSERT_EQ(chart->QueryInterface(IUnknown::iid, identity.putVoid()), S_OK);
    // COM identity: all interfaces of an aggregate must lead to one IUnknown, and that is the
    // outer object's. A plain chart answers with itself.
    if (aggregated)
      EXPECT_EQ(identity.get(), outer())
          << "an aggregated chart answers IUnknown with its outer object";
    else
      EXPECT_EQ(identity.get(), static_cast<IUnknown*>(chart.get()));

    void* second = nullptr;
    ASSERT_EQ(chart->QueryInterface(ids::kIID_IChartSecondary, &second), S_OK);
    // The secondary identifier leads to the same address as IChart, which is what makes the cast
    // in the next line valid.
    EXPECT_EQ(second, static_cast<void*>(chart.get()));
    // The raw pointer carries the reference QueryInterface added, and no smart pointer gives it
    // back.
    static_cast<IChart*>(second)->Release();

    // The host extension's interface is in the list too: the chart answers for it although another
    // object implements it.
    for (const IID& iid :
         {ChartContextAttach::iid, IConnectionPointContainer::iid, core::EventRecipient::iid,
          ServiceInjection::iid, host::ChartHostExtension::iid}) {
      SCOPED_TRACE(com::toString(iid));
      com::ComPtr<IUnknown> answered;
      EXPECT_EQ(chart->QueryInterface(iid, answered.putVoid()), S_OK);
      EXPECT_TRUE(answered);
    }
    com::ComPtr<IUnknown> none;
    EXPECT_EQ(
        chart->QueryInterface(com::guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"), none.putVoid()),
        E_NOINTERFACE);
    EXPECT_FALSE(none);
  }
}

// The extension is created together with the chart, so its call counts here show what construction
// alone tells the host.
TEST_F(ChartConstructionTest, TheHostExtensionIsAggregatedAndTold) {
  com::ComPtr<IChart> chart = createChart();
  std::vector<host::FakeChartHostExtension*> extensions = process().hostExtensions();
  ASSERT_EQ(extensions.size(), 1u);
  host::FakeChartHostExtension* extension = extensions.front();
  // The extension knows the chart by its IUnknown, so the addresses are compared through that
  // type.
  EXPECT_EQ(extension->chart(), static_cast<IUnknown*>(chart.get()));
  EXPECT_EQ(extension->count("chartTypeChanged"), 1);
  // A lower bound only: construction may report and repaint more than once, while the type change
  // above must come exactly once.
  EXPECT_GE(extension->count("chartChanged"), 1);
  EXPECT_GE(extension->count("invalidateView"), 1);
  EXPECT_EQ(extension->count("recordUndo"), 0) << "construction records no undo step";
}

TEST_F(ChartConstructionTest, WithoutAHostExtensionTheChartNotifiesItsOwnListeners) {
  // Needed before creation, since the chart asks for its extension while it is being constructed.
  ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
  com::ComPtr<IChart> chart = createChart();
  ASSERT_TRUE(chart);
  EXPECT_TRUE(process().hostExtensions().empty());
  EXPECT_FALSE(chart->isShowingSampleData()) << "without a host the chart shows its own data";

  struct Listener final : ChartChangeListener {
    HRESULT QueryInterface(const IID& iid, void** out) override {
      if (iid != IUnknown::iid && iid != ChartChangeListener::iid) {
        *out = nullptr;
        return E_NOINTERFACE;
      }
      *out = static_cast<ChartChangeListener*>(this);
      AddRef();
      return S_OK;
    }
    // Counts without ever deleting, as the listener is a local variable.
    uint32_t AddRef() override { return ++references; }
    uint32_t Release() override { return --references; }
    void changed() override { ++notifications; }
    uint32_t references = 1;
    int32_t notifications = 0;
  } listener;

  com::ComPtr<IConnectionPointContainer> container = chart.as<IConnectionPointContainer>();
  ASSERT_TRUE(container);
  com::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(container->FindConnectionPoint(ids::kIID_ChartChangeListener, point.put()), S_OK);
  IConnectionPoint* other = nullptr;
  // The chart's own container serves a single interface; others get CONNECT_E_NOCONNECTION and a
  // null pointer.
  EXPECT_EQ(container->FindConnectionPoint(IChart::iid, &other), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(other, nullptr);
  IID connection{};
  EXPECT_EQ(point->GetConnectionInterface(&connection), S_OK);
  EXPECT_EQ(connection, ids::kIID_ChartChangeListener);

  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(&listener, &cookie), S_OK);
  chart->markChanged();
  EXPECT_EQ(listener.notifications, 1);
  // The two marks that follow are remembered as one pending report, which is why resuming moves
  // the count from 1 to 2 and not to 3.
  chart->suspendUpdates(true);
  chart->markChanged();
  chart->markChanged();
  EXPECT_EQ(listener.notifications, 1) << "a suspended chart reports nothing";
  chart->suspendUpdates(false);
  EXPECT_EQ(listener.notifications, 2) << "resuming reports once";
  EXPECT_EQ(point->Unadvise(cookie), S_OK);
  // Back to the initial 1, so the reference taken by Advise was released by Unadvise.
  EXPECT_EQ(listener.references, 1u);
}

/// The module's chart service, which also notes each chart whose stamp is erased.
class StampErasingService : public ChartServiceObject {
 public:
  // Notes the chart and then lets the real service erase the stamp, so the service behaves as
  // usual.
  void eraseStamp(IChart* chart) override {
    erased.push_back(chart);
    ChartServiceObject::eraseStamp(chart);
  }
  // Plain addresses without references: the charts are being destroyed as they are noted, so the
  // entries may be compared but not dereferenced.
  std::vector<const IChart*> erased;
};

// Three charts leave in turn: one never stamped, one stamped, and one stamped whose process has
// announced its end. Only the second may reach eraseStamp.
TEST_F(ChartConstructionTest, ARegisteredChartErasesItsStampAsItGoesUnlessTheProcessIsDying) {
  com::ComPtr<ChartService> service(memx_new<com::Object<StampErasingService>>());
  // Registered before any chart is created, so the charts of this test find this service and not
  // another.
  process().registerService(ids::kSID_ChartService, service.get(), ChartService::iid);
  auto& erased = static_cast<StampErasingService&>(*service).erased;
  ASSERT_EQ(getRuntimeEnvironment(), service.get());

  com::ComPtr<IChart> unregistered = createChart();
  unregistered.reset();
  EXPECT_TRUE(erased.empty()) << "a chart the service never stamped";

  com::ComPtr<IChart> registered = createChart();
  // Kept because reset() clears the smart pointer, and the address is needed afterwards for the
  // comparison.
  const IChart* address = registered.get();
  service->storeStamp(registered.get());
  EXPECT_TRUE(service->isStampCurrent(registered.get()));
  registered.reset();
  EXPECT_EQ(erased, std::vector<const IChart*>{address});

  erased.clear();
  com::ComPtr<IChart> dying = createChart();
  service->storeStamp(dying.get());
  // Comes between stamping and release: the chart does have a stamp, so the death event is the one
  // thing that keeps the service from being asked.
  core::raise_event(core::kProcessDeathEvent);
  dying.reset();
  EXPECT_TRUE(erased.empty()) << "the dying process's service is not asked";
}

// Recreation replaces the parts and also puts simple attributes back to their construction values,
// so whatever was set before is lost.
TEST_F(ChartConstructionTest, RecreatedSubObjectsBringBackTheConstructorSettings) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  // 40, 10 and 90 differ from the initial 95, 60 and unset, so finding the initial values later
  // means that they were restored.
  engine.setSplineStrain(40, SetOptions::silent());
  engine.setDonutChartInnerRadius(10, SetOptions::silent());
  engine.setBeginAngle(90, SetOptions::silent());
  IUnknown* axisBefore = chart->getValuesAxis();
  // Held, so that a new object cannot take the address of the one it replaces.
  com::ComPtr<IUnknown> bandsBefore(chart->getGaugeChartQualityBands());
  com::ComPtr<IUnknown> settingsBefore(chart->getCommonSettings());
  engine.recreateSubObjects();
  // The collection is compared only if the chart had one to begin with; the same holds for the
  // common settings below.
  if (bandsBefore) {
    EXPECT_NE(chart->getGaugeChartQualityBands(), bandsBefore.get())
        << "the quality bands are a new collection";
  }
  if (settingsBefore) {
    EXPECT_NE(chart->getCommonSettings(), settingsBefore.get())
        << "the common settings are a new object";
  }
  EXPECT_EQ(chart->getSplineStrain(), 95);
  EXPECT_EQ(chart->getDonutChartInnerRadius(), 60);
  // The restored begin angle is unset, which is not the same as an angle of 0.
  EXPECT_FALSE(chart->getBeginAngle()->has_value());
  EXPECT_EQ(chart->getPlotAreaPlacement(), 0);
  EXPECT_EQ(chart->getTitleAreaPlacement(), 0);
  if (axisBefore) {
    EXPECT_NE(chart->getValuesAxis(), axisBefore) << "the axis is a new object";
  }
}

}  // namespace
}  // namespace chart::test
