#include "script/ChartScriptSlots.h"

// The chart's script side: the wrapper bound to it, the ChartPoint, ChartSeries and ChartValue
// objects it hands out (one per identifier and cell), and the copy of one language's texts into
// another.

#include "engine/IChartScale.h"
#include "interactive/TextUtilities.h"
#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "paint/ChartItemRef.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {
namespace {

com::ComPtr<core::IContext> asContext(const com::ComPtr<IUnknown>& object) {
  com::ComPtr<core::IContext> context;
  if (object) object->QueryInterface(core::IContext::iid, context.putVoid());
  return context;
}

/// A new object of class clsid bound to chart and id; null when the process cannot make one.
ItemObjectCache::Make itemObjectMaker(const CLSID& clsid, IChart* chart, int64_t id) {
  return [&clsid, chart, id]() -> com::ComPtr<IUnknown> {
    com::ComPtr<ChartItemBinding> binding = createProcessObject<ChartItemBinding>(clsid);
    if (!binding) return nullptr;
    binding->bind(chart, id);
    return binding.as<IUnknown>();
  };
}

/// Tells a cached part object (area or collection) that its chart is gone.
void detachPartObject(IUnknown* object) {
  if (!object) return;
  if (com::ComPtr<ChartAreaBinding> area = com::queryInterface<ChartAreaBinding>(object))
    area->detachChart();
  if (com::ComPtr<ChartPointsBinding> points = com::queryInterface<ChartPointsBinding>(object))
    points->detachChart();
  if (com::ComPtr<ChartSeriesCollectionBinding> series =
          com::queryInterface<ChartSeriesCollectionBinding>(object))
    series->detachChart();
}

void copyText(core::LocalWString& text, std::u16string_view target, std::u16string_view source) {
  TextUtilities::copyLanguageText(text, target, source);
}

void forwardLanguageStrings(IUnknown* object, std::u16string_view target,
                            std::u16string_view source) {
  if (com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(object))
    strings->copyLanguageText(target, source);
}

}  // namespace

ChartScriptSlots::ChartScriptSlots(core::PersistentObject& persistence)
    : m_persistence(persistence), m_scriptFace(*this) {}

void ChartScriptSlots::releasePartScriptObjects() {
  for (com::ComPtr<IUnknown>& part : m_partScriptObjects) part = nullptr;
}

HRESULT ChartScriptSlots::queryScriptFace(const IID& iid, void** out) {
  return m_scriptFace.queryFace(iid, out);
}

void ChartScriptSlots::setScriptObject(IUnknown* object) {
  m_BoundScriptObject = object;
  // The object in use is found again at its next use.
  m_ScriptObjectInUse = nullptr;
}

com::ComPtr<core::IContext> ChartScriptSlots::makePointObject(int32_t index) {
  if (index < 0 || index >= m_data.own().PointCount || !m_data.own().Points.contains(index))
    return nullptr;
  return pointObjectForId(m_data.own().Points[index].Id);
}

com::ComPtr<core::IContext> ChartScriptSlots::makeSeriesObject(int32_t index) {
  if (index == kSummarySeriesIndex) return seriesObjectForId(m_data.own().Summary.Id);
  if (index < 0 || index >= m_data.own().SeriesCount || !m_data.own().Series.contains(index))
    return nullptr;
  return seriesObjectForId(m_data.own().Series[index].Id);
}

com::ComPtr<core::IContext> ChartScriptSlots::pointObjectForId(int64_t pointId) {
  int32_t index = 0;
  if (!findPointIndexById(pointId, index)) return nullptr;
  return asContext(
      m_itemObjects.point(pointId, itemObjectMaker(ids::kCLSID_ChartPoint, this, pointId)));
}

com::ComPtr<core::IContext> ChartScriptSlots::seriesObjectForId(int64_t seriesId) {
  int32_t index = 0;
  if (seriesId != m_data.own().Summary.Id && !findSeriesIndexById(seriesId, index)) return nullptr;
  return asContext(
      m_itemObjects.series(seriesId, itemObjectMaker(ids::kCLSID_ChartSeries, this, seriesId)));
}

void ChartScriptSlots::settleItemObjectCaches(bool detachGone) {
  int32_t index = 0;
  // The same test as the lookups', so that what is kept is what a lookup would hand out.
  auto seriesGone = [&](int64_t id) {
    return id != m_data.own().Summary.Id && !findSeriesIndexById(id, index);
  };
  auto pointGone = [&](int64_t id) { return !findPointIndexById(id, index); };
  m_itemObjects.settle(detachGone, seriesGone, pointGone);
}

void ChartScriptSlots::dropStaleItemObjects() { settleItemObjectCaches(true); }

