#pragma once
// The binding object of one XML type the component writes and reads itself: it names the type
// and hands the host's write and read requests to the type's writer and reader.
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// Writes the content of the element the host opened for value; raises xmob::XMOBException.
using XmlWriteFunction = void (*)(xmob::IXmobTypeBinding* binding,
                                  xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                  xmob::IXmobWriteContext* context, const core::Value& value);
/// Reads the content of the element the host entered, up to its end, and leaves the object it
/// built in result; raises xmob::XMOBException and then leaves result as it was.
using XmlReadFunction = void (*)(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                 core::GenericValue& result);

/// What one binding class binds: the script type whose values it serializes (its English script
/// name is the XML type name), the namespace of the XML type, and the type's writer and reader.
struct XmlBindingSpec {
  const CLSID* typeClsid;
  const char16_t* namespaceUri;
  XmlWriteFunction write;
  XmlReadFunction read;
};

/// Counts no references: AddRef and Release answer 1 and the binding lives until the host calls
/// IXmobDisposable::destroy. Holds nothing but its two names, so any number of writes and reads
/// may go through it. A parser error of the XML layer (xml2::XMLException) that escapes the reader
/// becomes the code-11 XML error that carries it; other exceptions pass unchanged.
class XmobTypeBinding final : public xmob::IXmobTypeBinding, public xmob::IXmobDisposable {
 public:
  /// The creator of a binding class: E_POINTER for a null out, else a new binding asked for iid
  /// (E_OUTOFMEMORY when it cannot be allocated or its type has no script name; the failure of
  /// QueryInterface, after which the binding is ended).
  static HRESULT create(const XmlBindingSpec& spec, const IID& iid, void** out);

  XmobTypeBinding(const XmlBindingSpec& spec, tql::WString typeName);
  /// Only destroy ends a binding.
  ~XmobTypeBinding() = default;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }

  CLSID getTypeClsid() override { return *m_spec.typeClsid; }
  const tql::WString& getTypeName() override { return m_typeName; }
  const tql::WString& getNamespaceUri() override { return m_namespaceUri; }
  void* getReserved() override { return nullptr; }
  xmob::IXmobTypeBinding* getThis() override { return this; }
  void write(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
             xmob::IXmobWriteContext* context, const core::Value& value) override;
  void read(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
            xmob::IXmobReadContext* context, core::GenericValue& result) override;

  void destroy() override;

 private:
  const XmlBindingSpec& m_spec;
  tql::WString m_typeName;
  tql::WString m_namespaceUri;
};

/// The creator of a binding class's record (outer, iid, out): an outer object gives
/// CLASS_E_NOAGGREGATION with out set to null.
template <const XmlBindingSpec& Spec>
HRESULT createXmlBindingInstance(IUnknown* outer, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (outer) {
    *out = nullptr;
    return CLASS_E_NOAGGREGATION;
  }
  return XmobTypeBinding::create(Spec, iid, out);
}

}  // namespace chart
