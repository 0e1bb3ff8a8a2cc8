/*
 * Describes the two script types of background intervals through static tables and hands those
 * descriptions to the shared GanttEntryTypeObject, which does the work of a type. The interval
 * type has properties and no methods; the collection type has methods, parameter descriptions and
 * an element type. The creators at the end build a type object from the matching description, and
 * the objects the scripts get come from the two factory functions named in it. The tables refer to
 * one another by address, so they need static storage.
 */
#include "gantt/BackgroundIntervalTypes.h"

#include "gantt/BackgroundInterval.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "gantt/GanttEntryTypeObject.h"
#include "gantt/IntervalListMethods.h"
#include "module/ScriptTypeNames.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kIntervalTypeName{u"GanttChartBackgroundInterval",
                                       u"ИнтервалФонаДиаграммыГанта"};
const core::TermPair kCollectionTypeName{u"GanttChartBackgroundIntervalCollection",
                                         u"ИнтервалыФонаДиаграммыГанта"};

const core::TermPair kBeginName{u"Begin", u"Начало"};
const core::TermPair kEndName{u"End", u"Конец"};
const core::TermPair kColorName{u"Color", u"Цвет"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};
// A separate term from kBeginName: the Russian word is the same, but the English parameter name is
// Beginning where the property is Begin.
const core::TermPair kBeginningName{u"Beginning", u"Начало"};
const core::TermPair kIntervalName{u"Interval", u"Интервал"};

core::TypeDomainPattern typeOf(const GUID& type) { return core::TypeDomainPattern(type); }

const std::vector<PropertyRow>& intervalProperties() {
  // Built on the first call and kept for the life of the process, since the type description
  // refers to these rows. The ids tie each name to the property constants of
  // GanttChartBackgroundInterval.
  static const std::vector<PropertyRow> rows = {
      {nullptr, nullptr, &kBeginName, nullptr, true, true, GanttChartBackgroundInterval::kBegin,
       typeOf(ids::kTYPE_Date)},
      {nullptr, nullptr, &kEndName, nullptr, true, true, GanttChartBackgroundInterval::kEnd,
       typeOf(ids::kTYPE_Date)},
      {nullptr, nullptr, &kColorName, nullptr, true, true, GanttChartBackgroundInterval::kColor,
       typeOf(ids::kTYPE_Color)},
  };
  return rows;
}

const std::vector<MethodRow>& collectionMethods() {
  using Method = IntervalListMethod;
  // A default-constructed entry gives a parameter no default value. It is used once per parameter:
  // twice for Add, once for Delete.
  const DefaultValueEntry required;
  // The number after the name is the parameter count and has to match the entries in braces. The
  // flag after it is true for Add and Count, the two methods that state a result type; Clear and
  // Delete carry an empty type pattern.
  static const std::vector<MethodRow> rows = {
      {nullptr,
       &kAddName,
       2,
       true,
       {required, required},
       Method::kAdd,
       typeOf(ids::kTYPE_GanttChartBackgroundInterval)},
      {nullptr, &kCountName, 0, true, {}, Method::kCount, typeOf(ids::kTYPE_Number)},
      {nullptr, &kClearName, 0, false, {}, Method::kClear, core::TypeDomainPattern()},
      {nullptr, &kDeleteName, 1, false, {required}, Method::kDelete, core::TypeDomainPattern()},
  };
  return rows;
}

// Names and types of the parameters in call order. They have to stay in step with the counts in
// collectionMethods: two for Add, one for Delete.
const ParamDescription kAddParams[] = {{&kBeginningName, true, typeOf(ids::kTYPE_Date)},
                                       {&kEndName, true, typeOf(ids::kTYPE_Date)}};
const ParamDescription kDeleteParams[] = {
    {&kIntervalName, true, typeOf(ids::kTYPE_GanttChartBackgroundInterval)}};
const MethodParamDescription kCollectionDescribed[] = {{&kAddName, kAddParams},
                                                       {&kDeleteName, kDeleteParams}};

// Initialised at compile time, so it is ready whatever the order of other static objects. It
// stands outside the description because the description is const.
constinit MethodIndexCache g_collectionMethodIndexes;

// The interval is made without an owner, so a script gets a detached one.
com::ComPtr<core::IValue> newInterval() {
  return com::makeObject<GanttChartBackgroundInterval, core::IValue>();
}

com::ComPtr<core::IValue> newCollection() {
  return GanttChartBackgroundIntervalCollection::create().as<core::IValue>();
}

const GanttEntryTypeDescription& intervalType() {
  // The null and empty entries are the parts a single interval lacks: an element type, described
  // methods and a method index cache.
  static const GanttEntryTypeDescription description{&ids::kTYPE_GanttChartBackgroundInterval,
                                                     &kIntervalTypeName,
                                                     ScriptTables{intervalProperties(), {}},
                                                     "IDS_TYPE_PRESENTATION_GCHBI",
                                                     &newInterval,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

const GanttEntryTypeDescription& collectionType() {
  // The fields run in the same order as for the interval type. Here the element type, the
  // parameter descriptions and the cache are filled in.
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_GanttChartBackgroundIntervalCollection,
      &kCollectionTypeName,
      ScriptTables{{}, collectionMethods()},
      "IDS_TYPE_PRESENTATION_GCHBIS",
      &newCollection,
      &ids::kTYPE_GanttChartBackgroundInterval,
      kCollectionDescribed,
      &g_collectionMethodIndexes};
  return description;
}

}  // namespace

HRESULT createGanttChartBackgroundIntervalTypeInstance(IUnknown* outer, const IID& iid,
                                                       void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, intervalType());
}

HRESULT createGanttChartBackgroundIntervalCollectionTypeInstance(IUnknown* outer, const IID& iid,
                                                                 void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, collectionType());
}

core::ScriptNameList ganttChartBackgroundIntervalTypeNames() {
  return namesOf<kIntervalTypeName>();
}
core::ScriptNameList ganttChartBackgroundIntervalCollectionTypeNames() {
  return namesOf<kCollectionTypeName>();
}

}  // namespace chart
