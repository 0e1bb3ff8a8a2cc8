/*
 * Holds a level's labels under their dates and serves them to the level, to scripts and to an
 * editing table in which each row is one label. Separate connection points carry the news of a
 * changed label, of a changed list and of chart events. addItemAt, removeEntry and assign raise no
 * event of their own, so the script and row methods that use them see to that after the change.
 * Loading fills a separate list first and then takes it over through assign, the same path that
 * copies one level's labels to another.
 */
#include "gantt/TimeScaleItemLabels.h"

#include "annotations/AnnotationInterfaces.h"
#include "annotations/ListEditingRows.h"
#include "chartobject/ChartItemCollection.h"
#include "engine/ChartDataHostInterfaces.h"
#include "gantt/GanttScriptSupport.h"
#include "gantt/IntervalListEnumerator.h"
#include "gantt/TimeScaleScriptSupport.h"
#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/core/DateFormat.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Thread.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// load reads the outer number without using it; the inner number tells whether the gap follows the
// labels.
constexpr int32_t kOuterFormatVersion = 0;
constexpr int32_t kInnerFormatVersion = 1;
constexpr int32_t kPresentationDatePattern = 4;
// Below a date (tag and eight bytes) and the two markers of a label's list no label fits.
constexpr std::size_t kMinLabelBytes = 11;

// These number the table's cells, not the label's script properties: the line colour is cell 2
// here but property 3 there, and the details have no cell.
constexpr int32_t kDateCell = 0;
constexpr int32_t kTextCell = 1;
constexpr int32_t kLineColorCell = 2;
constexpr int32_t kTextColorCell = 3;

com::ComPtr<IUnknown> rowOf(IntervalListMember* label) {
  com::ComPtr<ItemHandle> handle = com::queryInterface<ItemHandle>(label);
  return com::ComPtr<IUnknown>(handle.get());
}

com::ComPtr<ITimeScaleItemLabel> labelOf(IntervalListMember* member) {
  return com::queryInterface<ITimeScaleItemLabel>(member);
}

}  // namespace

TimeScaleItemLabels::TimeScaleItemLabels()
    : m_itemChanges(*this, ids::kIID_ScriptChangeSink),
      m_listChanges(*this, ids::kIID_RowChangeSink),
      m_chartChanges(*this, ids::kIID_ChangeBroadcastSink) {}

TimeScaleItemLabels::~TimeScaleItemLabels() = default;

HRESULT TimeScaleItemLabels::finalConstruct() {
  m_extension = makeExtension(ids::kIID_TimeScaleLabelsExtension, asUnknown());
  if (com::ComPtr<TimeScaleLabelsExtension> hook =
          com::queryInterface<TimeScaleLabelsExtension>(m_extension.get()))
    hook->attach(this);
  return S_OK;
}

HRESULT TimeScaleItemLabels::internalQueryInterface(const IID& iid, void** out) {
  return queryWithExtension(this, m_extension.get(), iid, out);
}

void TimeScaleItemLabels::copyLanguageText(std::u16string_view targetCode,
                                           std::u16string_view sourceCode) {
  for (auto& [date, member] : m_entries) {
    com::ComPtr<ITimeScaleItemLabel> label = labelOf(member.get());
    core::FormattedString text = label->getText();
    text.setString(targetCode, text.getString(sourceCode));
    label->setText(text);
  }
}

void TimeScaleItemLabels::finalRelease() {
  m_extension = nullptr;
  // The sinks are released before the entries are cleared, so none of them hears of the labels
  // going.
  m_itemChanges.releaseAll();
  m_listChanges.releaseAll();
  m_chartChanges.releaseAll();
  // Labels that scripts still hold become detached.
  m_entries.clear();
}

// The list.

com::ComPtr<ITimeScaleItemLabel> TimeScaleItemLabels::addItemAt(core::Date date) {
  com::ComPtr<IntervalListMember> label =
      createProcessObject<IntervalListMember>(ids::kCLSID_TimeScaleItemLabel);
  com::ComPtr<ITimeScaleItemLabel> typed = labelOf(label.get());
  // An object that is no label is never inserted, and the caller gets null. No event is raised
  // here: insertRow sends its own, and call hands fireItemChanged to the shared method.
  if (!typed) return nullptr;
  label->setOwner(self());
  m_entries.insert(date, label);
  return typed;
}

