/*
 * Holds a link between two Gantt intervals as two interval ids, a link type and a colour, and
 * gives scripts and the storage access to them. The intervals themselves are looked up in the
 * chart when a script asks, so the link keeps none of them alive. Script writes are reported to
 * the chart; assign, detach and load report nothing.
 */
#include "gantt/GanttChartLinkObject.h"

#include "chartobject/ChartItemCollection.h"
#include "engine/ChartAttributeEnumerations.h"
#include "gantt/GanttScriptSupport.h"
#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {
constexpr int32_t kFormatVersion = 0;
}  // namespace

void GanttChartLinkObject::assign(IGanttChartLink* other) {
  // Assigning null or the link itself changes nothing. The chart pointer is not copied either, so
  // the link stays with its own chart.
  if (!other || other == static_cast<IGanttChartLink*>(this)) return;
  m_begin = other->getBegin();
  m_end = other->getEnd();
  m_linkType = other->getLinkType();
  other->getColor(m_color);
}

// Cuts the link from its chart and forgets both ends; type and colour stay. The script accessors
// check isAlive() before they use m_chart.
void GanttChartLinkObject::detach() {
  m_begin = 0;
  m_end = 0;
  m_chart = nullptr;
}

bool GanttChartLinkObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAliveEntry(isAlive());
  switch (prop) {
    case kBegin:
    case kEnd:
      value =
          itemScriptValue(m_chart->findIntervalById(prop == kBegin ? m_begin : m_end, false).get());
      return true;
    case kLinkType:
      putEnumValue(value, ids::kCLSID_GanttChartLinkTypeManager, m_linkType);
      return true;
    case kColor:
      putColorValue(value, m_color);
      return true;
    default:
      return false;
  }
}

bool GanttChartLinkObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireAliveEntry(isAlive());
  switch (prop) {
    case kLinkType:
      m_linkType = enumItemOf(value, ids::kTYPE_GanttChartLinkType);
      break;
    case kColor:
      m_color = colorOf(value);
      break;
    default:
      return false;
  }
  // Reached only after a known property was written; writing an equal value is reported too.
  m_chart->linkChanged(this);
  return true;
}

HRESULT GanttChartLinkObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GanttChartLink);
}

HRESULT GanttChartLinkObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_begin);
    stream.put(m_end);
    stream.put(m_linkType);
    core::to_stream(stream, m_color);
  });
}

HRESULT GanttChartLinkObject::load(core::IInPersistenceStorage* storage) {
  struct Staged {
    uint64_t begin;
    uint64_t end;
    int32_t linkType;
    core::Color color;
  };
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t) {
        // The fields must be read in the order save puts them: begin, end, type, colour.
        Staged staged{stream.getUInt64(), 0, 0, core::Color()};
        staged.end = stream.getUInt64();
        staged.linkType = stream.getInt();
        core::from_stream(stream, staged.color);
        // Only an item of its enumeration can be written back.
        if (!holdsEnumerationItems({{ids::kTYPE_GanttChartLinkType, staged.linkType}}))
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        return staged;
      },
      [&](const Staged& staged) {
        // Members change only here, after all fields were read and the type was checked.
        m_begin = staged.begin;
        m_end = staged.end;
        m_linkType = staged.linkType;
        m_color = staged.color;
      });
}

HRESULT createGanttChartLinkInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartLinkObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
