#include "Chart.h"

// Chart::copyFrom: this chart becomes a copy of another object that answers IChart. Every value
// is read through the source's interface. The records come first, since they need the counts;
// then every row of the attribute list (engine/ChartAttributeList.h) through this chart's setter
// of the attribute, which compares, stores and asks for its recalculation and report (both idle
// under the copy's guard); then the area layout, the value cells, which need the records, and the
// sub-objects through their own copies. The current series is clamped by its setter against the
// copied series count.

#include <cstdint>

#include "annotations/ChartReferenceCollections.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "module/ChartUpdateGuard.h"
#include "script/CommonSettingsObject.h"

namespace chart {

namespace {

template <class T>
com::ComPtr<T> queried(IUnknown* object) {
  com::ComPtr<T> result;
  if (object) object->QueryInterface(T::iid, result.putVoid());
  return result;
}

}  // namespace

void Chart::copyFrom(IUnknown* source) {
  com::ComPtr<IChart> from = queried<IChart>(source);
  // A chart copied onto itself would empty its own collections before reading them: it is
  // already its own copy, so nothing happens (not even a refresh).
  if (from && from.get() == static_cast<IChart*>(this)) return;

  // Per-attribute recalculations and reports stay idle under the guard; one of each follows.
  ChartUpdateGuard<IChart> guard(static_cast<IChart*>(this));
  if (!from) return;
  IChart& src = *from;
  core::Rect scratch;

  // Identifier counters, series and points.
  setNextSeriesId(src.getNextSeriesId());
  setNextPointId(src.getNextPointId());
  setSeriesDesign(src.getSeriesDesign());
  const int32_t seriesCount = src.getStoredSeriesCount();
  // The source's own counts fit the cell limit, but the new series count against this chart's
  // old point count may not: the old points go first then (their records are replaced anyway).
  if (int64_t{seriesCount} * dataSets().own().PointCount > kMaxValueCells)
    setPointCount(
        0, CountOptions(SetOptions::silent().reportingInto(&scratch)).deferring().restoringIds());
  setSeriesCount(
      seriesCount,
      CountOptions(SetOptions::silent().reportingInto(&scratch)).deferring().restoringIds());
  {
    SeriesData record;
    for (int32_t i = kSummarySeries; i < seriesCount; ++i) {
      src.getSeriesDataAt(i, record);
      setSeriesData(i, record, false);
    }
  }
  setPointsDesign(src.getPointsDesign());
  const int32_t pointCount = src.getStoredPointCount();
  setPointCount(
      pointCount,
      CountOptions(SetOptions::silent().reportingInto(&scratch)).deferring().restoringIds());
  for (int32_t j = 0; j < pointCount; ++j) {
    PointData record;
    src.getPointDataAt(j, record);
    setPointData(j, record, false);
  }

  // The attribute rows. A bound chart takes its data again in the new orientation.
  auto copyHook = [&](attribute::SeriesInRowsRaw, bool value) {
    if (!storeSeriesInRowsRaw(value)) return;
    if (getValuesNotStored()) reloadFromHost(true, true, false);
    markChanged();
  };
#define CHART_COPY_Set(Name, Getter, Setter) \
  Setter(attributeValueOf(src.Getter()), SetOptions::silent().reportingInto(&scratch));
#define CHART_COPY_Call(Name, Getter, Setter) Setter(attributeValueOf(src.Getter()));
#define CHART_COPY_Hook(Name, Getter, Setter) \
  copyHook(attribute::Name{}, attributeValueOf(src.Getter()));
#define CHART_COPY_Explicit(Name, Getter, Setter)
#define CHART_COPY_ROW(Name, At, Type, Default, Range, Getter, Setter, Read, Copy, ...) \
  CHART_COPY_##Copy(Name, Getter, Setter)
  CHART_ATTRIBUTES(CHART_COPY_ROW)
#undef CHART_COPY_ROW
#undef CHART_COPY_Explicit
#undef CHART_COPY_Hook
#undef CHART_COPY_Call
#undef CHART_COPY_Set

  // Gauge bands, then the area layout: the flag and the coordinates as stored; modes and given
  // flags stay, and the areas are not placed again here.
  if (com::ComPtr<IGaugeQualityBandCollection> bands =
          queried<IGaugeQualityBandCollection>(subObjects().gaugeQualityBands()))
    bands->copyFrom(queried<IGaugeQualityBandCollection>(src.getGaugeChartQualityBands()).get());
  setAreasPlaced(src.getAreasPlaced());
  {
    core::Numeric left, right, top, bottom;
    src.getPlotAreaCoordinates(left, right, top, bottom);
    setAreaCoordinates(kAreaPlot, left, right, top, bottom, false);
    src.getLegendAreaCoordinates(left, right, top, bottom);
    setAreaCoordinates(kAreaLegend, left, right, top, bottom, false);
    src.getTitleAreaCoordinates(left, right, top, bottom);
    setAreaCoordinates(kAreaTitle, left, right, top, bottom, false);
  }

  // Value cells, for the counts read above; the cached number is taken over, not recomputed.
  for (int32_t s = 0; s < seriesCount; ++s) {
    for (int32_t p = 0; p < pointCount; ++p) {
      const ChartValueData* origin = src.getValueData(s, p);
      ChartValueData* cell = getValueData(s, p);
      if (!origin || !cell) continue;
      cell->setValueOf(*origin);
      cell->setDetails(origin->getDetails());
      cell->setToolTip(origin->getToolTip());
      cell->setEditMode(origin->getEditMode());
    }
  }

  for (auto [target, origin] :
       {std::pair{subObjects().valuesAxis(), src.getValuesAxis()},
        std::pair{subObjects().pointsAxis(), src.getPointsAxis()},
        std::pair{subObjects().additionalValuesAxis(), src.getAdditionalValuesAxis()}})
    if (target) target->assignFrom(origin);
  copyTrendlineMap(src.getTrendlineMap());
  {
    IUnknown* origins[] = {src.getPointsScale(), src.getValuesScale(), src.getSeriesScale(),
                           src.getAdditionalValuesScale()};
    for (std::size_t i = 0; i < subObjects().scales().size(); ++i)
      if (subObjects().scale(i))
        subObjects().scale(i)->assign(queried<IChartScale>(origins[i]).get());
  }
  for (auto [area, mode] : {std::pair{kAreaLegend, src.getLegendAreaPlacement()},
                            std::pair{kAreaPlot, src.getPlotAreaPlacement()},
                            std::pair{kAreaTitle, src.getTitleAreaPlacement()}}) {
    setOwnAreaPlacementMode(area, mode);
    recalculate();
    markChanged();
  }
  if (subObjects().palette())
    subObjects().palette()->assign(
        queried<IChartColorPaletteDescription>(src.getColorPaletteDescription()).get());
  if (subObjects().referenceBandsPalette())
    subObjects().referenceBandsPalette()->assign(
        queried<IChartColorPaletteDescription>(src.getReferenceBandsColorPaletteDescription())
            .get());
  copyChartReferenceCollection(subObjects().references(SubObjectReferences::ValuesLines),
                               src.getValuesReferenceLines());
  copyChartReferenceCollection(subObjects().references(SubObjectReferences::PointsLines),
                               src.getPointsReferenceLines());
  copyChartReferenceCollection(subObjects().references(SubObjectReferences::ValuesBands),
                               src.getValuesReferenceBands());
  copyChartReferenceCollection(subObjects().references(SubObjectReferences::PointsBands),
                               src.getPointsReferenceBands());
  {
    com::ComPtr<IChartToolTipSettings> settings =
        queried<IChartToolTipSettings>(subObjects().commonSettings());
    com::ComPtr<IChartToolTipSettings> origin =
        queried<IChartToolTipSettings>(src.getCommonSettings());
    if (settings && origin) copyCommonSettings(*settings, *origin);
  }
  if (com::ComPtr<ChartSelectedObjects> selection =
          queried<ChartSelectedObjects>(subObjects().selectedObjects()))
    selection->assign(queried<ChartSelectedObjects>(src.getSelectedObjects()).get());
}

}  // namespace chart
