#pragma once
// What the script machinery needs from the host before a host exists: object creation by class
// identifier and UI texts by key. The host installs both when it starts; until then every request
// fails cleanly (creation answers REGDB_E_CLASSNOTREG, a text is not found).
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Creates an instance of class clsid and stores interface iid, with one reference, in *out.
/// Objects that count no references (type objects, enumeration managers) are expected to be one
/// per class, owned by the host and ended through their lifetime interface when it shuts down,
/// after every value and in the reverse order of their creation: such objects keep borrowed
/// pointers to each other, and values hold their types.
using ObjectCreator = HRESULT (*)(const CLSID& clsid, const IID& iid, void** out);
/// Looks the UI text of key up in the resource bundle; false when the bundle has none.
using TextLoader = bool (*)(std::string_view bundle, std::string_view key, tql::WString& text);

/// Installs the creator (null removes it) and returns the one installed before.
PLATFORM_API ObjectCreator setObjectCreator(ObjectCreator creator);
PLATFORM_API TextLoader setTextLoader(TextLoader loader);

/// Creates through the installed creator; E_POINTER for a null out, REGDB_E_CLASSNOTREG without
/// a creator. Lets no exception escape.
PLATFORM_API HRESULT createObject(const CLSID& clsid, const IID& iid, void** out);

/// The typed form: empty when the class cannot be created or lacks interface I.
template <class I>
com::ComPtr<I> createObject(const CLSID& clsid) {
  com::ComPtr<I> result;
  if (FAILED(createObject(clsid, I::iid, result.putVoid()))) result.reset();
  return result;
}

/// The UI text of key in bundle; the key itself when no loader is installed or it has none.
PLATFORM_API tql::WString loadText(std::string_view bundle, std::string_view key);

}  // namespace core