com::ComPtr<IntervalListMember> TimeScaleItemLabels::add(core::Date begin) {
  return com::queryInterface<IntervalListMember>(addItemAt(begin).get());
}

void TimeScaleItemLabels::removeEntry(IntervalEntry entry) {
  // The label loses its owner before the entry is erased. Its getBegin reads the entry only while
  // an owner is set, so a label that a script still holds then gives an empty date and does not
  // touch the erased entry.
  entry->second->setOwner(nullptr);
  m_entries.erase(entry);
}

void TimeScaleItemLabels::assign(IntervalList* other) {
  if (!other || other == self() || !com::queryInterface<TimeScaleLabelOwner>(other)) return;
  // Every copy is made before anything changes, so a failure leaves this list as it was.
  std::vector<com::ComPtr<IntervalListMember>> copies;
  for (IntervalEntry it = other->begin(); it != other->end(); ++it) {
    copies.push_back(createProcessObject<IntervalListMember>(ids::kCLSID_TimeScaleItemLabel));
    if (!copies.back()) return;
  }
  clear();
  std::size_t next = 0;
  // The second pass must meet as many entries as the first, as each takes the next blank label.
  // The date comes from the key, since copyFrom leaves it out.
  for (IntervalEntry it = other->begin(); it != other->end(); ++it, ++next) {
    copies[next]->setOwner(self());
    m_entries.insert(it->first, copies[next]);
    copies[next]->copyFrom(it->second.get());
  }
  setMaxBeginGap(other->maxBeginGap());
}

// Events.

void TimeScaleItemLabels::fireItemChanged() {
  m_itemChanges.fire<ScriptChangeSink>([](ScriptChangeSink& sink) { sink.changed(); });
}

// The label is not passed on: listeners learn only that something changed.
void TimeScaleItemLabels::notifyItemChanged(IUnknown*) { fireItemChanged(); }

void TimeScaleItemLabels::notifyListChanged() {
  m_listChanges.fire<RowChangeSink>([](RowChangeSink& sink) { sink.changed(); });
}

void TimeScaleItemLabels::fireChartChange(IUnknown* argument) {
  m_chartChanges.fire<DataHostEvents>([&](DataHostEvents& sink) { sink.rowDeleted(argument); });
}

HRESULT TimeScaleItemLabels::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* const points[] = {&m_itemChanges, &m_listChanges, &m_chartChanges};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT TimeScaleItemLabels::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (AnnotationConnectionPoint* point : {&m_itemChanges, &m_listChanges, &m_chartChanges}) {
    if (iid != point->eventIid()) continue;
    // The returned pointer carries a reference that the caller has to release. It was nulled
    // above, so an unknown event id leaves null behind.
    point->AddRef();
    *out = point;
    return S_OK;
  }
  return CONNECT_E_NOCONNECTION;
}

// Script.

tql::WString TimeScaleItemLabels::getString() {
  if (isEmpty()) return loadChartString("IDS_NOLABELS");
  const std::optional<tql::WString> language = timeScaleLanguage(m_level);
  const core::DateFormat& format = core::current_thread().getDateFormat();
  tql::WString text;
  uint32_t written = 0;
  for (auto& [date, member] : m_entries) {
    // The limit is tested before a label is written: with exactly kPresentedLabels entries the
    // loop ends without dots, and one entry more puts them straight after the last text, with no
    // comma.
    if (written == kPresentedLabels) {
      text += u"...";
      break;
    }
    if (written > 0) text += u", ";
    text += format.format(date, kPresentationDatePattern);
    text += u" ";
    if (language) text += labelOf(member.get())->getText().getPureString(*language);
    ++written;
  }
  return text;
}

