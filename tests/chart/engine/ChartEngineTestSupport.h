#pragma once
// The fixtures of the chart engine tests: a test process with every class of the module
// registered as the module registers it, charts made by their class identifier (plain or inside
// an aggregating outer object).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "Chart.h"
#include "ChartModule.h"
#include "ClassTable.h"
#include "common/ChartBody.h"
#include "common/ChartBuilder.h"
#include "common/ChartModuleProcess.h"
#include "platform/com/ComPtr.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace chart {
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
  void SetUp() override { m_module = std::make_unique<ChartModuleProcess>(processOptions()); }
  /// The options of the fixture's process; a fixture that needs more (the XML bindings) widens
  /// them.
  virtual ChartModuleProcess::Options processOptions() { return {}; }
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

  static Chart& body(const com::ComPtr<IChart>& chart) { return test::chartBody(chart.get()); }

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
