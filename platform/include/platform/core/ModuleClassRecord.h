#pragma once
// The registration record of one class of a module, and what it points to: the category map and
// the script-name list. Records are static data that a module constant-initialises; the module
// descriptor links them into the module's class list, and the host reads them through its
// registrar. Field order and meaning are fixed; every pointer is 64-bit here, so the record is
// twice the 56 bytes of a 32-bit build.
#include <cstdint>

#include "platform/com/ClassFactory.h"
#include "platform/com/Creator.h"
#include "platform/com/Guid.h"
#include "platform/core/Exception.h"

namespace core {

/// What the process makes of a class. The module passes the number on and gives it no meaning.
enum class ClassKind : int32_t {
  /// An ordinary class: every creation makes a new object.
  Object = 0,
  /// A class of shared objects (script types, enumeration managers): the process keeps one object
  /// per class and ends it when the class is revoked.
  Shared = 1,
  /// A process service: made once, aggregated inside an outer object of the process, and found
  /// by the record's service identifier, as the interface of that identifier.
  Service = 2,
};

/// Entry kind of a category map: the class implements the category. Kind 0 ends the map.
constexpr int32_t kCategoryImplemented = 1;
constexpr int32_t kCategoryMapEnd = 0;

/// One entry of a category map; a map is an array ended by an entry of kind kCategoryMapEnd.
struct CategoryMapEntry {
  int32_t kind;
  const GUID* category;
};

/// A class's script names: a null-terminated array of texts, one per name language (0 English,
/// 1 Russian, then any further languages).
using ScriptNameList = const char16_t* const*;

/// The registration record of one class; see the file comment.
struct ModuleClassRecord {
  /// The class identifier.
  const CLSID* clsid;
  /// Registry-script function; null (classes are not written to any system registry).
  HRESULT (*updateRegistry)(bool doRegister);
  /// Makes the class object over createInstance; com::createClassFactory in every record.
  HRESULT (*createClassObject)(com::CreatorFunction creator, const IID& iid, void** out);
  /// The class's creator: (outer or null, iid, out).
  com::CreatorFunction createInstance;
  /// A class factory that the platform caches for the record; null in the static data.
  IUnknown* cachedFactory;
  /// Registration cookie of the platform; 0 in the static data.
  uint32_t registrationCookie;
  /// Object-description function; answers null.
  const void* (*describeObject)();
  /// The class's category map, or null (the function may be null too).
  const CategoryMapEntry* (*categoryMap)();
  /// Start and stop hook: true when the module attaches, false when it detaches; may be null.
  void (*objectMain)(bool starting);
  /// A ClassKind number.
  int32_t classKind;
  /// The class's script names, or null (the function may be null too).
  ScriptNameList (*scriptNames)();
  /// The service identifier of a Service class; null otherwise.
  const GUID* serviceId;
  /// The name of the module that owns the class.
  const char* moduleName;
  /// The next record of the module's class list; null in the static data.
  ModuleClassRecord* next;
};

static_assert(sizeof(ModuleClassRecord) == 2 * 56,
              "a class record keeps the field layout of the 32-bit record");

/// The object-description function of every record: there is no description.
PLATFORM_API const void* noObjectDescription();

/// The constant record of a class. A module writes its records as
///
///   constinit core::ModuleClassRecord kChartRecord = core::makeClassRecord(
///       ids::kCLSID_Chart, &createChart, core::ClassKind::Object, "chart");
///
/// and hands their addresses, in order, to its descriptor (MODX_Module::linkRecords).
constexpr ModuleClassRecord makeClassRecord(const CLSID& clsid, com::CreatorFunction creator,
                                            ClassKind kind, const char* moduleName,
                                            const CategoryMapEntry* (*categoryMap)() = nullptr,
                                            ScriptNameList (*scriptNames)() = nullptr,
                                            const GUID* serviceId = nullptr,
                                            void (*objectMain)(bool) = nullptr) {
  return ModuleClassRecord{&clsid,
                           nullptr,
                           &com::createClassFactory,
                           creator,
                           nullptr,
                           0,
                           &noObjectDescription,
                           categoryMap,
                           objectMain,
                           static_cast<int32_t>(kind),
                           scriptNames,
                           serviceId,
                           moduleName,
                           nullptr};
}

}  // namespace core
