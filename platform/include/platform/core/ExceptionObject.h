#pragma once
// A platform exception held as a reference-counted object: the form in which an exception is
// carried as another exception's inner error, streamed, and raised again elsewhere.
#include "platform/com/Unknown.h"
#include "platform/com/ids/ObjectModelIds.h"
#include "platform/core/Exception.h"

namespace core {

/// ids::kIID_IExceptionObject. assign copies the held exception from another of the same class;
/// raise throws a copy typed as the object's own exception class; getException points to the
/// held exception (the object keeps it).
struct IExceptionObject : IUnknown {
  static constexpr IID iid = ids::kIID_IExceptionObject;
  virtual void assign(const Exception& exception) = 0;
  virtual void setDescription(const tql::WString& text) = 0;
  virtual void setInnerException(IUnknown* inner) = 0;
  [[noreturn]] virtual void raise() = 0;
  virtual const Exception* getException() = 0;
  virtual void setOnClientFromServer() = 0;

 protected:
  ~IExceptionObject() = default;
};

}  // namespace core
