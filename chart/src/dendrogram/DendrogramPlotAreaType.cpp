/*
 * Describes the dendrogram's plot area type to scripts as constant tables and builds the type
 * object from them. The description names the chart's plot area type as its base, the source of
 * the base rows to hide, the added rows and the function that makes a value. Asking the type for a
 * new value ends in the value class's own creator.
 */
#include "dendrogram/DendrogramPlotAreaType.h"

#include "chartobject/AreaTypeObject.h"
#include "dendrogram/DendrogramPlotArea.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {

const core::TermPair kPlotAreaName{u"DendrogramPlotArea", u"ОбластьПостроенияДендрограммы"};
const core::TermPair kVerticalLabelsName{u"VerticalLabels", u"ВертикальныеМетки"};
const core::TermPair kLineColorName{u"LineColor", u"ЦветЛиний"};
const core::TermPair kLinkLinesName{u"LinkLines", u"ЛинииСвязей"};

// Position matters here: DendrogramPlotArea answers by number, with VerticalLabels 0, LineColor 1
// and LinkLines 2, so a new row belongs at the end.
const OwnPropertyRow kPlotAreaRows[] = {
    {&kVerticalLabelsName, true, ids::kTYPE_Boolean},
    {&kLineColorName, true, ids::kTYPE_Color},
    {&kLinkLinesName, true, ids::kTYPE_Line},
};

com::ComPtr<core::IValue> makePlotAreaValue() {
  com::ComPtr<core::IValue> value;
  // A failed creation becomes a null value, so the failure code itself does not reach the caller.
  if (FAILED(createDendrogramPlotAreaInstance(nullptr, core::IValue::iid, value.putVoid())))
    return nullptr;
  return value;
}

const AreaTypeDescription kPlotArea{{ids::kTYPE_DendrogramPlotArea,
                                     &kPlotAreaName,
                                     "IDS_TYPE_PRESENTATION_DENDROGRAMPLOT",
                                     ids::kTYPE_ChartPlotArea,
                                     kPlotAreaRows,
                                     {}},
                                    &chartPlotAreaHiddenRows,
                                    &makePlotAreaValue};

}  // namespace

HRESULT createDendrogramPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<AreaTypeObject>(outer, iid, out, kPlotArea);
}

core::ScriptNameList dendrogramPlotAreaTypeNames() {
  static const char16_t* const names[] = {kPlotAreaName.english, kPlotAreaName.russian, nullptr};
  return names;
}

}  // namespace chart
