// The binary form of the pivot chart: the aggregated chart, the data model and the pivot
// chart's own settings.
#include "chartobject/ChartItemInterfaces.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartCollectionLimits.h"
#include "module/ChartException.h"
#include "module/StreamHelpers.h"
#include "pivot/PivotChart.h"
#include "platform/core/Color.h"
#include "platform/core/ListStream.h"
#include "platform/core/ListTextBound.h"

#include <cmath>

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 3;

}  // namespace

void PivotChart::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  ChartObjectBase::toStream(storage, mode);
  savePersistentPart(m_dataModel.get(), storage);
  stream.put(m_horizontalScaleKeeping);
  stream.put(static_cast<uint32_t>(m_horizontalScaleValueCount));
  stream.put(m_horizontalScaleValueMinWidth);
  stream.put(m_pivotChartType);
  stream.put(m_horizontalScaleLabelsOrientation);
  stream.put(static_cast<uint32_t>(m_horizontalScaleTopLevelCount));
  stream.put(m_fieldAreasTransparent);
  core::to_stream(stream, m_fieldAreasBackColor);
  core::to_stream(stream, m_fieldAreasTextColor);
  stream.put(m_showFields);
  stream.putEndOfList();
}

void PivotChart::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  {
    struct ReadingScope {
      bool& reading;
      explicit ReadingScope(bool& flag) : reading(flag) { reading = true; }
      ~ReadingScope() { reading = false; }
    } scope(m_reading);
    readRestoringOnFailure(
        storage, [&](core::IOutPersistenceStorage* out) { toStream(out, mode); },
        [&](core::IInPersistenceStorage* in) { readList(in, mode); });
  }
  // The binary form restores the stores themselves.
  m_keepsDocumentChart = false;
  selectDataSet();
  m_loaded = true;
  for (auto [store, showMode] : {std::pair{m_samplePoints.get(), getPointsValuesShowMode()},
                                 std::pair{m_sampleSeries.get(), getSeriesValuesShowMode()}})
    if (store) store->setHiddenWhenExpandedAll(showMode == 1);
  refresh();
}

void PivotChart::readList(core::IInPersistenceStorage* storage, int32_t mode) {
  const core::ListTextBound textBound(kMaxTextLength);
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  // A newer writer's form is read as far as this version knows it.
  const int32_t version = std::min(stream.getInt(), kFormatVersion);
  ChartObjectBase::fromStream(storage, mode);
  loadPersistentPart(m_dataModel.get(), storage);
  if (version >= 1) {
    const int32_t keeping = stream.getInt();
    const uint32_t valueCount = stream.getUInt();
    const double minWidth = stream.getDouble();
    const int32_t chartType = stream.getInt();
    const int32_t orientation = stream.getInt();
    const uint32_t topLevelCount = stream.getUInt();
    // Only an item of its enumeration can be written back.
    if (!holdsEnumerationItems({{ids::kTYPE_PivotChartScaleKeeping, keeping},
                                {ids::kTYPE_PivotChartType, chartType},
                                {ids::kTYPE_PivotChartLabelsOrientation, orientation}}))
      throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    // A width the XML writer could not write (an infinity or not a number) is damage.
    if (!std::isfinite(minWidth)) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    m_horizontalScaleKeeping = keeping;
    // Through the setters, as the XML reader takes them: a count or width outside their range
    // keeps the chart's value in both forms, so that the chart reads the same from either.
    setHorizontalScaleValueCount(static_cast<int32_t>(std::min<uint32_t>(valueCount, INT32_MAX)));
    setHorizontalScaleValueMinWidth(minWidth);
    m_pivotChartType = chartType;
    m_horizontalScaleLabelsOrientation = orientation;
    m_horizontalScaleTopLevelCount =
        static_cast<int32_t>(std::min<uint32_t>(topLevelCount, INT32_MAX));
  }
  if (version >= 2) {
    const bool transparent = stream.getBool();
    core::Color back, text;
    core::from_stream(stream, back);
    core::from_stream(stream, text);
    m_fieldAreasTransparent = transparent;
    m_fieldAreasBackColor = back;
    m_fieldAreasTextColor = text;
  }
  if (version >= 3) m_showFields = stream.getBool();
  // The chart's type comes back with the chart's own form. Beside a PivotChartType it must be
  // the one that shows; a form without one gives the chart the type of the current one, as the
  // XML form does.
  if (version >= 1 && !chartShowsPivotChartType()) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  stream.skipListContent();
  stream.getEndOfList();
  showPivotChartType();
}

}  // namespace chart
