/*
 * Looks up the current process on each call and asks it for services or new objects; a missing
 * process gives a null or empty result, or the module's own version number, instead of an error.
 * Services are handed out as raw pointers that callers must not release, while created objects
 * arrive in a ComPtr that owns them. Most creators only pair a class identifier with an interface,
 * but createGraphics takes a second step and asks the factory it has just made for a target.
 */
#include "module/ProcessServices.h"

#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/AppEnvironment.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

host::AppEnvironment* getAppEnvironment() {
  core::MODX_Process* process = core::current_process();
  return process ? process->getServiceAs<host::AppEnvironment>(ids::kSID_AppEnvironment) : nullptr;
}

// The cast is not checked at run time: it relies on the object registered under kSID_ChartService
// being a ChartService.
ChartService* getRuntimeEnvironment() {
  core::MODX_Process* process = core::current_process();
  return process ? static_cast<ChartService*>(process->getService(ids::kSID_ChartService))
                 : nullptr;
}

// The version is read from the environment on each call and not kept, so callers get the value
// that applies at that moment.
int32_t compatibilityVersion() {
  host::AppEnvironment* environment = getAppEnvironment();
  return environment ? environment->compatibilityVersion() : kModuleCompatibilityVersion;
}

com::ComPtr<IUnknown> createProcessObject(const CLSID& clsid, const IID& iid) {
  com::ComPtr<IUnknown> result;
  core::MODX_Process* process = core::current_process();
  // A refused creation leaves an empty pointer, the same result as having no process, so callers
  // need to test only the pointer.
  if (process && !process->createObject(clsid, iid, result.putVoid())) result.reset();
  return result;
}

com::ComPtr<core::IPlatformArray> createPlatformArray() {
  return createProcessObject<core::IPlatformArray>(ids::kCLSID_PlatformArray);
}

com::ComPtr<core::IStructure> createPlatformStructure() {
  return createProcessObject<core::IStructure>(ids::kCLSID_Structure);
}

com::ComPtr<core::PlatformEnumerator> createEnumerator() {
  return createProcessObject<core::PlatformEnumerator>(ids::kCLSID_PlatformEnumerator);
}

com::ComPtr<core::IEnumValFactory> createEnumManager(const CLSID& managerClsid) {
  return createProcessObject<core::IEnumValFactory>(managerClsid);
}

// The object is requested by kIID_ColumnIdSource but typed as IUnknown, so a caller that needs
// another interface must query for it.
com::ComPtr<IUnknown> createTypeObjectByClsid(const CLSID& clsid) {
  return createProcessObject(clsid, ids::kIID_ColumnIdSource);
}

com::ComPtr<xmob::IXmobFactory> getXmobFactory() {
  return createProcessObject<xmob::IXmobFactory>(ids::kCLSID_XmobFactory);
}

com::ComPtr<grphcs::IGraphicsFactory> createGraphicsFactory() {
  return createProcessObject<grphcs::IGraphicsFactory>(ids::kCLSID_GraphicsFactory);
}

com::ComPtr<grphcs::IGraphics> createGraphics(int32_t width, int32_t height, int32_t flag) {
  com::ComPtr<grphcs::IGraphics> target;
  com::ComPtr<grphcs::IGraphicsFactory> factory = createGraphicsFactory();
  // A failing HRESULT empties target whatever the factory wrote there. The factory itself is
  // released when this function returns; the target is held by its own reference.
  if (factory && FAILED(factory->createTarget(target.put(), width, height, flag))) target.reset();
  return target;
}

com::ComPtr<grphcs::IMarkupGraphics> createMarkupGraphics() {
  return createProcessObject<grphcs::IMarkupGraphics>(ids::kCLSID_MarkupGraphics);
}

com::ComPtr<core::IColorValue> createColorValue() {
  return createProcessObject<core::IColorValue>(ids::kCLSID_ColorValue);
}

com::ComPtr<core::ILineValue> createLineValue() {
  return createProcessObject<core::ILineValue>(ids::kCLSID_LineValue);
}

com::ComPtr<core::IFontValue> createFontValue() {
  return createProcessObject<core::IFontValue>(ids::kCLSID_FontValue);
}

com::ComPtr<core::IBorderValue> createBorderValue() {
  return createProcessObject<core::IBorderValue>(ids::kCLSID_BorderValue);
}

com::ComPtr<core::IContextDef> createContextByClsid(const CLSID& clsid) {
  return createProcessObject<core::IContextDef>(clsid);
}

// This asks the value itself for another interface and creates nothing, unlike createColorValue,
// which makes a new object.
com::ComPtr<core::IColorValue> queryColorValue(core::IValue* value) {
  return com::queryInterface<core::IColorValue>(value);
}

com::ComPtr<core::ILineValue> queryLineValue(core::IValue* value) {
  return com::queryInterface<core::ILineValue>(value);
}

}  // namespace chart
