#pragma once
// The registry of line styles that the platform's editors offer, and what modules hand it: one
// provider per class of line styles.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/tql/BasicString.h"

namespace host {

/// A class of line styles as a provider describes it.
struct LineStyleClassDescription {
  GUID classId{};
  /// The value type of the enumeration whose items are the line kinds.
  GUID valueType{};
  tql::WString englishName;
  tql::WString russianName;
  tql::WString uiName;
  tql::WString uiDescription;
};

/// One line kind of a class.
struct LineStyleKindDescription {
  tql::WString englishTerm;
  tql::WString russianTerm;
  tql::WString uiText;
  tql::WString uiTextAgain;
  /// The registry's attribute of the kind (its editors' business).
  int32_t attribute = 0;
};

/// The line styles of one class (ids::kIID_LineStyleProvider).
struct LineStyleProvider : IUnknown {
  static constexpr IID iid = ids::kIID_LineStyleProvider;
  virtual void describeClass(LineStyleClassDescription& description) = 0;
  virtual int32_t getKindCount() = 0;
  /// The kind value at a list position.
  virtual int32_t getKind(int32_t index) = 0;
  virtual void describeKind(int32_t kind, LineStyleKindDescription& description) = 0;
  virtual bool extraQuery() = 0;

 protected:
  ~LineStyleProvider() = default;
};

/// Process service ids::kSID_LineStyleRegistry.
struct LineStyleRegistry : IUnknown {
  static constexpr IID iid = ids::kIID_LineStyleRegistry;
  /// Keeps provider (a reference of its own); E_POINTER for null, E_NOINTERFACE when it is not a
  /// LineStyleProvider.
  virtual HRESULT registerProvider(IUnknown* provider) = 0;

 protected:
  ~LineStyleRegistry() = default;
};

}  // namespace host
