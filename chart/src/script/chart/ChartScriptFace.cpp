/*
 * Passes the calls of three script interfaces on to the script object bound to the chart.
 * context(), definitionExt() and value() each obtain one interface of that object, and the
 * forwarding methods are grouped by which of the three they use. The script object is not cached
 * here, so each forwarded call asks m_chart for it again. Identity and lifetime belong to the
 * chart's controlling unknown, to which QueryInterface, AddRef and Release delegate.
 */
#include "script/chart/ChartScriptFace.h"

#include "platform/core/Exception.h"

namespace chart {

namespace {

/// The script object's interface I; self is the face's own, which a chart bound to itself would
/// hand back and then ask without end.
template <class I>
com::ComPtr<I> interfaceOf(IUnknown* object, I* self) {
  com::ComPtr<I> target = com::queryInterface<I>(object);
  // A wrapper bound by the host that is no script object cannot serve the chart's script face.
  if (!target || target.get() == self)
    core::throwPlatformError(u"The chart's script object does not answer the requested interface");
  // The caller's temporary ComPtr keeps this reference until its full expression ends, so the
  // script object stays alive throughout the forwarded call even if the chart is bound to another
  // one meanwhile.
  return target;
}

}  // namespace

// Answers three interface ids and no others. Each pointer is cast to a definite base, because the
// class has several and the caller will use the result as exactly the interface it asked for. The
// reference is counted on the controlling unknown, where the caller's later Release goes too.
HRESULT ChartScriptFace::queryFace(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // IContext is reached through IContextExt. context() uses the same cast for its self pointer, so
  // the comparison in interfaceOf sees the address handed out here.
  if (iid == core::IContext::iid) {
    *out = static_cast<core::IContextExt*>(this);
  } else if (iid == core::IContextDefExt::iid) {
    *out = static_cast<core::IContextDefExt*>(this);
  } else if (iid == core::IValue::iid) {
    *out = static_cast<core::IValue*>(this);
  } else {
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

// COM requires an object to give the same IUnknown whichever of its interfaces is asked, so the
// query goes to the controlling unknown rather than straight to queryFace.
HRESULT ChartScriptFace::QueryInterface(const IID& iid, void** out) {
  return m_chart.controllingUnknown()->QueryInterface(iid, out);
}
uint32_t ChartScriptFace::AddRef() { return m_chart.controllingUnknown()->AddRef(); }
uint32_t ChartScriptFace::Release() { return m_chart.controllingUnknown()->Release(); }

// Throws when the script object does not provide the interface, so a false returned by a
// forwarding method is the script object's own answer and does not stand for a failed lookup.
com::ComPtr<core::IContext> ChartScriptFace::context() {
  return interfaceOf<core::IContext>(m_chart.ensureScriptObject(),
                                     static_cast<core::IContextExt*>(this));
}
com::ComPtr<core::IContextDefExt> ChartScriptFace::definitionExt() {
  return interfaceOf<core::IContextDefExt>(m_chart.ensureScriptObject(), this);
}
com::ComPtr<core::IValue> ChartScriptFace::value() {
  return interfaceOf<core::IValue>(m_chart.ensureScriptObject(), this);
}

// core::IContext

int32_t ChartScriptFace::getNProps() { return context()->getNProps(); }
const char16_t* ChartScriptFace::getPropName(int32_t prop, int32_t language) {
  return context()->getPropName(prop, language);
}
bool ChartScriptFace::isPropReadable(int32_t prop) { return context()->isPropReadable(prop); }
bool ChartScriptFace::isPropWritable(int32_t prop) { return context()->isPropWritable(prop); }
int32_t ChartScriptFace::findProp(std::u16string_view name) { return context()->findProp(name); }
int32_t ChartScriptFace::getNMethods() { return context()->getNMethods(); }
const char16_t* ChartScriptFace::getMethodName(int32_t method, int32_t language) {
  return context()->getMethodName(method, language);
}
int32_t ChartScriptFace::getNParams(int32_t method) { return context()->getNParams(method); }
bool ChartScriptFace::isParamIn(int32_t method, int32_t param) {
  return context()->isParamIn(method, param);
}
bool ChartScriptFace::isParamOut(int32_t method, int32_t param) {
  return context()->isParamOut(method, param);
}
bool ChartScriptFace::getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) {
  return context()->getParamDefValue(method, param, value);
}
bool ChartScriptFace::hasRetVal(int32_t method) { return context()->hasRetVal(method); }
int32_t ChartScriptFace::findMethod(std::u16string_view name) {
  return context()->findMethod(name);
}
// The result is a bare pointer, and the reference context() took is released when this statement
// ends; none is added here for the caller.
core::IContextDef* ChartScriptFace::getIContextDef() { return context()->getIContextDef(); }
bool ChartScriptFace::getPropVal(int32_t prop, core::GenericValue& value) {
  return context()->getPropVal(prop, value);
}
bool ChartScriptFace::setPropVal(int32_t prop, const core::GenericValue& value) {
  return context()->setPropVal(prop, value);
}
// params holds pointers to the caller's values and is passed on unchanged, so whatever the script
// object writes through them lands there directly, with nothing to copy back.
bool ChartScriptFace::call(int32_t method, core::GenericValue* result,
                           const std::vector<core::GenericValue*>& params) {
  return context()->call(method, result, params);
}

// core::IContextDefExt

bool ChartScriptFace::isCollection() { return definitionExt()->isCollection(); }
void ChartScriptFace::getCollectionItemInfo(core::ContextValueInfo& info) {
  definitionExt()->getCollectionItemInfo(info);
}
bool ChartScriptFace::propIndexAccessDisabled(int32_t prop) {
  return definitionExt()->propIndexAccessDisabled(prop);
}
void ChartScriptFace::getPropInfo(int32_t prop, core::ContextValueInfo& info) {
  definitionExt()->getPropInfo(prop, info);
}
void ChartScriptFace::getMethodReturnInfo(int32_t method, core::ContextValueInfo& info) {
  definitionExt()->getMethodReturnInfo(method, info);
}
int32_t ChartScriptFace::getCtrParamInfos(int32_t variant, core::ContextVariantInfo* info) {
  return definitionExt()->getCtrParamInfos(variant, info);
}
int32_t ChartScriptFace::getMethodParamInfos(int32_t method, int32_t variant,
                                             core::ContextVariantInfo* info) {
  return definitionExt()->getMethodParamInfos(method, variant, info);
}
int32_t ChartScriptFace::getEventParamInfos(int32_t event, core::ContextVariantInfo* info) {
  return definitionExt()->getEventParamInfos(event, info);
}
// Unlike getIContextDef, this returns a ComPtr, so the result holds its own reference after the
// temporary one on the script object is gone.
com::ComPtr<IUnknown> ChartScriptFace::getPropContextDefBase(int32_t prop) {
  return definitionExt()->getPropContextDefBase(prop);
}
com::ComPtr<IUnknown> ChartScriptFace::getMethodReturnContextDefBase(int32_t method) {
  return definitionExt()->getMethodReturnContextDefBase(method);
}
bool ChartScriptFace::isPropDefaultTypeProvider(int32_t prop, core::TypeDomainPattern& pattern) {
  return definitionExt()->isPropDefaultTypeProvider(prop, pattern);
}
bool ChartScriptFace::isMethodDefaultTypeProvider(int32_t method,
                                                  core::TypeDomainPattern& pattern) {
  return definitionExt()->isMethodDefaultTypeProvider(method, pattern);
}
bool ChartScriptFace::getPropCatagory(int32_t prop, Category category) {
  return definitionExt()->getPropCatagory(prop, category);
}
bool ChartScriptFace::getMethodCatagory(int32_t method, Category category) {
  return definitionExt()->getMethodCatagory(method, category);
}

// core::IValue

core::IType* ChartScriptFace::getIType() { return value()->getIType(); }
const void* ChartScriptFace::getDataPtr() { return value()->getDataPtr(); }
bool ChartScriptFace::getBoolean() { return value()->getBoolean(); }
core::Numeric ChartScriptFace::getNumeric() { return value()->getNumeric(); }
tql::WString ChartScriptFace::getString() { return value()->getString(); }
core::Date ChartScriptFace::getDate() { return value()->getDate(); }
// other is handed over as received; only this side of the comparison is replaced by the bound
// script object.
bool ChartScriptFace::isEqual(core::IValue* other) { return value()->isEqual(other); }
uint32_t ChartScriptFace::hashCode() { return value()->hashCode(); }
CLSID ChartScriptFace::getTypeCLSID() { return value()->getTypeCLSID(); }

}  // namespace chart
