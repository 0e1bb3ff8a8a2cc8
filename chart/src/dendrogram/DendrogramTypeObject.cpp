/*
 * Describes the script type of a dendrogram as an extension of the chart type and makes new
 * dendrograms for it. Constant tables give the added properties and methods, and the two exclusion
 * methods name the chart's properties and methods that are hidden from it. A value made here is
 * tied back to this type object, which serves as both its type and its context definition.
 */
#include "dendrogram/DendrogramTypeObject.h"

#include "dendrogram/Dendrogram.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"Dendrogram", u"Дендрограмма"};
const core::TermPair kItemsName{u"Items", u"Элементы"};
const core::TermPair kLinksName{u"Links", u"Связи"};
const core::TermPair kTitleAreaName{u"TitleArea", u"ОбластьЗаголовка"};
const core::TermPair kPlotAreaName{u"PlotArea", u"ОбластьПостроения"};
const core::TermPair kOrientationName{u"Orientation", u"Ориентация"};
const core::TermPair kScaleKeepingName{u"ScaleKeeping", u"ПоддержкаМасштаба"};
const core::TermPair kScaleItemCountName{u"ScaleItemCount", u"КоличествоЭлементовШкалы"};
const core::TermPair kItemMinWidthName{u"ItemMinWidth", u"МинимальнаяШиринаЭлемента"};
const core::TermPair kAutoItemTextName{u"AutoItemText", u"АвтоУстановкаТекстаЭлементов"};
const core::TermPair kClearName{u"Clear", u"Очистить"};
const core::TermPair kSetItemName{u"SetItem", u"УстановитьЭлемент"};

// The bool is true for the settings a script may write and false for the two collections and the
// two areas, which it can reach into but not replace.
const OwnPropertyRow kOwnProperties[] = {
    {&kItemsName, false, ids::kTYPE_DendrogramItemCollection},
    {&kLinksName, false, ids::kTYPE_DendrogramLinkCollection},
    {&kTitleAreaName, false, ids::kTYPE_DendrogramTitleArea},
    {&kPlotAreaName, false, ids::kTYPE_DendrogramPlotArea},
    {&kOrientationName, true, ids::kTYPE_DendrogramOrientation},
    {&kScaleKeepingName, true, ids::kTYPE_DendrogramScaleKeeping},
    {&kScaleItemCountName, true, ids::kTYPE_Number},
    {&kItemMinWidthName, true, ids::kTYPE_Number},
    {&kAutoItemTextName, true, ids::kTYPE_Boolean},
};

const OwnMethodRow kOwnMethods[] = {
    {&kClearName, 0, false, GUID{}},
    {&kSetItemName, 1, true, ids::kTYPE_DendrogramItem},
};

const DerivedTypeDescription kDescription{
    ids::kTYPE_Dendrogram, &kTypeName,     "IDS_TYPE_PRESENTATION_DENDROGRAM",
    ids::kTYPE_Chart,      kOwnProperties, kOwnMethods};

}  // namespace

DendrogramTypeObject::DendrogramTypeObject() : DerivedTypeObject(kDescription) {}

// Clearing first drops whatever the caller left in the set. The later insertions may overlap,
// since a set keeps one copy of each index.
void DendrogramTypeObject::getExcludedPropertyIndexes(std::set<int32_t>& out) {
  out.clear();
  insertHiddenChartProperties(out);
  insertIndexRange(out, 6, 8);
  out.insert(10);
}

void DendrogramTypeObject::getExcludedMethodIndexes(std::set<int32_t>& out) {
  out.clear();
  insertChartMethodsButGetPicture(out);
}

com::ComPtr<core::IValue> DendrogramTypeObject::createIValue() {
  com::ComPtr<IDendrogram> dendrogram = Dendrogram::create();
  if (!dendrogram) return nullptr;
  // The cast relies on Dendrogram::create making a Dendrogram; the two binding calls below are
  // made on the class, not on the interface.
  Dendrogram* object = static_cast<Dendrogram*>(dendrogram.get());
  object->setIType(this);
  // Both bindings come before the value is handed out, so its first user already finds a type and
  // a context definition.
  object->setIContextDef(static_cast<core::ContextDefCore*>(this));
  // The queried pointer holds a reference of its own, which keeps the object alive when dendrogram
  // goes out of scope.
  return com::queryInterface<core::IValue>(dendrogram.get());
}

HRESULT createDendrogramTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  // An ordinary class: every creation makes an object of its own, which ends with its last
  // reference.
  return com::Creator<DendrogramTypeObject, com::Aggregation::None>::create(outer, iid, out);
}

core::ScriptNameList dendrogramTypeNames() {
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
