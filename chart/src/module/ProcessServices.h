#pragma once
// What the component obtains from its process: services by identifier and objects by class.
// The component never constructs objects of other classes directly.
#include <cstdint>

#include "engine/CompatibilityVersions.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Collections.h"
#include "platform/core/EnumBases.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/Structure.h"

namespace host {
struct AppEnvironment;
}
namespace xmob {
struct IXmobFactory;
}
namespace grphcs {
struct IGraphics;
struct IGraphicsFactory;
struct IMarkupGraphics;
}

namespace chart {

class ChartService;

/// The compatibility version assumed when the process has no application environment: the
/// version this module was built for.
inline constexpr int32_t kModuleCompatibilityVersion = kVersion8_3_24;

/// The application environment of the current process (borrowed, not counted); null without a
/// process or without the service.
host::AppEnvironment* getAppEnvironment();
/// The component's own process service (borrowed, not counted); null without a process or while
/// the service is not registered.
ChartService* getRuntimeEnvironment();
/// The environment's compatibility version (engine/CompatibilityVersions.h); kModuleCompatibilityVersion
/// without an environment.
int32_t compatibilityVersion();

/// A new object of class clsid as interface I, made by the current process; empty without a
/// process or when the class cannot be made or lacks I. Two calls make two objects.
template <class I>
com::ComPtr<I> createProcessObject(const CLSID& clsid) {
  core::MODX_Process* process = core::current_process();
  return process ? process->createObjectAs<I>(clsid) : com::ComPtr<I>();
}

/// The same for an interface known only by its identifier.
com::ComPtr<IUnknown> createProcessObject(const CLSID& clsid, const IID& iid);

// The fixed creators; each gives an empty pointer when the object cannot be made.

/// An empty platform array that callers fill and hand to scripts.
com::ComPtr<core::IPlatformArray> createPlatformArray();
/// An empty platform structure (named values) that callers fill and hand to scripts.
com::ComPtr<core::IStructure> createPlatformStructure();
/// The platform's collection enumerator, to be set up over a collection.
com::ComPtr<core::PlatformEnumerator> createEnumerator();
/// The manager of an enumeration, by its class.
com::ComPtr<core::IEnumValFactory> createEnumManager(const CLSID& managerClsid);
/// A type object as the platform's type pickers take it (the column-identifier interface).
com::ComPtr<IUnknown> createTypeObjectByClsid(const CLSID& clsid);
/// The factory of the XML object-binding services.
com::ComPtr<xmob::IXmobFactory> getXmobFactory();
/// The platform's graphics factory, which makes offscreen targets of the host's kind.
com::ComPtr<grphcs::IGraphicsFactory> createGraphicsFactory();
/// A transparent offscreen target of width x height with the offscreen flag, from a graphics
/// factory made for the call; empty when there is no factory or it refuses the size. Text that
/// is only measured asks for 1 x 1 with flag 0.
com::ComPtr<grphcs::IGraphics> createGraphics(int32_t width, int32_t height, int32_t flag);
/// A markup target of its own for one document, made from the platform's class; empty when the
/// class cannot be made. The process's markup service is one object for every caller, so two
/// threads drawing into it at once would write one document and free it under each other.
com::ComPtr<grphcs::IMarkupGraphics> createMarkupGraphics();
/// Platform values returned by colour-, line-, font- and border-valued properties.
com::ComPtr<core::IColorValue> createColorValue();
com::ComPtr<core::ILineValue> createLineValue();
com::ComPtr<core::IFontValue> createFontValue();
com::ComPtr<core::IBorderValue> createBorderValue();

// What the chart objects' script types and parts use.

/// The context definition of the script type of class clsid (a derived type's base type); empty
/// when the process cannot make it.
com::ComPtr<core::IContextDef> createContextByClsid(const CLSID& clsid);
/// The colour (line) value interface of value; empty for a value that holds no colour (line).
com::ComPtr<core::IColorValue> queryColorValue(core::IValue* value);
com::ComPtr<core::ILineValue> queryLineValue(core::IValue* value);

}  // namespace chart
