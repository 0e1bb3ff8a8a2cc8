#pragma once
// Arbitrary script values in the list stream of a persistence storage.
//
// One value is an int tag and a body:
//   0  the value as core::GenericValue::serialize writes it
//   1  list: type id (GUID), reference id (GUID)                      a reference to an object
//   2  list: type id, has-value (bool), [value], number (int)          a wrapped value
//   3  list: type id, has-first (bool), [first], has-second (bool), [second, in the generic
//      form], count (uint32), count elements                           a composite value
//   4  list: type id, number (uint32), inner value (generic form)      a numbered value
//   5  list: type id, count (uint32), count elements                   a list of values
// Bracketed values and elements are written by writeValue again, to any depth. Readers skip what
// a newer writer appends to a list.
#include <cstdint>

#include "platform/core/PersistenceStorage.h"
#include "platform/core/Value.h"

namespace chart {

/// Writes value with the tag of its kind: the first of the five container and reference kinds
/// that its object answers (reference, numbered, composite, wrapped, list), else tag 0. A value
/// the platform cannot store raises core::Exception.
void writeValue(core::IOutPersistenceStorage& storage, const core::GenericValue& value);

/// Reads a value written by writeValue into value. A tag above 5 is read in the generic form. A
/// damaged stream, a type or class that cannot rebuild its value, or a count larger than the rest
/// of the stream raise core::Exception; value is then as it was.
void readValue(core::IInPersistenceStorage& storage, core::GenericValue& value);

/// The value of an object's stream form by the form's mode: mode 0 in the platform's generic
/// form (core::GenericValue::serialize), any other mode through writeValue.
void writeValueInMode(core::IOutPersistenceStorage& storage, const core::GenericValue& value,
                      int32_t mode);
/// Reads what writeValueInMode wrote: the generic form when generic is set, else readValue's.
void readValueInForm(core::IInPersistenceStorage& storage, core::GenericValue& value, bool generic);

}  // namespace chart
