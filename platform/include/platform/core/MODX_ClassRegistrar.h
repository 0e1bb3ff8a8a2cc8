#pragma once
// The host's registrar, through which a module descriptor registers and revokes its classes.
#include "platform/com/HResult.h"
#include "platform/core/Exception.h"

namespace core {

class MODX_Module;
struct ModuleClassRecord;

/// Receives the class records of modules. The host may keep the record and what it points to
/// until the class is revoked; the module keeps them alive until then.
struct MODX_ClassRegistrar {
  /// Adds the class of record, owned by module. A failure code when the record is malformed or
  /// its class identifier is registered already (the class is then not added).
  virtual HRESULT registerClass(ModuleClassRecord& record, MODX_Module& module) = 0;
  /// Removes the class of record; S_FALSE when it was not registered by module.
  virtual HRESULT revokeClass(ModuleClassRecord& record, MODX_Module& module) = 0;
  /// The module could not register: it failed to start (message tells why). Nothing of it is
  /// registered.
  virtual void moduleFailed(MODX_Module& module, const char16_t* message) = 0;

 protected:
  ~MODX_ClassRegistrar() = default;
};

}  // namespace core
