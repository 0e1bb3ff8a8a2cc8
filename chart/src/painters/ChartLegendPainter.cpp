#include "painters/ChartLegendPainter.h"

#include <algorithm>
#include <utility>

#include "annotations/ChartTrendlineInterfaces.h"
#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "interactive/ChartServiceTables.h"
#include "module/ColorShading.h"
#include "paint/ChartCalculator.h"
#include "paint/ScatterDataModel.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kShowAuto = 0;
constexpr int32_t kShow = 1;
constexpr int32_t kMarkerSquare = 1;
constexpr int32_t kMarkerCircle = 2;
constexpr int32_t kMarkerShadedBall = 6;
constexpr int32_t kMarkerAlternation = 5;

}  // namespace

ChartLegendPainter::ChartLegendPainter(const PaintContext& context)
    : m_chart(*context.chart), m_calculation(*context.calculation) {
  const int32_t version = m_chart.hostCompatibilityVersion();
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  m_legacy = version < kVersion8_3_10;
  m_lineChart = !m_legacy && typeOffersPointsConnection(type);
  m_pointsConnected = m_chart.pointsConnected();
}

void ChartLegendPainter::layout(grphcs::IGraphics* target, const core::KyLogFont& font) {
  addSeriesEntries(target, font);
  if (m_chart.legendOrderReversed()) std::reverse(m_entries.begin(), m_entries.end());
  addTrendlineEntries(target, font);
  m_lineHeight = 0;
  if (target) {
    int32_t height = 0;
    if (SUCCEEDED(target->getFontHeight(font, &height))) m_lineHeight = height;
  }
}

void ChartLegendPainter::addEntry(LegendEntry entry, grphcs::IGraphics* target, const core::KyLogFont& font) {
  if (target) {
    core::Rect box;
    if (SUCCEEDED(target->measureText(entry.text.c_str(), -1, 0, 0, font, 1, &box)))
      m_widestText = std::max(m_widestText, box.right - box.left);
  }
  if (entry.lineSample) m_anyLineSample = true;
  m_entries.push_back(std::move(entry));
}

bool ChartLegendPainter::isSeriesInLegend(const SeriesData& series, int32_t index) const {
  switch (series.ShowGraphicalDataRepresentationInChartLegend) {
    case kShow:
      return true;
    case kShowAuto:
      break;
    default:
      return false;
  }
  if (isScatterOrBubbleType(chartTypeOf(m_chart.properties().ChartType))) {
    const ScatterDataModel* model = m_chart.scatterData();
    return model && model->isValueSeries(index);
  }
  switch (series.ShowGraphicalDataRepresentationInChart) {
    case kShow:
      return true;
    case kShowAuto:
      return isSeriesDrawn(index);
    default:
      return false;
  }
}

bool ChartLegendPainter::isSeriesDrawn(int32_t series) const {
  const SeriesExtremes* extremes = m_calculation.seriesExtremes(series);
  // A series the last calculation did not see is not left out by it either.
  return !extremes || extremes->displayed;
}

int32_t ChartLegendPainter::displayPosition(int32_t series) const {
  const ChartCalculator& state = m_calculation;
  if (series < 0) return -1;
  if (!state.summarySeriesShown && !state.seriesHidden) return series;
  const auto found = std::find(state.displayOrder.begin(), state.displayOrder.end(), series);
  if (found == state.displayOrder.end()) return -1;
  return static_cast<int32_t>(found - state.displayOrder.begin());
}

void ChartLegendPainter::decideSample(const SeriesData& series, int32_t index, bool drawn, LegendEntry& entry) const {
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  const bool sample = m_lineChart || (!m_legacy && series.GraphicalRepresentationType == 1 &&
                                      isColumnOrBarNonNormalizedType(type));
  if (!sample) {
    entry.line = core::KyLine();
    entry.markerKind = kMarkerSquare;
    entry.lineSample = false;
    return;
  }
  entry.line = series.Line;
  entry.lineSample = m_pointsConnected;
  int32_t marker = series.Marker;
  if (marker == kMarkerAuto || marker == kMarkerAlternation) {
    const int32_t position = index < 0 ? -1 : displayPosition(index);
    marker = (drawn && (index < 0 || position >= 0)) ? ChartServiceTables::cycleCode(position) : kMarkerNone;
  }
  entry.markerKind = marker;
}

