// What the host and the aggregated chart learn of the Gantt chart's last recorded paint: the
// tooltip under a point, the hit details of every drawn element, the exported region records and
// the time-scale level under a point.
#include <algorithm>
#include <set>

#include "gantt/GanttChart.h"
#include "gantt/GanttIntervalSweep.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/Terms.h"
#include "platform/core/Thread.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// Answers questions about the picture from the regions kept by the last recorded paint. Those
// regions hold rectangles and ids rather than the chart's objects, apart from the labels and ready
// texts, so points, values and intervals are looked up again at each query and may be gone by
// then. A tooltip query takes the first kind of region that matches, in a fixed order, whereas the
// hit details and the export walk whole region lists. Outlines in both lists come from the same
// closed polygon.
const core::TermPair kDateFieldName{u"Date", u"Дата"};

// Left and top edges belong to the rectangle, right and bottom edges do not. With left 10 and
// right 20, x from 10 to 19 hits and 20 falls to the neighbour, so two adjoining regions never
// both claim a point.
bool holds(const core::Rect& rect, int32_t x, int32_t y) {
  return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

/// Touching counts: a span ends where the next bar begins.
bool touches(const core::Rect& a, const core::Rect& b) {
  return a.right >= b.left && a.left <= b.right && a.bottom >= b.top && a.top <= b.bottom;
}

// An object without the value interface gives an empty generic value instead of failing.
core::GenericValue objectValue(IUnknown* object) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(object);
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

// A missing value gives empty details, while the interval overload below needs a non-null
// interval.
core::Value detailsOf(IGanttChartValue* value) {
  core::GenericValue details;
  if (value) value->getDetails(details);
  return details;
}

core::Value detailsOf(IGanttChartInterval* interval) {
  core::GenericValue details;
  interval->getDetails(details);
  return details;
}

/// An interval of up to one day shows its times too.
tql::WString dateRangeText(core::Date begin, core::Date end) {
  // Exactly 24 hours still counts as within a day, so a bar from midnight to midnight shows its
  // times; one tick more and only the dates appear.
  const bool withinDay = end.ticks() - begin.ticks() <= core::Date::kTicksPerDay;
  const std::u16string_view pattern = withinDay ? u"dd MMMM yyyy HH:mm:ss" : u"dd MMMM yyyy";
  const core::DateFormat format = core::current_thread().getDateFormat();
  tql::WString text(format.format(begin, pattern));
  text.append(u" - ");
  text.append(format.format(end, pattern).view());
  return text;
}

/// The text a bar contributes: its own text, else its value's.
tql::WString barText(IGanttChartValue* value, IGanttChartInterval& interval,
                     std::u16string_view language) {
  tql::WString text = interval.getText(language);
  if (text.empty() && value) text = value->getText(language);
  return text;
}

/// Appends part after a line break unless it is empty or repeats the whole text so far.
void appendDistinct(tql::WString& text, const tql::WString& part) {
  // The comparison is with the whole text, not with its lines: after "A" a second "A" is dropped,
  // but after "A" and "B" another "B" is appended again.
  if (part.empty() || part == text) return;
  if (!text.empty()) text.append(u"\n");
  text.append(part.view());
}

// Returns null when the platform structure cannot be made, so callers pass the result through
// objectValue.
com::ComPtr<core::IStructure> intervalStructure(bool isInterval, core::Date start, core::Date end,
                                                const core::Value& details) {
  com::ComPtr<core::IStructure> structure = createPlatformStructure();
  if (!structure) return structure;
  structure->insert(u"isGanttInterval", core::Value(isInterval));
  structure->insert(u"startDate", core::Value(start));
  structure->insert(u"endDate", core::Value(end));
  structure->insert(u"details", details);
  return structure;
}

}  // namespace

// Five points, clockwise from the top left corner, with the first repeated at the end to close the
// outline.
std::vector<core::Point> GanttChart::polygonOfRect(const core::Rect& rect) {
  return {core::Point(rect.left, rect.top), core::Point(rect.right, rect.top),
          core::Point(rect.right, rect.bottom), core::Point(rect.left, rect.bottom),
          core::Point(rect.left, rect.top)};
}

