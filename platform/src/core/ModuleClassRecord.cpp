/*
 * Supplies a description function whose result is always null.
 */
#include "platform/core/ModuleClassRecord.h"

namespace core {

const void* noObjectDescription() { return nullptr; }

}  // namespace core
