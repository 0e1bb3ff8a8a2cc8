#pragma once
// The platform's list form of an exception, for exception objects that travel in streams.
#include "platform/core/Exception.h"

namespace core {

struct IOutPersistenceStorage;
struct IInPersistenceStorage;

/// One list with a version, the kind, the message, the source, the categories, the extra text,
/// the client flag and the inner exception object (its class and its PersistentObject form; an
/// inner object without that form is not stored).
PLATFORM_API void serializeException(IOutPersistenceStorage& storage, const Exception& exception);

/// Reads what serializeException wrote into target; a damaged form raises core::Exception and
/// leaves target as it was; a newer writer's further items are skipped.
PLATFORM_API void deserializeException(IInPersistenceStorage& storage, Exception& target);

}  // namespace core