tql::WString GanttChart::languageCode() {
  xmob::IXmobFactory* context = xmobFactory();
  return context ? context->languageCode() : tql::WString();
}

// Looks for the point in order of precedence: point texts, bars, value regions together with drawn
// texts, then time-scale labels. The first match fills the outputs and returns true. Only the bar
// and value branches fill the date record, and outputs a branch does not mention keep what the
// caller passed in.
bool GanttChart::getPointText(int32_t x, int32_t y, core::GenericValue& details, tql::WString& text,
                              com::ComPtr<core::IContext>& object, int32_t wantDate,
                              core::GenericValue& dateRecord) {
  const tql::WString languageText = languageCode();
  const std::u16string_view language = languageText.view();
  IChartItemStore* points = getActivePointStore();
  for (const GanttPointRegion& region : m_drawn.pointTexts) {
    if (!holds(region.rect, x, y) || !points) continue;
    com::ComPtr<IChartItem> item = points->getItem(region.pointId);
    if (!item) continue;
    item->getDetails(details);
    text = item->getPresentation(language);
    object = com::queryInterface<core::IContext>(item.get());
    return true;
  }

  // Leaves the date record alone when no date is wanted, the position maps to no date or the
  // structure cannot be made. The field name follows the script variant of the process, with
  // variant 0 when there is no process.
  const auto fillDate = [&] {
    if (!wantDate) return;
    core::Date date;
    dateAtX(date, core::Point(x, y));
    if (date.isEmpty()) return;
    com::ComPtr<core::IStructure> record = createPlatformStructure();
    if (!record) return;
    core::MODX_Process* process = core::current_process();
    record->insert(core::term_string(kDateFieldName, process ? process->getScriptVariant() : 0),
                   core::Value(date));
    dateRecord = objectValue(record.get());
  };

  com::ComPtr<core::IPlatformArray> detailsArray;
  com::ComPtr<core::IPlatformArray> objects;
  bool anyDetails = false;
  bool foundBar = false;
  // Overlapping bars are all collected, not just the first. The details array becomes the value's
  // details followed by one entry for each bar, for example value, bar 1, bar 2.
  for (const GanttIntervalRegion& region : m_drawn.intervals) {
    if (!holds(region.rect, x, y)) continue;
    com::ComPtr<IGanttChartValue> value = getValue(region.valueId, true, false);
    com::ComPtr<IGanttChartInterval> interval =
        findIntervalInValue(region.valueId, region.intervalId, true);
    // A value that was never made reads as an empty one: the tooltip makes none.
    if (!interval) continue;
    tql::WString part = barText(value.get(), *interval, language);
    if (!part.empty()) part.append(u"\n");
    part.append(dateRangeText(interval->getBegin(), interval->getEnd()).view());
    const core::Value intervalDetails = detailsOf(interval.get());
    anyDetails = anyDetails || !intervalDetails.isEmpty();
    // The value's own entries are added once, from the first bar found, and must come before that
    // bar's entries. The value's details are added even when empty to hold their place, but the
    // value object is added only if it exists, so positions in the two arrays can differ by one.
    if (!foundBar) {
      foundBar = true;
      detailsArray = createPlatformArray();
      objects = createPlatformArray();
      const core::Value valueDetails = detailsOf(value.get());
      anyDetails = anyDetails || !valueDetails.isEmpty();
      if (detailsArray) detailsArray->add(valueDetails);
      if (objects && value) objects->add(objectValue(value.get()));
      text = part;
    } else {
      appendDistinct(text, part);
    }
    if (detailsArray) detailsArray->add(intervalDetails);
    if (objects) objects->add(objectValue(interval.get()));
  }
  if (foundBar) {
    // An array holding nothing but empty details is not handed out, so the caller's details stay
    // as they were; the array of objects is handed out regardless.
    if (anyDetails && detailsArray) details = objectValue(detailsArray.get());
    object = com::queryInterface<core::IContext>(objects.get());
    fillDate();
    return true;
  }

  const auto textRegion =
      std::find_if(m_drawn.texts.begin(), m_drawn.texts.end(),
                   [&](const GanttTextRegion& region) { return holds(region.rect, x, y); });
  const bool foundText = textRegion != m_drawn.texts.end();
  // Set before the value regions are examined, because a text drawn inside a value's row supplies
  // the tooltip while the value region supplies the object. Without a text under the point it is
  // cleared.
  text = foundText ? textRegion->text : tql::WString();

  for (const GanttValueRegion& region : m_drawn.values) {
    if (!holds(region.rect, x, y)) continue;
    com::ComPtr<IGanttChartValue> value = getValue(region.valueId, true, false);
    object = com::queryInterface<core::IContext>(value.get());
    fillDate();
    return true;
  }

  // Labels are tried only when no drawn text was hit, since they would replace that text.
  if (!foundText) {
    for (const GanttLabelRegion& region : m_drawn.labels) {
      if (!holds(region.rect, x, y)) continue;
      com::ComPtr<ITimeScaleItemLabel> label =
          com::queryInterface<ITimeScaleItemLabel>(region.label.get());
      if (!label) continue;
      details = label->getDetails();
      text = label->getText().getString(language);
      object = com::queryInterface<core::IContext>(label.get());
      return true;
    }
  }
  // A text outside all value regions still counts as a hit, with its text but without details or
  // an object.
  return foundText;
}

