/*
 * Gathers the lines of a chart's legend with their text, colour, marker and line, and gives the
 * same sample for a single tooltip. A layout passes each entry through one adding step that
 * measures and stores it: series first, reversed on demand, then trend lines, then the line
 * height. The Stock family yields at most one entry, Scatter and Bubble follow their data model,
 * and other types walk the series in use and end with the summary series. The tooltip calls share
 * the legend's styling helpers, write only to the caller's entry and need no layout before them.
 */
#include "painters/ChartLegendPainter.h"

#include <algorithm>
#include <utility>

#include "engine/ChartProperties.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartLabelArea.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartServiceTables.h"
#include "paint/ChartStyleView.h"
#include "paint/ScatterDataModel.h"
#include "paint/ValueColors.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

/// The key a trend-line entry carries in its legend region and markup: the low 32 bits of its
/// series' identifier.
int32_t ownerKeyOf(int64_t seriesId) {
  // Going through unsigned types cuts the identifier to its low half before the sign is
  // reinterpreted. 0x100000005 and 5 both give 5, so the key alone cannot tell such series apart;
  // entries carry the whole identifier beside it.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seriesId) & 0xFFFFFFFFu));
}

// The two visibility properties of a series are compared with these: 0 defers the decision, 1
// shows, and any other value hides.
constexpr int32_t kShowAuto = 0;
constexpr int32_t kShow = 1;
constexpr int32_t kMarkerSquare = 1;
constexpr int32_t kMarkerCircle = 2;
constexpr int32_t kMarkerShadedBall = 6;
// A series with this marker takes one from the marker cycle instead of naming a shape, so it has
// to be resolved before a legend entry can be drawn from it.
constexpr int32_t kMarkerAlternation = 5;

/// The automatic styles that object answers for (its label-area owner side), or null.
com::ComPtr<LabelAreaOwner> automaticStylesOf(IUnknown* object) {
  void* raw = nullptr;
  if (!object || FAILED(object->QueryInterface(ids::kIID_LabelAreaOwner, &raw)) || !raw)
    return nullptr;
  // QueryInterface has already counted a reference for the caller; adopting it passes that
  // reference to the smart pointer, which releases it.
  return com::ComPtr<LabelAreaOwner>::adopt(static_cast<LabelAreaOwner*>(raw));
}

}  // namespace

// Dereferences the context's chart and calculation unchecked, so both must be set. The three flags
// are read once here, and a later change of type or version does not reach this painter.
// m_lineChart stays false below kVersion8_3_10 even for a type that connects its points, which
// sends decideSample to the plain square.
ChartLegendPainter::ChartLegendPainter(const PaintContext& context)
    : m_context(context), m_chart(*context.chart), m_calculation(*context.calculation) {
  const int32_t version = m_chart.hostCompatibilityVersion();
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  m_legacy = version < kVersion8_3_10;
  m_lineChart = !m_legacy && typeOffersPointsConnection(type);
  m_pointsConnected = m_chart.pointsConnected();
}

void ChartLegendPainter::layout(grphcs::IGraphics* target, const core::KyLogFont& font) {
  layout(target, font, std::nullopt);
}

// Entries are appended to m_entries and nothing clears it or m_widestText first, which is why a
// painter is laid out once. With a placement in the same font, addEntry skips measuring while the
// list is built, and the width is settled afterwards.
void ChartLegendPainter::layout(grphcs::IGraphics* target, const core::KyLogFont& font,
                                const std::optional<PlacedLegendMeasure>& placed) {
  const bool known = placed && placed->font == font;
  m_measuring = !known;
  addSeriesEntries(target, font);
  // Runs before the trend lines are added, so reversing touches the series entries alone and trend
  // lines stay at the end in their own order.
  if (m_chart.legendOrderReversed()) std::reverse(m_entries.begin(), m_entries.end());
  addTrendlineEntries(target, font);
  m_measuring = true;
  if (known) {
    // The count includes trend-line entries. If the placement counted 12 and 12 were built, its
    // width is taken over; if 11 were built, the texts differ from those it measured and each of
    // the 11 is measured now.
    if (static_cast<int64_t>(m_entries.size()) == placed->itemCount) {
      m_widestText = placed->widestTextWidth;
    } else {
      for (const LegendEntry& entry : m_entries) measureEntry(entry, target, font);
    }
  }
  // Stays 0 when there is no target or the font height cannot be had.
  m_lineHeight = 0;
  if (target) {
    int32_t height = 0;
    if (SUCCEEDED(target->getFontHeight(font, &height))) m_lineHeight = height;
  }
}

