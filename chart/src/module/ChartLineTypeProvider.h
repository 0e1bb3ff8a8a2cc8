#pragma once
// The chart's line kinds as the platform's line-style registry offers them in its editors.
#include <cstdint>

#include "platform/com/ObjectRoot.h"
#include "platform/core/MODX_Process.h"
#include "platform/host/LineStyleRegistry.h"

namespace chart {

/// Describes the class of the chart's own line styles and its six kinds, the items of the
/// enumeration "ChartLineType" (0 None, 1 Solid, 2 Dotted, 3 Dashed, 4 DashDotted,
/// 5 DashDottedDotted). A kind value or list position outside 0..5 stands for Solid.
class ChartLineTypeProvider : public com::ObjectRoot<ChartLineTypeProvider>,
                              public host::LineStyleProvider {
 public:
  static constexpr com::InterfaceEntry<ChartLineTypeProvider> kInterfaceMap[] = {
      com::entry<ChartLineTypeProvider, host::LineStyleProvider>()};

  static constexpr int32_t kKindCount = 6;
  static constexpr int32_t kSolid = 1;

  void describeClass(host::LineStyleClassDescription& description) override;
  int32_t getKindCount() override { return kKindCount; }
  int32_t getKind(int32_t index) override;
  void describeKind(int32_t kind, host::LineStyleKindDescription& description) override;
  bool extraQuery() override { return false; }
};

/// Hands a new ChartLineTypeProvider to the line-style registry of process, which keeps it;
/// without a registry nothing is registered and the provider goes at once. Raises std::bad_alloc
/// when out of memory.
void registerLineStyles(core::MODX_Process* process);

}  // namespace chart