// Appends to the caller's list, in the order point texts, bars, texts, values, labels. An entry is
// added before its object is looked up, so a region whose point or label is gone still contributes
// its outline, with empty text and details.
void GanttChart::getHitDetails(std::vector<ChartHitDetailsEntry>& details, int32_t) {
  details.reserve(details.size() + m_drawn.intervals.size() + m_drawn.values.size() +
                  m_drawn.pointTexts.size() + m_drawn.texts.size() + m_drawn.labels.size());
  const tql::WString languageText = languageCode();
  const std::u16string_view language = languageText.view();
  IChartItemStore* points = getActivePointStore();
  for (const GanttPointRegion& region : m_drawn.pointTexts) {
    ChartHitDetailsEntry& entry = details.emplace_back();
    entry.outline = polygonOfRect(region.rect);
    com::ComPtr<IChartItem> item = points ? points->getItem(region.pointId) : nullptr;
    if (!item) continue;
    item->getDetails(entry.details);
    entry.text = item->getPresentation(language);
  }

  buildIntervalDetails(details);

  for (const GanttTextRegion& region : m_drawn.texts)
    details.push_back(
        ChartHitDetailsEntry{polygonOfRect(region.rect), core::GenericValue(), region.text});

  // A value region has no dates of its own, so each one reports the whole displayed interval as
  // its start and end.
  core::Date begin, end;
  getDisplayedInterval(begin, end);
  for (const GanttValueRegion& region : m_drawn.values) {
    ChartHitDetailsEntry& entry = details.emplace_back();
    entry.outline = polygonOfRect(region.rect);
    com::ComPtr<IGanttChartValue> value = getValue(region.valueId, true, false);
    entry.details = objectValue(intervalStructure(false, begin, end, detailsOf(value.get())).get());
  }

  for (const GanttLabelRegion& region : m_drawn.labels) {
    ChartHitDetailsEntry& entry = details.emplace_back();
    entry.outline = polygonOfRect(region.rect);
    com::ComPtr<ITimeScaleItemLabel> label =
        com::queryInterface<ITimeScaleItemLabel>(region.label.get());
    if (!label) continue;
    entry.text = label->getText().getString(language);
    entry.details = label->getDetails();
  }
}

