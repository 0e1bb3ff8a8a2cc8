/*
 * Answers a host's question about one hit item from three numbers: a series, a point and an item
 * kind. The kind decides how the other two are read: as a cell of a series, as a trend line under
 * a 64-bit series key, or as a reference item at a position in an axis collection. Cell queries
 * turn the display index of the hit into a model index before they fetch the series. The generated
 * tool tip text is put together from the title and value queries here.
 */
#include "interactive/ChartInteractionSlots.h"

// What the host shows for a hit item: its details, value, tool tip, generated text and titles, by
// the item kinds that hit regions and image-map outlines carry; and the display order of series.

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesTitleProvider.h"
#include "paint/ScatterDataModel.h"
#include "paint/SeriesTitleProviderView.h"

namespace chart {

namespace {

constexpr int32_t kKindValue = 0;
constexpr int32_t kKindPointValue = 1;
constexpr int32_t kKindTrendline = 2;
constexpr int32_t kKindTrendlineText = 3;
constexpr int32_t kKindScatterValue = 4;
constexpr int32_t kKindReferenceBand = 5;
constexpr int32_t kKindReferenceLine = 6;
// Passed in the series argument of a reference item query; any other number there selects the
// points axis.
constexpr int32_t kValuesAxisCollection = 1;

/// The cell of series (in use, -1 the summary series) at point; null outside the data.
const ChartValueData* cellAt(const SeriesData* series, int32_t point) {
  // Null is an ordinary answer here. With three values, points 0 to 2 give a cell, while -1 and 3
  // give null.
  if (!series || point < 0 || static_cast<std::size_t>(point) >= series->Values.size())
    return nullptr;
  return &series->Values[static_cast<std::size_t>(point)];
}

bool isTrendlineKind(int32_t kind) { return kind == kKindTrendline || kind == kKindTrendlineText; }

/// The series index (or reference collection) of an item query other than a trend line's, whose
/// series argument is the whole series key; false for a number that no index can be.
bool seriesIndexOf(int64_t series, int32_t& index) {
  // Without this check the cast would fold a large key onto a real series: 4294967296 would become
  // 0. On false, index keeps its old value.
  if (series < INT32_MIN || series > INT32_MAX) return false;
  index = static_cast<int32_t>(series);
  return true;
}

/// The reference band (kind 5) or line (kind 6) at position of the values-axis (collection 1) or
/// points-axis (0) collection; null when there is none.
IReferenceItem* referenceItemAt(IChart& chart, int32_t collection, int32_t position, int32_t kind) {
  IUnknown* object = nullptr;
  // Any kind other than a band is looked up as a line, so callers pass only kinds 5 and 6.
  if (kind == kKindReferenceBand)
    object = collection == kValuesAxisCollection ? chart.getValuesReferenceBands()
                                                 : chart.getPointsReferenceBands();
  else
    object = collection == kValuesAxisCollection ? chart.getValuesReferenceLines()
                                                 : chart.getPointsReferenceLines();
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(object);
  if (!items || position < 0 || static_cast<uint32_t>(position) >= items->count()) return nullptr;
  return items->item(position);
}

}  // namespace

// When nothing is found for a cell or reference item, out keeps what the caller put there; it is
// not cleared.
void ChartInteractionSlots::getItemDetails(int64_t seriesKey, int32_t point, int32_t kind,
                                           core::GenericValue& out) {
  // Trend lines are handled before the key is narrowed, because their lookup needs all 64 bits.
  if (isTrendlineKind(kind)) {
    getTrendlineDetails(seriesKey, point, out);
    return;
  }
  int32_t series = 0;
  if (!seriesIndexOf(seriesKey, series)) return;
  switch (kind) {
    case kKindValue:
      // Hit regions carry display indexes; the cell is found in model order as for the value.
      if (const ChartValueData* cell =
              cellAt(getRenderSeries(series == -1 ? -1 : toModelSeriesIndex(series)), point))
        out.assign(cell->getDetails());
      return;
    // The scatter model takes the series number as the hit carries it, with no mapping to model
    // order.
    case kKindScatterValue:
      if (const ScatterDataModel* model = scatterData()) model->getValueDetails(series, point, out);
      return;
    // Here series is the collection and point the position: series 1, point 0 asks for the first
    // band of the values axis.
    case kKindReferenceBand:
      if (com::ComPtr<IReferenceBand> band =
              com::queryInterface<IReferenceBand>(referenceItemAt(*this, series, point, kind)))
        out.assign(band->details());
      return;
    case kKindReferenceLine:
      if (com::ComPtr<IReferenceLine> line =
              com::queryInterface<IReferenceLine>(referenceItemAt(*this, series, point, kind)))
        out.assign(line->details());
      return;
    default:
      return;
  }
}

// Only kinds 0 and 4 have a value; for other kinds, and for a cell that is not there, out stays
// untouched.
void ChartInteractionSlots::getItemValue(int32_t series, int32_t point, int32_t kind,
                                         core::GenericValue& out) {
  if (kind == kKindValue) {
    // -1 names the summary series and is no display position, so it bypasses the mapping.
    const int32_t model = series == -1 ? -1 : toModelSeriesIndex(series);
    if (const ChartValueData* cell = cellAt(getRenderSeries(model), point))
      out.assign(cell->getValue());
    return;
  }
  // A scatter series number is used unmapped, and the check keeps -1 from reaching the summary
  // series.
  if (kind == kKindScatterValue && series >= 0)
    if (const ChartValueData* cell = cellAt(getRenderSeries(series), point))
      out.assign(cell->getValue());
}

void ChartInteractionSlots::getItemToolTip(core::LocalWString& out, int64_t seriesKey,
                                           int32_t point, int32_t kind) {
  // Cleared first, so an item without a tool tip gives an empty string and not the caller's old
  // text.
  out = core::LocalWString();
  if (isTrendlineKind(kind)) {
    if (com::ComPtr<ITrendline> line =
            com::queryInterface<ITrendline>(getSeriesTrendline(seriesKey, point).get()))
      out = line->textStrings();
    return;
  }
  int32_t series = 0;
  if (!seriesIndexOf(seriesKey, series)) return;
  switch (kind) {
    case kKindValue:
      if (const ChartValueData* cell =
              cellAt(getRenderSeries(calculator().toModelSeriesIndex(series)), point))
        out = cell->getToolTip().getData();
      return;
    case kKindScatterValue:
      if (const ScatterDataModel* model = scatterData())
        if (const core::FormattedString* toolTip = model->getValueToolTip(series, point))
          out = toolTip->getData();
      return;
    case kKindReferenceBand:
      if (com::ComPtr<IReferenceBand> band =
              com::queryInterface<IReferenceBand>(referenceItemAt(*this, series, point, kind)))
        out = band->toolTip();
      return;
    case kKindReferenceLine:
      if (com::ComPtr<IReferenceLine> line =
              com::queryInterface<IReferenceLine>(referenceItemAt(*this, series, point, kind)))
        out = line->toolTip();
      return;
    default:
      return;
  }
}

void ChartInteractionSlots::getItemToolTipText(tql::WString& out, int64_t seriesKey, int32_t point,
                                               int32_t kind) {
  out.clear();
  if (isTrendlineKind(kind)) {
    // The flag is true only for kind 3, the trend line's text; the line itself, kind 2, asks with
    // false.
    if (com::ComPtr<ITrendline> line =
            com::queryInterface<ITrendline>(getSeriesTrendline(seriesKey, point).get()))
      out = line->displayText(kind == kKindTrendlineText);
    return;
  }
  int32_t series = 0;
  // Both kinds of data point share one text: series title, point title and value. Other kinds
  // leave it empty.
  if ((kind == kKindValue || kind == kKindPointValue) && seriesIndexOf(seriesKey, series)) {
    tql::WString seriesTitle, pointTitle;
    // getSeriesTitle expects a model index, so the display index is mapped here.
    getSeriesTitle(seriesTitle, series == -1 ? -1 : toModelSeriesIndex(series));
    getPointTitle(pointTitle, point);
    core::GenericValue value;
    // This call takes the display index, since getItemValue maps it itself; a mapped one would be
    // mapped twice. Kind 0 is passed even for kind 1, for which getItemValue has no answer.
    getItemValue(series, point, kKindValue, value);
    // A missing or non-numeric value falls back to a default Numeric, so the text still gets its
    // number part.
    const core::Numeric number = value.isNumeric() ? value.getNumeric() : core::Numeric();
    out = seriesTitle + u" " + pointTitle + u" " + number.round(3).toString();
  }
}

// Takes a model index, or -1 for the summary series.
void ChartInteractionSlots::getSeriesTitle(tql::WString& out, int32_t series) {
  const tql::WString language = currentLanguage();
  // A title provider takes precedence: while there is one, the series' own text is not consulted,
  // even if the provider's is empty.
  if (const SeriesTitleProviderView provider = seriesTitleProvider()) {
    out = provider->itemPresentation(series, language);
    return;
  }
  const SeriesData* record = getRenderSeries(series);
  out = record ? record->getText(language.view()) : tql::WString();
}

void ChartInteractionSlots::getPointTitle(tql::WString& out, int32_t point) {
  const PointData* record = pointInUse(point);
  // A point that is not in use has an empty title, whereas getPointDetails leaves its output as it
  // was.
  out = record ? record->getText(currentLanguage().view()) : tql::WString();
}

// The index goes to getRenderSeries unmapped, so a caller holding a display index has to map it
// first.
void ChartInteractionSlots::getSeriesDetails(int32_t series, core::GenericValue& out) {
  if (const SeriesData* record = getRenderSeries(series)) out.assign(record->Details);
}

void ChartInteractionSlots::getPointDetails(int32_t point, core::GenericValue& out) {
  if (const PointData* record = pointInUse(point)) out.assign(record->getDetails());
}

int32_t ChartInteractionSlots::toModelSeriesIndex(int32_t displayIndex) {
  // Asks the chart's own calculator, not the current one, which can be a temporary calculation
  // during a draw into a foreign target.
  return calculator().toModelSeriesIndex(displayIndex);
}

}  // namespace chart