void ChartLegendPainter::addSeriesEntries(grphcs::IGraphics* target, const core::KyLogFont& font) {
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  const int32_t seriesCount = m_chart.seriesCountInUse();
  const int32_t pointCount = m_chart.pointCountInUse();
  const tql::WString language = m_chart.currentLanguage();
  const bool grouped = m_calculation.summarySeriesShown;

  if (type == ct::Stock || type == ct::OpenHighLowClose) {
    const int32_t active = m_chart.activeSeriesInUse();
    if (seriesCount <= 0 || pointCount <= 0 || active < 0 || active >= seriesCount) return;
    if (grouped && !isSeriesDrawn(active)) return;
    const SeriesData* record = m_chart.renderSeries(active);
    if (!record || !isSeriesInLegend(*record, -1)) return;
    LegendEntry entry;
    entry.text = record->getText(language.view());
    entry.color = record->DrawColor;
    entry.markerKind = kMarkerSquare;
    entry.index = active;
    addEntry(std::move(entry), target, font);
    return;
  }
  if (type == ct::Scatter || type == ct::Bubble) {
    addScatterEntries(target, font);
    return;
  }

  for (int32_t i = 0; i < seriesCount; ++i) {
    const SeriesData* record = m_chart.renderSeries(i);
    if (!record) continue;
    const bool drawn = isSeriesDrawn(i);
    if (grouped && !drawn) continue;
    if (!isSeriesInLegend(*record, i)) continue;
    LegendEntry entry;
    decideSample(*record, i, drawn, entry);
    // Without a selection the highlighted colour is the drawn colour itself.
    entry.color = record->DrawColor;
    entry.text = record->getText(language.view());
    entry.index = i;
    addEntry(std::move(entry), target, font);
  }
  if (!grouped) return;
  const SeriesData* summary = m_chart.summaryRenderSeries();
  if (!summary || !isSeriesInLegend(*summary, -1)) return;
  LegendEntry entry;
  const bool drawn = isSeriesDrawn(-1);
  decideSample(*summary, -1, drawn, entry);
  if (!drawn) entry.markerKind = kMarkerNone;
  entry.color = summary->DrawColor;
  entry.text = summary->getText(language.view());
  entry.index = -1;
  addEntry(std::move(entry), target, font);
}

void ChartLegendPainter::addScatterEntries(grphcs::IGraphics* target, const core::KyLogFont& font) {
  const ScatterDataModel* model = m_chart.scatterData();
  if (!model || m_chart.seriesCountInUse() <= 0 || m_chart.pointCountInUse() <= 0) return;
  const ChartProperties& props = m_chart.properties();
  const int32_t count = model->getLegendSeriesCount();
  for (int32_t j = 0; j < count; ++j) {
    const int32_t s = model->getLegendSeriesIndex(j);
    const SeriesData* record = m_chart.renderSeries(s);
    if (!record) continue;
    LegendEntry entry;
    entry.line = record->Line;
    entry.lineSample = !record->Line.isNone() && m_pointsConnected;
    if (chartTypeOf(props.ChartType) == ct::Bubble) {
      entry.markerKind = props.Gradient ? kMarkerShadedBall : kMarkerCircle;
    } else {
      entry.markerKind = record->Marker;
      if (entry.markerKind == kMarkerAuto || entry.markerKind == kMarkerAlternation)
        entry.markerKind = ChartServiceTables::cycleCode(s);
    }
    // The colour of the series at that display position; without a selection the highlight is
    // the colour itself.
    const SeriesData* displayed = m_chart.displayedSeries(s);
    entry.color = displayed ? displayed->DrawColor : 0;
    model->getSeriesText(entry.text, s);
    entry.index = s;
    addEntry(std::move(entry), target, font);
  }
}

void ChartLegendPainter::addTrendlineEntries(grphcs::IGraphics* target, const core::KyLogFont& font) {
  for (const auto& [seriesId, collection] : m_chart.trendlines()) {
    com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(collection.get());
    if (!lines) continue;
    const uint32_t count = lines->count();
    for (uint32_t j = 0; j < count; ++j) {
      ITrendline* line = lines->item(j);
      if (!line || !line->showInLegend()) continue;
      LegendEntry entry;
      const core::Color& color = line->color();
      resolveStyleColor(entry.color, color.isAutomatic() ? line->autoColor() : color, m_chart.styleObject(),
                        core::kInvalidKyStyleEntryId);
      // Automatic and alternating markers of trend lines come from the chart's automatic styles,
      // which this build does not have: they stay as given, and draw_marker draws neither.
      entry.markerKind = m_legacy ? kMarkerSquare : line->marker();
      entry.line = line->line();
      entry.text = line->legendText();
      entry.lineSample = !m_legacy;
      entry.kind = LegendEntry::kTrendline;
      entry.index = static_cast<int32_t>(j);
      entry.ownerKey = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seriesId) & 0xFFFFFFFFu));
      addEntry(std::move(entry), target, font);
    }
  }
}

}  // namespace chart
