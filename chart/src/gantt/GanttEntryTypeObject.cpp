/*
 * Describes the value, interval and link script types as static tables and implements the type
 * object class that answers from such a description. A creator fetches the description of its
 * type, which is built on first use, and hands it to a new GanttEntryTypeObject. The object passes
 * the id, name, tables and presentation key to its base class and consults the description itself
 * for collection items and method parameters. The types form a chain: a value's entries are
 * intervals, and an interval's entries are links.
 */
#include "gantt/GanttEntryTypeObject.h"

#include "gantt/GanttChartIntervalObject.h"
#include "gantt/GanttChartLinkObject.h"
#include "gantt/GanttChartValueObject.h"
#include "module/ScriptTypeNames.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kValueTypeName{u"GanttChartValue", u"ЗначениеДиаграммыГанта"};
const core::TermPair kIntervalTypeName{u"GanttChartInterval", u"ИнтервалДиаграммыГанта"};
const core::TermPair kLinkTypeName{u"GanttChartLink", u"СвязьДиаграммыГанта"};

const core::TermPair kPointName{u"Point", u"Точка"};
const core::TermPair kSeriesName{u"Series", u"Серия"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kEditName{u"Edit", u"Редактирование"};
const core::TermPair kBackColorName{u"BackColor", u"ЦветФона"};
const core::TermPair kTextColorName{u"TextColor", u"ЦветТекста"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kSecondColorName{u"SecondColor", u"ДополнительныйЦвет"};
const core::TermPair kIdName{u"ID", u"Идентификатор"};
const core::TermPair kDataName{u"Data", u"Данные"};
// Begin and End name properties of both intervals and links, with different types: dates on an
// interval, intervals on a link. End also names the parameter of an interval's Add.
const core::TermPair kBeginName{u"Begin", u"Начало"};
const core::TermPair kEndName{u"End", u"Конец"};
const core::TermPair kValueName{u"Value", u"Значение"};
// The name of the link's property, not to be confused with kLinkTypeName above, which names the
// link type itself.
const core::TermPair kLinkTypeNameProperty{u"LinkType", u"ТипСвязи"};

const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};
const core::TermPair kIntervalName{u"Interval", u"Интервал"};
const core::TermPair kLinkName{u"Link", u"Связь"};

/// A row the type answers for: names, flags and types (the values serve the reads and writes).
PropertyRow row(const core::TermPair& name, bool writable, int32_t id,
                const core::TypeDomainPattern& types, bool objectValued = false) {
  // The row stores the address of name, so callers have to pass a pair with static storage.
  return PropertyRow{nullptr, nullptr, &name, nullptr, true, writable, id, types, objectValued};
}

core::TypeDomainPattern typeOf(const GUID& type) { return core::TypeDomainPattern(type); }

// The ids are bare numbers that follow the row order, so a row put in the middle must not shift
// the ids after it without the same change where they are used. Point, Series, ID and Data are
// object-valued and not writable. Details has an empty type pattern, which getPropTypePattern
// reports as having no pattern.
const std::vector<PropertyRow>& valueProperties() {
  static const std::vector<PropertyRow> rows = {
      row(kPointName, false, 0, typeOf(ids::kTYPE_GanttChartPoint), true),
      row(kSeriesName, false, 1, typeOf(ids::kTYPE_GanttChartSeries), true),
      row(kDetailsName, true, 2, core::TypeDomainPattern()),
      row(kTextName, true, 3, typeOf(ids::kTYPE_String)),
      row(kEditName, true, 4, typeOf(ids::kTYPE_Boolean)),
      row(kBackColorName, true, 5, typeOf(ids::kTYPE_Color)),
      row(kTextColorName, true, 6, typeOf(ids::kTYPE_Color)),
      row(kColorName, true, 7, typeOf(ids::kTYPE_Color)),
      row(kSecondColorName, true, 8, typeOf(ids::kTYPE_Color)),
      row(kIdName, false, 9, typeOf(ids::kTYPE_GanttChartValueID), true),
      row(kDataName, false, 10, typeOf(ids::kTYPE_GanttChartValueData), true),
  };
  return rows;
}

// The ids are local to this table: 5 is Color here but BackColor in the value's table.
const std::vector<PropertyRow>& intervalProperties() {
  static const std::vector<PropertyRow> rows = {
      row(kBeginName, true, 0, typeOf(ids::kTYPE_Date)),
      row(kEndName, true, 1, typeOf(ids::kTYPE_Date)),
      row(kDetailsName, true, 2, core::TypeDomainPattern()),
      row(kTextName, true, 3, typeOf(ids::kTYPE_String)),
      row(kValueName, false, 4, typeOf(ids::kTYPE_GanttChartValue), true),
      row(kColorName, true, 5, typeOf(ids::kTYPE_Color)),
      row(kIdName, false, 6, typeOf(ids::kTYPE_GanttChartIntervalID), true),
      row(kTextColorName, true, 7, typeOf(ids::kTYPE_Color)),
  };
  return rows;
}

// Both ends are read-only in this table; only the link's type and color are marked writable.
const std::vector<PropertyRow>& linkProperties() {
  static const std::vector<PropertyRow> rows = {
      row(kBeginName, false, 0, typeOf(ids::kTYPE_GanttChartInterval), true),
      row(kEndName, false, 1, typeOf(ids::kTYPE_GanttChartInterval), true),
      row(kLinkTypeNameProperty, true, 2, typeOf(ids::kTYPE_GanttChartLinkType)),
      row(kColorName, true, 3, typeOf(ids::kTYPE_Color)),
  };
  return rows;
}

/// Add, Count, Clear and Delete over the entries of an entry: Add takes addParams parameters and
/// gives an added, Count a Number.
std::vector<MethodRow> entryMethods(int32_t addParams, const GUID& added) {
  // A default-constructed entry stands for a parameter without a default. With addParams 1, Add
  // gets one such entry; with 0 its list is empty. The count must not be negative, since the cast
  // would turn -1 into an enormous vector size.
  const DefaultValueEntry required;
  std::vector<DefaultValueEntry> addDefaults(static_cast<std::size_t>(addParams), required);
  return {
      {nullptr, &kAddName, addParams, true, addDefaults, 0, typeOf(added)},
      {nullptr, &kCountName, 0, true, {}, 1, typeOf(ids::kTYPE_Number)},
      {nullptr, &kClearName, 0, false, {}, 2, core::TypeDomainPattern()},
      {nullptr, &kDeleteName, 1, false, {required}, 3, core::TypeDomainPattern()},
  };
}

// A value's Add takes no arguments and gives an interval.
const std::vector<MethodRow>& valueMethods() {
  static const std::vector<MethodRow> rows = entryMethods(0, ids::kTYPE_GanttChartInterval);
  return rows;
}

// An interval's Add takes one argument, the interval at the other end, and gives a link. That
// count of 1 has to match the single entry in kEndParam.
const std::vector<MethodRow>& intervalMethods() {
  static const std::vector<MethodRow> rows = entryMethods(1, ids::kTYPE_GanttChartLink);
  return rows;
}

const ParamDescription kIntervalParam[] = {
    {&kIntervalName, true, typeOf(ids::kTYPE_GanttChartInterval)}};
const ParamDescription kEndParam[] = {{&kEndName, true, typeOf(ids::kTYPE_GanttChartInterval)}};
const ParamDescription kLinkParam[] = {{&kLinkName, true, typeOf(ids::kTYPE_GanttChartLink)}};
// Only Delete is listed, because a value's Add, Count and Clear have no parameters to describe.
// The interval's list below has Add as well.
const MethodParamDescription kValueDescribed[] = {{&kDeleteName, kIntervalParam}};
const MethodParamDescription kIntervalDescribed[] = {{&kAddName, kEndParam},
                                                     {&kDeleteName, kLinkParam}};

// One cache per method table, shared by the type objects of that type. The link type has no
// methods and so no cache.
constinit MethodIndexCache g_valueMethodIndexes;
constinit MethodIndexCache g_intervalMethodIndexes;

template <class T>
com::ComPtr<core::IValue> newValue() {
  return com::makeObject<T, core::IValue>();
}

// The item type, the described methods and the cache all have to belong to the same type as the
// tables; mixing in the interval's cache would pair it with the wrong method list.
const GanttEntryTypeDescription& valueType() {
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_GanttChartValue,
      &kValueTypeName,
      ScriptTables{valueProperties(), valueMethods()},
      "IDS_TYPE_PRESENTATION_GCHV",
      &newValue<GanttChartValueObject>,
      &ids::kTYPE_GanttChartInterval,
      kValueDescribed,
      &g_valueMethodIndexes};
  return description;
}

