#pragma once
// The persistence and language faces that a Gantt value and a Gantt interval share.
#include <string_view>

#include "engine/BinarySerializable.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "platform/com/HResultOf.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// PersistentObject as the entry's BinarySerializable form with mode 0 (a null storage gives
/// E_POINTER, an exception its HRESULT), reporting Self::kClassId; and LanguageStrings over the
/// entry's Text (Self::textRef), copied through the chart service. Self implements toStream and
/// fromStream.
template <class Self>
class GanttEntryForms : public core::PersistentObject,
                        public BinarySerializable,
                        public LanguageStrings {
 public:
  HRESULT getClassID(CLSID* out) override { return core::answerClassID(out, Self::kClassId); }
  HRESULT save(core::IOutPersistenceStorage* storage) override {
    if (!storage) return E_POINTER;
    return com::hresultOf([&] { toStream(storage, 0); });
  }
  HRESULT load(core::IInPersistenceStorage* storage) override {
    if (!storage) return E_POINTER;
    return com::hresultOf([&] { fromStream(storage, 0); });
  }
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override {
    if (ChartRuntime* service = getChartRuntime())
      service->copyLanguageText(static_cast<Self*>(this)->textRef(), targetCode, sourceCode);
  }

 protected:
  GanttEntryForms() = default;
  ~GanttEntryForms() = default;
};

}  // namespace chart
