/*
 * Describes the script collection of gauge quality bands to the platform and creates new
 * collections on request. Constant tables hold the bilingual names, the parameters of the methods
 * and the columns of the designer's table, and the type object answers queries by reading them.
 * Method names and results come from the collection's own typeTables(), while parameter
 * descriptions come from the table here, so a change to a method has to be made in both places.
 * The one mutable state is a cache shared by the parameter queries.
 */
#include "annotations/GaugeQualityBandCollectionType.h"

#include "annotations/GaugeQualityBandCollection.h"
#include "module/ChartStrings.h"
#include "module/MethodIndexCache.h"
#include "platform/com/Creator.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"GaugeChartQualityBands", u"ПолосыИзмерительнойДиаграммы"};
const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kMoveName{u"Move", u"Сдвинуть"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};
// The Russian word is the same as in kIndexOfName, but this pair names a parameter and that one a
// method, so the two stay separate constants.
const core::TermPair kIndexName{u"Index", u"Индекс"};
const core::TermPair kBandName{u"Band", u"Полоса"};
const core::TermPair kOffsetName{u"Offset", u"Смещение"};

const ParamDescription kIndexParams[] = {
    {&kIndexName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
const ParamDescription kBandParams[] = {
    {&kBandName, true, core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand)}};
const ParamDescription kMoveParams[] = {
    {&kBandName, true, core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand)},
    {&kOffsetName, true, core::TypeDomainPattern(ids::kTYPE_Number)}};
// One row per script method, in the order the collection's header gives for its method rows. Add
// and Count take no parameters, hence the empty lists.
const MethodParamDescription kDescribedMethods[] = {
    {&kInsertName, kIndexParams}, {&kAddName, {}},
    {&kIndexOfName, kBandParams}, {&kCountName, {}},
    {&kGetName, kIndexParams},    {&kMoveName, kMoveParams},
    {&kDeleteName, kBandParams}};

const core::TermPair kBeginName{u"Begin", u"Начало"};
const core::TermPair kEndName{u"End", u"Конец"};
const core::TermPair kBackColorName{u"BackColor", u"ЦветФона"};
const core::TermPair kPictureName{u"Picture", u"Картинка"};
const core::TermPair kTextName{u"Text", u"Текст"};
const core::TermPair kToolTipName{u"ToolTip", u"Подсказка"};

// One designer column: its name pair, the resource id of its caption and its value type. The
// pointers refer to constants with static lifetime, so an entry owns nothing.
struct ColumnEntry {
  const core::TermPair* name;
  const char* caption;
  const CLSID* type;
};
const ColumnEntry kColumns[] = {
    {&kBeginName, "IDS_GQBBEGINVALUE", &ids::kTYPE_Number},
    {&kEndName, "IDS_GQBENDVALUE", &ids::kTYPE_Number},
    {&kBackColorName, "IDS_GQBCOLOR", &ids::kTYPE_Color},
    {&kPictureName, "IDS_GQBCOLORPICTURE", &ids::kTYPE_Picture},
    {&kTextName, "IDS_GQBTEXT", &ids::kTYPE_String},
    {&kToolTipName, "IDS_GQBTOOLTIP", &ids::kTYPE_String},
};

// Which described method a method index is, remembered once found.
constinit MethodIndexCache g_methodIndexes;

}  // namespace

GaugeQualityBandCollectionType::GaugeQualityBandCollectionType()
    : ValueTypeObjectBase(ids::kTYPE_GaugeChartQualityBands, kTypeName,
                          GaugeQualityBandCollection::typeTables(),
                          "IDS_TYPE_PRESENTATION_GAUGEQUALITYBANDSTYPE") {}

void GaugeQualityBandCollectionType::getCollectionItemInfo(core::ContextValueInfo& info) {
  info.types = core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand);
  info.hasNoTypeInfo = false;
}

// The property index is ignored, so an index that matches no band gets the same answer.
bool GaugeQualityBandCollectionType::getPropTypePattern(int32_t, core::TypeDomainPattern& pattern) {
  pattern = core::TypeDomainPattern(ids::kTYPE_GaugeChartQualityBand);
  return true;
}

// The variant number is ignored because each method has a single parameter list. The cast selects
// the base through which the helper sees this type's methods.
int32_t GaugeQualityBandCollectionType::getMethodParamDescriptions(int32_t method, int32_t,
                                                                   core::ContextVariantInfo* info) {
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this), g_methodIndexes,
                              kDescribedMethods, method, info);
}

// The index is copied without a range check; columnInfo does the checking when the id comes back.
void GaugeQualityBandCollectionType::columnId(ColumnId& out, int32_t index) {
  out.index = index;
  out.identifier = GUID{};
  out.flag = true;
}

bool GaugeQualityBandCollectionType::columnInfo(const ColumnId& id, ColumnDescription& out,
                                                IUnknown*) {
  // The bound is the table's size, not columnCount(). Index 5 therefore fills in ToolTip, while 6
  // or -1 leaves out untouched; the answer is true in both cases, so it does not tell a caller
  // whether out was filled.
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= std::size(kColumns)) return true;
  const ColumnEntry& column = kColumns[static_cast<std::size_t>(id.index)];
  out.englishName = tql::WString(core::term_string(*column.name, core::kTermLanguageEnglish));
  out.russianName = tql::WString(core::term_string(*column.name, core::kTermLanguageRussian));
  out.caption = loadChartString(column.caption);
  out.types = core::TypeDomainPattern(*column.type);
  out.flags = 0;
  return true;
}

com::ComPtr<core::IValue> GaugeQualityBandCollectionType::createIValue() {
  // The collection is bound to this type before anyone else can see it. The query then takes the
  // reference that is returned, and made drops its own at the end of the function.
  com::ComPtr<IGaugeQualityBandCollection> made =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  // Made as a GaugeQualityBandCollection just now, so its main interface is that object's.
  static_cast<GaugeQualityBandCollection&>(*made).bindToType(
      this, static_cast<core::ContextDefCore*>(this));
  return com::queryInterface<core::IValue>(made.get());
}

com::ComPtr<core::IValue> GaugeQualityBandCollectionType::makeValue() { return createIValue(); }

HRESULT createGaugeQualityBandCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GaugeQualityBandCollectionType>(outer, iid, out);
}

core::ScriptNameList gaugeQualityBandCollectionTypeNames() {
  // Static because the returned list refers to names beyond this call; the null entry marks its
  // end.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
