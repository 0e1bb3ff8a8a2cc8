#pragma once
// What TestProcess keeps per class, per service and per module, shared by its source files.
#include <string>
#include <vector>

#include "platform/host/TestProcess.h"

namespace host {

struct TestProcess::ClassEntry {
  ClassInfo info;
  core::ModuleClassRecord* record = nullptr;
  core::MODX_Module* descriptor = nullptr;
  com::ComPtr<IClassFactory> factory;
  /// The one object of a Shared class, once made (owned by the process's list of owned objects).
  IUnknown* shared = nullptr;
  /// The service interface of a Service class that has started (its outer object is owned by the
  /// list of owned objects).
  void* serviceInterface = nullptr;
  bool startingService = false;
};

/// An object the process made and ends itself: the object of a Shared class, or the outer object
/// of a started service.
struct TestProcess::OwnedObject {
  ModuleId module = kNoModule;
  bool isService = false;
  com::ComPtr<IUnknown> object;
};

struct TestProcess::ServiceEntry {
  com::ComPtr<IUnknown> object;
  void* iface = nullptr;
};

struct TestProcess::ModuleState {
  std::string path;
  std::vector<tql::WString> problems;
  /// The module handed out objects that only their new owner ends (XML type bindings).
  bool keepMapped = false;
  /// Library handles whose closing waits for the end of the process.
  std::vector<void*> deferredHandles;
};

/// "{XXXXXXXX-...}" as platform text.
tql::WString guidText(const GUID& guid);
/// "0x8004xxxx".
tql::WString hresultText(HRESULT hr);
/// Ends an object the process owns: through TypeObjectLifetime when it counts no references,
/// else by releasing the last reference.
void endObject(com::ComPtr<IUnknown> object);

}  // namespace host
