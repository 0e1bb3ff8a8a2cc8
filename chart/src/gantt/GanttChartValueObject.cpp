/*
 * Implements one Gantt value: its text, details, colours and flags, a separate data object for its
 * cells, and access to its intervals, which the chart keeps under the value's id. Script calls
 * first require a live value, then work on the members or hand over to the chart, and report
 * changes through valueChanged. The data object points back to the value without owning it, so
 * construction ties the two and destruction unties them. Streaming uses a versioned list whose
 * later fields are read only if the version has them.
 */
#include "gantt/GanttChartValueObject.h"

#include "chartobject/ChartItemCollection.h"
#include "chartobject/ChartItemInterfaces.h"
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

// A failure to create the data object is not reported: m_data stays null, and assignment,
// streaming and destruction test for that.
HRESULT GanttChartValueObject::finalConstruct() {
  m_data = createProcessObject<IGanttChartValueData>(ids::kCLSID_GanttChartValueData);
  if (m_data) m_data->setOwner(this);
  return S_OK;
}

GanttChartValueObject::~GanttChartValueObject() {
  // A script may hold the data object longer than the value lives, so its raw owner pointer has to
  // be cleared here or it would dangle.
  if (m_data) m_data->detach();
}

// Takes over the id but not the chart, and sends no valueChanged. The cells go through the data
// object's own assign, which does nothing unless both stores are bound to a chart.
void GanttChartValueObject::assign(IGanttChartValue* other) {
  if (!other || other == static_cast<IGanttChartValue*>(this)) return;
  m_id = other->getID();
  m_text = other->textRef();
  other->getDetails(m_details);
  m_edit = other->getEdit();
  other->getBackColor(m_backColor);
  other->getTextColor(m_textColor);
  other->getColor(m_color);
  other->getSecondColor(m_secondColor);
  m_flag = other->getFlag();
  com::ComPtr<IGanttChartValueData> data = other->getData();
  if (m_data && data) m_data->assign(data.get());
}

void GanttChartValueObject::detach() {
  m_id = 0;
  m_chart = nullptr;
}

bool GanttChartValueObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAliveEntry(isAlive());
  switch (prop) {
    case kPoint:
      // Point and series are not stored in the value; the chart finds them from the id at each
      // read.
      value = itemScriptValue(m_chart->getPointOfKey(m_id).get());
      return true;
    case kSeries:
      value = itemScriptValue(m_chart->getSeriesOfKey(m_id).get());
      return true;
    case kDetails:
      value = m_details;
      return true;
    case kText:
      value = readEntryText(*m_chart, m_text);
      return true;
    case kEdit:
      value = core::GenericValue(core::Value(m_edit));
      return true;
    case kBackColor:
      putColorValue(value, m_backColor);
      return true;
    case kTextColor:
      putColorValue(value, m_textColor);
      return true;
    case kColor:
      putColorValue(value, m_color);
      return true;
    case kSecondColor:
      putColorValue(value, m_secondColor);
      return true;
    case kId:
      value = valueIdValue(m_id);
      return true;
    case kData:
      value = itemScriptValue(m_data.get());
      return true;
    default:
      return false;
  }
}

// Point, series, id and data have no case here, so writing them returns false and changes nothing.
bool GanttChartValueObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireAliveEntry(isAlive());
  switch (prop) {
    case kDetails:
      m_details = value;
      break;
    case kText:
      // A refused text returns before valueChanged, so the chart is not notified of it.
      if (!writeEntryText(*m_chart, m_text, value)) return false;
      break;
    case kEdit:
      m_edit = booleanOf(value);
      break;
    case kBackColor:
      m_backColor = colorOf(value);
      break;
    case kTextColor:
      m_textColor = colorOf(value);
      break;
    case kColor:
      m_color = colorOf(value);
      break;
    case kSecondColor:
      m_secondColor = colorOf(value);
      break;
    default:
      return false;
  }
  m_chart->valueChanged(m_id);
  return true;
}

