/*
 * Holds one bar's dates, ids and optional look, and serves them to the chart, to scripts and to
 * storage. Script access first requires a live interval, which is what makes the later uses of
 * m_chart valid; accepted changes then end in the chart's intervalChanged. Text, Details and
 * colours sit in a block that may be absent, so readers fall back to defaults and only writers
 * create it. The list form is written and read in one fixed order, with later items read according
 * to the version.
 */
#include "gantt/GanttChartIntervalObject.h"

#include "chartobject/ChartItemCollection.h"
#include "gantt/GanttDateRange.h"
#include "gantt/GanttEnumerator.h"
#include "gantt/GanttScriptSupport.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "module/ValuePersistence.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "script/ValueTypeSupport.h"

namespace chart {

// Only a registered interval still tied to a chart reports its end; detach() nulls m_chart, so a
// detached one never calls back into it.
GanttChartIntervalObject::~GanttChartIntervalObject() {
  if (m_registered && m_chart) m_chart->forgetIntervalObject(this);
}

// Copies the ids and content but leaves m_chart and m_registered alone, so the target stays with
// its own chart. Default text, Details and colours create no block, yet they do overwrite those of
// a block that already exists.
void GanttChartIntervalObject::assign(IGanttChartInterval* other) {
  if (!other || other == self()) return;
  m_valueId = other->getValueId();
  m_begin = other->getBegin();
  m_end = other->getEnd();
  setText(other->text());
  core::Color color;
  other->getColor(color);
  setColor(color);
  core::GenericValue details;
  other->getDetails(details);
  setDetails(details);
  m_id = other->getId();
  other->getTextColor(color);
  setTextColor(color);
}

// A reference obtained while there is no block keeps naming the shared empty text even after a
// later write creates one, so fetch it again after changes.
const core::LocalWString& GanttChartIntervalObject::text() {
  // Only ever read (and holding no texts), so threads may share it.
  static const core::LocalWString kNone;
  return m_look ? m_look->text : kNone;
}

void GanttChartIntervalObject::getDetails(core::GenericValue& out) {
  if (m_look) {
    out = m_look->details;
  } else {
    out.setUndefined();
  }
}

// Undefined is stored only when a block exists, where it must replace the old Details; otherwise
// absence already means Undefined.
void GanttChartIntervalObject::setDetails(const core::GenericValue& value) {
  if (m_look || !value.isUndefined()) look().details = value;
}

// Any one of these zeros makes isAlive() false; the dates and the look remain readable through the
// interface.
void GanttChartIntervalObject::detach() {
  m_valueId = 0;
  m_id = 0;
  m_chart = nullptr;
}

void GanttChartIntervalObject::setBegin(core::Date date) { m_begin = clampIntervalDate(date); }

void GanttChartIntervalObject::setEnd(core::Date date) { m_end = clampIntervalDate(date); }

// Begin equal to End passes, so an interval of zero length is valid; an empty date at either end
// is not.
bool GanttChartIntervalObject::isValid() {
  return !m_begin.isEmpty() && !m_end.isEmpty() && m_begin <= m_end;
}

bool GanttChartIntervalObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAliveEntry(isAlive());
  switch (prop) {
    case kBegin:
      value = core::GenericValue(core::Value(m_begin));
      return true;
    case kEnd:
      value = core::GenericValue(core::Value(m_end));
      return true;
    case kDetails:
      getDetails(value);
      return true;
    case kText:
      value = readEntryText(*m_chart, text());
      return true;
    case kValue:
      // The value is looked up by id on each read, as the interval keeps no pointer to it.
      value = itemScriptValue(m_chart->getValueObject(m_valueId, false, true).get());
      return true;
    case kColor: {
      core::Color color;
      getColor(color);
      putColorValue(value, color);
      return true;
    }
    case kId:
      value = intervalIdValue(m_id);
      return true;
    case kTextColor: {
      core::Color color;
      getTextColor(color);
      putColorValue(value, color);
      return true;
    }
    default:
      return false;
  }
}

bool GanttChartIntervalObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireAliveEntry(isAlive());
  switch (prop) {
    case kBegin:
    case kEnd: {
      const core::Date date = entryDateOf(value);
      // Scripts get an error where setBegin and setEnd would clamp, and it is raised before the
      // assignment, so the old date survives. Begin and End are not compared here; isValid()
      // reports their order.
      if (!isIntervalDate(date)) throw core::property_value_mismatch();
      (prop == kBegin ? m_begin : m_end) = date;
      break;
    }
    case kDetails:
      setDetails(value);
      break;
    case kText:
      // look() creates the block before the write is known to succeed; a block of defaults reads
      // the same as none. A refused write returns before the chart is told.
      if (!writeEntryText(*m_chart, look().text, value)) return false;
      break;
    case kColor:
      setColor(colorOf(value));
      break;
    case kTextColor:
      setTextColor(colorOf(value));
      break;
    default:
      return false;
  }
  m_chart->intervalChanged(this);
  return true;
}