bool TimeScaleItemLabels::call(int32_t method, core::GenericValue* result,
                               const std::vector<core::GenericValue*>& params) {
  requireLevelInScale(m_level);
  // callIntervalListMethod gets the parts that depend on the label as callbacks: how to add one
  // from a date and how to tell of a change. A missing first parameter or one that is no date
  // raises a mismatch for parameter 0.
  auto add = [&] {
    const core::GenericValue* date = params.empty() ? nullptr : params[0];
    if (!date || !date->isDate()) throw core::parameter_type_mismatch(0);
    com::ComPtr<ITimeScaleItemLabel> added = addItemAt(date->getDate());
    if (!added) throwChartError("IDS_TIMESCALE_ERR_NOTCREATED");
    if (result) *result = itemScriptValue(added.get());
  };
  return callIntervalListMethod(*self(), method, result, params, add, [&] { fireItemChanged(); });
}

com::ComPtr<core::CollectionEnumerator> TimeScaleItemLabels::newEnumerator() {
  return IntervalListEnumerator::make(this);
}

// The designer's table.

com::ComPtr<IntervalListMember> TimeScaleItemLabels::memberOfRow(IUnknown* row) {
  // Rows come in as plain IUnknown, so the owner is compared as well: a label of another list, or
  // one already removed from this list, counts as no row.
  com::ComPtr<IntervalListMember> label = com::queryInterface<IntervalListMember>(row);
  return label && label->getOwner() == self() ? label : nullptr;
}

bool TimeScaleItemLabels::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  if (!memberOfRow(row)) return false;
  fillFlatRowRecord(row, record);
  return true;
}

bool TimeScaleItemLabels::getCell(IUnknown* row, int32_t cell, core::GenericValue& value) {
  com::ComPtr<ITimeScaleItemLabel> label = labelOf(memberOfRow(row).get());
  if (!label || !m_level) return false;
  switch (cell) {
    case kDateCell:
      value.assign(label->getDate());
      return true;
    case kTextCell: {
      com::ComPtr<core::ILocalString> text =
          createProcessObject<core::ILocalString>(ids::kCLSID_LocalStringValue);
      if (!text) return false;
      // The cell carries the texts of all languages, while the script property gives the current
      // one alone.
      text->set(label->getText().getData());
      value.assign(text.get());
      return true;
    }
    case kLineColorCell:
      putColorValue(value, label->getLineColor());
      return true;
    case kTextColorCell:
      putColorValue(value, label->getTextColor());
      return true;
    default:
      return false;
  }
}

bool TimeScaleItemLabels::setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) {
  com::ComPtr<ITimeScaleItemLabel> label = labelOf(memberOfRow(row).get());
  if (!label || !m_level) return false;
  switch (cell) {
    case kDateCell:
      if (!value.isDate()) return false;
      label->setDate(value.getDate());
      break;
    case kTextCell: {
      com::ComPtr<core::ILocalString> text = value.queryObject<core::ILocalString>();
      if (!text) return false;
      core::LocalWString data;
      text->get(data);
      // The new strings go into a copy of the label's present text; a new FormattedString would
      // need its formatted flag given again.
      core::FormattedString formatted = label->getText();
      formatted.setData(std::move(data));
      label->setText(formatted);
      break;
    }
    case kLineColorCell:
    case kTextColorCell:
      // Tested first because colorOf raises on a value that is no colour, while a refused cell has
      // to answer false.
      if (!queryColorValue(value.getIValue())) return false;
      if (cell == kLineColorCell)
        label->setLineColor(colorOf(value));
      else
        label->setTextColor(colorOf(value));
      break;
    default:
      return false;
  }
  // One list event covers every cell, the date included, as the label's setters do not notify.
  notifyListChanged();
  return true;
}

void TimeScaleItemLabels::navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) {
  com::ComPtr<IntervalListMember> label = memberOfRow(row);
  // A null or foreign row has position -1, and navigateListRows works from that and the direction.
  const int32_t index = label ? m_entries.positionOf(label.get()) : -1;
  out = navigateListRows(count(), row, index, direction, [&](uint32_t position) {
    return rowOf(m_entries.at(position)->second.get());
  });
}

