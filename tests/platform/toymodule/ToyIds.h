#pragma once
// The identifiers and interfaces of the toy module, shared by the module and the tests that load
// it. The toy module stands in for a component: a script type with properties and a method, an
// enumeration, a process service and two classes of one category.
#include <cstdint>

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

namespace toy {

/// The script type "ToyWidget" / "ИгрушечныйВиджет" and the class of its values.
inline constexpr CLSID kWidgetType = com::guid("{B8E33A85-AF02-42F9-83C9-98F8605C04E2}");
inline constexpr CLSID kWidgetValue = com::guid("{58D975F1-E3BB-4F8E-AF7B-C37285A6AABA}");
/// The enumeration "ToyShape" / "ФормаИгрушки": items Circle (0) and Square (1).
inline constexpr CLSID kShapeValueType = com::guid("{7FFBAE30-4500-468D-A182-1A675539B550}");
inline constexpr CLSID kShapeManager = com::guid("{B2D3E848-C6CF-44A9-9048-334B59EB6B87}");
inline constexpr CLSID kShapeFactoryType = com::guid("{C412B14D-F4B4-4B6D-BAEA-12863581DC1A}");
/// The process service of the module and the identifier it is found under.
inline constexpr CLSID kCounterService = com::guid("{7BE5A7CF-FCE6-4E62-A9DB-59FE29A7ECF3}");
inline constexpr GUID kCounterServiceId = com::guid("{0CD0459F-8FF1-49C0-A8B3-1C0B1D2CCD22}");
/// A category and its two classes, registered in the order First, Second.
inline constexpr GUID kPluginCategory = com::guid("{EE5DF640-7D74-49C6-9F6B-439F44F5CDAF}");
inline constexpr CLSID kFirstPlugin = com::guid("{7A9844DC-10A0-4F80-AFA9-8B0DB88AE882}");
inline constexpr CLSID kSecondPlugin = com::guid("{D2BB0A36-E897-4390-B8A5-77170AEDB93E}");
inline constexpr IID kIID_Plugin = com::guid("{FB08F6FC-3AB2-459D-A6C8-9F1A289F7FA1}");

/// The service: a counter shared by the whole process.
struct CounterService : IUnknown {
  static constexpr IID iid = kCounterServiceId;
  /// Adds one and answers the new count.
  virtual int32_t next() = 0;
  /// How many service objects the module has made and not yet ended.
  virtual int32_t liveServices() = 0;

 protected:
  ~CounterService() = default;
};

/// What the plugins answer: their order number (1, 2).
struct Plugin : IUnknown {
  static constexpr IID iid = kIID_Plugin;
  virtual int32_t number() = 0;

 protected:
  ~Plugin() = default;
};

}  // namespace toy