bool GanttChartIntervalObject::call(int32_t method, core::GenericValue* result,
                                    const std::vector<core::GenericValue*>& params) {
  requireAliveEntry(isAlive());
  // The chart's notices may detach this interval; the call ends on the chart it began with.
  GanttDataOwner* chart = m_chart;
  const uint64_t id = m_id;
  switch (method) {
    case kAdd: {
      com::ComPtr<IGanttChartInterval> end = objectParameter<IGanttChartInterval>(params, 0);
      // The end must belong to the same chart and be another interval: Add on interval 7 with
      // interval 7 as its argument raises the mismatch for parameter 0.
      if (end->getChart() != chart || end->getId() == id) throw core::parameter_value_mismatch(0);
      IGanttChartLink* link = chart->addLink(id, end->getId(), false, kEndBeginLink);
      if (result) *result = itemScriptValue(link);
      break;
    }
    case kCount:
      if (result) result->assign(core::Numeric(chart->getLinkCount(id)));
      // Counting changes nothing, so it returns here and skips the notice below.
      return true;
    case kClear:
      chart->removeLinksOf(id);
      break;
    case kDelete: {
      com::ComPtr<IGanttChartLink> link = objectParameter<IGanttChartLink>(params, 0);
      // The link must touch this interval at either end. For id 5, links 3 to 5 and 5 to 9 are
      // accepted, while 3 to 9 raises the mismatch.
      if (link->getChart() != chart || (link->getBegin() != id && link->getEnd() != id))
        throw core::parameter_value_mismatch(0);
      chart->removeLink(link.get());
      break;
    }
    default:
      return false;
  }
  chart->intervalChanged(this);
  return true;
}

void GanttChartIntervalObject::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  stream.put(m_valueId);
  stream.put(m_begin);
  stream.put(m_end);
  // Stands in for a missing block, so the list has the same items either way and saving allocates
  // nothing in the interval.
  const Look defaults;
  const Look& look = m_look ? *m_look : defaults;
  look.text.serialize(stream);
  writeValueInMode(*storage, look.details, mode);
  core::to_stream(stream, look.color);
  stream.put(m_id);
  core::to_stream(stream, look.textColor);
  stream.putEndOfList();
}

void GanttChartIntervalObject::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  // Staged, and taken over only when the whole list has been read.
  stream.getBeginOfList();
  const int32_t version = stream.getInt();
  const uint64_t valueId = stream.getUInt64();
  const core::Date begin = stream.getDate();
  const core::Date end = stream.getDate();
  core::LocalWString text;
  text.deserialize(stream);
  core::GenericValue details;
  // The flag is true for mode 0 with any version but 3: mode 0 with version 5 gives true, mode 0
  // with version 3 gives false, and other modes always give false.
  readValueInForm(*storage, details, mode == 0 && version != 3);
  // The current colours and id are the starting values, so whatever an older list lacks stays as
  // it is: version 0 keeps all three, versions 1 to 4 keep only the text colour.
  core::Color color;
  getColor(color);
  uint64_t id = m_id;
  core::Color textColor;
  getTextColor(textColor);
  if (version >= 1) {
    core::from_stream(stream, color);
    id = stream.getUInt64();
  }
  if (version >= 5) core::from_stream(stream, textColor);
  // Passes over items a newer writer appended, so that the end of the list is found where
  // expected.
  stream.skipListContent();
  stream.getEndOfList();
  // The block first: nothing below fails once it is there.
  if (!text.content().empty() || !details.isUndefined() || !(color == core::Color()) ||
      !(textColor == core::Color()))
    look();
  m_valueId = valueId;
  // Held to the date range as setBegin and setEnd hold them, so that the XML form, whose reader
  // sets them so, reads back the dates this form gave.
  m_begin = clampIntervalDate(begin);
  m_end = clampIntervalDate(end);
  // An existing block is overwritten even when everything read is default, which clears the
  // earlier look.
  if (m_look) *m_look = {std::move(text), std::move(details), color, textColor};
  m_id = id;
}

com::ComPtr<core::CollectionEnumerator> GanttChartIntervalObject::newEnumerator() {
  return GanttIntervalEnumerator::make(this);
}

HRESULT createGanttChartIntervalInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartIntervalObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                     out);
}

}  // namespace chart
