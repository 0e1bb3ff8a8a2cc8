/*
 * Describes the five script types of the time scale as static tables and makes the class object of
 * each. A creator asks for its type's description, which is built on the first request from the
 * name pairs, the property or method rows and a factory for new values, and is then handed to a
 * GanttEntryTypeObject. The ids in the rows come from the object classes, so a row and the class
 * that answers for its id have to change together. The scale, the level and the label have
 * properties only; the two lists have methods only.
 */
#include "gantt/TimeScaleTypes.h"

#include "gantt/GanttEntryTypeObject.h"
#include "gantt/IntervalListMethods.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItem.h"
#include "gantt/TimeScaleItemLabel.h"
#include "gantt/TimeScaleItemLabels.h"
#include "gantt/TimeScaleItemsObject.h"
#include "module/ProcessServices.h"
#include "module/ScriptTypeNames.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

// Each pair holds the English name first and the Russian one second. Rows and descriptions store
// the addresses of these constants, so they need static storage.
const core::TermPair kScaleTypeName{u"TimeScale", u"ШкалаВремени"};
const core::TermPair kLevelTypeName{u"TimeScaleItem", u"ЭлементШкалыВремени"};
const core::TermPair kLevelsTypeName{u"TimeScaleItems", u"ЭлементыШкалыВремени"};
const core::TermPair kLabelTypeName{u"TimeScaleItemLabel", u"МеткаЭлементаШкалыВремени"};
const core::TermPair kLabelsTypeName{u"TimeScaleItemLabels", u"МеткиЭлементаШкалыВремени"};

// TimeScale
const core::TermPair kLocationName{u"Location", u"Положение"};
// The name constants are shared between types where both languages agree: BackColor serves the
// scale and its levels, and TextColor serves the labels too.
const core::TermPair kItemsName{u"Items", u"Элементы"};
const core::TermPair kTransparentName{u"Transparent", u"ПрозрачныйФон"};
const core::TermPair kBackColorName{u"BackColor", u"ЦветФона"};
const core::TermPair kTextColorName{u"TextColor", u"ЦветТекста"};
// TimeScaleItem
const core::TermPair kUnitName{u"Unit", u"Единица"};
const core::TermPair kRepetitionName{u"Repetition", u"Кратность"};
const core::TermPair kVisibleName{u"Visible", u"Видимость"};
const core::TermPair kPointLinesName{u"PointLines", u"ЛинииДелений"};
// The level's name is plural in Russian and the label's kLineColorName is singular, while both are
// LineColor in English. That is why there are two constants; merging them would rename a property
// for Russian scripts.
const core::TermPair kLineColorsName{u"LineColor", u"ЦветЛиний"};
const core::TermPair kDayFormatName{u"DayFormat", u"ФорматДня"};
const core::TermPair kFormatName{u"Format", u"Формат"};
const core::TermPair kLabelsName{u"Labels", u"Метки"};
const core::TermPair kShowPeriodicalLabelsName{u"ShowPeriodicalLabels",
                                               u"ОтображатьПериодическиеМетки"};
