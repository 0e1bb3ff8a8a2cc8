#pragma once
// The host's reader of the modules' data files, which every process serves from its start; it is
// the host's own and needs none of the XML services.
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace host {

/// Maps modules of the resource scheme to directories.
struct IDirectoryResolverSetup : IUnknown {
  static constexpr IID iid = ids::kIID_DirectoryResolverSetup;
  virtual void addModule(std::u16string_view module, const std::string& directory) = 0;

 protected:
  ~IDirectoryResolverSetup() = default;
};

/// A resolver of "kyres:<module>/<file>" that reads <directory of module>/<file>; modules are
/// added with addModule on the returned object's IDirectoryResolverSetup.
PLATFORM_API com::ComPtr<xmob::IResourceResolver> createDirectoryResolver();

}  // namespace host
