#pragma once
// The error a host pivot data source raises when it cannot answer (its data failed to load, a
// handle it was asked for is gone).
#include "platform/com/ids/ObjectModelIds.h"
#include "platform/core/Exception.h"

namespace core {

/// Raised by IPivotSource, IPivotField and IPivotSlice operations; kind ids::kPivotSourceErrorKind.
class PLATFORM_API PivotSourceException : public Exception {
 public:
  explicit PivotSourceException(tql::WString message, com::ComPtr<IUnknown> inner = nullptr);
  ~PivotSourceException() override;
};

}  // namespace core