void TimeScaleItemLabels::insertRow(com::ComPtr<IUnknown>& out, IUnknown*, bool, int32_t,
                                    IUnknown* parent) {
  out = nullptr;
  // The table is flat, so no row can be made under a parent; out stays null.
  if (parent) return;
  // A new row starts at the beginning of today: on 15 March at 14:30 the label gets 15 March
  // 00:00.
  com::ComPtr<ITimeScaleItemLabel> added = addItemAt(core::Date::getCurrentDate().begOfDay());
  if (!added) return;
  out = rowOf(com::queryInterface<IntervalListMember>(added.get()).get());
  notifyListChanged();
  // Set only once the label is in the list. cancelRowEdit passes the flag on together with a step
  // that deletes the row, so that an abandoned new row can be taken out again.
  m_newItemPending = true;
}

void TimeScaleItemLabels::endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) {
  ExtensionEditHook<TimeScaleLabelsExtension> hook{
      com::queryInterface<TimeScaleLabelsExtension>(m_extension.get())};
  endListRowEdit(hook.extension ? &hook : nullptr, m_newItemPending, out, row);
}

bool TimeScaleItemLabels::cancelRowEdit(IUnknown* row) {
  ExtensionEditHook<TimeScaleLabelsExtension> hook{
      com::queryInterface<TimeScaleLabelsExtension>(m_extension.get())};
  // The deletion goes through deleteRow, which checks that the row belongs to this list and sends
  // the list event.
  cancelListRowEdit(hook.extension ? &hook : nullptr, m_newItemPending, [&] { deleteRow(row); });
  return true;
}

bool TimeScaleItemLabels::deleteRow(IUnknown* row) {
  com::ComPtr<IntervalListMember> label = memberOfRow(row);
  if (!label) return false;
  remove(label.get());
  notifyListChanged();
  return true;
}

// The list form.

HRESULT TimeScaleItemLabels::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_TimeScaleItemLabels);
}

HRESULT TimeScaleItemLabels::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kOuterFormatVersion, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(kInnerFormatVersion);
    stream.put(count());
    // Two labels give the inner list {1, 2, date, label, date, label, gap}. Each label writes its
    // own list to the same storage but leaves out its date, so the date has to stand before it
    // here.
    for (auto& [date, label] : m_entries) {
      stream.put(date);
      com::ComPtr<core::PersistentObject> persistent =
          com::queryInterface<core::PersistentObject>(label.get());
      if (!persistent) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      com::throwIfFailed(persistent->save(storage));
    }
    stream.put(maxBeginGap().ticks());
    stream.putEndOfList();
  });
}

HRESULT TimeScaleItemLabels::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    // The labels are read into a list of their own; this one changes only once all is read.
    com::ComPtr<IntervalList> stagedList = com::makeObject<TimeScaleItemLabels, IntervalList>();
    auto* staged = static_cast<TimeScaleItemLabels*>(stagedList.get());
    core::ListInStream& stream = *storage->getListStream();
    stream.getBeginOfList();
    stream.getInt();
    stream.getBeginOfList();
    const int32_t innerVersion = stream.getInt();
    const uint32_t count = stream.getUInt();
    // Refuses a count that the rest of the stream cannot hold, before any label is made: with 100
    // bytes left, 100 / 11 allows 9 labels, and a count of 10 raises.
    if (count > stream.remaining() / kMinLabelBytes)
      throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    for (uint32_t i = 0; i < count; ++i) {
      const core::Date date = stream.getDate();
      com::ComPtr<ITimeScaleItemLabel> label = staged->addItemAt(date);
      com::ComPtr<core::PersistentObject> persistent =
          com::queryInterface<core::PersistentObject>(label.get());
      if (!persistent) throwChartError("IDS_TIMESCALE_ERR_NOTCREATED");
      // The label reads on from the same stream, right behind its date. It is already in the
      // staged list under that date, as its own list does not hold one.
      com::throwIfFailed(persistent->load(storage));
    }
    // Inner version 0 has no gap: the staged list then keeps the one it was created with, and
    // assign brings that one here.
    if (innerVersion >= 1) staged->setMaxBeginGap(core::DateSpan(stream.getInt64()));
    // Whatever else the inner list holds is passed over, and the same is done for the outer list,
    // so extra fields do no harm and the stream ends up just behind the whole form.
    stream.skipListContent();
    stream.getEndOfList();
    stream.skipListContent();
    stream.getEndOfList();
    assign(staged);
  });
}

HRESULT createTimeScaleItemLabelsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TimeScaleItemLabels, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