bool GanttChartValueObject::call(int32_t method, core::GenericValue* result,
                                 const std::vector<core::GenericValue*>& params) {
  requireAliveEntry(isAlive());
  // Chart and id are copied so that the closing valueChanged addresses those the call began with,
  // even if this object is detached during the work.
  GanttDataOwner* chart = m_chart;
  const uint64_t id = m_id;
  switch (method) {
    case kAdd: {
      IGanttChartInterval* interval = chart->addInterval(id, false, true);
      if (result) *result = itemScriptValue(interval);
      break;
    }
    case kCount:
      if (result) result->assign(core::Numeric(chart->getIntervalCount(id, false)));
      // Counting changes nothing, so it returns here and skips valueChanged.
      return true;
    case kClear:
      chart->removeIntervalsOf(id);
      break;
    case kDelete: {
      com::ComPtr<IGanttChartInterval> interval = objectParameter<IGanttChartInterval>(params, 0);
      // The interval must belong to this chart and this id, or one value could delete another's:
      // for value 5, an interval with value id 7 is rejected.
      if (interval->getChart() != chart || interval->getValueId() != id)
        throw core::parameter_value_mismatch(0);
      chart->removeInterval(interval.get());
      break;
    }
    default:
      return false;
  }
  chart->valueChanged(id);
  return true;
}

void GanttChartValueObject::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  stream.put(m_id);
  m_text.serialize(stream);
  writeValueInMode(*storage, m_details, mode);
  stream.put(m_edit);
  core::to_stream(stream, m_backColor);
  core::to_stream(stream, m_textColor);
  core::to_stream(stream, m_color);
  core::to_stream(stream, m_secondColor);
  com::ComPtr<core::PersistentObject> data =
      com::queryInterface<core::PersistentObject>(m_data.get());
  if (data) {
    if (FAILED(data->save(storage))) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  } else {
    // An empty list holds the place of the cells, so that the flag after it stays where fromStream
    // expects it.
    stream.putBeginOfList();
    stream.putEndOfList();
  }
  stream.put(m_flag);
  stream.putEndOfList();
}

void GanttChartValueObject::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  // The value's own fields are staged and taken over only when the whole list has been read.
  stream.getBeginOfList();
  const int32_t version = stream.getInt();
  const uint64_t id = stream.getUInt64();
  core::LocalWString text;
  text.deserialize(stream);
  core::GenericValue details;
  // The last argument is true for mode 0 with version 3, but false for mode 0 with version 2 and
  // for any other mode.
  readValueInForm(*storage, details, mode == 0 && version != 2);
  // Fields the version lacks start from the current values and so survive the load: version 0
  // leaves edit mark, colours, cells and flag alone, while version 3 replaces the edit mark and
  // colours but not the cells or flag.
  bool edit = m_edit;
  // The array follows the order in which toStream writes the colours, and the indexes at the end
  // rely on it.
  core::Color colors[] = {m_backColor, m_textColor, m_color, m_secondColor};
  if (version >= 1) {
    edit = stream.getBool();
    for (core::Color& color : colors) core::from_stream(stream, color);
  }
  bool flag = m_flag;
  // The cells load into the value's own data object (scripts may hold it); what they were is kept
  // aside, so that damage after them puts them back.
  com::ComPtr<core::PersistentObject> data =
      com::queryInterface<core::PersistentObject>(m_data.get());
  com::ComPtr<core::MemoryOutStorage> keptCells;
  if (version >= 4) {
    if (data) {
      keptCells = core::MemoryOutStorage::create();
      // The copy is taken first, and a failed save keeps the load from starting. A failed load
      // needs no restoring here, since the data object's load takes over its cells only after
      // reading them all.
      if (FAILED(data->save(keptCells.get())) || FAILED(data->load(storage)))
        throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    } else {
      // Without a data object the nested list is still read past, so that the stream stands at the
      // flag.
      stream.getBeginOfList();
      stream.skipListContent();
      stream.getEndOfList();
    }
  }
  try {
    if (version >= 4) flag = stream.getBool();
    // Extra items at the end of the list are skipped, so a list with additional trailing fields
    // still loads.
    stream.skipListContent();
    stream.getEndOfList();
  } catch (...) {
    // keptCells is set only if the data object was loaded, so otherwise there is nothing to undo.
    // The original exception is passed on after the cells are back.
    if (keptCells) {
      com::ComPtr<core::MemoryInStorage> back =
          core::MemoryInStorage::create(keptCells->takeBytes());
      data->load(back.get());
    }
    throw;
  }
  // The chart link is not part of the stream and stays as it is, and no valueChanged is sent.
  m_id = id;
  m_text = std::move(text);
  m_details = std::move(details);
  m_edit = edit;
  m_backColor = colors[0];
  m_textColor = colors[1];
  m_color = colors[2];
  m_secondColor = colors[3];
  m_flag = flag;
}

com::ComPtr<core::CollectionEnumerator> GanttChartValueObject::newEnumerator() {
  return GanttValueEnumerator::make(this);
}

HRESULT createGanttChartValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartValueObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
