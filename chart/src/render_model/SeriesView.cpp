/*
 * Keeps one series' plotted values in columns and answers for its points: cells, styles, trend
 * data, label text, legend entries and hit descriptions. Numbers come from two places: the value
 * columns hold what is plotted, while the texts read the source cells, reached through the owner,
 * its chart and the series index. Column 0 may be held as a mere count when it runs 1, 2, 3 and so
 * on, so reads go through columnAt(). The point view is made on first use and dropped when the
 * series kind changes. Trend models need updateTrendData() to have run first, and without an owner
 * or a source the text methods give empty strings.
 */
#include "render_model/SeriesView.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartValueData.h"
#include "engine/SeriesData.h"
#include "paint/ChartSource.h"
#include "paint/HitRecord.h"
#include "render_model/AreaStyleBlock.h"
#include "render_model/Column3DPointView.h"
#include "render_model/ColumnPointView.h"
#include "render_model/FormattedTextEscape.h"
#include "render_model/LinePointView.h"
#include "render_model/NumberText.h"
#include "render_model/Pie3DPointView.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/QuadShape.h"
#include "render_model/ScaleView.h"
#include "render_model/TrendLineView.h"
#include "render_model/ValueScale.h"

#include <utility>

namespace chart {

namespace {

// A cell without a number counts as zero here, so callers that must tell the two apart test
// hasNumber() first, as rawValue() does.
core::Numeric numberOf(const ChartValueData& cell) {
  return cell.hasNumber() ? core::Numeric(cell.NumberCache) : core::Numeric(0);
}

}  // namespace

// The owner may be null: viewContext() and chart() then answer null, and what is built on them
// falls back to empty answers.
SeriesView::SeriesView(PlotSeriesHost* owner, int64_t key) : m_owner(owner), m_key(key) {}

SeriesView::~SeriesView() = default;

// Under kPointAxisSmoothing one of the two factors is zeroed in a copy, the stored pair staying as
// set. With factors (0.5, 0.4) the result is (0.5, 0), or (0, 0.4) when swapped.
std::pair<double, double> SeriesView::curveSmoothing(bool swapped) const {
  auto factors = m_smoothingParams;
  if (m_smoothingMethod == kPointAxisSmoothing) (swapped ? factors.first : factors.second) = 0.0;
  return factors;
}

PointViewBase* SeriesView::pointView() {
  if (!m_pointView) m_pointView = createPointView();
  return m_pointView.get();
}

// Line and every kind not named here share the line view.
std::unique_ptr<PointViewBase> SeriesView::createPointView() {
  switch (m_seriesKind) {
    case Column:
      return std::make_unique<ColumnPointView>(this);
    case Pie:
      return std::make_unique<PiePointView>(this);
    case Column3D:
      return std::make_unique<Column3DPointView>(this);
    case Pie3D:
      return std::make_unique<Pie3DPointView>(this);
    default:
      return std::make_unique<LinePointView>(this);
  }
}

// Does not create a point view: one made later starts without anything stale.
void SeriesView::update() {
  if (m_pointView) m_pointView->invalidate();
}

// Appends the series' own entry first, then one for each shown trend line. Hiding the series from
// the legend leaves its trend line entries in place. Each entry starts from a fresh copy of
// prefilled, so nothing set for one entry leaks into the next.
void SeriesView::appendLegendEntries(const AreaStyleBlock& prefilled,
                                     std::vector<AreaStyleBlock>& out) {
  PointViewBase* points = pointView();
  if (!points) return;
  if (m_shownInLegend) {
    AreaStyleBlock block = prefilled;
    points->fillLegendEntry(block);
    out.push_back(std::move(block));
  }
  // Must come before the loop, which reads the list that this brings up to date.
  points->syncTrendLines();
  for (const auto& trend : points->trendLines()) {
    if (!trend->isShown()) continue;
    AreaStyleBlock block = prefilled;
    trend->legendEntry(block);
    out.push_back(std::move(block));
  }
}

// The point view's class depends on the kind, so the old view is destroyed and the next
// pointView() call makes the matching one. Pointers and references to the old view end here;
// setting the same kind keeps them.
void SeriesView::setSeriesKind(int32_t kind) {
  if (kind == m_seriesKind) return;
  m_pointView.reset();
  m_seriesKind = kind;
}

void SeriesView::setPointScale(ScaleView* scale, int32_t column) {
  if (scale == m_pointScale) return;
  m_pointScale = scale;
  m_pointColumn = column;
}

// Clears the borrowed pointer, so that later texts find null and go without the scale's part
// instead of reaching into it.
void SeriesView::detachScale(ScaleView* scale) {
  if (scale == m_valueScale)
    m_valueScale = nullptr;
  else if (scale == m_pointScale)
    m_pointScale = nullptr;
}

void SeriesView::setValues(const std::vector<ValueColumn>& values) {
  // Passing the series' own columns must change nothing: when positions are counted, column 0 is
  // empty, and clearing the flag below would lose them.
  if (&values == &m_values) return;
  m_values = values;
  // Must precede the call, which returns at once while the flag is set.
  m_countsPositions = false;
  countPositionsInOrder();
}

void SeriesView::setValues(std::vector<ValueColumn>&& values) {
  if (&values == &m_values) return;
  m_values = std::move(values);
  m_countsPositions = false;
  countPositionsInOrder();
}

// Takes values whose positions are simply 1 to n, leaving exactly two columns: an empty column 0
// and the values in column 1. The size is read before the move, which may leave the argument
// empty.
void SeriesView::setCountedValues(ValueColumn&& values) {
  m_values.resize(2);
  // Swapping with a temporary gives the column's storage back, where clearing it would usually
  // keep the capacity.
  ValueColumn().swap(m_values[0]);
  m_positionCount = values.size();
  m_countsPositions = true;
  m_values[1] = std::move(values);
}

// Grows the list as needed, leaving columns in between empty; a negative dimension is ignored.
// Replacing a column other than 0 leaves the positions as they were, so their count can differ
// from the new column's length.
void SeriesView::setColumn(int32_t dimension, ValueColumn&& cells) {
  if (dimension < 0) return;
  const auto d = static_cast<std::size_t>(dimension);
  if (m_values.size() <= d) m_values.resize(d + 1);
  m_values[d] = std::move(cells);
  if (d != 0) return;
  m_countsPositions = false;
  countPositionsInOrder();
}

// Replaces a position column by its length when its cells are exactly 1, 2, 3 and so on. Cells {1,
// 2, 3} become the count 3 and the storage is released; {1, 2, 4}, or a column with a missing
// cell, stays held. An empty column becomes the count 0.
void SeriesView::countPositionsInOrder() {
  if (m_countsPositions || m_values.empty()) return;
  const ValueColumn& positions = m_values[0];
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (!(positions[i] == ValueCell(static_cast<double>(i + 1)))) return;
  m_positionCount = positions.size();
  m_countsPositions = true;
  ValueColumn().swap(m_values[0]);
}

// The one place that hides whether positions are held or counted. Reading m_values[0] directly
// would show an empty column while they are counted. A dimension out of range gives an empty view.
ValueColumnView SeriesView::columnAt(int32_t dimension) const {
  if (dimension < 0 || static_cast<std::size_t>(dimension) >= m_values.size())
    return ValueColumnView();
  if (dimension == 0 && m_countsPositions) return ValueColumnView::counting(m_positionCount);
  return ValueColumnView(m_values[static_cast<std::size_t>(dimension)]);
}

// Without start values each point starts at 0. An index outside the list takes the last entry:
// with {2, 5}, point 1 and point 7 both start at 5.
ValueCell SeriesView::startValue(int32_t point) const {
  if (m_startValues.empty()) return ValueCell(0.0);
  if (point < 0 || static_cast<std::size_t>(point) >= m_startValues.size())
    return m_startValues.back();
  return m_startValues[static_cast<std::size_t>(point)];
}

ValueCell SeriesView::valueCell(int32_t point) const {
  return columnAt(m_valueColumn).cellOr(point);
}

ValueCell SeriesView::pointCell(int32_t point) const {
  return columnAt(m_pointColumn).cellOr(point);
}

// Counts the positions, not the values, so the two columns may differ in length without changing
// it.
int32_t SeriesView::pointCount() const {
  return static_cast<int32_t>(columnAt(m_pointColumn).size());
}

// Hands out a column for writing, null when out of range. Counted positions are first written out
// as real cells, since a count has nothing to write into. The pointer holds until the column list
// is next replaced or grown.
ValueColumn* SeriesView::valueColumnAt(int32_t dimension) {
  if (dimension < 0 || static_cast<std::size_t>(dimension) >= m_values.size()) return nullptr;
  if (dimension == 0 && m_countsPositions) {
    // Written in place from now on: held.
    m_values[0] = ValueColumnView::counting(m_positionCount).toColumn();
    // With the flag still set, columnAt() would go on counting and ignore what the caller writes.
    m_countsPositions = false;
  }
  return &m_values[static_cast<std::size_t>(dimension)];
}

// Maps a point to its source cell by adding m_firstCell: with 3 there, point 2 reads cell 5, which
// is null if the series has just 5 cells.
const ChartValueData* SeriesView::cellAt(int32_t point) const {
  const SeriesData* series = renderSeries();
  // Summed in 64 bits, so that a large point plus the offset cannot wrap into the valid range.
  const int64_t cell = int64_t{point} + m_firstCell;
  if (!series || point < 0 || cell < 0 || cell >= static_cast<int64_t>(series->Values.size()))
    return nullptr;
  return &series->Values[static_cast<std::size_t>(cell)];
}

// Turns -5 into 5 while m_showsMagnitudes is set. Labels and rawValue() go through here;
// pointValue(), valueText() and the hit text keep the sign.
core::Numeric SeriesView::shownNumber(const ChartValueData& cell) const {
  const core::Numeric number = numberOf(cell);
  return m_showsMagnitudes && number.isNegative() ? -number : number;
}

std::optional<core::Numeric> SeriesView::rawValue(int32_t point) const {
  const ChartValueData* cell = cellAt(point);
  if (!cell || !cell->hasNumber()) return std::nullopt;
  return shownNumber(*cell);
}

// The type test has to come before the cast, which is valid for a value scale alone.
bool SeriesView::isPercentScale() const {
  return m_valueScale && m_valueScale->scaleType() == 0 &&
         static_cast<const ValueScale*>(m_valueScale)->percentMode();
}

bool SeriesView::hasValue(int32_t point) const { return valueCell(point).has_value(); }

// Needs both a plotted value and a source cell, and leaves out untouched when it answers false.
// The number given is the source cell's, not the plotted one, which can differ from it in a stack.
bool SeriesView::pointValue(int32_t point, core::Numeric& out) const {
  if (!hasValue(point)) return false;
  const ChartValueData* cell = cellAt(point);
  if (!cell) return false;
  out = numberOf(*cell);
  return true;
}

// The map is made with the first style set, so a series without styles of its own per point
// carries just a null pointer.
void SeriesView::setPointStyle(int32_t point, const DrawStyle& style) {
  if (!m_pointStyles) m_pointStyles = std::make_unique<std::unordered_map<int32_t, DrawStyle>>();
  (*m_pointStyles)[point] = style;
}

const DrawStyle& SeriesView::pointStyle(int32_t point) const {
  if (!m_pointStyles) return m_defaultPointStyle;
  const auto found = m_pointStyles->find(point);
  return found != m_pointStyles->end() ? found->second : m_defaultPointStyle;
}

// A style equal to the default is not stored; seriesConnectionStyle() then answers with a shared
// default, so readers see no difference.
void SeriesView::setSeriesConnectionStyle(const DrawStyle& style) {
  if (style == DrawStyle())
    m_seriesConnectionStyle.reset();
  else if (m_seriesConnectionStyle)
    *m_seriesConnectionStyle = style;
  else
    m_seriesConnectionStyle = std::make_unique<DrawStyle>(style);
}

const DrawStyle& SeriesView::seriesConnectionStyle() const {
  static const DrawStyle kNone;
  return m_seriesConnectionStyle ? *m_seriesConnectionStyle : kNone;
}

ViewContext* SeriesView::viewContext() const { return m_owner ? m_owner->viewContext() : nullptr; }

void SeriesView::setTrendlines(com::ComPtr<ITrendlines> trendlines) {
  m_trendlines = std::move(trendlines);
}

// Collects the points that the trend lines are fitted to, provided there are exactly two columns
// and at least one trend line. A pair lacking either part is skipped: positions 1, 2, 3 with
// values 4, missing, 6 give (1, 4) and (3, 6). It must run again after the values or trend lines
// change, as the setters do not call it.
void SeriesView::updateTrendData() {
  std::vector<std::pair<double, double>> points;
  if (m_values.size() == 2 && m_trendlines && m_trendlines->count() > 0) {
    const ValueColumnView positions = columnAt(0), values = columnAt(1);
    // The columns may differ in length, so the surplus of the longer one is left out.
    const std::size_t n = std::min(positions.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) {
      const ValueCell position = positions[i], value = values[i];
      if (position && value) points.emplace_back(*position, *value);
    }
  }
  // Set even when no point was found, so that trendData() can tell an empty result from one not
  // yet made.
  m_trendDataMade = true;
  if (points.empty()) {
    m_trendData.reset();
    return;
  }
  if (!m_trendData) m_trendData = std::make_unique<TrendPointSet>();
  m_trendData->points = std::move(points);
  computePointSetStats(*m_trendData, m_trendData->points);
}

// Without stored points there are two answers: a plain default set before the first
// updateTrendData(), and afterwards a set whose statistics were computed over no points. Both are
// shared statics, built once.
const TrendPointSet& SeriesView::trendData() const {
  if (m_trendData) return *m_trendData;
  static const TrendPointSet kNone;
  static const TrendPointSet kEmpty = [] {
    TrendPointSet empty;
    computePointSetStats(empty, empty.points);
    return empty;
  }();
  return m_trendDataMade ? kEmpty : kNone;
}

// Gives an empty reference for a null line, for a type outside 0 to 4, or when updateTrendData()
// has found no points.
TrendModelRef SeriesView::createTrendModel(ITrendline* line) const {
  constexpr int32_t kPolynomial = 4;
  if (!line || !m_trendData) return TrendModelRef();
  const int32_t type = line->approximationType();
  if (type < 0 || type > kPolynomial) return TrendModelRef();
  return TrendModelRef::adopt(chart::createTrendModel(
      type, *m_trendData, static_cast<int32_t>(line->approximationDegree())));
}

const ChartSource* SeriesView::chart() const { return m_owner ? m_owner->chart() : nullptr; }

const SeriesData* SeriesView::renderSeries() const {
  const ChartSource* source = chart();
  return source ? source->renderSeries(m_seriesIndex) : nullptr;
}

// The series' own format wins if it has text in the current language; otherwise the chart's
// general one is taken. The whole localized string is returned, so the caller still picks the
// language, as valueText() does when formatting.
core::LocalWString SeriesView::valueFormat() const {
  const ChartSource* source = chart();
  if (!source) return core::LocalWString();
  const SeriesData* series = renderSeries();
  if (series && !series->LabelValueFormat.getString(source->currentLanguage().view()).empty())
    return series->LabelValueFormat;
  return source->properties().LabelValueFormat;
}

core::LocalWString SeriesView::percentFormat() const {
  const ChartSource* source = chart();
  if (!source) return core::LocalWString();
  const SeriesData* series = renderSeries();
  if (series && !series->LabelPercentFormat.getString(source->currentLanguage().view()).empty())
    return series->LabelPercentFormat;
  return source->properties().LabelPercentFormat;
}

// Shared by the three methods below, which name the same setting in the series and in the chart by
// member pointers. An empty text in the series falls through to the chart's.
tql::WString SeriesView::formatText(core::LocalWString SeriesData::*own,
                                    core::LocalWString ChartProperties::*general) const {
  const ChartSource* source = chart();
  if (!source) return tql::WString();
  const tql::WString language = source->currentLanguage();
  if (const SeriesData* series = renderSeries()) {
    tql::WString text = (series->*own).selectString(language);
    if (!text.empty()) return text;
  }
  return (source->properties().*general).selectString(language);
}

tql::WString SeriesView::labelValueFormat() const {
  return formatText(&SeriesData::LabelValueFormat, &ChartProperties::LabelValueFormat);
}

tql::WString SeriesView::labelPercentFormat() const {
  return formatText(&SeriesData::LabelPercentFormat, &ChartProperties::LabelPercentFormat);
}

tql::WString SeriesView::dataTableFormat() const {
  return formatText(&SeriesData::DataTableFormat, &ChartProperties::DataTableFormat);
}

// Tells labelText() for which label types the share is worth asking of the point scale; the others
// are passed a percent of 0.
bool SeriesView::labelTypeShowsPercent(int32_t labelType) {
  switch (labelType) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 15:
      return true;
    default:
      return false;
  }
}