const GanttEntryTypeDescription& intervalType() {
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_GanttChartInterval,
      &kIntervalTypeName,
      ScriptTables{intervalProperties(), intervalMethods()},
      "IDS_TYPE_PRESENTATION_GCHI",
      &newValue<GanttChartIntervalObject>,
      &ids::kTYPE_GanttChartLink,
      kIntervalDescribed,
      &g_intervalMethodIndexes};
  return description;
}

// Links are the end of the chain: without methods or entries, the item type and the cache are
// null, and both overrides below that read them test for that.
const GanttEntryTypeDescription& linkType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_GanttChartLink,
                                                     &kLinkTypeName,
                                                     ScriptTables{linkProperties(), {}},
                                                     "IDS_TYPE_PRESENTATION_GCHL",
                                                     &newValue<GanttChartLinkObject>,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

}  // namespace

// The type id and the name are dereferenced without a test, so a description must always set them.
// The item type and the method cache may be null.
GanttEntryTypeObject::GanttEntryTypeObject(const GanttEntryTypeDescription& description)
    : ValueTypeObjectBase(*description.typeClass, *description.name, description.tables,
                          description.presentationKey),
      m_description(description) {}

// Without an item type the base class answers. Otherwise only the two members set here change, and
// the rest of info stays as the caller passed it: a value type reports intervals, an interval type
// links.
void GanttEntryTypeObject::getCollectionItemInfo(core::ContextValueInfo& info) {
  if (!m_description.collectionItemType) return ValueTypeObjectBase::getCollectionItemInfo(info);
  info.types = core::TypeDomainPattern(*m_description.collectionItemType);
  info.hasNoTypeInfo = false;
}

