/*
 * Describes the script type of Gantt charts and makes its values. Constant tables hold the
 * bilingual names, the own properties and methods, and the method parameters; kDescription joins
 * the property and method rows to the base type "Chart", and the constructor hands it to
 * DerivedTypeObject. The class then answers what those rows leave open: which inherited rows are
 * hidden, which parameters have defaults, and what the predefined columns are. Table order
 * matters, because defaults are found by row number and columns by index.
 */
#include "gantt/GanttChartTypeObject.h"

#include "gantt/GanttChart.h"
#include "module/ChartStrings.h"
#include "module/MethodIndexCache.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/GanttDataTableIds.h"
#include "platform/com/ids/GanttIntervalListIds.h"
#include "platform/com/ids/GanttItemIds.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart {

namespace {

// Each pair is the English name, then the Russian one. The tables below store the addresses of
// these pairs, so the pairs need static lifetime.
const core::TermPair kTypeName{u"GanttChart", u"ДиаграммаГанта"};
const core::TermPair kPointsName{u"Points", u"Точки"};
const core::TermPair kSeriesName{u"Series", u"Серии"};
const core::TermPair kTitleAreaName{u"TitleArea", u"ОбластьЗаголовка"};
const core::TermPair kLegendAreaName{u"LegendArea", u"ОбластьЛегенды"};
const core::TermPair kPlotAreaName{u"PlotArea", u"ОбластьПостроения"};
const core::TermPair kShowEmptyValuesName{u"ShowEmptyValues", u"ОтображатьПустыеЗначения"};
const core::TermPair kScaleKeepingName{u"ScaleKeeping", u"ПоддержкаМасштаба"};
const core::TermPair kPeriodicVariantUnitName{u"PeriodicVariantUnit",
                                              u"ЕдиницаПериодическогоВарианта"};
const core::TermPair kPeriodicVariantRepetitionName{u"PeriodicVariantRepetition",
                                                    u"КратностьПериодическогоВарианта"};
const core::TermPair kAutoDetectWholeIntervalName{u"AutoDetectWholeInterval",
                                                  u"АвтоОпределениеПолногоИнтервала"};
const core::TermPair kBeginOfWholeIntervalName{u"BeginOfWholeInterval", u"НачалоПолногоИнтервала"};
const core::TermPair kEndOfWholeIntervalName{u"EndOfWholeInterval", u"КонецПолногоИнтервала"};
const core::TermPair kIntervalRepresentationName{u"IntervalRepresentation",
                                                 u"ОтображениеИнтервала"};
const core::TermPair kAutoPointTextName{u"AutoPointText", u"АвтоУстановкаТекстаТочек"};
const core::TermPair kAutoSeriesTextName{u"AutoSeriesText", u"АвтоУстановкаТекстаСерий"};
const core::TermPair kVerticalStretchName{u"VerticalStretch", u"РастягиваниеПоВертикали"};
const core::TermPair kVerticalScrollName{u"VerticalScroll", u"ВертикальнаяПрокрутка"};
const core::TermPair kValueTextRepresentationName{u"ValueTextRepresentation",
                                                  u"ОтображениеТекстаЗначения"};
const core::TermPair kBackgroundIntervalsName{u"BackgroundIntervals", u"ИнтервалыФона"};
const core::TermPair kDataColumnsName{u"DataColumns", u"КолонкиДанных"};
const core::TermPair kIntervalTextRepresentationName{u"IntervalTextRepresentation",
                                                     u"ОтображениеТекстаИнтервала"};

// Method names are shared by kOwnMethods and kDescribedMethods; using one pair in both places
// keeps the two tables naming a method alike.
const core::TermPair kGetValueName{u"GetValue", u"ПолучитьЗначение"};
const core::TermPair kSetPointName{u"SetPoint", u"УстановитьТочку"};
const core::TermPair kSetSeriesName{u"SetSeries", u"УстановитьСерию"};
const core::TermPair kPointExpandedName{u"PointExpanded", u"РазвернутаТочка"};
const core::TermPair kExpandPointName{u"ExpandPoint", u"РазвернутьТочку"};
const core::TermPair kCollapsePointName{u"CollapsePoint", u"СвернутьТочку"};
const core::TermPair kShowPointLevelName{u"ShowPointLevel", u"ПоказатьУровеньТочек"};
const core::TermPair kSeriesExpandedName{u"SeriesExpanded", u"РазвернутаСерия"};
const core::TermPair kExpandSeriesName{u"ExpandSeries", u"РазвернутьСерию"};
const core::TermPair kCollapseSeriesName{u"CollapseSeries", u"СвернутьСерию"};
const core::TermPair kShowSeriesLevelName{u"ShowSeriesLevel", u"ПоказатьУровеньСерий"};
const core::TermPair kSetWholeIntervalName{u"SetWholeInterval", u"УстановитьПолныйИнтервал"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kFindValueByIdName{u"FindValueByID", u"НайтиЗначениеПоИдентификатору"};
const core::TermPair kFindIntervalByIdName{u"FindIntervalByID", u"НайтиИнтервалПоИдентификатору"};

// Columns are name, writable, value type. The two whole-interval bounds are read-only here, while
// "SetWholeInterval" takes both dates in one call; the areas and collections are read-only as
// properties too.
const OwnPropertyRow kOwnProperties[] = {
    {&kPointsName, false, ids::kTYPE_GanttChartPointCollection},
    {&kSeriesName, false, ids::kTYPE_GanttChartSeriesCollection},
    {&kTitleAreaName, false, ids::kTYPE_GanttChartTitleArea},
    {&kLegendAreaName, false, ids::kTYPE_GanttChartLegendArea},
    {&kPlotAreaName, false, ids::kTYPE_GanttChartPlotArea},
    {&kShowEmptyValuesName, true, ids::kTYPE_Boolean},
    {&kScaleKeepingName, true, ids::kTYPE_GanttChartScaleKeeping},
    {&kPeriodicVariantUnitName, true, ids::kTYPE_TimeScaleUnitType},
    {&kPeriodicVariantRepetitionName, true, ids::kTYPE_Number},
    {&kAutoDetectWholeIntervalName, true, ids::kTYPE_Boolean},
    {&kBeginOfWholeIntervalName, false, ids::kTYPE_Date},
    {&kEndOfWholeIntervalName, false, ids::kTYPE_Date},
    {&kIntervalRepresentationName, true, ids::kTYPE_GanttChartIntervalRepresentation},
    {&kAutoPointTextName, true, ids::kTYPE_Boolean},
    {&kAutoSeriesTextName, true, ids::kTYPE_Boolean},
    {&kVerticalStretchName, true, ids::kTYPE_GanttChartVerticalStretch},
    {&kVerticalScrollName, true, ids::kTYPE_Boolean},
    {&kValueTextRepresentationName, true, ids::kTYPE_GanttChartValueTextRepresentation},
    {&kBackgroundIntervalsName, false, ids::kTYPE_GanttChartBackgroundIntervalCollection},
    {&kDataColumnsName, false, ids::kTYPE_GanttChartDataColumns},
    {&kIntervalTextRepresentationName, true, ids::kTYPE_GanttChartIntervalTextRepresentation},
};

// Columns are name, parameter count, whether the method returns a value, and the type of that
// value; a method without a result carries the null identifier. The count must agree with the
// length of the method's parameter array below, as with 2 for "SetPoint" and the two entries of
// kSetItemParams. A row inserted in the middle shifts the row numbers that follow.
const OwnMethodRow kOwnMethods[] = {
    {&kGetValueName, 2, true, ids::kTYPE_GanttChartValue},
    {&kSetPointName, 2, true, ids::kTYPE_GanttChartPoint},
    {&kSetSeriesName, 2, true, ids::kTYPE_GanttChartSeries},
    {&kPointExpandedName, 1, true, ids::kTYPE_Boolean},
    {&kExpandPointName, 2, false, GUID{}},
    {&kCollapsePointName, 2, false, GUID{}},
    {&kShowPointLevelName, 1, false, GUID{}},
    {&kSeriesExpandedName, 1, true, ids::kTYPE_Boolean},
    {&kExpandSeriesName, 2, false, GUID{}},
    {&kCollapseSeriesName, 2, false, GUID{}},
    {&kShowSeriesLevelName, 1, false, GUID{}},
    {&kSetWholeIntervalName, 2, false, GUID{}},
    {&kClearName, 0, false, GUID{}},
    {&kFindValueByIdName, 1, true, ids::kTYPE_GanttChartValue},
    {&kFindIntervalByIdName, 1, true, ids::kTYPE_GanttChartInterval},
};

// Own method numbers whose parameters have defaults.
constexpr int32_t kSetPointRow = 1;
// These are zero-based positions in kOwnMethods: "GetValue" is 0, "SetPoint" 1, "SetSeries" 2, and
// so on to "ShowPointLevel" at 6 and "ShowSeriesLevel" at 10. They must be changed together with
// the table, or getParamDefValue would give defaults to the wrong methods.
constexpr int32_t kSetSeriesRow = 2;
constexpr int32_t kShowPointLevelRow = 6;
constexpr int32_t kShowSeriesLevelRow = 10;

// Parameter descriptions. The twin methods differ: "WithSubordinates" is required to expand and
// optional to collapse, and the level is "NumberOfLevels" for points but "Level" for series.
const core::TermPair kGetPictureName{u"GetPicture", u"ПолучитьКартинку"};
const core::TermPair kWidthParamName{u"Width", u"Ширина"};
const core::TermPair kHeightParamName{u"Height", u"Высота"};
const core::TermPair kPictureFormatParamName{u"PictureFormat", u"ФорматКартинки"};
const core::TermPair kPointParamName{u"Point", u"Точка"};
const core::TermPair kSeriesParamName{u"Series", u"Серия"};
const core::TermPair kValueParamName{u"Value", u"Значение"};
const core::TermPair kParentValueParamName{u"ParentValue", u"ЗначениеРодителя"};
const core::TermPair kWithSubordinatesParamName{u"WithSubordinates", u"СПодчиненными"};
const core::TermPair kNumberOfLevelsParamName{u"NumberOfLevels", u"КоличествоУровней"};
const core::TermPair kLevelParamName{u"Level", u"Уровень"};
const core::TermPair kStartDateParamName{u"StartDate", u"ДатаНачала"};
const core::TermPair kEndDateParamName{u"EndDate", u"ДатаОкончания"};
const core::TermPair kIdParamName{u"ID", u"Идентификатор"};

// Wraps one type identifier as a pattern, for parameters that accept a single declared type.
core::TypeDomainPattern typeOf(const GUID& type) { return core::TypeDomainPattern(type); }

// The flag in the middle of a row marks a required parameter, so the picture's size and format may
// all be left out. "GetPicture" comes from the base type and therefore has no row in kOwnMethods.
const ParamDescription kGetPictureParams[] = {
    {&kWidthParamName, false, typeOf(ids::kTYPE_Number)},
    {&kHeightParamName, false, typeOf(ids::kTYPE_Number)},
    {&kPictureFormatParamName, false, typeOf(ids::kTYPE_PictureFormat)}};
const ParamDescription kGetValueParams[] = {
    {&kPointParamName, true, typeOf(ids::kTYPE_GanttChartPoint)},
    {&kSeriesParamName, true, typeOf(ids::kTYPE_GanttChartSeries)}};
// Serves both "SetPoint" and "SetSeries". The optional parent matches getParamDefValue, which
// grants a default to parameter 1 and refuses one to parameter 0.
const ParamDescription kSetItemParams[] = {
    {&kValueParamName, true, typeOf(ids::kTYPE_AnyValue)},
    {&kParentValueParamName, false, typeOf(ids::kTYPE_AnyValue)}};
const ParamDescription kPointParams[] = {
    {&kPointParamName, true, typeOf(ids::kTYPE_GanttChartPoint)}};
const ParamDescription kExpandPointParams[] = {
    {&kPointParamName, true, typeOf(ids::kTYPE_GanttChartPoint)},
    {&kWithSubordinatesParamName, true, typeOf(ids::kTYPE_Boolean)}};
const ParamDescription kCollapsePointParams[] = {
    {&kPointParamName, true, typeOf(ids::kTYPE_GanttChartPoint)},
    {&kWithSubordinatesParamName, false, typeOf(ids::kTYPE_Boolean)}};
// The level is optional because getParamDefValue supplies 0 for it; the same holds for the series
// twin.
const ParamDescription kShowPointLevelParams[] = {
    {&kNumberOfLevelsParamName, false, typeOf(ids::kTYPE_Number)}};
const ParamDescription kSeriesParams[] = {
    {&kSeriesParamName, true, typeOf(ids::kTYPE_GanttChartSeries)}};
const ParamDescription kExpandSeriesParams[] = {
    {&kSeriesParamName, true, typeOf(ids::kTYPE_GanttChartSeries)},
    {&kWithSubordinatesParamName, true, typeOf(ids::kTYPE_Boolean)}};
const ParamDescription kCollapseSeriesParams[] = {
    {&kSeriesParamName, true, typeOf(ids::kTYPE_GanttChartSeries)},
    {&kWithSubordinatesParamName, false, typeOf(ids::kTYPE_Boolean)}};
const ParamDescription kShowSeriesLevelParams[] = {
    {&kLevelParamName, false, typeOf(ids::kTYPE_Number)}};
const ParamDescription kSetWholeIntervalParams[] = {
    {&kStartDateParamName, true, typeOf(ids::kTYPE_Date)},
    {&kEndDateParamName, true, typeOf(ids::kTYPE_Date)}};
// Values and intervals are identified by different types, so the two find methods need separate
// arrays although their parameter has the same name.
const ParamDescription kFindValueParams[] = {
    {&kIdParamName, true, typeOf(ids::kTYPE_GanttChartValueID)}};
const ParamDescription kFindIntervalParams[] = {
    {&kIdParamName, true, typeOf(ids::kTYPE_GanttChartIntervalID)}};

// Joins method names to parameter arrays. Its rows do not line up with kOwnMethods: "GetPicture"
// comes first, and "Clear", which takes no parameters, is left out. Row numbers of one table must
// therefore not be used in the other.
const MethodParamDescription kDescribedMethods[] = {
    {&kGetPictureName, kGetPictureParams},
    {&kGetValueName, kGetValueParams},
    {&kSetPointName, kSetItemParams},
    {&kSetSeriesName, kSetItemParams},
    {&kPointExpandedName, kPointParams},
    {&kExpandPointName, kExpandPointParams},
    {&kCollapsePointName, kCollapsePointParams},
    {&kShowPointLevelName, kShowPointLevelParams},
    {&kSeriesExpandedName, kSeriesParams},
    {&kExpandSeriesName, kExpandSeriesParams},
    {&kCollapseSeriesName, kCollapseSeriesParams},
    {&kShowSeriesLevelName, kShowSeriesLevelParams},
    {&kSetWholeIntervalName, kSetWholeIntervalParams},
    {&kFindValueByIdName, kFindValueParams},
    {&kFindIntervalByIdName, kFindIntervalParams},
};

// One cache serves every instance of the type object. With constinit it is initialised statically,
// so it is ready before dynamic initialisation of other objects begins.
constinit MethodIndexCache g_describedMethodIndexes;

// A column has fixed names in both languages, while its caption is loaded from the string
// resources through descriptionKey.
struct PredefinedColumn {
  const core::TermPair* name;
  const char* descriptionKey;
};
const core::TermPair kPointColumnName{u"Point", u"Точка"};
const core::TermPair kTextColumnName{u"Text", u"Текст"};
// The row position is the column index. columnCount in the header is a separate constant 2: a row
// added here stays out of reach until that number grows, and a number larger than this table would
// let columnInfo read past its end.
const PredefinedColumn kPredefinedColumns[] = {
    {&kPointColumnName, "IDS_TYPE_GANTTCHARTDT_PREDEFINEDCOLUMNDESCRIPTION_POINT"},
    {&kTextColumnName, "IDS_TYPE_GANTTCHARTDT_PREDEFINEDCOLUMNDESCRIPTION_TEXT"},
};

// Holds the type's identifier, names, description key and base type, followed by the own rows.
const DerivedTypeDescription kDescription{
    ids::kTYPE_GanttChart, &kTypeName,     "IDS_TYPE_PRESENTATION_GANTTCHART",
    ids::kTYPE_Chart,      kOwnProperties, kOwnMethods};

}  // namespace

// The description has static storage, so it outlives the objects built on it.
GanttChartTypeObject::GanttChartTypeObject() : DerivedTypeObject(kDescription) {}

// Collects the indexes of inherited chart properties to hide: first the shared set, then a range
// specific to this type. Clearing the set first drops whatever the caller had in it, so repeated
// calls do not accumulate.
void GanttChartTypeObject::getExcludedPropertyIndexes(std::set<int32_t>& out) {
  // Beside the dendrogram's, "Outline" (6) and "ShowLegend" (10) stay visible.
  out.clear();
  insertHiddenChartProperties(out);
  insertIndexRange(out, 7, 8);
}

void GanttChartTypeObject::getExcludedMethodIndexes(std::set<int32_t>& out) {
  out.clear();
  // "GetPicture" is the one chart method left visible, which is why kDescribedMethods carries a
  // row for it.
  insertChartMethodsButGetPicture(out);
}

// Tells whether a parameter may be left out and, where it has a concrete default, stores that.
// Inherited methods are passed on to the base class.
bool GanttChartTypeObject::getParamDefValue(int32_t method, int32_t param,
                                            core::GenericValue* value) {
  // Own methods occupy the last 15 numbers, so their start is the total minus the table size. With
  // a total of 40, for example, they start at 25: method 26 becomes row 1, "SetPoint", and method
  // 24 becomes -1 and goes to the base class.
  const int32_t own = method - (getNMethods() - static_cast<int32_t>(std::size(kOwnMethods)));
  if (own < 0) return DerivedTypeObject::getParamDefValue(method, param, value);
  switch (own) {
    case kSetPointRow:
    case kSetSeriesRow:
      // The value itself is required; the parent has a default, but value is not written, so the
      // caller's content stands for it.
      return param != 0;
    case kShowPointLevelRow:
    case kShowSeriesLevelRow:
      // A null value pointer is allowed and asks just whether a default exists. The parameter
      // number needs no check, as both methods have a single parameter.
      if (value) *value = core::GenericValue(core::Value(int32_t{0}));
      return true;
    default:
      return false;
  }
}

int32_t GanttChartTypeObject::getMethodParamInfos(int32_t method, int32_t variant,
                                                  core::ContextVariantInfo* info) {
  // "GetPicture" is described here too, so that every described method answers alike.
  return getMethodParamDescriptions(method, variant, info);
}

// The variant number is ignored, so a method has the same description under each variant. "Clear"
// has no row to be found and yields -1.
int32_t GanttChartTypeObject::getMethodParamDescriptions(int32_t method, int32_t,
                                                         core::ContextVariantInfo* info) {
  // The lookup is made against this type's own method numbering, reached through its
  // ContextDefCore base, and the shared cache keeps the resulting indexes.
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this), g_describedMethodIndexes,
                              kDescribedMethods, method, info);
}

