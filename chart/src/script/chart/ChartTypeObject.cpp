/*
 * Supplies the script type "Chart": its names, the parameter descriptions of its methods, the
 * creation of its values and the class records through which it is registered. The method rows
 * themselves belong to ChartObject, and the descriptions here refer to them by row number and
 * borrow their names. A question about a method's parameters goes from the type object through one
 * shared index cache to a table that is built on first use.
 */
#include "script/chart/ChartTypeObject.h"

#include "module/CategoryMaps.h"
#include "module/MethodIndexCache.h"
#include "module/ModuleStatics.h"
#include "platform/core/UncountedObject.h"
#include "script/chart/ChartObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"Chart", u"Диаграмма"};

// Method ids of the described methods in the ChartObject method rows.
constexpr int32_t kSetValueMethod = 0;
// These numbers are positions in ChartObject::kMethods, so a row inserted there shifts them, and a
// stale number would attach a description to another method's name. Rows 2, 3 and 8 have no
// constant because no parameters are described for them.
constexpr int32_t kGetValueMethod = 1;
constexpr int32_t kGetPictureMethod = 4;
constexpr int32_t kSetSeriesMethod = 5;
constexpr int32_t kSetPointMethod = 6;
constexpr int32_t kSetPaletteMethod = 7;
constexpr int32_t kFillSeriesColorsMethod = 9;

const core::TermPair kPointParam{u"Point", u"Точка"};
const core::TermPair kSeriesParam{u"Series", u"Серия"};
const core::TermPair kValueParam{u"Value", u"Значение"};
const core::TermPair kDetailsParam{u"Details", u"Расшифровка"};
const core::TermPair kTooltipParam{u"Tooltip", u"Подсказка"};
const core::TermPair kWidthParam{u"Width", u"Ширина"};
const core::TermPair kHeightParam{u"Height", u"Высота"};
const core::TermPair kPictureFormatParam{u"PictureFormat", u"ФорматКартинки"};
const core::TermPair kColorsParam{u"Colors", u"Цвета"};
const core::TermPair kAppearanceParam{u"Appearance", u"Оформление"};

}  // namespace

const MethodParamDescription& getPictureParamDescription() {
  using core::TypeDomainPattern;
  // Static because the description returned below refers to this array and is handed out by
  // reference.
  static const ParamDescription params[] = {
      {&kWidthParam, false, TypeDomainPattern(ids::kTYPE_Number)},
      {&kHeightParam, false, TypeDomainPattern(ids::kTYPE_Number)},
      {&kPictureFormatParam, false, TypeDomainPattern(ids::kTYPE_PictureFormat)},
  };
  static const MethodParamDescription described{ChartObject::kMethods[kGetPictureMethod].name,
                                                params};
  return described;
}

namespace {

// The described methods, in the order in which a method's Russian name is compared with theirs.
std::span<const MethodParamDescription> describedMethods() {
  using core::TypeDomainPattern;
  // Point and Series each accept a number or the item object itself, so their patterns name two
  // types.
  static const ParamDescription setValue[] = {
      {&kPointParam, true, TypeDomainPattern{ids::kTYPE_Number, ids::kTYPE_ChartPoint}},
      {&kSeriesParam, true, TypeDomainPattern{ids::kTYPE_Number, ids::kTYPE_ChartSeries}},
      {&kValueParam, true, TypeDomainPattern(ids::kTYPE_AnyValue)},
      {&kDetailsParam, false, TypeDomainPattern(ids::kTYPE_AnyValue)},
      {&kTooltipParam, false, TypeDomainPattern(ids::kTYPE_String)},
  };
  static const ParamDescription getValue[] = {
      {&kPointParam, true, TypeDomainPattern{ids::kTYPE_Number, ids::kTYPE_ChartPoint}},
      {&kSeriesParam, true, TypeDomainPattern{ids::kTYPE_Number, ids::kTYPE_ChartSeries}},
  };
  // Shared by SetSeries and SetPoint, which both take a single Value.
  static const ParamDescription byValue[] = {
      {&kValueParam, true, TypeDomainPattern(ids::kTYPE_AnyValue)},
  };
  static const ParamDescription setPalette[] = {
      {&kColorsParam, true, TypeDomainPattern(ids::kTYPE_Array)},
  };
  static const ParamDescription fillSeriesColors[] = {
      {&kAppearanceParam, false, TypeDomainPattern(ids::kTYPE_ValueAppearance)},
  };
  const MethodRow* rows = ChartObject::kMethods;
  // Must stay static, since the returned span only refers to it. The GetPicture entry is copied
  // from the shared description, so a change there also shows here.
  static const MethodParamDescription described[] = {
      {rows[kSetValueMethod].name, setValue},
      {rows[kGetValueMethod].name, getValue},
      getPictureParamDescription(),
      {rows[kSetSeriesMethod].name, byValue},
      {rows[kSetPointMethod].name, byValue},
      {rows[kSetPaletteMethod].name, setPalette},
      {rows[kFillSeriesColorsMethod].name, fillSeriesColors},
  };
  return described;
}

constinit MethodIndexCache g_methodCache;

// The names are given as a function and not as strings, so the record can be constant-initialised
// and the names are read only when asked for.
constinit core::ModuleClassRecord g_chartTypeRecord =
    core::makeClassRecord(ids::kTYPE_Chart, &createChartTypeInstance, core::ClassKind::Shared,
                          kModuleName, &scriptTypeCategoryMap, &chartTypeNames);
constinit core::ModuleClassRecord g_chartObjectRecord = core::makeClassRecord(
    ids::kCLSID_ChartObject, &createChartObjectInstance, core::ClassKind::Object, kModuleName);

}  // namespace

// The count comes from the header. A record added here without raising it does not compile, and a
// count raised alone leaves a null pointer at the end.
constinit const std::array<core::ModuleClassRecord*, kChartScriptRecordCount>
    kChartScriptClassRecords = {&g_chartTypeRecord, &g_chartObjectRecord};

ChartTypeObject::ChartTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_Chart, kTypeName, ChartObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_CHART") {}

const char16_t* ChartTypeObject::getName(int32_t language) {
  return core::term_string(kTypeName, language);
}

// The variant is ignored, as each method has one parameter list.
int32_t ChartTypeObject::getMethodParamDescriptions(int32_t method, int32_t,
                                                    core::ContextVariantInfo* info) {
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this), g_methodCache,
                              describedMethods(), method, info);
}

com::ComPtr<core::IValue> ChartTypeObject::makeValue() { return makeValueObject<ChartObject>(); }

HRESULT createChartTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartTypeObject>(outer, iid, out);
}

core::ScriptNameList chartTypeNames() {
  // The closing null ends the list for its reader, which gets no length.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
