/*
 * Sets up what the tests of Gantt points and series share: a point store and a series store, both
 * empty and tied to the language context that supplies the words for automatic item texts. Tests
 * add items through the common item interfaces and use the helpers here to reach what only Gantt
 * items or their stores offer, such as colour records. SetUp builds on the base fixture, and
 * TearDown goes in the opposite order.
 */
#pragma once
// A process with the module's classes and a Gantt point store and series store with its language
// context, for the tests of Gantt points and series.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttChartPointStore.h"
#include "gantt/GanttChartSeries.h"
#include "gantt/GanttChartSeriesStore.h"
#include "platform/com/Creator.h"

namespace chart::test {

class GanttItemTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_context = getXmobFactory();
    m_points = com::makeObject<GanttChartPointStore, IChartItemStore>();
    m_series = com::makeObject<GanttChartSeriesStore, IChartItemStore>();
    m_points->setLanguageContext(m_context.get());
    m_series->setLanguageContext(m_context.get());
  }
  void TearDown() override {
    // The stores and the context are released while the process that the base fixture set up still
    // exists.
    m_points = nullptr;
    m_series = nullptr;
    m_context = nullptr;
    ValueTypeTest::TearDown();
  }

  static com::ComPtr<IGanttChartPointAttributes> pointOf(IChartItem* item) {
    return com::queryInterface<IGanttChartPointAttributes>(item);
  }
  static com::ComPtr<IGanttChartSeriesAttributes> seriesOf(IChartItem* item) {
    return com::queryInterface<IGanttChartSeriesAttributes>(item);
  }
  static uint32_t colorIndex(IChartItem* item) {
    return com::queryInterface<ChartItemColorRef>(item)->getColorId();
  }
  // The temporary pointer is gone on return; the reference relies on m_points to keep the store
  // alive.
  IGanttPointColorTable& pointColors() {
    return *com::queryInterface<IGanttPointColorTable>(m_points.get());
  }
  IGanttSeriesColorTable& seriesColors() {
    return *com::queryInterface<IGanttSeriesColorTable>(m_series.get());
  }
  // The text in the language of the context, as UTF-8 for comparing with plain literals.
  std::string text(IChartItem& item) {
    return tql::toUtf8(item.getText().getString(m_context->languageCode().view()));
  }

  com::ComPtr<xmob::IXmobFactory> m_context;
  com::ComPtr<IChartItemStore> m_points;
  com::ComPtr<IChartItemStore> m_series;
};

}  // namespace chart::test