// Fills in every field of the identifier, including for an unknown index. Index 1 gives {1, null
// identifier, true}; index 2 gives {-1, null identifier, false}. The header's key methods call
// this with 0, which makes "Point" the key column.
void GanttChartTypeObject::columnId(ColumnId& out, int32_t index) {
  const bool known = index >= 0 && index < columnCount();
  out.index = known ? index : -1;
  out.identifier = GUID{};
  out.flag = known;
}

bool GanttChartTypeObject::columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown*) {
  // The identifier comes from the caller and may be the -1 that columnId gives for an unknown
  // index, so the range is checked before the table is indexed. Its other two fields are not
  // consulted, and out is unchanged on refusal.
  if (id.index < 0 || id.index >= columnCount()) return false;
  const PredefinedColumn& column = kPredefinedColumns[static_cast<std::size_t>(id.index)];
  out.englishName = tql::WString(core::term_string(*column.name, core::kTermLanguageEnglish));
  out.russianName = tql::WString(core::term_string(*column.name, core::kTermLanguageRussian));
  // Both names are filled in whatever the current language is; the caption is loaded by key
  // instead.
  out.caption = loadChartString(column.descriptionKey);
  out.types = core::TypeDomainPattern(ids::kTYPE_String);
  out.flags = 0;
  return true;
}

// Makes a separate chart on each call and ties it to this type object before handing it out. A
// chart that cannot be created gives null.
com::ComPtr<core::IValue> GanttChartTypeObject::createIValue() {
  com::ComPtr<IGanttChart> chart = GanttChart::create();
  if (!chart) return nullptr;
  // The downcast relies on GanttChart::create returning an object of exactly that class; the two
  // setters below are called through the class pointer.
  GanttChart* object = static_cast<GanttChart*>(chart.get());
  object->setIType(this);
  object->setIContextDef(static_cast<core::ContextDefCore*>(this));
  // The result takes its own reference to the object before the local pointer releases the one it
  // holds on return.
  return com::queryInterface<core::IValue>(chart.get());
}

HRESULT createGanttChartTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  // An ordinary class: every creation makes an object of its own, which ends with its last
  // reference.
  return com::Creator<GanttChartTypeObject, com::Aggregation::None>::create(outer, iid, out);
}

core::ScriptNameList ganttChartTypeNames() {
  // The names come from the same pair as the type description, so the two cannot drift apart. The
  // array is static to outlive the call, and the null entry ends it.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
