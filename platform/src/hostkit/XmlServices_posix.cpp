/*
 * Loads the XML services library with dlopen, checks the table of functions it exports and keeps
 * that table for the rest of the program. xmlServices() answers from an atomic pointer once a load
 * has succeeded; a failed load throws and stores nothing, so the next call tries again.
 */
#include "platform/host/XmlServices.h"

#include "platform/tql/Utf.h"

#include <atomic>
#include <dlfcn.h>
#include <mutex>

#ifndef CHART_XMOB_LIBRARY
#error "hostkit is built with CHART_XMOB_LIBRARY, the path of the XML services library"
#endif

namespace host {

namespace {

// Serialises loading, so that one thread's dlopen and dlerror calls do not mix with another's.
std::mutex g_mutex;
std::atomic<const xmob::XmobModuleEntries*> g_entries{nullptr};

[[noreturn]] void fail(const std::string& path, const char16_t* what, const char* detail) {
  tql::WString message(u"The XML services library \"");
  message += tql::fromUtf8(path);
  message += u"\" ";
  message += what;
  if (detail && *detail) {
    message += u": ";
    message += tql::fromUtf8(detail);
  }
  core::throwPlatformError(message);
}

// The size is tested first: a shorter table ends before the later members, which must then not be
// read.
bool complete(const xmob::XmobModuleEntries& entries) {
  return entries.size >= sizeof(xmob::XmobModuleEntries) && entries.createTypeRegistry &&
         entries.createSchemaRegistry && entries.createFactory &&
         entries.createEnumBindingFactory && entries.createValueReader &&
         entries.createErrorService;
}

}  // namespace

std::string xmlServicesLibraryPath() { return CHART_XMOB_LIBRARY; }

const xmob::XmobModuleEntries& loadXmlServicesLibrary(const std::string& path) {
  if (path.empty() || path.front() != '/')
    fail(path, u"cannot be loaded", "the path is not absolute");
  std::lock_guard<std::mutex> lock(g_mutex);
  // Discards an older error, so that the text read after a failed dlopen belongs to it.
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    fail(path, u"cannot be loaded", reason ? reason : "unknown reason");
  }
  dlerror();
  using EntriesFunction = const xmob::XmobModuleEntries* (*)();
  auto entry = reinterpret_cast<EntriesFunction>(dlsym(handle, xmob::kXmobModuleEntryName));
  const xmob::XmobModuleEntries* entries = entry ? entry() : nullptr;
  if (!entries || !complete(*entries)) {
    dlclose(handle);
    fail(path, entry ? u"has an incomplete table of entries" : u"has no table of entries",
         xmob::kXmobModuleEntryName);
  }
  // The handle is deliberately left open, because the table and its functions live inside the
  // library.
  return *entries;
}

const xmob::XmobModuleEntries& xmlServices() {
  if (const xmob::XmobModuleEntries* entries = g_entries.load(std::memory_order_acquire))
    return *entries;
  const xmob::XmobModuleEntries& entries = loadXmlServicesLibrary(xmlServicesLibraryPath());
  // The release store pairs with the acquire loads, so a thread that sees the pointer also sees
  // the loaded table.
  g_entries.store(&entries, std::memory_order_release);
  return entries;
}

bool xmlServicesLoaded() { return g_entries.load(std::memory_order_acquire) != nullptr; }

}  // namespace host
