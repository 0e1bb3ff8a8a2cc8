/*
 * Carries a whole chart over in one pass under an update guard: identifier counters, series and
 * point records, then attributes, value cells, axes, scales, palettes, reference collections and
 * selection. Two local lambdas do the plain attribute steps, one storing only a value that differs
 * and one storing in any case, and their two flags say whether the step recalculates and marks the
 * chart changed. Attributes that the host keeps as well also go to its extension when there is
 * one. The setters used on the way get silent options and report into a rectangle that is not read
 * here.
 */
#include "Chart.h"

// Chart::copyFrom: this chart becomes a copy of another object that answers IChart. Every value
// is read through the source's interface; this chart is written directly, through its own
// setters where they have effects of their own, and through the sub-objects' own copies. The
// order is fixed: records need the counts, value cells need the records, and the current series
// is clamped against the copied series count.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "annotations/ChartReferenceCollections.h"
#include "annotations/GaugeQualityBandInterfaces.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartCollectionLimits.h"
#include "interactive/ChartSelectedObjects.h"
#include "module/ChartUpdateGuard.h"
#include "platform/host/ChartHostExtension.h"
#include "script/CommonSettingsObject.h"
#include "script/IChartAxis.h"
#include "script/IChartColorPaletteDescription.h"
#include "script/IChartScale.h"

