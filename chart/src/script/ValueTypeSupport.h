#pragma once
// What the chart's value types share when they turn their fields into script values and back,
// and when they attach the extension object that a host may register for them.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/HResultOf.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/Numeric.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"

namespace chart {

// Reading: each fills value and answers true. When the process cannot make the platform object
// (no process, class missing) the value is left Undefined rather than holding a half-made object.

/// The enumeration value of item, made by the enumeration's manager; Undefined for an item the
/// enumeration does not have.
void putEnumValue(core::GenericValue& value, const CLSID& manager, int32_t item);
void putColorValue(core::GenericValue& value, const core::Color& color);
void putFontValue(core::GenericValue& value, const core::Font& font);
void putBorderValue(core::GenericValue& value, const core::KyBorder& border);
void putPictureValue(core::GenericValue& value, const core::KyPicture& picture);

// Writing: each answers the field's new content or raises core::property_type_mismatch.

/// The item number of an enumeration value whose type is enumerationType; a number that the
/// enumeration does not have raises core::property_value_mismatch.
int32_t enumItemOf(const core::GenericValue& value, const CLSID& enumerationType);
/// The number of a value that converts to one.
core::Numeric numericOf(const core::GenericValue& value);
/// The whole part of number (toward zero) for an integer setting: a number whose whole part lies
/// beyond the int32 range the setting is stored in raises core::property_value_mismatch rather
/// than being held to the nearest end of it.
int32_t integerOf(const core::Numeric& number);
bool booleanOf(const core::GenericValue& value);
tql::WString stringOf(const core::GenericValue& value);
core::Color colorOf(const core::GenericValue& value);
core::Font fontOf(const core::GenericValue& value);
core::KyBorder borderOf(const core::GenericValue& value);
core::KyPicture pictureOf(const core::GenericValue& value);

/// The line of a value holding a line value object; false for any other value.
bool lineOf(const core::Value& value, core::KyLine& line);
/// A value holding a new line value object set to line; Undefined when the process cannot make
/// one.
core::Value newLineValue(const core::KyLine& line);

/// The number of a value that converts to one, or false (value of another kind: no error).
bool tryNumericOf(const core::GenericValue& value, core::Numeric& number);

/// The body of PersistentObject::save: write gets the storage's list stream; a null storage gives
/// E_POINTER and an exception becomes its HRESULT.
template <class Write>
HRESULT saveToStorage(core::IOutPersistenceStorage* storage, Write&& write) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { write(*storage->getListStream()); });
}

/// The body of PersistentObject::load, as saveToStorage. read must stage what it reads and
/// change the object only once everything is read, so that a failure leaves it as it was.
template <class Read>
HRESULT loadFromStorage(core::IInPersistenceStorage* storage, Read&& read) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { read(*storage->getListStream()); });
}

/// The extension hook of a new value object: when the process lists classes under category,
/// the first of them is made aggregated inside outer (the object's controlling IUnknown) and its
/// inner IUnknown is answered; null when there is no process, no class or the class cannot be
/// made. The caller keeps the inner object for its own life and then calls attach on it.
com::ComPtr<IUnknown> makeExtension(const GUID& category, IUnknown* outer);

/// The interface through which an extension learns the object it extends: one operation after
/// IUnknown, given the object's typed interface.
template <class Target, const IID& kIid>
struct ValueTypeExtension : IUnknown {
  static constexpr IID iid = kIid;
  virtual void attach(Target* object) = 0;

 protected:
  ~ValueTypeExtension() = default;
};

/// Asks extension for its ValueTypeExtension interface and hands it object; nothing when either
/// is missing.
template <class Extension, class Target>
void attachExtension(IUnknown* extension, Target* object) {
  if (!extension || !object) return;
  if (com::ComPtr<Extension> hook = com::queryInterface<Extension>(extension)) hook->attach(object);
}

}  // namespace chart
