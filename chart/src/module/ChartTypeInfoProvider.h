#pragma once
// The types the component offers in the platform's type pickers.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Terms.h"
#include "platform/core/TypeInformation.h"

namespace chart {

/// One type of a type-information block. A null name takes the type name of the enumeration whose
/// value type is type.
struct TypeInfoEntry {
  const CLSID* type;
  const core::TermPair* name;
  int32_t numericId;
  /// Listed in the group "System enumerations".
  bool inSystemEnumerations;
  /// Index of the type's picture in the picture source; -1 for none.
  int32_t pictureIndex;
};

/// Types offered together for the same categories of use.
struct TypeInfoBlock {
  std::span<const GUID* const> categories;
  std::span<const TypeInfoEntry> entries;
};

/// The component's type-information blocks, in the order they are listed.
std::span<const TypeInfoBlock> chartTypeInfoBlocks();

/// Appends to types the entries of every block that lists category, in block order, named in
/// language, with the picture from pictures (when given) for entries that have one.
void describeTypeBlocks(std::span<const TypeInfoBlock> blocks, const GUID& category,
                        int32_t language, core::IPictureSource* pictures,
                        std::vector<core::TypeDescription>& types);

/// The component's type-information provider (aggregatable): lists the blocks above, hands out
/// the type objects of the collection types and of "GanttChart", and takes its picture source by
/// service injection (any other service is ignored; injecting null forgets the source).
class ChartTypeInfoProvider : public com::ObjectRoot<ChartTypeInfoProvider>,
                              public core::ITypeInfoProvider,
                              public core::ServiceInjection {
 public:
  static constexpr com::InterfaceEntry<ChartTypeInfoProvider> kInterfaceMap[] = {
      com::entry<ChartTypeInfoProvider, core::ITypeInfoProvider>(),
      com::entry<ChartTypeInfoProvider, core::ServiceInjection>()};

  void describeTypes(const GUID& category, int32_t language,
                     std::vector<core::TypeDescription>& types) override;
  bool describeType(const CLSID&, int32_t, core::TypeDescription&) override { return false; }
  bool offersType(const GUID&, const CLSID&) override { return false; }
  int32_t getTypeCount(const GUID&) override { return 0; }
  /// For "GaugeChartQualityBands", "ChartTrendlines", "ChartReferenceBands", "ChartReferenceLines"
  /// and "GanttChart": their type object made by the current process (null when it cannot be
  /// made); null for any other type.
  IUnknown* createTypeObject(IUnknown** out, const CLSID& type, int32_t reserved) override;
  void createTypeEditor(IUnknown** out, const CLSID&) override;
  bool describeTypeUse(const GUID&, const CLSID&, int32_t) override { return false; }
  bool isTypeSerializable(const CLSID&, int32_t) override { return false; }
  bool isTypeComparable(const CLSID&, int32_t) override { return false; }

  void setService(IUnknown* service, const GUID& serviceId) override;

  core::IPictureSource* pictureSource() const { return m_pictures.get(); }

 private:
  com::ComPtr<core::IPictureSource> m_pictures;
};

}  // namespace chart