tql::WString SeriesView::labelText(int32_t point) {
  const ChartSource* source = chart();
  if (!source) return tql::WString();
  const int32_t labelType = source->properties().LabelType;
  if (labelType == 0) return tql::WString();
  tql::WString pointText;
  const ValueCell position = pointCell(point);
  // Without a position or a point scale the label is still made, with an empty point text.
  if (position && m_pointScale) pointText = m_pointScale->labelText(core::Numeric(*position));
  const ChartValueData* cell = cellAt(point);
  if (!cell) return tql::WString();
  core::Numeric percent(0);
  if (labelTypeShowsPercent(labelType) && m_pointScale)
    percent = core::Numeric(m_pointScale->pointShare(this, point));
  return source->valueLabelText(m_seriesIndex, labelType, m_title, pointText, shownNumber(*cell),
                                percent);
}

// Gives the formatted value, or on a percent scale the share followed by the value in brackets. A
// share of 33.333 and a value of 10 read as 33.33% (10) under plain formats. The share comes from
// the point scale and counts as 0 without one.
tql::WString SeriesView::valueText(int32_t point) {
  const ChartSource* source = chart();
  const ChartValueData* cell = cellAt(point);
  if (!source || !cell) return tql::WString();
  const tql::WString languageText = source->currentLanguage();
  const core::Numeric value = numberOf(*cell);
  const bool showPercent = isPercentScale();
  tql::WString valueText = formatValueWithLocalFormat(valueFormat(), value, languageText.view());
  if (!showPercent) return valueText;
  const double share = m_pointScale ? m_pointScale->pointShare(this, point) : 0.0;
  tql::WString out = formatValueWithLocalFormat(percentFormat(), core::Numeric(share).round(2),
                                                languageText.view());
  out += u"% (";
  out += valueText;
  out += u")";
  return out;
}