// TimeScaleItems
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
// Has the same Russian word as the parameter name kIndexName, but this one names a method and is
// IndexOf in English.
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};
// From here to Offset the names are those of method parameters, used by the parameter descriptions
// below.
const core::TermPair kIndexName{u"Index", u"Индекс"};
const core::TermPair kItemName{u"Item", u"Элемент"};
const core::TermPair kOffsetName{u"Offset", u"Смещение"};
// TimeScaleItemLabel
const core::TermPair kDateName{u"Date", u"Дата"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kDetailsName{u"Details", u"Расшифровка"};
const core::TermPair kLineColorName{u"LineColor", u"ЦветЛинии"};
// TimeScaleItemLabels
const core::TermPair kClearName{u"Clear", u"Очистить"};
// The parameter of the label list's Delete, which has a name of its own instead of the Item of the
// level list.
const core::TermPair kMarkName{u"Mark", u"Метка"};

// Wraps one type id as a pattern of exactly that type; a row that takes several types, such as the
// label's Text, builds its pattern itself.
core::TypeDomainPattern typeOf(const GUID& type) { return core::TypeDomainPattern(type); }

// The row keeps the address of name, so pass one of the constants above; a temporary would leave a
// dangling pointer. The two flags before the id differ from readOnly in the second, which is the
// write flag.
PropertyRow readWrite(const core::TermPair& name, int32_t id, core::TypeDomainPattern types) {
  return {nullptr, nullptr, &name, nullptr, true, true, id, std::move(types)};
}

// Used for the properties that hand out a list object, Items and Labels: a script changes the list
// through its methods and cannot put another list in its place. Such a row also sets the last
// field, which readWrite leaves at its default.
PropertyRow readOnly(const core::TermPair& name, int32_t id, core::TypeDomainPattern types) {
  return {nullptr, nullptr, &name, nullptr, true, false, id, std::move(types), true};
}

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid in the description that uses it. C++ makes this first initialization of a local static
// thread-safe.
const std::vector<PropertyRow>& scaleProperties() {
  using Scale = TimeScale;
  static const std::vector<PropertyRow> rows = {
      readWrite(kLocationName, Scale::kLocationProperty, typeOf(ids::kTYPE_TimeScalePosition)),
      readOnly(kItemsName, Scale::kItemsProperty, typeOf(ids::kTYPE_TimeScaleItems)),
      readWrite(kTransparentName, Scale::kTransparentProperty, typeOf(ids::kTYPE_Boolean)),
      readWrite(kBackColorName, Scale::kBackColorProperty, typeOf(ids::kTYPE_Color)),
      readWrite(kTextColorName, Scale::kTextColorProperty, typeOf(ids::kTYPE_Color)),
  };
  return rows;
}

const std::vector<PropertyRow>& levelProperties() {
  using Level = TimeScaleItem;
  // Unit and DayFormat have enumeration types of their own here, although the level itself holds
  // them as plain int32_t codes.
  static const std::vector<PropertyRow> rows = {
      readWrite(kUnitName, Level::kUnitProperty, typeOf(ids::kTYPE_TimeScaleUnitType)),
      readWrite(kRepetitionName, Level::kRepetitionProperty, typeOf(ids::kTYPE_Number)),
      readWrite(kVisibleName, Level::kVisibleProperty, typeOf(ids::kTYPE_Boolean)),
      readWrite(kPointLinesName, Level::kPointLinesProperty, typeOf(ids::kTYPE_Line)),
      readWrite(kLineColorsName, Level::kLineColorProperty, typeOf(ids::kTYPE_Color)),
      readWrite(kBackColorName, Level::kBackColorProperty, typeOf(ids::kTYPE_Color)),
      readWrite(kTextColorName, Level::kTextColorProperty, typeOf(ids::kTYPE_Color)),
      readWrite(kDayFormatName, Level::kDayFormatProperty, typeOf(ids::kTYPE_TimeScaleDayFormat)),
      readWrite(kFormatName, Level::kFormatProperty, typeOf(ids::kTYPE_String)),
      readOnly(kLabelsName, Level::kLabelsProperty, typeOf(ids::kTYPE_TimeScaleItemLabels)),
      readWrite(kShowPeriodicalLabelsName, Level::kShowPeriodicalLabelsProperty,
                typeOf(ids::kTYPE_Boolean)),
  };
  return rows;
}

// A row gives the name, the number of parameters, whether a value is returned, one default entry
// per parameter, the method id and the type of the result. Move, for example, has 2 parameters and
// so two entries, returns nothing and has an empty result pattern. Keep these fields in step when
// a method is changed.
const std::vector<MethodRow>& levelsMethods() {
  using Levels = TimeScaleItemsObject;
  // A default-constructed entry carries no default value, which marks the parameter as one the
  // script has to pass.
  const DefaultValueEntry required;
  static const std::vector<MethodRow> rows = {
      {nullptr,
       &kInsertName,
       1,
       true,
       {required},
       Levels::kInsert,
       typeOf(ids::kTYPE_TimeScaleItem)},
      {nullptr, &kAddName, 0, true, {}, Levels::kAdd, typeOf(ids::kTYPE_TimeScaleItem)},
      {nullptr, &kIndexOfName, 1, true, {required}, Levels::kIndexOf, typeOf(ids::kTYPE_Number)},
      {nullptr, &kCountName, 0, true, {}, Levels::kCount, typeOf(ids::kTYPE_Number)},
      {nullptr, &kGetName, 1, true, {required}, Levels::kGet, typeOf(ids::kTYPE_TimeScaleItem)},
      {nullptr,
       &kMoveName,
       2,
       false,
       {required, required},
       Levels::kMove,
       core::TypeDomainPattern()},
      {nullptr, &kDeleteName, 1, true, {required}, Levels::kDelete, typeOf(ids::kTYPE_Boolean)},
  };
  return rows;
}

// Insert and Get share this description because both take one Number called Index; IndexOf and
// Delete share the Item one below in the same way.
const ParamDescription kIndexParams[] = {{&kIndexName, true, typeOf(ids::kTYPE_Number)}};
const ParamDescription kItemParams[] = {{&kItemName, true, typeOf(ids::kTYPE_TimeScaleItem)}};
const ParamDescription kMoveParams[] = {{&kItemName, true, typeOf(ids::kTYPE_TimeScaleItem)},
                                        {&kOffsetName, true, typeOf(ids::kTYPE_Number)}};
// Ties parameter descriptions to methods by the method's name pair. Add and Count take no
// parameters and so have no entry. A method with parameters added to levelsMethods needs its entry
// here too, with the parameters in the order of the call: Move takes the Item first, then the
// Offset.
const MethodParamDescription kLevelsDescribed[] = {{&kInsertName, kIndexParams},
                                                   {&kIndexOfName, kItemParams},
                                                   {&kGetName, kIndexParams},
                                                   {&kMoveName, kMoveParams},
                                                   {&kDeleteName, kItemParams}};

const std::vector<PropertyRow>& labelProperties() {
  using Label = TimeScaleItemLabel;
  // Text accepts a plain or a formatted string, though the label keeps a FormattedString. Details
  // has an empty pattern because the label stores any GenericValue there.
  static const std::vector<PropertyRow> rows = {
      readWrite(kDateName, Label::kDate, typeOf(ids::kTYPE_Date)),
      readWrite(kTextName, Label::kText,
                core::TypeDomainPattern{ids::kTYPE_String, ids::kTYPE_FormattedString}),
      readWrite(kDetailsName, Label::kDetails, core::TypeDomainPattern()),
      readWrite(kLineColorName, Label::kLineColor, typeOf(ids::kTYPE_Color)),
      readWrite(kTextColorName, Label::kTextColor, typeOf(ids::kTYPE_Color)),
  };
  return rows;
}

// The ids are those of IntervalListMethod, not of a class of the time scale, because the label
// list is built on the shared interval list. Unlike the level list's Delete, which returns a
// Boolean, this Delete returns nothing, and there is no access by index.
const std::vector<MethodRow>& labelsMethods() {
  using Method = IntervalListMethod;
  const DefaultValueEntry required;
  static const std::vector<MethodRow> rows = {
      {nullptr,
       &kAddName,
       1,
       true,
       {required},
       Method::kAdd,
       typeOf(ids::kTYPE_TimeScaleItemLabel)},
      {nullptr, &kCountName, 0, true, {}, Method::kCount, typeOf(ids::kTYPE_Number)},
      {nullptr, &kClearName, 0, false, {}, Method::kClear, core::TypeDomainPattern()},
      {nullptr, &kDeleteName, 1, false, {required}, Method::kDelete, core::TypeDomainPattern()},
  };
  return rows;
}

const ParamDescription kDateParams[] = {{&kDateName, true, typeOf(ids::kTYPE_Date)}};
const ParamDescription kMarkParams[] = {{&kMarkName, true, typeOf(ids::kTYPE_TimeScaleItemLabel)}};
// Only Add and Delete take a parameter; Count and Clear are left out for that reason.
const MethodParamDescription kLabelsDescribed[] = {{&kAddName, kDateParams},
                                                   {&kDeleteName, kMarkParams}};

// One cache for each type with methods; they must not be shared, since the two method tables
// differ. constinit guarantees initialization at compile time, so the caches are ready before any
// dynamic initializer runs.
constinit MethodIndexCache g_levelsMethodIndexes;
constinit MethodIndexCache g_labelsMethodIndexes;

// The scale is made through its registered class id, while the four factories below construct
// their objects directly.
com::ComPtr<core::IValue> newScale() {
  return createProcessObject<core::IValue>(ids::kCLSID_TimeScale);
}
// The new level has no owning scale yet; requireLevelInScale refuses such a level until it gets
// one.
com::ComPtr<core::IValue> newLevel() { return com::makeObject<TimeScaleItem, core::IValue>(); }
com::ComPtr<core::IValue> newLevels() {
  return com::makeObject<TimeScaleItemsObject, core::IValue>();
}
com::ComPtr<core::IValue> newLabel() { return com::makeObject<TimeScaleItemLabel, core::IValue>(); }
com::ComPtr<core::IValue> newLabels() {
  return com::makeObject<TimeScaleItemLabels, core::IValue>();
}

// The type has no methods, so the method table is empty, and the entry type, the parameter
// descriptions and the index cache are left null or empty.
const GanttEntryTypeDescription& scaleType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_TimeScale,
                                                     &kScaleTypeName,
                                                     ScriptTables{scaleProperties(), {}},
                                                     "IDS_TYPE_PRESENTATION_TIMESCALETYPE",
                                                     &newScale,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

// Follows the pattern of the scale's description: properties only, no entry type and no method
// cache.
const GanttEntryTypeDescription& levelType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_TimeScaleItem,
                                                     &kLevelTypeName,
                                                     ScriptTables{levelProperties(), {}},
                                                     "IDS_TYPE_PRESENTATION_SCALELEVELTYPE",
                                                     &newLevel,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

// The reverse of the level's description: no properties, but a method table with its parameter
// descriptions and cache. The sixth field names TimeScaleItem, the type of the entries this list
// holds.
const GanttEntryTypeDescription& levelsType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_TimeScaleItems,
                                                     &kLevelsTypeName,
                                                     ScriptTables{{}, levelsMethods()},
                                                     "IDS_TYPE_PRESENTATION_SCALELEVELSCTYPE",
                                                     &newLevels,
                                                     &ids::kTYPE_TimeScaleItem,
                                                     kLevelsDescribed,
                                                     &g_levelsMethodIndexes};
  return description;
}

