#pragma once
// The fixtures of the chart engine tests: a test process with every class of the module
// registered as the module registers it, charts made by their class identifier (plain or inside
// an aggregating outer object).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "Chart.h"
#include "common/ChartBuilder.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartStreamParts.h"
#include "module/ChartModule.h"
#include "module/ClassTable.h"
#include "platform/com/ComPtr.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace chart {

/// What no public operation of the chart reaches, for the tests that still need it: attribute
/// values outside what the setters store, a scroll bar's visibility as a calculation leaves it,
/// the stored parts as the stream writer gets them, the registration with the chart service, and
/// the records of the data sets as they are.
struct ChartTestAccess {
  /// Replaces the own data by series x points records with identifiers starting at 10 and 100,
  /// every cell empty, and selects the data set again.
  static void fillOwnData(Chart& chart, int32_t series, int32_t points) {
    chart.m_data.own().Series.clear();
    chart.m_data.own().Points.clear();
    for (int32_t i = 0; i < series; ++i) {
      auto record = std::make_unique<SeriesData>();
      chart.makeDefaultSeriesRecord(i, *record, false, false);
      record->Id = 10 + i;
      record->Values.assign(static_cast<std::size_t>(points), ChartValueData());
      chart.m_data.own().Series.append(std::move(record));
    }
    for (int32_t j = 0; j < points; ++j) {
      auto record = std::make_unique<PointData>();
      chart.makeDefaultPointRecord(j, *record, false);
      record->Id = 100 + j;
      chart.m_data.own().Points.append(std::move(record));
    }
    chart.m_data.own().SeriesCount = series;
    chart.m_data.own().PointCount = points;
    chart.m_data.own().Summary.Values.assign(static_cast<std::size_t>(points), ChartValueData());
    chart.selectActiveDataSet();
  }
  /// fillOwnData, then cell (s, p) holds the number value(s, p).
  template <class Value>
  static void fillOwnValues(Chart& chart, int32_t series, int32_t points, Value value) {
    fillOwnData(chart, series, points);
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < points; ++p)
        chart.m_data.own().Series.edit(s).Values[static_cast<std::size_t>(p)].setValue(
            core::Value(value(s, p)));
  }
  static RecordList<SeriesData>& ownSeries(Chart& chart) { return chart.m_data.own().Series; }
  static RecordList<PointData>& ownPoints(Chart& chart) { return chart.m_data.own().Points; }
  static const RecordList<SeriesData>& sampleSeries(Chart& chart) {
    return chart.m_data.sample().Series;
  }
  static const RecordList<PointData>& samplePoints(Chart& chart) {
    return chart.m_data.sample().Points;
  }
  static const SeriesData& sampleSummary(Chart& chart) { return chart.m_data.sample().Summary; }
  static const SeriesData& summary(Chart& chart) { return chart.m_data.own().Summary; }
  static SeriesData& ownSummary(Chart& chart) { return chart.m_data.own().Summary; }
  static ChartProperties& properties(Chart& chart) { return chart.m_props; }
  static int32_t& activeSeries(Chart& chart) { return chart.m_data.own().ActiveSeries; }
  static int32_t& activePoint(Chart& chart) { return chart.m_data.own().ActivePoint; }
  static bool& valuesPristine(Chart& chart) { return chart.m_ValuesPristine; }
  static TrendlineMap& trendlines(Chart& chart) { return chart.m_trendlines; }
  static bool registeredWithService(Chart& chart) { return chart.m_RegisteredWithService; }
  /// The stored parts besides the attributes, as the chart's stream writer gets them.
  static ChartStreamParts writerParts(Chart& chart) { return chart.streamParts(true); }
  /// The visible flag of scroll bar kind 0..2, as a calculation would leave it.
  static void setScrollBarVisible(Chart& chart, int32_t kind, bool visible) {
    chart.m_scrollBars.at(static_cast<std::size_t>(kind)).visible = visible;
  }
  /// Zoom in percent with the scale factor that follows it.
  static void setZoom(Chart& chart, int32_t percent) {
    chart.m_paintState.zoom = percent;
    chart.refreshScaleFactor();
  }
};

namespace test {

inline std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

/// An outer object that aggregates a chart: it answers IUnknown itself and passes every other
/// identifier to the chart's inner IUnknown.
class AggregatingOuter final : public IUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::iid) {
      *out = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    if (!m_inner) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return m_inner->QueryInterface(iid, out);
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }
  void setInner(com::ComPtr<IUnknown> inner) { m_inner = std::move(inner); }

 private:
  ~AggregatingOuter() = default;
  std::atomic<int32_t> m_count{1};
  com::ComPtr<IUnknown> m_inner;
};

/// A process with the module's classes (the host's chart extension included).
class ChartEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { m_module = std::make_unique<ChartModuleProcess>(); }
  void TearDown() override {
    releaseCharts();
    m_module.reset();
  }

  host::TestProcess& process() { return m_module->process(); }
  void setCompatibilityVersion(int32_t version) {
    process().appEnvironment().setCompatibilityVersion(version);
  }
  /// Runtime mode off: the host shows the sample data set while the chart has no data.
  void setDesignMode(bool design) { process().hostExtensionSettings().runtimeMode = !design; }
  /// The host asks every chart to show its sample data set (or no longer), and chart chooses its
  /// data set again; true when it shows the sample data set.
  bool showSampleData(Chart& chart, bool shown) {
    process().hostExtensionSettings().sampleDataShown = shown;
    chart.selectActiveDataSet();
    return chart.isShowingSampleData();
  }

  /// A chart made by its class identifier through the process.
  com::ComPtr<IChart> createChart() {
    com::ComPtr<IChart> chart = process().create<IChart>(ids::kCLSID_Chart);
    EXPECT_TRUE(chart);
    return chart;
  }
  /// A chart inside an aggregating outer object; the chart's IChart, kept by the fixture.
  com::ComPtr<IChart> createAggregatedChart() {
    m_outer = new AggregatingOuter();
    com::ComPtr<IUnknown> inner = process().instantiateAggregated(ids::kCLSID_Chart, m_outer);
    m_outer->setInner(inner);
    com::ComPtr<IChart> chart;
    EXPECT_EQ(m_outer->QueryInterface(IChart::iid, chart.putVoid()), S_OK);
    return chart;
  }
  com::ComPtr<IChart> createChart(bool aggregated) {
    return aggregated ? createAggregatedChart() : createChart();
  }
  IUnknown* outer() const { return m_outer; }

  static Chart& body(const com::ComPtr<IChart>& chart) { return *static_cast<Chart*>(chart.get()); }

  /// Ends the outer object (and the chart inside it) before the process goes.
  void releaseCharts() {
    if (m_outer) {
      m_outer->setInner(nullptr);
      m_outer->Release();
      m_outer = nullptr;
    }
  }

 private:
  std::unique_ptr<ChartModuleProcess> m_module;
  AggregatingOuter* m_outer = nullptr;
};

}  // namespace test
}  // namespace chart
