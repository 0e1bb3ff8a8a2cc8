#pragma once
// The fixture of the trend-line tests: a loaded process with the module's classes, a script
// driver, and a chart with two series of four points whose values the tests set.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "annotations/ChartTrendlineObject.h"
#include "annotations/ChartTrendlinesObject.h"
#include "annotations/TrendlineItemHandle.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "common/PersistedBytes.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/RecordValues.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {

/// The item number an enumeration value carries; -1000 for anything else.
inline int32_t enumItem(const core::Value& value) {
  core::IValue* object = value.getIValue();
  const void* data = object ? object->getDataPtr() : nullptr;
  return data ? *static_cast<const int32_t*>(data) : -1000;
}

/// Counts the events of a collection's two connection points.
class ItemEventCounter final : public ItemChangeListener, public TrendlinesChangeEvents {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::iid || iid == ItemChangeListener::iid)
      *out = static_cast<ItemChangeListener*>(this);
    else if (iid == TrendlinesChangeEvents::iid)
      *out = static_cast<TrendlinesChangeEvents*>(this);
    else
      return *out = nullptr, E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    const int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }
  void itemChanged(IUnknown* handle) override {
    ++itemEvents;
    lastHandle = handle;
  }
  void collectionChanged() override { ++collectionEvents; }
  void changed() override { ++changeEvents; }

  int itemEvents = 0;
  int collectionEvents = 0;
  int changeEvents = 0;
  IUnknown* lastHandle = nullptr;

 private:
  ~ItemEventCounter() = default;
  std::atomic<int32_t> m_count{0};
};

/// A counter advised on both connection points of collection.
inline com::ComPtr<ItemEventCounter> adviseItemEvents(ITrendlines& collection) {
  com::ComPtr<ItemEventCounter> counter(new ItemEventCounter());
  com::ComPtr<IConnectionPointContainer> container =
      com::queryInterface<IConnectionPointContainer>(&collection);
  for (const IID* iid : {&ids::kIID_ItemChangeListener, &ids::kIID_TrendlinesChangeEvents}) {
    com::ComPtr<IConnectionPoint> point;
    EXPECT_EQ(container->FindConnectionPoint(*iid, point.put()), S_OK);
    uint32_t cookie = 0;
    EXPECT_EQ(point->Advise(static_cast<ItemChangeListener*>(counter.get()), &cookie), S_OK);
  }
  return counter;
}

class TrendlineTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    m_driver = std::make_unique<host::ScriptDriver>(process());
    m_chart = createChart();
    ChartBuilder(engine()).data(2, 4);
    editSeries(engine(), 0, [](SeriesData& record) {
      record.Text = core::LocalWString(u"en", tql::WString(u"Sales"));
      record.TextGiven = true;
    });
    setValues(0, {2.0, 3.0, 5.0, 6.0});
    setValues(1, {1.0, 2.0, 4.0, 8.0});
  }
  void TearDown() override {
    m_driver.reset();
    m_chart = nullptr;
    ChartEngineTest::TearDown();
  }

  Chart& engine() { return body(m_chart); }
  /// Lets the fixture's chart go (collections that the test holds stay).
  void releaseChart() { m_chart = nullptr; }
  host::ScriptDriver& driver() { return *m_driver; }

  /// The cells of series i, the points made up to their number: a NaN entry, and every cell past
  /// the entries, is left without a number.
  void setValues(int32_t series, const std::vector<double>& values) {
    Chart& chart = engine();
    const int32_t count = static_cast<int32_t>(values.size());
    if (chart.getStoredPointCount() < count) {
      // New cells start empty rather than with demo values.
      const bool pristine = chart.getValuesPristine();
      chart.setValuesPristine(false);
      chart.setPointCount(count, CountOptions().deferring());
      chart.setValuesPristine(pristine);
    }
    for (int32_t j = 0; j < chart.getStoredPointCount(); ++j) {
      ChartValueData* cell = chart.getValueData(series, j);
      ASSERT_TRUE(cell);
      *cell = ChartValueData();
      const double value = j < count ? values[static_cast<std::size_t>(j)]
                                     : std::numeric_limits<double>::quiet_NaN();
      if (value == value) cell->setValue(core::Value(value));
    }
  }
  int64_t seriesId(int32_t series) { return ownSeries(engine(), series).Id; }

  /// The chart's collection of series i, made on first request.
  ITrendlines& trendlines(int32_t series) {
    IUnknown* object = engine().getSeriesTrendlines(seriesId(series));
    EXPECT_TRUE(object);
    com::ComPtr<ITrendlines> collection = com::queryInterface<ITrendlines>(object);
    return *collection.get();
  }
  static core::Value valueOf(IUnknown* object) {
    return core::Value(com::queryInterface<core::IValue>(object));
  }
  core::Value enumValue(std::u16string_view type, std::u16string_view item) {
    return driver().enumValue(type, item);
  }
  static std::string text(const tql::WString& value) { return utf8(value); }

 private:
  std::unique_ptr<host::ScriptDriver> m_driver;
  com::ComPtr<IChart> m_chart;
};

}  // namespace chart::test
