#pragma once
// The registry object and internal access to its table.
#include <memory>

#include "TypeTable.h"

namespace xmob {

/// Internal access from the registry interface to its table.
struct IXmobRegistryInternal : IUnknown {
  static constexpr IID iid = com::guid("{62EF3ADA-8F01-420B-BDE2-00F66CF96308}");
  virtual std::shared_ptr<TypeTable> table() = 0;

 protected:
  ~IXmobRegistryInternal() = default;
};

/// The table behind registry; raises XMOBException (InvalidArgument) for a null or foreign registry.
std::shared_ptr<TypeTable> tableOf(IXmobTypeRegistry* registry);

}  // namespace xmob