// The range tests come first so that the index is valid when the row is read. For the value type,
// property 2 (Details) gives false because its pattern is empty, while property 3 (Text) goes on
// to the base class.
bool GanttEntryTypeObject::getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) {
  if (prop < 0 || prop >= getNProps() ||
      tables().properties[static_cast<std::size_t>(prop)].types.empty())
    return false;
  return ValueTypeObjectBase::getPropTypePattern(prop, pattern);
}

int32_t GanttEntryTypeObject::getMethodParamDescriptions(int32_t method, int32_t,
                                                         core::ContextVariantInfo* info) {
  // This test has to precede the dereference below. For the link type it gives -1 whatever the
  // method index is.
  if (!m_description.methodIndexes) return -1;
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this),
                              *m_description.methodIndexes, m_description.describedMethods, method,
                              info);
}

// Creation differs between the three types only in the description chosen. Since that is a static,
// the reference remains valid for as long as the type object needs it during normal running.
HRESULT createGanttChartValueTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, valueType());
}

HRESULT createGanttChartIntervalTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, intervalType());
}

HRESULT createGanttChartLinkTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, linkType());
}

// The names are taken from the same pairs that the descriptions point to, so a type's registered
// names and its own name stay equal.
core::ScriptNameList ganttChartValueTypeNames() { return namesOf<kValueTypeName>(); }
core::ScriptNameList ganttChartIntervalTypeNames() { return namesOf<kIntervalTypeName>(); }
core::ScriptNameList ganttChartLinkTypeNames() { return namesOf<kLinkTypeName>(); }

}  // namespace chart
