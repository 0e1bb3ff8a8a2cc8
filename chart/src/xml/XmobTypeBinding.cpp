#include "xml/XmobTypeBinding.h"

#include <new>

#include "platform/com/Identifiers.h"
#include "platform/core/Type.h"
#include "platform/memx/Memx.h"
#include "xml/XmlErrors.h"

namespace chart {

XmobTypeBinding::XmobTypeBinding(const XmlBindingSpec& spec, tql::WString typeName)
    : m_spec(spec), m_typeName(std::move(typeName)), m_namespaceUri(spec.namespaceUri) {}

HRESULT XmobTypeBinding::create(const XmlBindingSpec& spec, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  XmobTypeBinding* binding = nullptr;
  try {
    tql::WString name = core::Type(*spec.typeClsid).getTypeString(0);
    // A binding that cannot name its type could never be found; the host sees a failed creation.
    if (name.empty()) return E_OUTOFMEMORY;
    binding = memx_new_nothrow<XmobTypeBinding>(spec, std::move(name));
  } catch (...) {
    return E_OUTOFMEMORY;
  }
  if (!binding) return E_OUTOFMEMORY;
  HRESULT hr = binding->QueryInterface(iid, out);
  if (FAILED(hr)) binding->destroy();
  return hr;
}

HRESULT XmobTypeBinding::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IUnknown::iid || iid == xmob::IXmobTypeBinding::iid ||
      iid == ids::kIID_XmobSerializerBinding) {
    *out = static_cast<xmob::IXmobTypeBinding*>(this);
    return S_OK;
  }
  if (iid == xmob::IXmobDisposable::iid) {
    *out = static_cast<xmob::IXmobDisposable*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

void XmobTypeBinding::write(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                            xmob::IXmobWriteContext* context, const core::Value& value) {
  m_spec.write(this, serializer, writer, context, value);
}

void XmobTypeBinding::read(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                           xmob::IXmobReadContext* context, core::GenericValue& result) {
  // A parser error met while the type's content is read becomes the code-11 error that carries
  // it; every other exception passes as the reader raised it.
  try {
    m_spec.read(this, serializer, reader, context, result);
  } catch (const xml2::XMLException& e) {
    throw wrapExceptionAsXmobError(e);
  }
}

void XmobTypeBinding::destroy() { memx_delete_size(this); }

}  // namespace chart