// Overlapping bars are first cut into spans, each with the ids of the intervals open in it, so
// that one entry describes one stretch with a fixed set of bars. The callback supplies the dates
// of each region and returns false for an interval that can no longer be found.
void GanttChart::buildIntervalDetails(std::vector<ChartHitDetailsEntry>& details) {
  const std::vector<GanttIntervalSpan> spans = sweepIntervalRegions(
      m_drawn.intervals,
      [&](const GanttIntervalRegion& region, core::Date& begin, core::Date& end) {
        com::ComPtr<IGanttChartInterval> interval =
            findIntervalInValue(region.valueId, region.intervalId, true);
        if (!interval) return false;
        begin = interval->getBegin();
        end = interval->getEnd();
        return true;
      });
  const tql::WString languageText = languageCode();
  const std::u16string_view language = languageText.view();
  for (const GanttIntervalSpan& span : spans) {
    ChartHitDetailsEntry& entry = details.emplace_back();
    entry.outline = polygonOfRect(span.rect);
    com::ComPtr<IGanttChartValue> value = getValue(span.valueKey, true, false);
    if (!value) continue;

    // The intervals under the span: the one open there, or the bars of the open ones that reach it.
    std::vector<com::ComPtr<IGanttChartInterval>> intervals;
    // The set removes repeated ids, so its size is the number of different intervals open in the
    // span; both the filter below and the length of the details array depend on that.
    const std::set<uint64_t> open(span.activeIds.begin(), span.activeIds.end());
    for (const GanttIntervalRegion& region : m_drawn.intervals) {
      if (!open.count(region.intervalId)) continue;
      // With several open intervals only the bars that reach the span are taken. With a single one
      // the position is not tested and the search stops at its first region.
      if (open.size() > 1 && !touches(region.rect, span.rect)) continue;
      if (auto interval = findIntervalInValue(region.valueId, region.intervalId, true))
        intervals.push_back(interval);
      if (open.size() == 1) break;
    }

    com::ComPtr<core::IPlatformArray> array = createPlatformArray();
    if (array) {
      array->add(detailsOf(value.get()));
      // The array has one place for the value and one for each open interval, whatever was found.
      // With three open and two found it holds the value's details, two interval details and one
      // empty value.
      for (size_t k = 0; k < open.size(); ++k)
        array->add(k < intervals.size() ? detailsOf(intervals[k].get()) : core::Value());
    }
    for (const com::ComPtr<IGanttChartInterval>& interval : intervals)
      appendDistinct(entry.text, barText(value.get(), *interval, language));
    entry.details =
        objectValue(intervalStructure(true, span.start, span.end, objectValue(array.get())).get());
  }
}

// Appends to both lists without clearing them. The recalculation comes first, before the regions
// and the id pair are read. Intervals export their full 64-bit ids, while rows carry an id in two
// 32-bit halves.
void GanttChart::exportDrawnRegions(std::vector<std::shared_ptr<GanttExportedInterval>>& intervals,
                                    std::vector<std::shared_ptr<GanttExportedRow>>& rows,
                                    std::pair<uint64_t, uint64_t>& idPair) {
  recalculate();
  for (const GanttIntervalRegion& region : m_drawn.intervals) {
    auto record = std::make_shared<GanttExportedInterval>();
    record->valueKey = region.valueId;
    record->intervalId = region.intervalId;
    record->outline = polygonOfRect(region.rect);
    intervals.push_back(std::move(record));
  }
  idPair = m_exportedIdPair;
  // A point row has kGanttNoItemId in the first half, the point's id in the second and 1 as its
  // last field.
  for (const GanttPointRegion& region : m_drawn.pointTexts)
    rows.push_back(std::make_shared<GanttExportedRow>(
        GanttExportedRow{polygonOfRect(region.rect), kGanttNoItemId, region.pointId, 1}));
  // A value's id is split into its low and high halves, with 0 as the last field:
  // 0x0000000200000005 gives 5 and 2. Both halves are needed to rebuild the id.
  for (const GanttValueRegion& region : m_drawn.values)
    rows.push_back(std::make_shared<GanttExportedRow>(
        GanttExportedRow{polygonOfRect(region.rect), static_cast<uint32_t>(region.valueId),
                         static_cast<uint32_t>(region.valueId >> 32), 0}));
}

// Returns the level index stored in the first region that holds the point, not the region's
// position in the list, and -1 when the point is on no level.
int32_t GanttChart::regionIndexAt(const core::Point& point) const {
  for (const GanttLevelRegion& region : m_drawn.levels)
    if (holds(region.rect, point.x, point.y)) return region.levelIndex;
  return -1;
}

}  // namespace chart
