#pragma once
// How the chart's sub-object link gets its reference collections, which live in a layer above
// the engine: the chart hands the link a maker when the sub-objects are made.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"

namespace chart {

/// Makes reference collections bound to one chart and unbinds them again.
class ReferenceCollectionMaker {
 public:
  /// A new collection of clsid for the axis kind (0 values, 1 points), bound to the chart; empty
  /// when the process makes none.
  virtual com::ComPtr<IUnknown> make(const CLSID& clsid, int32_t axisKind) = 0;
  /// The collection lets go of the chart; nothing for null.
  virtual void unbind(IUnknown* collection) = 0;

 protected:
  ~ReferenceCollectionMaker() = default;
};

}  // namespace chart
