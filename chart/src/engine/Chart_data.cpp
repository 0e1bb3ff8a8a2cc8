#include <set>
#include <stdexcept>

#include "Chart.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/ChartCustomModel.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"
#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "paint/ChartServiceTables.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

// Data sets.

bool Chart::selectActiveDataSet() {
  bool sample = false;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) {
    bool design = !extension->isRuntimeMode() &&
                  (m_data.own().SeriesCount == 0 || m_data.own().PointCount == 0);
    if (m_CustomModel && m_CustomModel->prefersOwnData())
      sample = false;
    else
      sample = design || extension->isSampleDataShown() || extension->isSampleDataPreferred();
  }
  // A chart object that keeps its own sample data (the pivot chart) has the chart show its own.
  if (m_ownerObject && m_ownerObject->suppressesSampleData()) sample = false;
  const bool changed = m_data.useSample(sample);
  if (m_CustomModel) m_CustomModel->dataSetSelected();
  // The owning chart object chooses between its own real and sample stores at the same moment.
  if (m_ownerObject) m_ownerObject->recalculate();
  return changed;
}

bool Chart::selectActiveDataSetOp() { return selectActiveDataSet(); }

void Chart::reselectDataSetIfHostAsks() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || !extension->isDataSetChoiceStale()) return;
  selectActiveDataSet();
  recalculate();
}

bool Chart::isLineSeries(int32_t series) const {
  using enum ChartType;
  switch (chartTypeOf(m_props.ChartType)) {
    case Line:
    case Step:
    case Stock:
    case OpenHighLowClose:
    case StackedLine:
    case RadarLine:
    case RadarStackedLine:
    case Scatter:
    case Bubble:
      return true;
    case Column:
    case StackedColumn:
    case Column3D:
    case StackedColumn3D:
    case Bar:
    case StackedBar:
    case Bar3D:
    case StackedBar3D: {
      const SeriesData* record = renderSeries(series);
      return record && record->GraphicalRepresentationType == 1;
    }
    default:
      return false;
  }
}


// Trend-line collections by series identifier.

TrendlineMap& Chart::getTrendlineMap() { return m_trendlines; }

IUnknown* Chart::findSeriesTrendlines(int64_t seriesId) {
  auto found = m_trendlines.find(seriesId);
  return found == m_trendlines.end() ? nullptr : found->second.get();
}

bool Chart::removeSeriesTrendlines(int64_t seriesId) { return m_trendlines.erase(seriesId) > 0; }

// Script objects of value cells, one per cell, kept in the cache under (point id, series id).

void Chart::getValueObject(com::ComPtr<IUnknown>& out, int32_t point, int32_t series) {
  out = nullptr;
  if (series < 0 || point < 0 || series >= m_data.own().SeriesCount ||
      point >= m_data.own().PointCount)
    return;
  if (!m_data.own().Series.contains(series) || !m_data.own().Points.contains(point)) return;
  getOrCreateValueObject(out, m_data.own().Points[point].Id, m_data.own().Series[series].Id);
}

void Chart::getOrCreateValueObject(com::ComPtr<IUnknown>& out, int64_t pointId, int64_t seriesId) {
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

// Area coordinates and flags of the area layout.

void Chart::getAreaCoordinatesStored(int32_t area, core::Numeric& left, core::Numeric& right,
                                     core::Numeric& top, core::Numeric& bottom) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  if (!holder) return;
  left = holder->Left;
  right = holder->Right;
  top = holder->Top;
  bottom = holder->Bottom;
}

void Chart::setAreaCoordinates(int32_t area, const core::Numeric& left, const core::Numeric& right,
                               const core::Numeric& top, const core::Numeric& bottom, bool given) {
  AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  if (!holder) return;
  // The layout pass and the stream carry the coordinates as doubles.
  for (const core::Numeric* coordinate : {&left, &right, &top, &bottom})
    requireFitsInDouble(*coordinate);
  holder->Left = left;
  holder->Right = right;
  holder->Top = top;
  holder->Bottom = bottom;
  // The stream and the copy hand over coordinates in any order: they are taken up when the
  // areas are next placed.
  if (given) holder->coordinatesSet = true;
}

void Chart::getTitleAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                                    core::Numeric& bottom) {
  getAreaCoordinatesStored(kAreaTitle, left, right, top, bottom);
}
void Chart::getLegendAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                                     core::Numeric& bottom) {
  getAreaCoordinatesStored(kAreaLegend, left, right, top, bottom);
}
void Chart::getPlotAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                                   core::Numeric& bottom) {
  getAreaCoordinatesStored(kAreaPlot, left, right, top, bottom);
}

bool Chart::getAreaCoordinatesSet(int32_t area) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  return holder && holder->coordinatesSet;
}
void Chart::setAreaCoordinatesSet(int32_t area, bool given) {
  if (AreaPlacementHolder* holder = m_AreasLayout.holder(area)) holder->coordinatesSet = given;
}
bool Chart::getTitleAreaCoordinatesSet() { return getAreaCoordinatesSet(kAreaTitle); }
void Chart::setTitleAreaCoordinatesSet(bool value) { setAreaCoordinatesSet(kAreaTitle, value); }
bool Chart::getLegendAreaCoordinatesSet() { return getAreaCoordinatesSet(kAreaLegend); }
void Chart::setLegendAreaCoordinatesSet(bool value) { setAreaCoordinatesSet(kAreaLegend, value); }
bool Chart::getPlotAreaCoordinatesSet() { return getAreaCoordinatesSet(kAreaPlot); }
void Chart::setPlotAreaCoordinatesSet(bool value) { setAreaCoordinatesSet(kAreaPlot, value); }
bool Chart::getAreasPlaced() { return m_AreasLayout.areasPlaced(); }
void Chart::setAreasPlaced(bool value) { m_AreasLayout.setAreasPlaced(value); }

bool Chart::hasSeriesDisplayOrder() {
  // Only a calculation maps series through a display order, and this chart has none in use.
  return false;
}

int32_t Chart::chartTypeGroup(int32_t chartType) const {
  return ChartServiceTables::chartTypeGroup(chartType);
}

}  // namespace chart
