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

void Chart::setSeriesData(int32_t series, const SeriesData& record, bool recalculateAfter) {
  if (series == kSummarySeries) {
    m_data.own().Summary = record;
    m_data.sample().Summary = record;
    m_data.sample().Summary.TextGiven = true;
  } else if (series >= 0 && series < m_data.own().SeriesCount &&
             m_data.own().Series.contains(series)) {
    m_data.own().Series.edit(series) = record;
    if (series < m_data.sample().SeriesCount && m_data.sample().Series.contains(series)) {
      SeriesData& sample = m_data.sample().Series.edit(series);
      sample = record;
      sample.TextGiven = true;
    }
  } else {
    return;
  }
  if (recalculateAfter) recalculate();
}

void Chart::setPointData(int32_t point, const PointData& record, bool recalculateAfter) {
  if (point < 0 || point >= m_data.own().PointCount || !m_data.own().Points.contains(point)) return;
  m_data.own().Points.edit(point) = record;
  if (point < m_data.sample().PointCount && m_data.sample().Points.contains(point)) {
    PointData& sample = m_data.sample().Points.edit(point);
    sample = record;
    sample.setTextGiven(true);
  }
  if (recalculateAfter) recalculate();
}

void Chart::syncSampleSeriesData(int64_t seriesId) {
  int32_t index = 0;
  if (!findSeriesIndexById(seriesId, index)) return;
  if (index == kSummarySeries) {
    m_data.sample().Summary = m_data.own().Summary;
  } else if (index < m_data.sample().SeriesCount && m_data.sample().Series.contains(index) &&
             m_data.own().Series.contains(index)) {
    m_data.sample().Series.edit(index) = m_data.own().Series[index];
  }
  markChanged();
}

void Chart::syncSamplePointData(int64_t pointId) {
  int32_t index = 0;
  if (!findPointIndexById(pointId, index)) return;
  if (index < m_data.sample().PointCount && m_data.sample().Points.contains(index) &&
      m_data.own().Points.contains(index))
    m_data.sample().Points.edit(index) = m_data.own().Points[index];
  markChanged();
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

// Value cells of the own data.

bool Chart::getValueToolTip(int32_t series, int32_t point, core::FormattedString& out) {
  // Unlike the other cell readers this one reads the data set in use, as painters show it.
  const SeriesData* record = getRenderSeries(series);
  if (!record || point < 0 || static_cast<std::size_t>(point) >= record->Values.size())
    return false;
  out = record->Values[static_cast<std::size_t>(point)].getToolTip();
  return true;
}

ChartValueData* Chart::findValueCellByIds(int64_t seriesId, int64_t pointId) {
  int32_t series = 0;
  int32_t point = 0;
  if (!findSeriesIndexById(seriesId, series) || !findPointIndexById(pointId, point)) return nullptr;
  return getValueData(series, point);
}

void Chart::setValue(int32_t point, int32_t series, const core::Value& value,
                     const core::Value& details, const tql::WString& toolTip, bool toolTipFormatted,
                     SetOptions options, bool skipRecalculation) {
  if (series < 0 || series >= m_data.own().SeriesCount || point < 0 ||
      point >= m_data.own().PointCount)
    return;
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return;
  if (m_ValuesPristine) {
    clearAllValues(options);
    m_ValuesPristine = false;
  }
  cell->setValue(value);
  cell->setDetails(details);
  if (toolTipFormatted)
    cell->setToolTipFormattedText(toolTip);
  else
    cell->setToolTipText(toolTip);
  if (!skipRecalculation) recalculate();
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
  if (options.notify && !skipRecalculation) notifyChanged(options.invalid, true);
  markChanged();
}

void Chart::clearAllValues(SetOptions options) {
  // Every cell changes: a copy of the chart needs all of them.
  markAllDataChanged();
  for (int32_t i = 0; i < m_data.own().Series.size(); ++i) {
    for (ChartValueData& cell : m_data.own().Series.edit(i).Values) {
      cell.setValue(core::Value(core::Numeric(0)));
    }
  }
  if (options.invalid) *options.invalid = m_AreasLayout.bounds();
}

// Records and identifiers.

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


bool Chart::hasSeriesDisplayOrder() {
  // Only a calculation maps series through a display order, and this chart has none in use.
  return false;
}

bool Chart::isAutoTransposed() { return m_props.AutoTransposed; }

}  // namespace chart
