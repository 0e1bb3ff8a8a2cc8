/*
 * Holds two process-wide hooks, one creating objects and one loading texts, and calls them for the
 * rest of the program. The setters return the hook they replace, so a caller can put it back.
 */
#include "platform/core/HostHooks.h"

#include <atomic>
#include <exception>
#include <string>

#include "platform/tql/Utf.h"

namespace core {

namespace {
std::atomic<ObjectCreator> g_creator{nullptr};
std::atomic<TextLoader> g_textLoader{nullptr};
}  // namespace

ObjectCreator setObjectCreator(ObjectCreator creator) { return g_creator.exchange(creator); }

TextLoader setTextLoader(TextLoader loader) { return g_textLoader.exchange(loader); }

HRESULT createObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Loaded once, so the null test and the call see the same pointer even if another thread swaps
  // the hook.
  ObjectCreator creator = g_creator.load();
  if (!creator) return REGDB_E_CLASSNOTREG;
  try {
    HRESULT hr = creator(clsid, iid, out);
    if (FAILED(hr)) *out = nullptr;
    return hr;
  } catch (const std::bad_alloc&) {
    *out = nullptr;
    return E_OUTOFMEMORY;
  } catch (...) {
    // A creator that throws has failed; the caller only sees an HRESULT.
    *out = nullptr;
    return E_FAIL;
  }
}

tql::WString loadText(std::string_view bundle, std::string_view key) {
  TextLoader loader = g_textLoader.load();
  tql::WString text;
  // With no loader, or one that reports failure, the key itself serves as the text.
  if (loader && loader(bundle, key, text)) return text;
  return tql::fromUtf8(key);
}

}  // namespace core
