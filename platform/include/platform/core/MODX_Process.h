#pragma once
// The process object of the platform: object creation by class identifier, process services by
// identifier, classes by category, and what modules read from their host (script language, UI
// language, number format, resources). Modules reach it through current_process().
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/NumericFormat.h"
#include "platform/core/Url.h"
#include "platform/tql/BasicString.h"

namespace core {

/// The host's process. It lives as long as the modules it loaded and is not reference-counted.
/// Operations report through their results and let no exception escape.
struct MODX_Process {
  /// The service registered under serviceId, as the interface it was registered with (a Service
  /// class of a module: the interface whose identifier is the service identifier); not counted
  /// (the service lives as long as the process; callers neither AddRef nor Release it). Null
  /// when there is none.
  virtual void* getService(const GUID& serviceId) = 0;
  /// The script language variant: the name language (0 English, 1 Russian) with which
  /// term_string picks the words of script names.
  virtual int32_t getScriptVariant() = 0;
  /// Creates an object of a registered class and stores interface iid, with one reference, in
  /// *out. False, with *out null, when the class is not registered, cannot be created or lacks
  /// the interface (a null out gives false too).
  virtual bool createObject(const CLSID& clsid, const IID& iid, void** out) = 0;
  /// Creates an object of a registered class aggregated into outer and stores its inner,
  /// non-delegating IUnknown in *inner; false, with *inner null, on any failure.
  virtual bool createAggregated(const CLSID& clsid, IUnknown* outer, IUnknown** inner) = 0;
  /// The class object of a registered class, as interface iid; REGDB_E_CLASSNOTREG when the
  /// class is not registered.
  virtual HRESULT getClassObject(const CLSID& clsid, const IID& iid, void** out) = 0;
  /// Replaces the contents of classes with the classes that implement category (their category
  /// maps say so), in the order of their registration.
  virtual void findClassesImplementing(std::vector<CLSID>& classes, const GUID& category) = 0;
  /// The language code of UI texts, such as u"en" or u"ru".
  virtual tql::WString getUILanguage() = 0;
  /// Fills bytes with the content of a resource of the scheme "kyres" ("kyres:<module>/<file>");
  /// a failure code (and bytes untouched) when there is none or it cannot be read.
  virtual HRESULT readResource(const URL& url, std::string& bytes) = 0;
  /// The process's number format (separators, groups) into format.
  virtual void getNumericFormat(NumericFormat& format) = 0;

  /// The service serviceId as interface I (the interface it was registered with); null when none.
  template <class I>
  I* getServiceAs(const GUID& serviceId) {
    return static_cast<I*>(getService(serviceId));
  }
  /// The typed form of createObject: empty when the class cannot be created or lacks I.
  template <class I>
  com::ComPtr<I> createObjectAs(const CLSID& clsid) {
    com::ComPtr<I> result;
    if (!createObject(clsid, I::iid, result.putVoid())) result.reset();
    return result;
  }

 protected:
  ~MODX_Process() = default;
};

/// The process the module runs in; null outside a process.
PLATFORM_API MODX_Process* current_process();

/// Makes process (null: none) the current process and returns the one before. The host calls it
/// when it starts and when it ends.
PLATFORM_API MODX_Process* set_current_process(MODX_Process* process);

}  // namespace core
