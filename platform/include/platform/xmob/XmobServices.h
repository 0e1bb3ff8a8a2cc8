#pragma once
// Creation of the XML object-binding services. The host makes one type registry and one schema
// registry per process and hands them out as services; the other objects are made per use.
// Creation functions throw std::bad_alloc when memory runs out and XMOBException on bad arguments.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/Version.h"
#include "platform/xmob/XMLException.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmobInterfaces.h"

namespace xmob {

/// The host's side of the write and read contexts: what the contexts report.
struct IXmobContextSetup : IUnknown {
  static constexpr IID iid = ids::kIID_XmobContextSetup;
  virtual void setTargetVersion(const core::Version& version) = 0;
  /// Registers object under iid for getExtension; null removes it.
  virtual void setExtension(const IID& iid, IUnknown* object) = 0;

 protected:
  ~IXmobContextSetup() = default;
};

struct XmobWriterOptions {
  /// One element per line, two spaces per level.
  bool indent = true;
};

/// The type registry; resolver (may be null: loadPackage then fails) reads type packages.
PLATFORM_API com::ComPtr<IXmobTypeRegistry> createXmobTypeRegistry(IResourceResolver* resolver);
PLATFORM_API com::ComPtr<IXmobSchemaRegistry> createXmobSchemaRegistry();
/// The type factory over registry (class ids::kCLSID_XmobFactory).
PLATFORM_API com::ComPtr<IXmobFactory> createXmobFactory(IXmobTypeRegistry* registry,
                                                         std::u16string_view languageCode = u"en");
PLATFORM_API com::ComPtr<IXmobSerializer> createXmobSerializer(
    IXmobTypeRegistry* registry, std::u16string_view languageCode = u"en");
/// A writer of one document into memory.
PLATFORM_API com::ComPtr<IXmobWriter> createXmobWriter(IXmobTypeRegistry* registry,
                                                       const XmobWriterOptions& options = {});
/// A reader of one UTF-8 document, standing on its root element. A refused or broken start of the
/// document raises XMOBException code 11 wrapping the parser's error.
PLATFORM_API com::ComPtr<IXmobReader> createXmobReader(IXmobTypeRegistry* registry,
                                                       std::string document);
/// One object that is both the write and the read context; set it up through IXmobContextSetup.
PLATFORM_API com::ComPtr<IXmobWriteContext> createXmobContext(const core::Version& targetVersion);
PLATFORM_API com::ComPtr<IXmobValueReader> createXmobValueReader(IXmobTypeRegistry* registry);
PLATFORM_API com::ComPtr<IXmobErrorService> createXmobErrorService();
/// Makes enumeration bindings from the enumerations' value types, which it finds through the host
/// (core::Type): the type's English name is the XML type name, the manager's English item names
/// are the XML texts of the items.
PLATFORM_API com::ComPtr<IXmobEnumBindingFactory> createXmobEnumBindingFactory();

/// An XMOBException with the error service's text for code and argument.
PLATFORM_API XMOBException makeXmobException(int32_t code, const tql::WString& argument,
                                             com::ComPtr<IUnknown> inner = nullptr,
                                             xml2::Position position = {});
/// The exception that carries a parser error (its details stay reachable through the inner
/// object's xml2::IXmlErrorInfo), with the parser's position: code 8 (LimitExceeded) for a
/// document beyond the reader's limits, code 11 (ReadError) for every other.
PLATFORM_API XMOBException wrapParserError(const xml2::XMLException& error);

}  // namespace xmob
