/*
 * Describes three script types of the data table as static tables and builds a type object from
 * each description. A description joins the type id, the bilingual type name, the property and
 * method rows, a factory for new values and the parameter descriptions, and GanttEntryTypeObject
 * answers from it. The row tables and descriptions are function-local statics, so the first
 * creator call for a type builds them and later calls reuse them. Rows and parameter entries hold
 * the addresses of the name pairs at the top, which therefore have to keep static storage.
 */
#include "gantt/GanttDataTableTypes.h"

#include "gantt/GanttChartDataColumnObject.h"
#include "gantt/GanttChartDataColumnsObject.h"
#include "gantt/GanttChartValueDataObject.h"
#include "gantt/GanttEntryTypeObject.h"
#include "module/ScriptTypeNames.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kColumnTypeName{u"GanttChartDataColumn", u"КолонкаДанныхДиаграммыГанта"};
const core::TermPair kColumnsTypeName{u"GanttChartDataColumns", u"КолонкиДанныхДиаграммыГанта"};
const core::TermPair kValueDataTypeName{u"GanttChartValueData", u"ДанныеЗначенияДиаграммыГанта"};

// This pair and the title pair serve twice: as names of column properties and as names of the
// matching Add and Insert parameters, so a changed word shows up in both places.
const core::TermPair kNameName{u"Name", u"Имя"};
const core::TermPair kTitleName{u"Title", u"Заголовок"};
const core::TermPair kValueTypeName{u"ValueType", u"ТипЗначения"};

const core::TermPair kCountName{u"Count", u"Количество"};
// The Russian word equals that of the Index parameter below while the English words differ, so the
// two need separate pairs.
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kFindName{u"Find", u"Найти"};
const core::TermPair kSetName{u"Set", u"Установить"};

const core::TermPair kColumnParamName{u"Column", u"Колонка"};
const core::TermPair kTypeParamName{u"Type", u"Тип"};
const core::TermPair kIndexParamName{u"Index", u"Индекс"};
const core::TermPair kOffsetParamName{u"Offset", u"Смещение"};
const core::TermPair kColumnNameParamName{u"ColumnName", u"ИмяКолонки"};
const core::TermPair kValueParamName{u"Value", u"Значение"};

core::TypeDomainPattern typeOf(const GUID& type) { return core::TypeDomainPattern(type); }

// Fixes two flags that the row helper in GanttEntryTypeObject.cpp takes as arguments: the property
// is not writable and not object-valued. The row keeps the address of name, so a temporary pair
// would leave it dangling.
PropertyRow row(const core::TermPair& name, int32_t id, const core::TypeDomainPattern& types) {
  return PropertyRow{nullptr, nullptr, &name, nullptr, true, false, id, types, false};
}

// The ids come from the column object's own constants, so reordering the rows does not change what
// an id means.
const std::vector<PropertyRow>& columnProperties() {
  static const std::vector<PropertyRow> rows = {
      row(kNameName, GanttChartDataColumnObject::kName, typeOf(ids::kTYPE_String)),
      row(kTitleName, GanttChartDataColumnObject::kTitle, typeOf(ids::kTYPE_String)),
      row(kValueTypeName, GanttChartDataColumnObject::kValueType,
          typeOf(ids::kTYPE_TypeDescription)),
  };
  return rows;
}

// A row holds the name, the parameter count, whether a value comes back, one default per
// parameter, the id and the result type. Unlike the column properties, the ids are bare numbers, 0
// to 8 in row order. Count, defaults and the parameter arrays below have to agree: Add has count
// 3, three defaults ending in emptyTitle, and three entries in kAddParams, the last marked as not
// required.
const std::vector<MethodRow>& columnsMethods() {
  const DefaultValueEntry required;
  const DefaultValueEntry emptyTitle{core::Value(u""), true, nullptr};
  const core::TypeDomainPattern column = typeOf(ids::kTYPE_GanttChartDataColumn);
  const core::TypeDomainPattern number = typeOf(ids::kTYPE_Number);
  static const std::vector<MethodRow> rows = {
      {nullptr, &kCountName, 0, true, {}, 0, number},
      {nullptr, &kIndexOfName, 1, true, {required}, 1, number},
      {nullptr, &kAddName, 3, true, {required, required, emptyTitle}, 2, column},
      {nullptr, &kInsertName, 4, true, {required, required, required, emptyTitle}, 3, column},
      {nullptr, &kDeleteName, 1, false, {required}, 4, core::TypeDomainPattern()},
      {nullptr, &kClearName, 0, false, {}, 5, core::TypeDomainPattern()},
      {nullptr, &kMoveName, 2, false, {required, required}, 6, core::TypeDomainPattern()},
      {nullptr, &kGetName, 1, true, {required}, 7, column},
      {nullptr, &kFindName, 1, true, {required}, 8, column},
  };
  return rows;
}

// Both rows have an empty type pattern, for different reasons: Set returns nothing, while Get
// returns a value whose type is left undeclared, in line with the AnyValue that Set accepts.
const std::vector<MethodRow>& valueDataMethods() {
  const DefaultValueEntry required;
  static const std::vector<MethodRow> rows = {
      {nullptr,
       &kGetName,
       1,
       true,
       {required},
       GanttChartValueDataObject::kGet,
       core::TypeDomainPattern()},
      {nullptr,
       &kSetName,
       2,
       false,
       {required, required},
       GanttChartValueDataObject::kSet,
       core::TypeDomainPattern()},
  };
  return rows;
}

