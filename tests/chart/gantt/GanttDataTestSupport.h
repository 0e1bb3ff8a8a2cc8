#pragma once
// A Gantt chart in miniature for the tests of its values, intervals and links: it keeps them in
// the chart's own tables, hands out the process's language context and counts the change notices.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChartData.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttDataInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {

class FakeGanttChart : public GanttDataOwner {
 public:
  FakeGanttChart() : data(*this) {}

  xmob::IXmobFactory* getLanguageContext() override { return languageContext.get(); }
  com::ComPtr<IGanttChartValue> getValueObject(uint64_t valueId, bool displayed,
                                               bool create) override {
    return data.getValueObject(valueId, displayed && data.showsSample(), create);
  }
  com::ComPtr<IChartItem> getPointOfKey(uint64_t valueId) override {
    return points ? points->getItem(static_cast<uint32_t>(valueId >> 32)) : nullptr;
  }
  com::ComPtr<IChartItem> getSeriesOfKey(uint64_t valueId) override {
    return series ? series->getItem(static_cast<uint32_t>(valueId)) : nullptr;
  }
  IGanttChartInterval* addInterval(uint64_t valueId, bool sample, bool assignId) override {
    return data.addInterval(valueId, sample, assignId);
  }
  GanttIntervalRange getIntervalRange(uint64_t valueId, bool active) override {
    return data.getIntervalRange(valueId, active);
  }
  uint32_t getIntervalCount(uint64_t valueId, bool active) override {
    return data.getIntervalCount(valueId, active);
  }
  void removeInterval(IGanttChartInterval* interval) override { data.removeInterval(interval); }
  void removeIntervalsOf(uint64_t valueId) override { data.removeIntervalsOf(valueId); }
  com::ComPtr<IGanttChartInterval> findIntervalById(uint64_t intervalId, bool displayed) override {
    return data.findIntervalById(intervalId, displayed);
  }
  void forgetIntervalObject(IGanttChartInterval*) override { ++forgotten; }
  IGanttChartLink* addLink(uint64_t begin, uint64_t end, bool reuse, int32_t type) override {
    return data.addLink(begin, end, reuse, type);
  }
  GanttLinkRange getLinkRange(uint64_t intervalId) override {
    return data.getLinkRange(intervalId);
  }
  uint32_t getLinkCount(uint64_t intervalId) override { return data.getLinkCount(intervalId); }
  void removeLink(IGanttChartLink* link) override { data.removeLink(link); }
  void removeLinksOf(uint64_t intervalId) override { data.removeLinksOf(intervalId); }
  void valueChanged(uint64_t) override { ++notices; }
  void intervalChanged(IGanttChartInterval*) override { ++notices; }
  void linkChanged(IGanttChartLink*) override { ++notices; }
  IGanttChartDataColumns* getDataColumns(bool sample) override {
    return (sample ? sampleColumns : columns).get();
  }
  void removeDataCells(uint64_t columnId) override { data.removeDataCells(columnId); }
  bool isLogFormProperty() override { return logFormProperty; }

  GanttChartData data;
  com::ComPtr<xmob::IXmobFactory> languageContext;
  IChartItemStore* points = nullptr;
  IChartItemStore* series = nullptr;
  int notices = 0;
  int forgotten = 0;
  com::ComPtr<IGanttChartDataColumns> columns;
  com::ComPtr<IGanttChartDataColumns> sampleColumns;
  bool logFormProperty = false;
};

/// The module's classes in a test process and one fake chart with the process's language context.
class GanttDataTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_chart = std::make_unique<FakeGanttChart>();
    m_chart->languageContext = getXmobFactory();
  }
  void TearDown() override {
    m_chart.reset();
    ValueTypeTest::TearDown();
  }

  FakeGanttChart& chart() { return *m_chart; }
  GanttChartData& data() { return m_chart->data; }
  std::u16string_view language() { return m_chart->languageContext->languageCode().view(); }

  /// The value key of point p and series s.
  static uint64_t key(uint32_t p, uint32_t s) { return (uint64_t{p} << 32) | s; }
  /// The script value of an entry.
  template <class I>
  static core::Value scriptValue(I* entry) {
    return core::Value(com::queryInterface<core::IValue>(entry));
  }
  /// The colour a colour value holds.
  static core::Color colorIn(const core::Value& value) {
    return recordOf<core::Color, core::IColorValue>(value);
  }
  /// The type object of a script type, as a new value of the type reports it.
  com::ComPtr<core::IType> typeNamed(std::u16string_view name) {
    core::Value made = driver().create(name);
    return made.getIValue() ? com::ComPtr<core::IType>(made.getIValue()->getIType()) : nullptr;
  }
  /// The ids of the intervals filed under key, in filing order.
  std::vector<uint64_t> intervalIds(uint64_t valueKey) {
    std::vector<uint64_t> ids;
    auto [first, last] = data().getIntervalRange(valueKey, false);
    for (auto it = first; it != last; ++it) ids.push_back(it->second->getId());
    return ids;
  }

 private:
  std::unique_ptr<FakeGanttChart> m_chart;
};

}  // namespace chart::test