// Measuring and the line-sample test read the entry, so they come before it is moved into the
// list. m_anyLineSample is only ever raised: one entry with a line sample is enough to set it for
// the whole legend.
void ChartLegendPainter::addEntry(LegendEntry entry, grphcs::IGraphics* target,
                                  const core::KyLogFont& font) {
  if (m_measuring) measureEntry(entry, target, font);
  if (entry.lineSample) m_anyLineSample = true;
  m_entries.push_back(std::move(entry));
}

// Only widens: a missing target or a failed measurement leaves the width found so far, so one
// failing text does not spoil the others.
void ChartLegendPainter::measureEntry(const LegendEntry& entry, grphcs::IGraphics* target,
                                      const core::KyLogFont& font) {
  if (!target) return;
  core::Rect box;
  if (SUCCEEDED(target->measureText(entry.text.c_str(), -1, 0, 0, font, 1, &box)))
    m_widestText = std::max(m_widestText, box.right - box.left);
}

// The legend's own property is asked first, and only its automatic value passes the question on.
// With the legend property at 0 and the chart property at 1, a series is listed even if the
// calculation does not display it; with both at 0 it is listed only if it is drawn.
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

uint32_t ChartLegendPainter::drawColor(int32_t series) const {
  return m_calculation.result().seriesDrawColor(series);
}

bool ChartLegendPainter::isSeriesDrawn(int32_t series) const {
  const SeriesExtremes* extremes = m_calculation.seriesExtremes(series);
  // A series the last calculation did not see is not left out by it either.
  return !extremes || extremes->displayed;
}

// While no summary is shown and no series is hidden, model index and position are the same and no
// search is needed. Otherwise the position is the place in displayOrder: with the order {2, 0},
// series 0 has position 1, series 2 has position 0 and series 1 gives -1.
int32_t ChartLegendPainter::displayPosition(int32_t series) const {
  const ChartCalculator& state = m_calculation;
  if (series < 0) return -1;
  if (!state.summarySeriesShown && !state.seriesHidden) return series;
  const auto found = std::find(state.displayOrder.begin(), state.displayOrder.end(), series);
  if (found == state.displayOrder.end()) return -1;
  return static_cast<int32_t>(found - state.displayOrder.begin());
}