namespace chart {

namespace {

// Both bounds are included; copyFrom clamps the stored inner radius to them.
constexpr int32_t kDonutRadiusMin = 0;
constexpr int32_t kDonutRadiusMax = 100;

// Gives an empty pointer both for a null object and for one that does not answer T, so callers
// need one test only. The result owns the reference QueryInterface added; a temporary used as
// queried<T>(x).get() therefore keeps its object alive until the call it is an argument of has
// returned.
template <class T>
com::ComPtr<T> queried(IUnknown* object) {
  com::ComPtr<T> result;
  if (object) object->QueryInterface(T::iid, result.putVoid());
  return result;
}

// A null pointer and a pointer to an empty optional both come out as an empty optional, so a
// setter given the result clears its setting in either case; a pointed-to 0 stays a 0.
std::optional<int32_t> optionalOf(const std::optional<int32_t>* value) {
  return value ? *value : std::optional<int32_t>();
}

}  // namespace

void Chart::copyFrom(IUnknown* source) {
  // Asking for IChart first gives both sides of the self test the same interface type, so the
  // source may be handed in through another of its interfaces.
  com::ComPtr<IChart> from = queried<IChart>(source);
  // A chart copied onto itself would empty its own collections before reading them: it is
  // already its own copy, so nothing happens (not even a refresh).
  if (from && from.get() == static_cast<IChart*>(this)) return;

  // Per-attribute recalculations and reports stay idle under the guard; one of each follows.
  ChartUpdateGuard<IChart> guard(static_cast<IChart*>(this));
  // A source that is null or does not answer IChart leaves here, after the guard was made: nothing
  // is copied, yet the guard still closes as it does after a full copy.
  if (!from) return;
  IChart& src = *from;

  // Takes the area that the setters report as invalid. Nothing in this method reads it; it only
  // gives reportingInto a place to write, and it must outlive the calls below.
  core::Rect scratch;
  // The two forms of a direct step: stored when it differs, or stored as it comes.
  auto compared = [this](auto& stored, const auto& value, bool recalc, bool mark) {
    // An equal value ends the step before either flag is looked at, so it causes no recalculation
    // and no change mark. The result tells whether the value was stored.
    if (!storeIfChanged(stored, value)) return false;
    if (recalc) recalculate();
    if (mark) markChanged();
    return true;
  };
  auto assigned = [this](auto& stored, const auto& value, bool recalc, bool mark) {
    // No comparison here: the recalculation and the change mark follow even when the value is the
    // one already held.
    stored = value;
    if (recalc) recalculate();
    if (mark) markChanged();
  };

  // Identifier counters, series and points.
  setNextSeriesId(src.getNextSeriesId());
  setNextPointId(src.getNextPointId());
  setSeriesDesign(src.getSeriesDesign());
  // Read once, so that the record loop and the cell loop below run over the same count. The limit
  // test widens it to int64_t before multiplying: 100000 series by 50000 old points is 5000000000,
  // which an int32_t product could not hold.
  const int32_t seriesCount = src.getStoredSeriesCount();
  // The source's own counts fit the cell limit, but the new series count against this chart's
  // old point count may not: the old points go first then (their records are replaced anyway).
  if (int64_t{seriesCount} * m_StoredPointCount > kMaxValueCells)
    setPointCount(0, CountOptions(SetOptions::silent().reportingInto(&scratch)).deferring().restoringIds());
  setSeriesCount(seriesCount, CountOptions(SetOptions::silent().reportingInto(&scratch)).deferring().restoringIds());
  {
    SeriesData record;
    // Starts at kSummarySeries, so the summary series' record is copied together with those of the
    // counted series. One record object is filled again for each of them.
    for (int32_t i = kSummarySeries; i < seriesCount; ++i) {
      src.getSeriesDataAt(i, record);
      setSeriesData(i, record, false);
    }
  }
  setPointsDesign(src.getPointsDesign());
  const int32_t pointCount = src.getStoredPointCount();
  setPointCount(pointCount, CountOptions(SetOptions::silent().reportingInto(&scratch)).deferring().restoringIds());
  for (int32_t j = 0; j < pointCount; ++j) {
    // Made anew for each point, so nothing from the previous point's record can carry over.
    PointData record;
    src.getPointDataAt(j, record);
    setPointData(j, record, false);
  }

  if (storeIfChanged(m_props.CurrentSeries, src.getCurrentSeries())) {
    // Series indexes end at the count less one: with 3 series a source value of 5 becomes 2, and
    // with none it becomes -1. A value below the count, negative ones included, passes unchanged.
    // The host's undo record is written after the clamp, and only if the stored value differed.
    if (m_props.CurrentSeries >= m_StoredSeriesCount) m_props.CurrentSeries = m_StoredSeriesCount - 1;
    recordHostUndo();
  }
  // Taken as it comes, without the clamp the current series gets.
  storeIfChanged(m_props.CurrentPoint, src.getCurrentPoint());

  // Chart type and labels. The reset stamp stays: a copy is not a new chart type.
  assigned(m_props.ChartType, src.getChartType(), true, true);
  // Told after the type is stored, so a host that asks back sees the new one.
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->chartTypeChanged();
  compared(m_props.LabelType, src.getLabelType(), true, true);
  setLabelDelimiter(src.getLabelDelimiter(), SetOptions::silent().reportingInto(&scratch));
  compared(m_props.LabelLocation, src.getLabelLocation(), true, true);
  assigned(m_props.LabelValueFormat, src.getLabelValueFormat(), true, true);
  assigned(m_props.LabelPercentFormat, src.getLabelPercentFormat(), true, true);
  compared(m_props.LabelTextColor, src.getLabelTextColor(), true, true);
  compared(m_props.LabelFont, src.getLabelFont(), true, true);
  compared(m_props.TransparentLabel, src.getTransparentLabel(), true, true);
  compared(m_props.LabelBackColor, src.getLabelBackColor(), true, true);
  compared(m_props.LabelBorder, src.getLabelBorder(), true, true);
  compared(m_props.LabelBorderColor, src.getLabelBorderColor(), true, true);
  assigned(m_props.AutoSeriesSeparation, src.getAutoSeriesSeparation(), true, true);
  compared(m_props.Orientation, src.getOrientation(), true, false);
  {
    // The source may hand out a null pointer for its title; an empty title is then stored.
    const core::LocalWString* title = src.getTitleTextRef();
    assigned(m_props.TitleText, title ? *title : core::LocalWString(), true, true);
  }

  // Areas: borders (taken up by their placements), colours and fonts.
  auto copyAreaBorder = [&](int32_t area, core::KyBorder& stored, const core::KyBorder& value) {
    // applyAreaBorder is given the area but not the border, so the new border has to be stored
    // before the call. An equal border leaves the placement alone.
    if (!storeIfChanged(stored, value)) return;
    applyAreaBorder(area);
    markChanged();
  };
  copyAreaBorder(kAreaTitle, m_props.TitleAreaBorder, src.getTitleAreaBorder());
  compared(m_props.TitleAreaBorderColor, src.getTitleAreaBorderColor(), false, true);
  copyAreaBorder(kAreaLegend, m_props.LegendAreaBorder, src.getLegendAreaBorder());
  compared(m_props.LegendAreaBorderColor, src.getLegendAreaBorderColor(), false, true);
  copyAreaBorder(kAreaPlot, m_props.PlotAreaBorder, src.getPlotAreaBorder());
  compared(m_props.PlotAreaBorderColor, src.getPlotAreaBorderColor(), false, true);

  {
    const bool transparent = src.getTransparent();
    // The host gets the value on every copy, even when this chart already holds the same one and
    // the compared step after it does nothing.
    if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->setTransparent(transparent);
    compared(m_props.Transparent, transparent, false, true);
  }
  compared(m_props.BackColor, src.getBackColor(), false, true);
  compared(m_props.TitleAreaTransparent, src.getTitleAreaTransparent(), false, true);
  compared(m_props.TitleAreaBackColor, src.getTitleAreaBackColor(), false, true);
  compared(m_props.LegendAreaTransparent, src.getLegendAreaTransparent(), false, true);
  compared(m_props.LegendAreaBackColor, src.getLegendAreaBackColor(), false, true);
  compared(m_props.PlotAreaTransparent, src.getPlotAreaTransparent(), false, true);
  compared(m_props.PlotAreaBackColor, src.getPlotAreaBackColor(), false, true);
  compared(m_props.TitleAreaTextColor, src.getTitleAreaTextColor(), false, true);
  compared(m_props.LegendAreaTextColor, src.getLegendAreaTextColor(), false, true);
  compared(m_props.PlotAreaTextColor, src.getPlotAreaTextColor(), false, true);
  compared(m_props.TitleAreaFont, src.getTitleAreaFont(), true, true);
  compared(m_props.LegendAreaFont, src.getLegendAreaFont(), true, true);
  compared(m_props.PlotAreaFont, src.getPlotAreaFont(), true, true);
  compared(m_props.ShowScale, src.getShowScale(), true, true);
  compared(m_props.ScaleLines, src.getScaleLines(), true, true);
  compared(m_props.ScaleColor, src.getScaleColor(), false, true);
  // These two flags are stored plainly, with neither a recalculation nor a change mark.
  m_props.AutoSeriesText = src.getAutoSeriesText();
  m_props.AutoPointText = src.getAutoPointText();

  // Series limits, activity and appearance.
  compared(m_props.MaxSeries, src.getMaxSeries(), true, true);
  compared(m_props.MaxSeriesCount, src.getMaxSeriesCount(), true, true);
  compared(m_props.MaxSeriesPercent, src.getMaxSeriesPercent(), true, true);
  compared(m_props.SpaceMode, src.getSpaceMode(), true, true);
  compared(m_props.Outline, src.getOutline(), false, true);
  compared(m_ActivePoint, src.getActivePoint(), true, true);
  compared(m_ActiveSeries, src.getActiveSeries(), true, true);
  compared(m_props.Light, src.getLight(), false, true);
  compared(m_props.Gradient, src.getGradient(), false, true);
  // A bound chart takes its data again in the new orientation.
  if (storeIfChanged(m_SeriesInRowsRaw, src.getSeriesInRowsRaw())) {
    // m_ValuesNotStored is still this chart's own flag at this step, because the source's is taken
    // over only further down. Moving that assignment above this test would let the source's
    // binding decide whether this chart reloads.
    if (m_ValuesNotStored) reloadFromHost(true, true, false);
    markChanged();
  }
  assigned(m_props.HideBaseValue, src.getHideBaseValue(), true, true);

  // Data table.
  compared(m_props.ShowDataTable, src.getShowDataTable(), true, true);
  compared(m_props.VerticalLinesDataTable, src.getVerticalLinesDataTable(), false, true);
  compared(m_props.HorizontalLinesInDataTable, src.getHorizontalLinesInDataTable(), false, true);
  compared(m_props.AlignDataTable, src.getAlignDataTable(), false, true);
  assigned(m_props.DataTableFormat, src.getDataTableFormat(), false, true);
  compared(m_props.KeysInDataTable, src.getKeysInDataTable(), true, true);
  // The flags only: the data already arrived in the source's orientation.
  m_props.AutoTransposed = src.isAutoTransposed();
  m_props.AutoTransposition = src.getAutoTransposition();
  setLegendAreaScrolling(src.getLegendAreaScrolling());

  // Surface, radar and gauge settings.
  compared(m_props.SurfaceColor, src.getSurfaceColor(), false, true);
  storeIfChanged(m_props.RadarChartScaleType, src.getRadarChartScaleType());
  compared(m_props.GaugeChartValueRepresentation, src.getGaugeChartValueRepresentation(), true, true);
  // Copied into the collection this chart already has, which keeps its identity. When the source's
  // bands are null or do not answer the interface, copyFrom receives null.
  if (com::ComPtr<IGaugeQualityBandCollection> bands =
          queried<IGaugeQualityBandCollection>(m_GaugeChartQualityBands.get()))
    bands->copyFrom(queried<IGaugeQualityBandCollection>(src.getGaugeChartQualityBands()).get());
  compared(m_props.BeginGaugeAngle, src.getBeginGaugeAngle(), true, true);
  compared(m_props.EndGaugeAngle, src.getEndGaugeAngle(), true, true);
  compared(m_props.GaugeThickness, src.getGaugeThickness(), true, true);
  compared(m_props.GaugeChartValuesScaleLabelsLocation, src.getGaugeChartValuesScaleLabelsLocation(), true, true);
  compared(m_props.GaugeChartValuesScaleLabelsArcDirection, src.getGaugeChartValuesScaleLabelsArcDirection(), true,
           true);
  compared(m_props.GaugeBushThickness, src.getGaugeBushThickness(), true, true);
  compared(m_props.GaugeBushColor, src.getGaugeBushColor(), false, true);

  // Area layout: the flag and the coordinates as stored; modes and given flags stay, and the
  // areas are not placed again here.
  setAreasPlaced(src.getAreasPlaced());
  {
    // The four variables are filled again for each area, so each read must be followed by its own
    // write before the next read. The argument order is left, right, top, bottom, not the corner
    // order of a rectangle.
    core::Numeric left, right, top, bottom;
    src.getPlotAreaCoordinates(left, right, top, bottom);
    setAreaCoordinates(kAreaPlot, left, right, top, bottom, false);
    src.getLegendAreaCoordinates(left, right, top, bottom);
    setAreaCoordinates(kAreaLegend, left, right, top, bottom, false);
    src.getTitleAreaCoordinates(left, right, top, bottom);
    setAreaCoordinates(kAreaTitle, left, right, top, bottom, false);
  }

  // The chart's frame.
  {
    const core::Color borderColor = src.getBorderColor();
    // As with transparency, the host gets the colour whether or not the stored one differs.
    if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->setBorderColor(borderColor);
    compared(m_props.BorderColor, borderColor, false, true);
  }
  setBorder(src.getBorder(), SetOptions::silent().reportingInto(&scratch));
  m_DataSourceName = src.getDataSourceName();
  m_ValuesNotStored = src.getValuesNotStored();
  m_ValuesPristine = src.getValuesPristine();

  // Value cells, for the counts read above; the cached number is taken over, not recomputed.
  for (int32_t s = 0; s < seriesCount; ++s) {
    for (int32_t p = 0; p < pointCount; ++p) {
      const ChartValueData* origin = src.getValueData(s, p);
      ChartValueData* cell = getValueData(s, p);
      if (!origin || !cell) continue;
      cell->Value = origin->Value;
      cell->NumberCache = origin->NumberCache;
      cell->HasNumber = origin->HasNumber;
      cell->Details = origin->Details;
      cell->ToolTip = origin->ToolTip;
      cell->EditMode = origin->EditMode;
    }
  }

  // Chart-type settings.
  compared(m_props.SplineMode, src.getSplineMode(), true, true);
  compared(m_props.SplineStrain, src.getSplineStrain(), true, true);
  compared(m_props.SemitransparencyMode, src.getSemitransparencyMode(), true, true);
  {
    const double percent = static_cast<double>(src.getSemitransparencyPercent());
    // Turns a transparency percentage into an alpha where 255 is opaque, rounding the share to the
    // nearest whole number. For 0 the result is 255, for 100 it is 0, and for 50 the product 127.5
    // rounds up to 128, which leaves 127.
    const int64_t alpha = 255 - static_cast<int64_t>(std::floor(percent * 255.0 / 100.0 + 0.5));
    // A percentage above 100 can give a negative alpha (101 gives 255 - 258 = -3); the present
    // alpha then stays.
    if (alpha >= 0) compared(m_props.SemitransparencyAlpha, static_cast<int32_t>(alpha), true, true);
  }
  // The interface gives the three funnel measures in hundredths and the chart stores fractions: 25
  // becomes 0.25. The cast comes before the division, so an integer measure is not cut to 0.
  compared(m_props.FunnelNeckHeight, static_cast<double>(src.getFunnelNeckHeight()) / 100.0, true, true);
  compared(m_props.FunnelNeckWidth, static_cast<double>(src.getFunnelNeckWidth()) / 100.0, true, true);
  compared(m_props.FunnelSpace, static_cast<double>(src.getFunnelSpace()) / 100.0, true, true);
  compared(m_props.ValuesBySeriesConnection, src.getValuesBySeriesConnection(), true, true);
  compared(m_props.ValuesBySeriesConnectionLines, src.getValuesBySeriesConnectionLines(), true, true);
  compared(m_props.ValuesBySeriesConnectionColor, src.getValuesBySeriesConnectionColor(), false, true);
  compared(m_props.Animation, src.getAnimation(), false, true);
  compared(m_props.SeriesOrderInLegend, src.getSeriesOrderInLegend(), false, true);

  // Each pair joins this chart's axis with the source's of the same role. An axis this chart lacks
  // is passed over; the source's pointer is handed on as received.
  for (auto [target, origin] : {std::pair{m_ValuesAxis.get(), src.getValuesAxis()},
                                std::pair{m_PointsAxis.get(), src.getPointsAxis()},
                                std::pair{m_AdditionalValuesAxis.get(), src.getAdditionalValuesAxis()}})
    if (target) target->assignFrom(origin);

  // These settings go through applyPropertyChange instead of the recalculate and markChanged pair
  // of the compared step, and only when the value differs.
  auto copyScatterSetting = [&](int32_t& stored, int32_t value) {
    if (storeIfChanged(stored, value)) applyPropertyChange(SetOptions::silent().reportingInto(&scratch));
  };
  copyScatterSetting(m_props.PointsAxisValuesSource, src.getPointsAxisValuesSource());
  copyScatterSetting(m_props.PointsAxisSeries, src.getPointsAxisSeries());
  copyScatterSetting(m_props.BubbleSizeValueSource, src.getBubbleSizeValueSource());
  copyScatterSetting(m_props.BubbleSizeCommonSeries, src.getBubbleSizeCommonSeries());
  copyScatterSetting(m_props.BubbleSizing, src.getBubbleSizing());
  copyScatterSetting(m_props.BubbleChartNegativeValuesShowMode, src.getBubbleChartNegativeValuesShowMode());
  copyScatterSetting(m_props.DefaultBubbleSize, src.getDefaultBubbleSize());
  copyScatterSetting(m_props.MinBubbleSize, src.getMinBubbleSize());
  copyScatterSetting(m_props.MaxBubbleSize, src.getMaxBubbleSize());
  copyScatterSetting(m_props.PointsConnection, src.getPointsConnection());
  {
    // Compared as read, stored within range.
    const int32_t radius = src.getDonutChartInnerRadius();
    if (radius != m_props.DonutChartInnerRadius) {
      // With 60 stored here, a source radius of 150 is stored as 100. The comparison uses the
      // unclamped value, so 150 against a stored 100 still counts as a change and is applied
      // again.
      m_props.DonutChartInnerRadius = std::clamp(radius, kDonutRadiusMin, kDonutRadiusMax);
      applyPropertyChange(SetOptions::silent().reportingInto(&scratch));
    }
  }
  // The two angles and the depth are optional settings: one that the source leaves unset is handed
  // to the setter as empty, so a value this chart had does not survive the copy.
  setBeginAngle(optionalOf(src.getBeginAngle()), SetOptions::silent().reportingInto(&scratch));
  setEndAngle(optionalOf(src.getEndAngle()), SetOptions::silent().reportingInto(&scratch));
  setChart3DDepth(optionalOf(src.getChart3DDepth()), SetOptions::silent().reportingInto(&scratch));
  copyTrendlineMap(src.getTrendlineMap());

  {
    // The order must match that of the slots in m_scales, since the loop pairs them by index
    // alone. m_scales may not have more slots than this list has entries, or the loop would read
    // past its end.
    IUnknown* origins[] = {src.getPointsScale(), src.getValuesScale(), src.getSeriesScale(),
                           src.getAdditionalValuesScale()};
    for (std::size_t i = 0; i < m_scales.size(); ++i)
      if (m_scales[i]) m_scales[i]->assign(queried<IChartScale>(origins[i]).get());
  }
  compared(m_props.BarChartPointsOrder, src.getBarChartPointsOrder(), false, true);
  for (auto [area, mode] : {std::pair{kAreaLegend, src.getLegendAreaPlacement()},
                            std::pair{kAreaPlot, src.getPlotAreaPlacement()},
                            std::pair{kAreaTitle, src.getTitleAreaPlacement()}}) {
    // Set straight on the layout, with no comparison and none of the reporting or notifying that
    // the placement setters can do. This comes after the coordinates were copied, so the
    // recalculation here already finds them in place.
    m_AreasLayout.setPlacementMode(area, mode);
    recalculate();
    markChanged();
  }
  if (m_ColorPaletteDescription)
    m_ColorPaletteDescription->assign(
        queried<IChartColorPaletteDescription>(src.getColorPaletteDescription()).get());
  if (m_ReferenceBandsColorPaletteDescription)
    m_ReferenceBandsColorPaletteDescription->assign(
        queried<IChartColorPaletteDescription>(src.getReferenceBandsColorPaletteDescription()).get());
  // The four collections are matched by hand, lines before bands and values before points; each
  // source collection must go to the target of the same kind and axis.
  copyChartReferenceCollection(m_ValuesReferenceLines.get(), src.getValuesReferenceLines());
  copyChartReferenceCollection(m_PointsReferenceLines.get(), src.getPointsReferenceLines());
  copyChartReferenceCollection(m_ValuesReferenceBands.get(), src.getValuesReferenceBands());
  copyChartReferenceCollection(m_PointsReferenceBands.get(), src.getPointsReferenceBands());
  compared(m_props.NonnumericValueUse, src.getNonnumericValueUse(), true, true);
  compared(m_props.PointsConnectionAcrossSkippedValues, src.getPointsConnectionAcrossSkippedValues(), true, true);

  {
    // Both sides are asked for the same tool tip interface, and the settings are copied only when
    // both answer; otherwise this chart keeps its own.
    com::ComPtr<IChartToolTipSettings> settings = queried<IChartToolTipSettings>(m_CommonSettings.get());
    com::ComPtr<IChartToolTipSettings> origin = queried<IChartToolTipSettings>(src.getCommonSettings());
    if (settings && origin) copyCommonSettings(*settings, *origin);
  }
  setSelectionMode(src.getSelectionMode());
  // The chart keeps its own selection object and fills it from the source's. By now the series,
  // points and cells have been copied and the selection mode is set.
  if (com::ComPtr<ChartSelectedObjects> selection = queried<ChartSelectedObjects>(m_SelectedObjects.get()))
    selection->assign(queried<ChartSelectedObjects>(src.getSelectedObjects()).get());
  setChartSourceKey(src.getChartSourceKey());
  setValuesEditMode(src.getValuesEditMode());
}

}  // namespace chart