const ParamDescription kColumnParam[] = {
    {&kColumnParamName, true, typeOf(ids::kTYPE_GanttChartDataColumn)}};
const ParamDescription kAddParams[] = {{&kNameName, true, typeOf(ids::kTYPE_String)},
                                       {&kTypeParamName, true, typeOf(ids::kTYPE_TypeDescription)},
                                       {&kTitleName, false, typeOf(ids::kTYPE_String)}};
const ParamDescription kInsertParams[] = {
    {&kIndexParamName, true, typeOf(ids::kTYPE_Number)},
    {&kNameName, true, typeOf(ids::kTYPE_String)},
    {&kTypeParamName, true, typeOf(ids::kTYPE_TypeDescription)},
    {&kTitleName, false, typeOf(ids::kTYPE_String)}};
// Delete accepts a number, a column object or a string, although its parameter is called Index.
// Move below accepts only the first two, and IndexOf only the column object.
const ParamDescription kDeleteParams[] = {
    {&kIndexParamName, true,
     core::TypeDomainPattern(
         {ids::kTYPE_Number, ids::kTYPE_GanttChartDataColumn, ids::kTYPE_String})}};
const ParamDescription kMoveParams[] = {
    {&kColumnParamName, true,
     core::TypeDomainPattern({ids::kTYPE_Number, ids::kTYPE_GanttChartDataColumn})},
    {&kOffsetParamName, true, typeOf(ids::kTYPE_Number)}};
const ParamDescription kIndexParam[] = {{&kIndexParamName, true, typeOf(ids::kTYPE_Number)}};
const ParamDescription kFindParams[] = {{&kColumnNameParamName, true, typeOf(ids::kTYPE_String)}};
const ParamDescription kSetParams[] = {{&kIndexParamName, true, typeOf(ids::kTYPE_Number)},
                                       {&kValueParamName, true, typeOf(ids::kTYPE_AnyValue)}};

// Count and Clear are absent because they take no parameters. A method that gains parameters in
// columnsMethods needs an entry here to have them described.
const MethodParamDescription kColumnsDescribed[] = {
    {&kIndexOfName, kColumnParam}, {&kAddName, kAddParams},   {&kInsertName, kInsertParams},
    {&kDeleteName, kDeleteParams}, {&kMoveName, kMoveParams}, {&kGetName, kIndexParam},
    {&kFindName, kFindParams}};
const MethodParamDescription kValueDataDescribed[] = {{&kGetName, kIndexParam},
                                                      {&kSetName, kSetParams}};

// Changeable state, shared by the type objects built from the same description. Each method table
// has its own cache, and constinit makes both ready before any dynamic initialization runs.
constinit MethodIndexCache g_columnsMethodIndexes;
constinit MethodIndexCache g_valueDataMethodIndexes;

// A description stores the address of one instantiation, so a single type object class can create
// different value classes through a plain function pointer.
template <class T>
com::ComPtr<core::IValue> newValue() {
  return com::makeObject<T, core::IValue>();
}

// A column has properties but no methods, so the last three members are empty: a null item type
// leaves the collection answer to the base class, and a null cache makes parameter queries return
// -1.
const GanttEntryTypeDescription& columnType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_GanttChartDataColumn,
                                                     &kColumnTypeName,
                                                     ScriptTables{columnProperties(), {}},
                                                     "IDS_TYPE_PRESENTATION_GANTTCHARTDTDATACOLUMN",
                                                     &newValue<GanttChartDataColumnObject>,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

// The reverse of the column type: methods without properties. Naming the column type as item type
// is what makes getCollectionItemInfo report columns as the elements of this collection.
const GanttEntryTypeDescription& columnsType() {
  static const GanttEntryTypeDescription description{
      &ids::kTYPE_GanttChartDataColumns,
      &kColumnsTypeName,
      ScriptTables{{}, columnsMethods()},
      "IDS_TYPE_PRESENTATION_GANTTCHARTDTDATACOLUMNS",
      &newValue<GanttChartDataColumnsObject>,
      &ids::kTYPE_GanttChartDataColumn,
      kColumnsDescribed,
      &g_columnsMethodIndexes};
  return description;
}

// The item type stays null here, so the base class answers the question about element types. The
// cache has to be the one that belongs to valueDataMethods.
const GanttEntryTypeDescription& valueDataType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_GanttChartValueData,
                                                     &kValueDataTypeName,
                                                     ScriptTables{{}, valueDataMethods()},
                                                     "IDS_TYPE_PRESENTATION_GANTTCHARTDTVALUEDATA",
                                                     &newValue<GanttChartValueDataObject>,
                                                     nullptr,
                                                     kValueDataDescribed,
                                                     &g_valueDataMethodIndexes};
  return description;
}

}  // namespace

// The three creators differ only in the description they pass on, which stays valid after the call
// because it is a static.
HRESULT createGanttChartDataColumnTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, columnType());
}

HRESULT createGanttChartDataColumnsTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, columnsType());
}

HRESULT createGanttChartValueDataTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, valueDataType());
}

// The pair itself is the template argument, which works only for an object with static storage,
// not for a local one.
core::ScriptNameList ganttChartDataColumnTypeNames() { return namesOf<kColumnTypeName>(); }
core::ScriptNameList ganttChartDataColumnsTypeNames() { return namesOf<kColumnsTypeName>(); }
core::ScriptNameList ganttChartValueDataTypeNames() { return namesOf<kValueDataTypeName>(); }

}  // namespace chart