// Answers false for a hit on another series or item kind, and for a point that yields no text. The
// record's text must be empty on entry: text left there would pass for this point's.
bool SeriesView::describeHit(HitRecord& hit) {
  if (hit.item.kind != ChartItemRef::Value || hit.item.first != m_key || !renderSeries())
    return false;
  describeHitText(hit);
  if (hit.text.empty()) return false;
  describeHitSymbol(hit);
  return true;
}

void SeriesView::describeHitText(HitRecord& hit) {
  const int64_t point = hit.item.second;
  // The range is tested on the 64-bit index before it is narrowed, so a large index cannot turn
  // into a valid point.
  if (point < 0 || point >= pointCount() || !hasValue(static_cast<int32_t>(point))) return;
  if (const ChartValueData* cell = cellAt(static_cast<int32_t>(point));
      cell && !cell->getToolTip().empty()) {
    hit.text = cell->getToolTip().getString(u"#");
    // The text is later read as markup, so a tooltip not marked as formatted is escaped to show
    // its characters literally.
    if (!cell->getToolTip().getFormatted()) hit.text = escapeFormattedText(hit.text);
  }
  if (hit.text.empty()) defaultHitText(hit);
}

// Builds the title, a colon and the value in bold, such as Sales: 10. The title is escaped because
// it joins markup, and an empty title drops the colon too.
void SeriesView::defaultHitText(HitRecord& hit) {
  const int32_t point = static_cast<int32_t>(hit.item.second);
  tql::WString text = escapeFormattedText(m_title);
  if (!text.empty()) text += u": ";
  text += u"<b>";
  const ChartSource* source = chart();
  const ChartValueData* cell = cellAt(point);
  if (source && cell) {
    const tql::WString languageText = source->currentLanguage();
    const core::Numeric value = numberOf(*cell);
    const tql::WString valueText =
        formatValueWithLocalFormat(valueFormat(), value, languageText.view());
    // In a normalized stack the plotted value is the upper end of the point's slice, so its share
    // is that less the start: a slice from 35 to 60 shows 25. Missing cells count as 0.
    if (m_stackMode == Normalized && isPercentScale()) {
      const core::Numeric share =
          core::Numeric(valueCell(point).value_or(0.0) - startValue(point).value_or(0.0)).round(2);
      text += formatValueWithLocalFormat(percentFormat(), share, languageText.view());
      text += u"% (";
      text += valueText;
      text += u")";
    } else {
      text += valueText;
    }
  }
  // The bold run the row opens ends with the row, so that markup after it stays plain.
  text += u"</b>";
  hit.text = text;
}

// A line series is shown by its series pen and the point's marker, other kinds by a plain square.
// The colour comes from the point's own style in both cases, so a point styled apart keeps its
// colour in the hit.
void SeriesView::describeHitSymbol(HitRecord& hit) const {
  const int32_t point = static_cast<int32_t>(hit.item.second);
  const DrawStyle& style = pointStyle(point);
  if (m_seriesKind == Line) {
    hit.pen = m_seriesStyle.pen();
    hit.markerKind = markerKindAt(point);
    hit.showLine = true;
  } else {
    hit.markerKind = QuadShape::Square;
    hit.showLine = false;
  }
  hit.colour = style.brush().color;
}

}  // namespace chart