void ChartScriptSlots::settleItemObjects() { settleItemObjectCaches(false); }

void ChartScriptSlots::valueCellWritten() {
  markChanged();
  invalidateLayersAndNotifyOp();
}

// Script objects of value cells, one per cell, kept in the cache under (point id, series id).

void ChartScriptSlots::getValueObject(com::ComPtr<IUnknown>& out, int32_t point, int32_t series) {
  out = nullptr;
  if (series < 0 || point < 0 || series >= m_data.own().SeriesCount ||
      point >= m_data.own().PointCount)
    return;
  if (!m_data.own().Series.contains(series) || !m_data.own().Points.contains(point)) return;
  getOrCreateValueObject(out, m_data.own().Points[point].Id, m_data.own().Series[series].Id);
}

void ChartScriptSlots::getOrCreateValueObject(com::ComPtr<IUnknown>& out, int64_t pointId,
                                              int64_t seriesId) {
  out = nullptr;
  const com::ComPtr<IUnknown> object =
      m_itemObjects.value(pointId, seriesId, [&]() -> com::ComPtr<IUnknown> {
        com::ComPtr<ChartValueBinding> binding =
            createProcessObject<ChartValueBinding>(ids::kCLSID_ChartValue);
        if (!binding) return nullptr;
        binding->bind(this, seriesId, pointId);
        return binding.as<IUnknown>();
      });
  if (object) object->QueryInterface(ids::kIID_IContext, out.putVoid());
}

// The item objects the host asks for by a display index or a hit item.

void ChartScriptSlots::getValueObjectByDisplayIndex(com::ComPtr<IUnknown>& out, int32_t point,
                                                    int32_t series) {
  getValueObject(out, point, series == -1 ? -1 : toModelSeriesIndex(series));
}

void ChartScriptSlots::getPointObject(com::ComPtr<IUnknown>& out, int32_t point) {
  out = makePointObject(point);
}

void ChartScriptSlots::getSeriesObject(com::ComPtr<IUnknown>& out, int32_t series) {
  out = makeSeriesObject(series);
}

void ChartScriptSlots::getItemObject(com::ComPtr<IUnknown>& out, const ChartItemRef& item) {
  out.reset();
  switch (item.kind) {
    case ChartItemRef::Series:
      out = seriesObjectForId(item.first);
      return;
    case ChartItemRef::Point:
      out = pointObjectForId(item.first);
      return;
    case ChartItemRef::Value:
      getOrCreateValueObject(out, item.second, item.first);
      return;
    default:
      return;
  }
}

void ChartScriptSlots::releaseItemScriptObjects() {
  m_itemObjects.release();
  // Areas and collections that scripts still hold must report the chart as gone.
  for (com::ComPtr<IUnknown>& part : m_partScriptObjects) {
    detachPartObject(part.get());
    part = nullptr;
  }
}

void ChartScriptSlots::copyLanguageText(std::u16string_view targetCode,
                                        std::u16string_view sourceCode) {
  processLanguageStrings(targetCode, sourceCode);
}

void ChartScriptSlots::processLanguageStrings(std::u16string_view target,
                                              std::u16string_view source) {
  for (core::LocalWString* text :
       {&editProps().TitleText, &m_data.own().Summary.Text, &editProps().LabelValueFormat,
        &editProps().LabelPercentFormat, &editProps().DataTableFormat})
    copyText(*text, target, source);

  // Points, values, series and additional values scale.
  for (const com::ComPtr<IChartScale>& scale : m_scales) {
    if (!scale) continue;
    core::LocalWString title = scale->getTitleText();
    copyText(title, target, source);
    scale->setTitleText(title);
  }

  for (int32_t i = 0; i < m_data.own().SeriesCount; ++i) {
    if (!m_data.own().Series.contains(i)) continue;
    SeriesData& series = m_data.own().Series.edit(i);
    for (core::LocalWString* text : {&series.Text, &series.LabelValueFormat,
                                     &series.LabelPercentFormat, &series.DataTableFormat})
      copyText(*text, target, source);
  }
  for (int32_t j = 0; j < m_data.own().PointCount; ++j) {
    if (m_data.own().Points.contains(j))
      copyText(m_data.own().Points.edit(j).Text.edit(), target, source);
  }

  forwardLanguageStrings(m_GaugeChartQualityBands.get(), target, source);
  // The map keeps the trend-line collections in ascending series-id order.
  for (const auto& [seriesId, trendlines] : m_trendlines)
    forwardLanguageStrings(trendlines.get(), target, source);
  static constexpr std::size_t kScaleOrder[] = {1, 0, 2, 3};
  for (std::size_t index : kScaleOrder)
    forwardLanguageStrings(m_scales[index].get(), target, source);
}

}  // namespace chart
