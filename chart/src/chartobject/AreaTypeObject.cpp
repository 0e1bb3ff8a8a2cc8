/*
 * Defines the dendrogram's title area type and the Gantt chart's title and legend area types as
 * constant descriptions served by one type class and one value class. A type creator hands its
 * description to an AreaTypeObject, whose createIValue calls the description's makeValue and binds
 * the result to the type. The instance creators build the AreaScriptObject directly and bind no
 * type themselves. Either way the value starts unattached, so its reads and writes raise until
 * attach has found the chart's area.
 */
#include "chartobject/AreaTypeObject.h"

#include "chartobject/AreaScriptObject.h"
#include "chartobject/ChartObjectBase.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

// The chart's properties that hold its title and legend areas.
constexpr int32_t kChartTitleAreaProperty = 0;
// The index that AreaScriptObject::attach passes to queryChartProperty to find the legend area.
constexpr int32_t kChartLegendAreaProperty = 1;

const core::TermPair kTitleAreaName{u"DendrogramTitleArea", u"ОбластьЗаголовкаДендрограммы"};
const core::TermPair kGanttTitleAreaName{u"GanttChartTitleArea", u"ОбластьЗаголовкаДиаграммыГанта"};
const core::TermPair kGanttLegendAreaName{u"GanttChartLegendArea", u"ОбластьЛегендыДиаграммыГанта"};
// Clears the set because the caller may pass one that already holds indexes, and an area that
// hides nothing must give back an empty one.
void hidesNothing(std::set<int32_t>& out, int32_t) { out.clear(); }


// Both arguments go on to the AreaScriptObject constructor, which reads the visible rows of that
// type. A failed creation becomes null, which createIValue passes on.
com::ComPtr<core::IValue> makeUnattachedArea(const CLSID& type, int32_t chartProperty) {
  com::ComPtr<core::IValue> value;
  if (FAILED(com::createPlain<AreaScriptObject>(core::IValue::iid, value.putVoid(), type,
                                                chartProperty)))
    return nullptr;
  return value;
}

// AreaTypeDescription::makeValue takes no arguments, so each type has its own function that fixes
// the identifier and the chart property.
com::ComPtr<core::IValue> makeTitleAreaValue() {
  return makeUnattachedArea(ids::kTYPE_DendrogramTitleArea, kChartTitleAreaProperty);
}

com::ComPtr<core::IValue> makeGanttTitleAreaValue() {
  return makeUnattachedArea(ids::kTYPE_GanttChartTitleArea, kChartTitleAreaProperty);
}

com::ComPtr<core::IValue> makeGanttLegendAreaValue() {
  return makeUnattachedArea(ids::kTYPE_GanttChartLegendArea, kChartLegendAreaProperty);
}

HRESULT createAreaInstance(IUnknown* outer, const IID& iid, void** out, const CLSID& type,
                           int32_t chartProperty) {
  // With an outer object the area is aggregated, and by COM's rules its identity and reference
  // count then belong to that object.
  if (outer) return com::createAggregated<AreaScriptObject>(outer, iid, out, type, chartProperty);
  return com::createPlain<AreaScriptObject>(iid, out, type, chartProperty);
}

// The identifier must be the one makeTitleAreaValue uses: the value reads its visible rows from
// the type object of its own identifier, so a different one would show another type's rows.
const AreaTypeDescription kTitleArea{{ids::kTYPE_DendrogramTitleArea,
                                      &kTitleAreaName,
                                      "IDS_TYPE_PRESENTATION_DENDROGRAMTITLE",
                                      ids::kTYPE_ChartTitleArea,
                                      {},
                                      {}},
                                     &hidesNothing,
                                     &makeTitleAreaValue};
const AreaTypeDescription kGanttTitleArea{{ids::kTYPE_GanttChartTitleArea,
                                           &kGanttTitleAreaName,
                                           "IDS_TYPE_PRESENTATION_GANTTCHARTTITLE",
                                           ids::kTYPE_ChartTitleArea,
                                           {},
                                           {}},
                                          &hidesNothing,
                                          &makeGanttTitleAreaValue};
// The base type is the chart's legend area, so the maker must pass property 1; with property 0 the
// legend's row indexes would be applied to the title area.
const AreaTypeDescription kGanttLegendArea{{ids::kTYPE_GanttChartLegendArea,
                                            &kGanttLegendAreaName,
                                            "IDS_TYPE_PRESENTATION_GANTTCHARTLEGEND",
                                            ids::kTYPE_ChartLegendArea,
                                            {},
                                            {}},
                                           &hidesNothing,
                                           &makeGanttLegendAreaValue};

}  // namespace

void chartPlotAreaHiddenRows(std::set<int32_t>& out, int32_t version) {
  // The assignment replaces whatever out held. Below 8.3.20 the result is these 14 indexes; from
  // 8.3.20 on it is 18.
  out = {6, 7, 8, 9, 10, 12, 16, 17, 18, 19, 20, 21, 22, 23};
  if (version >= kVersion8_3_20) out.insert({28, 29, 30, 31});
}

// m_area is a reference, so a description must outlive its type object; those defined here are
// namespace-scope constants.
AreaTypeObject::AreaTypeObject(const AreaTypeDescription& description)
    : DerivedTypeObject(description.type), m_area(description) {}

void AreaTypeObject::getExcludedPropertyIndexes(std::set<int32_t>& out) {
  m_area.hiddenProperties(out, compatibilityVersion());
}

com::ComPtr<core::IValue> AreaTypeObject::createIValue() {
  com::ComPtr<core::IValue> value = m_area.makeValue();
  if (!value) return nullptr;
  // The value arrives as a bare IValue, so dynamic_cast looks for the implementation bases that
  // accept a binding. A value without them is returned unbound rather than refused.
  if (auto* object = dynamic_cast<core::ValueImplBase*>(value.get())) object->setIType(this);
  if (com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(value.get())) {
    if (auto* definition = dynamic_cast<core::IContextExtImplBase*>(context.get()))
      definition->setIContextDef(static_cast<core::ContextDefCore*>(this));
  }
  return value;
}

HRESULT createDendrogramTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kTitleArea);
}

core::ScriptNameList dendrogramTitleAreaTypeNames() {
  static const char16_t* const names[] = {kTitleAreaName.english, kTitleAreaName.russian, nullptr};
  return names;
}

HRESULT createDendrogramTitleAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return createAreaInstance(outer, iid, out, ids::kTYPE_DendrogramTitleArea,
                            kChartTitleAreaProperty);
}

HRESULT createGanttChartTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kGanttTitleArea);
}

HRESULT createGanttChartLegendAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kGanttLegendArea);
}

core::ScriptNameList ganttChartTitleAreaTypeNames() {
  static const char16_t* const names[] = {kGanttTitleAreaName.english, kGanttTitleAreaName.russian,
                                          nullptr};
  return names;
}

core::ScriptNameList ganttChartLegendAreaTypeNames() {
  static const char16_t* const names[] = {kGanttLegendAreaName.english,
                                          kGanttLegendAreaName.russian, nullptr};
  return names;
}

HRESULT createGanttChartTitleAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return createAreaInstance(outer, iid, out, ids::kTYPE_GanttChartTitleArea,
                            kChartTitleAreaProperty);
}

// Uses the same pair of type and property as makeGanttLegendAreaValue; the two must stay equal so
// that both ways of creating the value reach the legend.
HRESULT createGanttChartLegendAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return createAreaInstance(outer, iid, out, ids::kTYPE_GanttChartLegendArea,
                            kChartLegendAreaProperty);
}

}  // namespace chart
