#pragma once
// An object that saves itself to and loads itself from a persistence storage.
#include "platform/com/Unknown.h"
#include "platform/com/ids/ScriptObjectIds.h"

namespace core {

struct IOutPersistenceStorage;
struct IInPersistenceStorage;

/// Save writes the object's own items at the current position of the storage's list stream;
/// load reads them back. The operations let no exception escape: a damaged stream makes load
/// answer a failure code, after which the object must be as it was before the call.
struct PersistentObject : IUnknown {
  static constexpr IID iid = ids::kIID_PersistentObject;
  /// The class that load must be called on to read the object back.
  virtual HRESULT getClassID(CLSID* out) = 0;
  virtual HRESULT save(IOutPersistenceStorage* storage) = 0;
  virtual HRESULT load(IInPersistenceStorage* storage) = 0;

 protected:
  ~PersistentObject() = default;
};

}  // namespace core
