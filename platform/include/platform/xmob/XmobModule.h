#pragma once
// The one entry point of libplatform_xmob that a host looks up after loading the library on the
// first use of XML: a table of the creation functions of XmobServices.h that the host's own
// classes and services are made with.
#include <cstdint>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace xmob {

/// The table grows only at its end; a host checks size before it uses the table.
struct XmobModuleEntries {
  uint32_t size = sizeof(XmobModuleEntries);
  com::ComPtr<IXmobTypeRegistry> (*createTypeRegistry)(IResourceResolver* resolver) = nullptr;
  com::ComPtr<IXmobSchemaRegistry> (*createSchemaRegistry)() = nullptr;
  com::ComPtr<IXmobFactory> (*createFactory)(IXmobTypeRegistry* registry,
                                             std::u16string_view languageCode) = nullptr;
  com::ComPtr<IXmobEnumBindingFactory> (*createEnumBindingFactory)() = nullptr;
  com::ComPtr<IXmobValueReader> (*createValueReader)(IXmobTypeRegistry* registry) = nullptr;
  com::ComPtr<IXmobErrorService> (*createErrorService)() = nullptr;
};

/// The exported name of the function that answers the table.
inline constexpr const char* kXmobModuleEntryName = "xmob_module_entries";

}  // namespace xmob

/// The library's table; every entry is set.
extern "C" PLATFORM_API const xmob::XmobModuleEntries* xmob_module_entries();
