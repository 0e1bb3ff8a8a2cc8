/*
 * Describes the trend line collection to scripts and to the table that edits it: the methods with
 * their parameters, the type of the items and the table columns. These answers come from the
 * constant tables below, with captions loaded from the string resources by id. createIValue makes
 * an empty collection and links it back to this type object, and makeValue hands out the same
 * result.
 */
#include "annotations/ChartTrendlinesTypeObject.h"

#include "annotations/ChartTrendlinesObject.h"
#include "module/ChartStrings.h"
#include "module/MethodIndexCache.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"ChartTrendlines", u"ЛинииТрендаДиаграммы"};
// The method names are spelled out again in the collection's own source, where its method rows are
// built, so a rename has to be made in both places.
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};
const core::TermPair kIndexName{u"Index", u"Индекс"};
const core::TermPair kLineName{u"Line", u"Линия"};

const ParamDescription kIndexParams[] = {
    {&kIndexName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
const ParamDescription kLineParams[] = {
    {&kLineName, true, core::TypeDomainPattern(ids::kTYPE_ChartTrendline)}};
// Insert, Get and Delete share the index parameter, IndexOf takes a line, and the rows with {}
// describe methods without parameters.
const MethodParamDescription kDescribedMethods[] = {
    {&kInsertName, kIndexParams}, {&kAddName, {}},
    {&kIndexOfName, kLineParams}, {&kCountName, {}},
    {&kGetName, kIndexParams},    {&kDeleteName, kIndexParams}};

struct ColumnRow {
  const char16_t* english;
  const char16_t* russian;
  const char* caption;
  const GUID* type;
};

// A column is known by its position, since columnInfo uses id.index as the subscript, so
// reordering the rows renumbers the columns. Picture occurs at 5, 7 and 9; the name alone does not
// tell these apart, but their captions differ.
const ColumnRow kColumns[] = {
    {u"ApproximationType", u"ТипАппроксимации", "IDS_TLTYPE",
     &ids::kTYPE_ChartTrendlineApproximationType},
    {u"ApproximationDegree", u"ПорядокАппроксимации", "IDS_TLPOLYNOMDEGREE", &ids::kTYPE_Number},
    {u"StockChartUsedPointValue", u"ИспользуемоеЗначениеТочкиБиржевойДиаграммы",
     "IDS_TLSTOCKUSEDVALUETYPE", &ids::kTYPE_StockChartUsedPointValue},
    {u"Factor", u"Фактор", "IDS_TLARGUMENT", &ids::kTYPE_ChartTrendlineFactor},
    {u"Color", u"Цвет", "IDS_TLCOLOR", &ids::kTYPE_Color},
    {u"Picture", u"Картинка", "IDS_TLCOLORPICTURE", &ids::kTYPE_Picture},
    {u"Line", u"Линия", "IDS_TLLINE", &ids::kTYPE_Line},
    {u"Picture", u"Картинка", "IDS_TLLINEPICTURE", &ids::kTYPE_Picture},
    {u"Marker", u"Маркер", "IDS_TLMARKER", &ids::kTYPE_ChartMarkerType},
    {u"Picture", u"Картинка", "IDS_TLMARKERPICTURE", &ids::kTYPE_Picture},
    {u"ShowInLegend", u"ОтображатьВЛегенде", "IDS_TLSHOWINLEGEND", &ids::kTYPE_Boolean},
    {u"ShowEquation", u"ОтображатьУравнение", "IDS_TLSHOWEQUATION", &ids::kTYPE_Boolean},
    {u"ShowDeterminationFactor", u"ОтображатьКоэффициентДетерминации", "IDS_TLDETERMINATION",
     &ids::kTYPE_Boolean},
    {u"Text", u"Текст", "IDS_TLTEXT", &ids::kTYPE_String},
    {u"EquationArea", u"ОбластьУравнения", "IDS_TLEQUATIONAREA", &ids::kTYPE_ChartLabelArea},
};

// Which described method a method index is, remembered once found.
constinit MethodIndexCache g_methodIndexes;

}  // namespace

ChartTrendlinesTypeObject::ChartTrendlinesTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartTrendlines, kTypeName,
                          ChartTrendlinesObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_TRENDLINESARRAYTYPE") {}

void ChartTrendlinesTypeObject::getCollectionItemInfo(core::ContextValueInfo& info) {
  info.types = core::TypeDomainPattern(ids::kTYPE_ChartTrendline);
  info.hasNoTypeInfo = false;
}

int32_t ChartTrendlinesTypeObject::getMethodParamDescriptions(int32_t method, int32_t,
                                                              core::ContextVariantInfo* info) {
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this), g_methodIndexes,
                              kDescribedMethods, method, info);
}

bool ChartTrendlinesTypeObject::columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown*) {
  // Valid indexes are 0 to 14. For others, such as -1 or 15, the method still answers true and
  // leaves out as the caller passed it.
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= std::size(kColumns)) return true;
  const ColumnRow& column = kColumns[id.index];
  out.englishName = tql::WString(column.english);
  out.russianName = tql::WString(column.russian);
  // Both script names are fixed text, while the caption is loaded by its id on each call.
  out.caption = loadChartString(column.caption);
  out.types = core::TypeDomainPattern(*column.type);
  out.flags = 0;
  return true;
}

com::ComPtr<core::IValue> ChartTrendlinesTypeObject::createIValue() {
  com::ComPtr<ITrendlines> made = com::makeObject<ChartTrendlinesObject, ITrendlines>();
  // Made just now as a ChartTrendlinesObject, whose main interface is its own.
  auto& collection = static_cast<ChartTrendlinesObject&>(*made.get());
  // The collection is given its type object and context definition before any caller receives it.
  collection.setIType(this);
  collection.setIContextDef(static_cast<core::ContextDefCore*>(this));
  // The local pointer made holds the collection until the returned pointer has been built from it.
  return com::ComPtr<core::IValue>(static_cast<core::IValue*>(&collection));
}

com::ComPtr<core::IValue> ChartTrendlinesTypeObject::makeValue() { return createIValue(); }

HRESULT createChartTrendlinesTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartTrendlinesTypeObject>(outer, iid, out);
}

core::ScriptNameList chartTrendlinesTypeNames() {
  // The trailing null ends the list. The names come from the same pair that the constructor passes
  // to the base class, so the two cannot differ.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
