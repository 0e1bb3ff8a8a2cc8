#pragma once
// The type object of the script type "Chart" / "Диаграмма" and the class records of the type and
// of its value class.
#include <array>
#include <cstdint>
#include <span>

#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the 108 properties and 10 methods of "Chart" from the ChartObject rows, presents the type
/// with "IDS_TYPE_PRESENTATION_CHART", describes the parameters of seven methods and makes unbound
/// "Chart" values bound to this type. Counts no references; refuses an outer object.
class ChartTypeObject : public com::ObjectRoot<ChartTypeObject>, public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ChartTypeObject> kInterfaceMap[] = {
      com::entry<ChartTypeObject, core::IType>(), com::entry<ChartTypeObject, core::IContextDef>(),
      com::entry<ChartTypeObject, core::IContextDefExt>()};

  ChartTypeObject();

  /// The type's name in name language 0 ("Chart") or 1 ("Диаграмма").
  const char16_t* getName(int32_t language);

  /// SetValue, GetValue, GetPicture, SetSeries, SetPoint, SetPalette and FillSeriesColors, found by
  /// their Russian names: with a null info 1, with an info their parameters appended and 0; -1 for
  /// the other methods.
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

struct MethodParamDescription;

/// "GetPicture" as the chart describes it (Width, Height, PictureFormat): the types that take the
/// method over from the chart describe it the same way.
const MethodParamDescription& getPictureParamDescription();

/// The creator of the type class (refuses an outer object).
HRESULT createChartTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"Chart", "Диаграмма", null}.
core::ScriptNameList chartTypeNames();

inline constexpr int32_t kChartScriptRecordCount = 2;
/// In link order: the type class (a shared class with the script-type category and its script
/// names; refuses an outer object), then the value class (plain or aggregated).
extern const std::array<core::ModuleClassRecord*, kChartScriptRecordCount> kChartScriptClassRecords;

/// The records as a span; a constant expression, like the other families of the class list.
constexpr std::span<core::ModuleClassRecord* const> chartScriptClassRecords() {
  return kChartScriptClassRecords;
}

}  // namespace chart
