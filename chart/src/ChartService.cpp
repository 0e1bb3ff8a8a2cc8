/*
 * Implements the process service, mostly by checking pointer arguments and forwarding to stateless
 * helpers for time units, text, drawing, tables and selection XML. State lives in a few members:
 * storeStamp, isStampCurrent and eraseStamp share the m_stamps map, while the animation setting
 * and the governor are handed out to callers. The choice between classic painting and the render
 * model is made in isClassicRenderingFor; isClassicRendering applies it to a live chart, and
 * coerceToColumnType builds on that answer to change the type of charts that classic painting
 * cannot show.
 */
#include "ChartService.h"

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "engine/IChartScale.h"
#include "engine/SeriesData.h"
#include "interactive/TimeUnits.h"
#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "paint/ChartServiceTables.h"
#include "paint/PointMarker.h"
#include "paint/ServiceDrawing.h"
#include "paint/TextFitting.h"
#include "platform/grphcs/IGraphics.h"
#include "xml/SelectionXml.h"

namespace chart {

namespace {

/// ShowInChart of a scale: 1 Show.
constexpr int32_t kScaleShownInChart = 1;
/// UsedChartValuesAxis: 2 Additional.
constexpr int32_t kAdditionalValuesAxis = 2;

}  // namespace

core::Color ChartServiceObject::paletteColor(int32_t index) {
  return ChartServiceTables::paletteColor(index);
}

core::Color ChartServiceObject::paletteColor2(int32_t index) {
  return ChartServiceTables::paletteColor2(index);
}

tql::WString ChartServiceObject::deletedItemMessage() {
  return loadChartString("IDS_DELETEDITEMEXC");
}

// The interface permits a null clamped, and it is passed on unchecked, so TimeUnits has to cope
// with it.
core::Date ChartServiceObject::addTimeUnits(core::Date date, int32_t unit, int32_t count,
                                            bool* clamped) {
  return TimeUnits::addTimeUnits(date, unit, count, clamped);
}

core::Date ChartServiceObject::beginOfUnit(core::Date date, int32_t unit) {
  return TimeUnits::beginOfUnit(date, unit);
}

core::Date ChartServiceObject::endOfUnit(core::Date date, int32_t unit) {
  return TimeUnits::endOfUnit(date, unit);
}

bool ChartServiceObject::isFixedLengthUnit(int32_t unit) {
  return TimeUnits::isFixedLengthUnit(unit);
}

core::DateSpan ChartServiceObject::unitLength(int32_t unit) { return TimeUnits::unitLength(unit); }

core::DateSpan ChartServiceObject::approxUnitLength(int32_t unit) {
  return TimeUnits::approxUnitLength(unit);
}

int32_t ChartServiceObject::unitPartOrigin(int32_t unit) { return TimeUnits::unitPartOrigin(unit); }

int32_t ChartServiceObject::unitPartOfDate(core::Date date, int32_t unit) {
  return TimeUnits::unitPartOfDate(date, unit);
}

// Works in two steps, as dayFormatName and searchAreaName do: a helper maps the code to a string
// key, then loadChartString turns the key into text. The previous content of name is replaced.
void ChartServiceObject::unitName(int32_t unit, tql::WString& name) {
  name = loadChartString(TimeUnits::unitNameKey(unit));
}

void ChartServiceObject::dayFormatName(int32_t format, tql::WString& name) {
  name = loadChartString(TimeUnits::dayFormatNameKey(format));
}

void ChartServiceObject::joinLocalStrings(bool withFirst, bool withSecond,
                                          const core::LocalWString& first,
                                          const core::LocalWString& second,
                                          std::vector<LocalTextEntry>& entries) {
  TextUtilities::joinLocalStrings(withFirst, withSecond, first, second, entries);
}

void ChartServiceObject::copyLanguageText(core::LocalWString& text,
                                          std::u16string_view targetLanguage,
                                          std::u16string_view sourceLanguage) {
  TextUtilities::copyLanguageText(text, targetLanguage, sourceLanguage);
}

void ChartServiceObject::splitAtSlash(const tql::WString& text, tql::WString& head,
                                      tql::WString& tail) {
  TextUtilities::splitAtSlash(text, head, tail);
}

void ChartServiceObject::parseUnsigned(const tql::WString& text, uint32_t& value,
                                       tql::WString& tail) {
  TextUtilities::parseUnsigned(text, value, tail);
}

void ChartServiceObject::parseInt64(const tql::WString& text, int64_t& value, tql::WString& tail) {
  TextUtilities::parseInt64(text, value, tail);
}

void ChartServiceObject::searchAreaName(int32_t area, tql::WString& name) {
  name = loadChartString(TextUtilities::searchAreaNameKey(area));
}

// A null target returns before text is touched, so a result of 0 can also mean that nothing was
// measured and text is unchanged.
int32_t ChartServiceObject::fitTextToWidth(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                                           tql::WString& text, int32_t width) {
  if (!graphics) return 0;
  return TextFitting::fitTextToWidth(*graphics, font, text, width);
}

// The colour arrives as a pointer so that a caller can pass none; it is dereferenced only after
// the guard and goes on by value.
void ChartServiceObject::drawWrappedText(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                                         const uint32_t* argb, bool isVertical, int32_t alignAcross,
                                         int32_t alignAlong, const tql::WString& text, int32_t left,
                                         int32_t top, int32_t right, int32_t bottom) {
  if (!graphics || !argb) return;
  TextFitting::drawWrappedText(*graphics, font, *argb, isVertical, alignAcross, alignAlong, text,
                               left, top, right, bottom);
}

int32_t ChartServiceObject::wrappedTextWidth(grphcs::IGraphics* graphics,
                                             const core::KyLogFont& font, const tql::WString& text,
                                             int32_t lineLimit) {
  if (!graphics) return 0;
  return TextFitting::wrappedTextWidth(*graphics, font, text, lineLimit);
}

// Both angles are passed on as references so that the helper can write its results into the
// caller's variables, which is why they are checked along with the target and colour. When the
// guard returns early, the angles keep their values.
void ChartServiceObject::drawTextOnArc(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                                       const uint32_t* argb, int32_t cx, int32_t cy, int32_t radius,
                                       double* startAngle, double* endAngle,
                                       const tql::WString& text, double placement,
                                       bool isProportional) {
  if (!graphics || !argb || !startAngle || !endAngle) return;
  ServiceDrawing::drawTextOnArc(*graphics, font, *argb, cx, cy, radius, *startAngle, *endAngle,
                                text, placement, isProportional);
}

// The brush is still passed as a pointer, but a null one has already ended the call.
void ChartServiceObject::fillTriangle(grphcs::IGraphics* graphics, int32_t direction, int32_t x,
                                      int32_t y, int32_t size, int32_t /*unused*/,
                                      const grphcs::BrushSpec* brush) {
  if (!graphics || !brush) return;
  ServiceDrawing::fillTriangle(*graphics, direction, x, y, size, brush);
}

// Only the target and the brush are required here. A null pen does not stop the drawing; it
// reaches draw_marker as it is.
void ChartServiceObject::drawMarker(int32_t kind, const grphcs::BrushSpec* brush,
                                    grphcs::IGraphics* graphics, int32_t x, int32_t y, double size,
                                    const grphcs::PenSpec* pen, double angle) {
  if (!graphics || !brush) return;
  draw_marker(kind, brush, *graphics, x, y, size, pen, angle);
}

// The pen is taken by value and moved into the drawing call, which spares a second copy.
void ChartServiceObject::drawLineSample(grphcs::IGraphics* graphics, bool isBlack,
                                        int32_t markerKind, grphcs::PenSpec pen,
                                        const uint32_t* argb, const core::Rect* box) {
  if (!graphics || !argb || !box) return;
  draw_line_sample(*graphics, isBlack, markerKind, *argb, *box, std::move(pen));
}

int32_t ChartServiceObject::chartTypeGroup(int32_t chartType) {
  return ChartServiceTables::chartTypeGroup(chartType);
}

// The pointer belongs to m_animationSetting, so fetch it again after reloadChartsAnimation instead
// of keeping it across that call.
IChartsViewSettings* ChartServiceObject::getChartsAnimation() { return m_animationSetting.get(); }

void ChartServiceObject::reloadChartsAnimation() { m_animationSetting.reload(); }

ChartAnimationGovernor& ChartServiceObject::animationGovernor() { return m_governor; }

// Uses find, not operator[], so that asking about an unknown chart adds no entry with stamp 0. For
// example, if 5 was stored and the chart's reset stamp has since become 6, the answer is false
// until storeStamp runs again.
bool ChartServiceObject::isStampCurrent(IChart* chart) {
  if (!chart) return false;
  auto entry = m_stamps.find(chart);
  return entry != m_stamps.end() && entry->second == chart->getResetStamp();
}

// Overwrites an earlier stamp, so a chart has at most one entry. The chart is marked as registered
// only after the entry exists; if the insertion throws, the mark is not set. The key is a bare
// pointer that does not keep the chart alive: an entry left behind could be matched by a new chart
// at the same address.
void ChartServiceObject::storeStamp(IChart* chart) {
  if (!chart) return;
  m_stamps[chart] = chart->getResetStamp();
  chart->setRegisteredWithService();
}

// The pointer serves only as a key and is not dereferenced, so a chart can call this while it is
// being destroyed. A chart without an entry, or null, changes nothing.
void ChartServiceObject::eraseStamp(IChart* chart) { m_stamps.erase(chart); }


int32_t ChartServiceObject::cycleCode(int32_t index) {
  return ChartServiceTables::cycleCode(index);
}

// The version is read on each call, so the font follows the current compatibility version.
const core::Font& ChartServiceObject::defaultFont() {
  return defaultChartFont(compatibilityVersion());
}

void ChartServiceObject::chartTypePicture(int32_t chartType, core::KyPicture& picture) {
  ChartServiceTables::chartTypePicture(chartType, picture);
}

void ChartServiceObject::selectedObjectsToXml(ChartSelectedObjects* selection,
                                              xmob::IXmobProperty* property,
                                              xmob::IXmobSerializer* serializer,
                                              xmob::IXmobWriter* writer,
                                              xmob::IXmobWriteContext* context) {
  writeChartSelectedObjectsXml(serializer, writer, context, property, selection);
}

com::ComPtr<ChartSelectedObjects> ChartServiceObject::selectedObjectsFromXml(
    xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader, xmob::IXmobReadContext* context) {
  return readChartSelectedObjectsXml(serializer, reader, context);
}

// Takes plain values instead of a chart, so the question can be asked for a type before any chart
// has it. Without a custom model, a column chart is classic below 8.3.16 and goes to the render
// model from there on; a pie stays classic until 8.3.24; a stock chart is classic at every
// version.
bool isClassicRenderingFor(bool hasCustomModel, int32_t chartType) {
  // The render model presents the line, area, column and bar families, and pies and donuts from
  // 8.3.24 on; a custom model always paints through the chart itself.
  if (hasCustomModel) return true;
  // The version gate comes before the type tests, so below 8.3.16 the type plays no part.
  const int32_t version = compatibilityVersion();
  if (version < kVersion8_3_16) return true;
  const ChartType type = chartTypeOf(chartType);
  // Stock types are excluded by name here so that they fall through to the final return and stay
  // classic.
  if (isAxisFamilyType(type) && !isStockType(type)) return false;
  if (isPieOrDonutType(type)) return version < kVersion8_3_24;
  return true;
}

// A null chart counts as classic, and the short-circuit keeps it from being dereferenced.
bool ChartServiceObject::isClassicRendering(IChart* chart) {
  return !chart || isClassicRenderingFor(chart->getCustomModel() != nullptr, chart->getChartType());
}

// Below 8.3.16 every chart is classic, so the separate version test is what leaves older modes
// alone. Past the guard remain charts with a custom model and types the render model does not
// present at this version. Without a custom model, the switch to columns also moves the chart to
// the render model, so a second call returns at the guard.
void ChartServiceObject::coerceToColumnType(IChart* chart) {
  // The classic painting draws neither an additional values axis nor series that choose their own
  // representation or stacking; such charts fall back to plain columns.
  if (!chart || compatibilityVersion() < kVersion8_3_16 || !isClassicRendering(chart)) return;
  constexpr int32_t kColumnType = static_cast<int32_t>(ChartType::Column);
  // A chart whose scale is null or lacks IChartScale is treated as having no additional axis, and
  // the decision passes to the series.
  com::ComPtr<IChartScale> additional =
      com::queryInterface<IChartScale>(chart->getAdditionalValuesScale());
  // A shown additional axis settles the matter without reading any series. Any other ShowInChart
  // value goes on to the loop.
  if (additional && additional->getShowInChart() == kScaleShownInChart) {
    chart->setChartTypeNotify(kColumnType);
    return;
  }
  const int32_t count = chart->getStoredSeriesCount();
  // Starts at kSummarySeriesIndex so that the settings of the summary series are tested as well as
  // those of the stored series.
  for (int32_t i = kSummarySeriesIndex; i < count; ++i) {
    // Declared inside the loop so that no value from the previous series can carry over into the
    // test.
    SeriesData series;
    chart->getSeriesDataAt(i, series);
    // Zero means that the series makes no choice of its own. One match is enough: the return after
    // the type change keeps the notification to one per call.
    if (series.UsedValueAxis == kAdditionalValuesAxis || series.GraphicalRepresentationType != 0 ||
        series.StackType != 0) {
      chart->setChartTypeNotify(kColumnType);
      return;
    }
  }
}

// Shares its writer with ganttIntervalsSelectionToXml; the GanttSelectionKind argument is the only
// difference between the two.
void ChartServiceObject::ganttValuesSelectionToXml(const GanttSelectionParams& params,
                                                   xmob::IXmobProperty* property,
                                                   xmob::IXmobSerializer* serializer,
                                                   xmob::IXmobWriter* writer,
                                                   xmob::IXmobWriteContext* context) {
  writeGanttSelectionXml(serializer, writer, context, property, GanttSelectionKind::Values, params);
}

// Unlike the writer, the reader is given no selection kind, so this method and
// ganttIntervalsSelectionFromXml run the same code. Ids are added to those already in params, so
// pass an empty object to get only what the element holds.
void ChartServiceObject::ganttValuesSelectionFromXml(xmob::IXmobSerializer* serializer,
                                                     xmob::IXmobReader* reader,
                                                     xmob::IXmobReadContext* context,
                                                     GanttSelectionParams& params) {
  readGanttSelectionXml(serializer, reader, context, params);
}

void ChartServiceObject::ganttIntervalsSelectionToXml(const GanttSelectionParams& params,
                                                      xmob::IXmobProperty* property,
                                                      xmob::IXmobSerializer* serializer,
                                                      xmob::IXmobWriter* writer,
                                                      xmob::IXmobWriteContext* context) {
  writeGanttSelectionXml(serializer, writer, context, property, GanttSelectionKind::Intervals,
                         params);
}

void ChartServiceObject::ganttIntervalsSelectionFromXml(xmob::IXmobSerializer* serializer,
                                                        xmob::IXmobReader* reader,
                                                        xmob::IXmobReadContext* context,
                                                        GanttSelectionParams& params) {
  readGanttSelectionXml(serializer, reader, context, params);
}

}  // namespace chart
