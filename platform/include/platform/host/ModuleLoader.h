#pragma once
// Loads a module library into a TestProcess the way the platform's host does: open the library,
// find MODX_Main, register (mode 0); and back: revoke (mode 1), close the library.
#include <string>

#include "platform/core/Exception.h"
#include "platform/host/TestProcess.h"

namespace host {

/// The exported entry point of every module.
using ModuleMainFunction = void (*)(core::MODX_Process* process,
                                    core::MODX_ClassRegistrar* registrar, int32_t mode);

/// One module library in one process. Loading raises core::Exception, and leaves the process as
/// it was, when the library cannot be opened, has no MODX_Main, or its registration raised an
/// exception or had records refused (their texts are in the message). When the process ends
/// before the loader, the process unloads the module and the loader is left empty.
class PLATFORM_API ModuleLoader {
 public:
  /// Loads path into process (see the class comment).
  ModuleLoader(TestProcess& process, std::string path);
  /// Unloads the module when it is still loaded.
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  /// The path of the project's component library in the build tree.
  static std::string componentLibraryPath();

  bool isLoaded() const { return m_handle != nullptr; }
  const std::string& path() const { return m_path; }
  ModuleId module() const { return m_module; }

  /// MODX_Main with another mode (0 registers again; any other mode is passed on as it is).
  void callMain(int32_t mode);
  /// Revokes (mode 1), drops what the process still keeps of the module and closes the library.
  /// Closing is left to the end of the process when objects of the module may still be held: the
  /// module handed the process objects it cannot take back, or the platform's module lock is
  /// held (aggregated objects, locked class factories). A revocation that raised is reported
  /// (core::Exception) after the rest is done. A second call does nothing.
  void unload();

  /// For TestProcess: the process ends; unload now and forget it.
  void detachProcess();

 private:
  TestProcess* m_process;
  std::string m_path;
  void* m_handle = nullptr;
  ModuleMainFunction m_main = nullptr;
  ModuleId m_module = kNoModule;
};

}  // namespace host
