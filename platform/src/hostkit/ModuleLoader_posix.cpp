#include "platform/host/ModuleLoader.h"

#include "platform/com/ModuleLock.h"
#include "platform/tql/Utf.h"

#include <cstdio>
#include <dlfcn.h>
#include <exception>

#ifndef CHART_BINARY_DIR
#error "hostkit is built with CHART_BINARY_DIR, the root of the build tree"
#endif

namespace host {

namespace {

constexpr int32_t kRegisterMode = 0;
constexpr int32_t kRevokeMode = 1;

tql::WString text(const std::string& utf8) { return tql::fromUtf8(utf8); }

[[noreturn]] void fail(const std::string& path, const char16_t* what,
                       const tql::WString& detail = {}) {
  tql::WString message(u"The module \"");
  message += text(path);
  message += u"\" ";
  message += what;
  if (!detail.empty()) {
    message += u": ";
    message += detail;
  }
  core::throwPlatformError(message);
}

tql::WString currentError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const core::Exception& exception) {
    return exception.message();
  } catch (const std::exception& exception) {
    return tql::fromUtf8(exception.what());
  } catch (...) {
    return tql::WString(u"an unknown exception");
  }
}

}  // namespace

std::string ModuleLoader::componentLibraryPath() {
  return std::string(CHART_BINARY_DIR) + "/chart/libchart.so";
}

ModuleLoader::ModuleLoader(TestProcess& process, std::string path)
    : m_process(&process), m_path(std::move(path)) {
  if (m_path.empty()) fail(m_path, u"cannot be loaded", tql::WString(u"no path given"));
  m_module = process.beginModule(m_path);
  dlerror();
  void* handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    process.endModule(m_module);
    fail(m_path, u"cannot be loaded", text(reason ? reason : "unknown reason"));
  }
  dlerror();
  void* entry = dlsym(handle, "MODX_Main");
  if (!entry) {
    dlclose(handle);
    process.endModule(m_module);
    fail(m_path, u"has no MODX_Main: it is not a module");
  }
  m_handle = handle;
  m_main = reinterpret_cast<ModuleMainFunction>(entry);
  process.attachLoader(this);

  std::exception_ptr error;
  try {
    callMain(kRegisterMode);
  } catch (...) {
    error = std::current_exception();
  }
  std::vector<tql::WString> problems = process.moduleProblems(m_module);
  if (!error && problems.empty()) return;

  tql::WString detail = error ? currentError(error) : tql::WString();
  for (const tql::WString& problem : problems) {
    if (!detail.empty()) detail += u"; ";
    detail += problem;
  }
  // Whatever the module did register goes again, so that the process is as it was.
  try {
    unload();
  } catch (const core::Exception& unloadError) {
    detail += u"; unloading it then failed too: ";
    detail += unloadError.message();
  }
  fail(m_path, u"did not register cleanly", detail);
}

ModuleLoader::~ModuleLoader() {
  if (!m_handle || !m_process) return;
  try {
    unload();
  } catch (const core::Exception& error) {
    std::fprintf(stderr, "ModuleLoader: unloading %s failed: %s\n", m_path.c_str(), error.what());
  }
}

void ModuleLoader::callMain(int32_t mode) {
  if (!m_handle || !m_process) fail(m_path, u"is not loaded");
  ModuleId previous = m_process->loadingModule();
  m_process->setLoadingModule(m_module);
  try {
    m_main(m_process, m_process, mode);
  } catch (...) {
    m_process->setLoadingModule(previous);
    throw;
  }
  m_process->setLoadingModule(previous);
}

void ModuleLoader::unload() {
  if (!m_handle || !m_process) return;
  std::exception_ptr error;
  try {
    callMain(kRevokeMode);
  } catch (...) {
    error = std::current_exception();
  }
  void* handle = m_handle;
  m_handle = nullptr;
  m_main = nullptr;
  TestProcess* process = m_process;
  process->detachLoader(this);
  // While aggregated objects or locked class factories exist somewhere, code of this module may
  // still be referenced: the library then stays mapped until the process ends.
  bool mayUnmap = process->endModule(m_module);
  if (mayUnmap && com::ModuleLock::count() == 0) {
    if (dlclose(handle) != 0) {
      const char* reason = dlerror();
      fail(m_path, u"could not be closed", text(reason ? reason : "unknown reason"));
    }
  } else {
    process->deferUnmap(m_module, handle);
  }
  if (error) fail(m_path, u"failed to revoke its classes", currentError(error));
}

void ModuleLoader::detachProcess() {
  if (!m_process) return;
  if (m_handle) {
    std::exception_ptr error;
    try {
      callMain(kRevokeMode);
    } catch (...) {
      error = std::current_exception();
    }
    m_process->endModule(m_module);
    // The process closes the library after its services, which may hold objects of the module.
    m_process->deferUnmap(m_module, m_handle);
    m_handle = nullptr;
    m_main = nullptr;
    if (error)
      std::fprintf(stderr, "ModuleLoader: %s failed to revoke its classes: %s\n", m_path.c_str(),
                   tql::toUtf8(currentError(error)).c_str());
  }
  m_process->detachLoader(this);
  m_process = nullptr;
}

}  // namespace host
