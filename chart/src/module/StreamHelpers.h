#pragma once
// Small pieces of the component's list-stream forms.
#include <cstdint>
#include <optional>

#include "platform/com/Unknown.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

/// Writes an optional integer as a bool "present" and an int: (false, 0) when absent.
void writeOptionalInt(core::ListOutStream& stream, const std::optional<int32_t>& value);
/// Reads what writeOptionalInt wrote; a damaged stream raises core::Exception and leaves value
/// as it was.
void readOptionalInt(core::ListInStream& stream, std::optional<int32_t>& value);

/// The PersistentObject form of part on storage; a part without that form, or a failed save or
/// load, raises the chart's damaged-stream error (or the part's own error).
void savePersistentPart(IUnknown* part, core::IOutPersistenceStorage* storage);
void loadPersistentPart(IUnknown* part, core::IInPersistenceStorage* storage);

/// Runs read(storage) for an object that reads its parts one after another into itself: the form
/// write(out) gives of the current state is kept aside first and read back with read when the
/// read fails, so that damage leaves the object as it was; the error is then raised again.
template <class Write, class Read>
void readRestoringOnFailure(core::IInPersistenceStorage* storage, Write&& write, Read&& read) {
  com::ComPtr<core::MemoryOutStorage> kept = core::MemoryOutStorage::create();
  write(kept.get());
  try {
    read(storage);
  } catch (...) {
    com::ComPtr<core::MemoryInStorage> back = core::MemoryInStorage::create(kept->takeBytes());
    read(back.get());
    throw;
  }
}

}  // namespace chart