// A label has properties only; finding, adding and deleting labels is left to its list.
const GanttEntryTypeDescription& labelType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_TimeScaleItemLabel,
                                                     &kLabelTypeName,
                                                     ScriptTables{labelProperties(), {}},
                                                     "IDS_TYPE_PRESENTATION_TSL",
                                                     &newLabel,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

// Built like levelsType, with the labels' own method table, descriptions and cache. These three
// belong together, so replace them together.
const GanttEntryTypeDescription& labelsType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_TimeScaleItemLabels,
                                                     &kLabelsTypeName,
                                                     ScriptTables{{}, labelsMethods()},
                                                     "IDS_TYPE_PRESENTATION_TSLS",
                                                     &newLabels,
                                                     &ids::kTYPE_TimeScaleItemLabel,
                                                     kLabelsDescribed,
                                                     &g_labelsMethodIndexes};
  return description;
}

}  // namespace

// The description is passed by reference into the type object. It is a local static, so it
// outlives every object made here; a description built on the stack would not.
HRESULT createTimeScaleTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, scaleType());
}

HRESULT createTimeScaleItemTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, levelType());
}

HRESULT createTimeScaleItemsTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, levelsType());
}

HRESULT createTimeScaleItemLabelTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, labelType());
}

HRESULT createTimeScaleItemLabelsTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, labelsType());
}

// namesOf takes the pair as a template argument, which works only for a constant with static
// storage, not for a local or a function result. The same constant feeds the type's description,
// so both always give the same names.
core::ScriptNameList timeScaleTypeNames() { return namesOf<kScaleTypeName>(); }
core::ScriptNameList timeScaleItemTypeNames() { return namesOf<kLevelTypeName>(); }
core::ScriptNameList timeScaleItemsTypeNames() { return namesOf<kLevelsTypeName>(); }
core::ScriptNameList timeScaleItemLabelTypeNames() { return namesOf<kLabelTypeName>(); }
core::ScriptNameList timeScaleItemLabelsTypeNames() { return namesOf<kLabelsTypeName>(); }

}  // namespace chart