void ChartLegendPainter::decideSample(const SeriesData& series, int32_t index, bool drawn,
                                      LegendEntry& entry, bool ignoringLegacy) const {
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  // A line sample needs a line type, or a single series drawn as a line within a non-normalized
  // column or bar chart. ignoringLegacy lifts the version condition for the second case only.
  // Everything else gets a square and a default line, whatever marker the series itself carries.
  const bool sample =
      m_lineChart || ((ignoringLegacy || !m_legacy) && series.GraphicalRepresentationType == 1 &&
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
  // Auto and alternating markers follow the display position, not the model index, so hiding a
  // series moves the later ones along the cycle: with displayOrder {2, 0}, series 0 takes
  // cycleCode(1). A series that is not drawn or has no position gets no marker, while the summary
  // asks for position -1. An explicit marker passes through unchanged.
  if (marker == kMarkerAuto || marker == kMarkerAlternation) {
    const int32_t position = index < 0 ? -1 : displayPosition(index);
    marker = (drawn && (index < 0 || position >= 0)) ? ChartServiceTables::cycleCode(position)
                                                     : kMarkerNone;
  }
  entry.markerKind = marker;
}

void ChartLegendPainter::addSeriesEntries(grphcs::IGraphics* target, const core::KyLogFont& font) {
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  const int32_t seriesCount = m_chart.seriesCountInUse();
  const tql::WString language = m_chart.currentLanguage();
  const bool grouped = m_calculation.summarySeriesShown;

  // These types show the active series alone, so the legend has one entry or none.
  if (type == ct::Stock || type == ct::OpenHighLowClose) {
    LegendEntry entry;
    if (!makeActiveSeriesEntry(entry)) return;
    const int32_t active = entry.index;
    if (grouped && !isSeriesDrawn(active)) return;
    const SeriesData* record = m_chart.renderSeries(active);
    if (!record || !isSeriesInLegend(*record, -1)) return;
    entry.selected = isSelected(*record);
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
    // With a summary shown, a series left out of the display is dropped here, before its legend
    // property is read; even an explicit "show" does not bring it back. Without a summary that
    // property can still list it.
    if (grouped && !drawn) continue;
    if (!isSeriesInLegend(*record, i)) continue;
    LegendEntry entry;
    decideSample(*record, i, drawn, entry);
    const int32_t position = displayPosition(i);
    // Highlighted colours are looked up by display position. A series without one, which is listed
    // only by its properties, falls back to the colour the calculation resolved for its model
    // index.
    entry.color =
        position >= 0 ? ValueColors(m_context).highlightedSeriesColor(position) : drawColor(i);
    entry.text = record->getText(language.view());
    entry.index = i;
    entry.selected = isSelected(*record);
    addEntry(std::move(entry), target, font);
  }
  // The summary is added after the series and so leads the legend when the order is reversed. Its
  // selected flag keeps the default, false.
  if (!grouped) return;
  const SeriesData* summary = m_chart.summaryRenderSeries();
  if (!summary || !isSeriesInLegend(*summary, -1)) return;
  LegendEntry entry;
  const bool drawn = isSeriesDrawn(-1);
  decideSample(*summary, -1, drawn, entry);
  // decideSample withholds only automatic markers from an undrawn series; this also removes an
  // explicit marker or the plain square.
  if (!drawn) entry.markerKind = kMarkerNone;
  entry.color = drawColor(kSummarySeriesIndex);
  entry.text = summary->getText(language.view());
  entry.index = -1;
  addEntry(std::move(entry), target, font);
}

void ChartLegendPainter::addScatterEntries(grphcs::IGraphics* target, const core::KyLogFont& font) {
  const ScatterDataModel* model = m_chart.scatterData();
  if (!model || m_chart.seriesCountInUse() <= 0 || m_chart.pointCountInUse() <= 0) return;
  const int32_t count = model->getLegendSeriesCount();
  // The model gives both the number of legend series and their order: j is the legend position,
  // and the index it returns is the series. The visibility properties are not consulted here.
  for (int32_t j = 0; j < count; ++j) {
    LegendEntry entry;
    if (makeScatterEntry(model->getLegendSeriesIndex(j), true, entry))
      addEntry(std::move(entry), target, font);
  }
}

// Nothing is written to entry until both model and record are found. The legend asks for the
// highlighted colour, the tooltip for the plain one.
bool ChartLegendPainter::makeScatterEntry(int32_t s, bool highlighted, LegendEntry& entry) const {
  const ScatterDataModel* model = m_chart.scatterData();
  const SeriesData* record = m_chart.renderSeries(s);
  if (!model || !record) return false;
  const ChartProperties& props = m_chart.properties();
  entry.line = record->Line;
  // Unlike decideSample, this also requires the series to have a line: connected points with a
  // line of none give a marker alone.
  entry.lineSample = !record->Line.isNone() && m_pointsConnected;
  if (chartTypeOf(props.ChartType) == ct::Bubble) {
    entry.markerKind = props.Gradient ? kMarkerShadedBall : kMarkerCircle;
  } else {
    // A scatter marker cycles by the series index itself, with no display position involved;
    // Bubble ignores the series' marker and goes by the chart's Gradient.
    entry.markerKind = record->Marker;
    if (entry.markerKind == kMarkerAuto || entry.markerKind == kMarkerAlternation)
      entry.markerKind = ChartServiceTables::cycleCode(s);
  }
  const ValueColors colors(m_context);
  entry.color = highlighted ? colors.highlightedSeriesColor(s) : colors.seriesColor(s);
  model->getSeriesText(entry.text, s);
  entry.index = s;
  return true;
}

// All checks come before the first write, so entry is unchanged on false. The active index must
// lie in 0 to count - 1, and a chart without points has no entry.
bool ChartLegendPainter::makeActiveSeriesEntry(LegendEntry& entry) const {
  const int32_t active = m_chart.activeSeriesInUse();
  if (m_chart.seriesCountInUse() <= 0 || m_chart.pointCountInUse() <= 0) return false;
  if (active < 0 || active >= m_chart.seriesCountInUse()) return false;
  const SeriesData* record = m_chart.renderSeries(active);
  if (!record) return false;
  entry.text = record->getText(m_chart.currentLanguage().view());
  entry.color = drawColor(active);
  entry.markerKind = kMarkerSquare;
  entry.line = core::KyLine();
  entry.lineSample = false;
  entry.index = active;
  return true;
}

bool ChartLegendPainter::isSelected(const SeriesData& series) const {
  const ChartSelectedObjects* selection = m_chart.selectedObjects();
  return selection && selection->containsSeries(series.Id);
}

void ChartLegendPainter::addTrendlineEntries(grphcs::IGraphics* target,
                                             const core::KyLogFont& font) {
  for (const auto& [seriesId, collection] : m_chart.trendlines()) {
    com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(collection.get());
    if (!lines) continue;
    const uint32_t count = lines->count();
    for (uint32_t j = 0; j < count; ++j) {
      ITrendline* line = lines->item(j);
      if (!line || !line->showInLegend()) continue;
      LegendEntry entry;
      styleTrendline(*line, true, entry);
      entry.line = line->line();
      entry.text = line->legendText();
      entry.lineSample = !m_legacy;
      entry.kind = LegendEntry::kTrendline;
      entry.index = static_cast<int32_t>(j);
      entry.ownerKey = ownerKeyOf(seriesId);
      entry.seriesId = seriesId;
      addEntry(std::move(entry), target, font);
    }
  }
}

void ChartLegendPainter::styleTrendline(ITrendline& line, bool resolvingAlternation,
                                        LegendEntry& entry) const {
  const core::Color& color = line.color();
  // An automatic colour is replaced by the line's autoColor before it is resolved through the
  // chart's style.
  m_chart.styleObject().resolveColor(entry.color, color.isAutomatic() ? line.autoColor() : color);
  entry.markerKind = m_legacy ? kMarkerSquare : line.marker();
  if (m_legacy) return;
  if (entry.markerKind == kMarkerAuto) {
    // The owner's automatic marker is that of the series the trend line belongs to.
    int32_t code = kMarkerNone;
    com::ComPtr<LabelAreaOwner> owner = automaticStylesOf(line.owner());
    entry.markerKind = owner && owner->code(code) ? code : kMarkerNone;
  } else if (entry.markerKind == kMarkerAlternation && resolvingAlternation) {
    // The line itself is asked for its position here, whereas an automatic marker comes from its
    // owner. If either gives no answer, the marker is none.
    int32_t position = 0;
    com::ComPtr<LabelAreaOwner> self = automaticStylesOf(&line);
    entry.markerKind =
        self && self->markerIndex(position) ? ChartServiceTables::cycleCode(position) : kMarkerNone;
  }
}

bool ChartLegendPainter::getSeriesSampleStyle(int32_t series, LegendEntry& sample) const {
  const ChartType type = chartTypeOf(m_chart.properties().ChartType);
  if (type == ct::Stock || type == ct::OpenHighLowClose) return makeActiveSeriesEntry(sample);
  if (type == ct::Scatter || type == ct::Bubble) return makeScatterEntry(series, false, sample);
  const SeriesData* record =
      series < 0 ? m_chart.summaryRenderSeries() : m_chart.renderSeries(series);
  if (!record) return false;
  const bool drawn = isSeriesDrawn(series);
  // The last argument lets a series drawn as a line in a column or bar chart show its line and
  // marker whatever the host version, so tooltip and legend can differ there.
  decideSample(*record, series, drawn, sample, true);
  if (series < 0 && !drawn) sample.markerKind = kMarkerNone;
  sample.color = drawColor(series);
  sample.text = record->getText(m_chart.currentLanguage().view());
  sample.index = series;
  sample.kind = LegendEntry::kSeries;
  sample.ownerKey = LegendEntry::kSeriesOwnerKey;
  return true;
}

bool ChartLegendPainter::getItemSampleStyle(int64_t seriesId, int32_t number,
                                            LegendEntry& sample) const {
  const auto found = m_chart.trendlines().find(seriesId);
  // number must lie in 0 to count - 1; the negative case is refused before the casts to unsigned
  // below. showInLegend is not asked, so a line absent from the legend still has a sample.
  if (found == m_chart.trendlines().end() || number < 0) return false;
  com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(found->second.get());
  if (!lines || static_cast<uint32_t>(number) >= lines->count()) return false;
  ITrendline* line = lines->item(static_cast<uint32_t>(number));
  if (!line) return false;
  // An alternating marker is handed on as it is: what a tooltip shows for it is its painter's.
  styleTrendline(*line, false, sample);
  sample.text = line->legendText();
  sample.lineSample = !m_legacy;
  sample.line = line->line();
  sample.kind = LegendEntry::kTrendline;
  sample.index = number;
  sample.ownerKey = ownerKeyOf(seriesId);
  sample.seriesId = seriesId;
  sample.selected = false;
  return true;
}

}  // namespace chart
