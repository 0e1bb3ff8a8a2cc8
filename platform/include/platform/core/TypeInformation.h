#pragma once
// What modules tell the platform's type pickers and designers: per category of use, the types
// they offer, each with its name, a picture and a group. A module answers through a class of the
// category ids::kCATID_TypeInfoProvider; the platform may inject a picture source into it.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

// Categories of type information (identifiers of our own); core::kUUIDNull asks for every type.
inline constexpr GUID kClientTypeInfoCategory = com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A01}");
inline constexpr GUID kLogFormTypeInfoCategory =
    com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A02}");
inline constexpr GUID kUserDefinedTypeInfoCategory =
    com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A03}");
inline constexpr GUID kEditTypeInfoCategory = com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A04}");
inline constexpr GUID kFormTypeInfoCategory = com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A05}");
inline constexpr GUID kFormSerializableValuesTypeInfoCategory =
    com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A06}");
inline constexpr GUID kGridTypeInfoCategory = com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A07}");
inline constexpr GUID kUserNonAvailableColumnCategory =
    com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A08}");
inline constexpr GUID kMobileAppTypeInfoCategory =
    com::guid("{7E3A1C50-2B4D-4F6E-9A81-5C0D3E2F1A09}");

/// One type as a picker lists it. The numbers and flags are the platform's business; a module
/// fills what it knows.
struct TypeDescription {
  CLSID typeClsid{};
  /// The type's name in the language asked for.
  tql::WString typeName;
  int32_t numericId = 0;
  int32_t secondNumber = 0;
  /// The type's picture, or null.
  com::ComPtr<IUnknown> picture;
  int32_t thirdNumber = 0;
  std::array<bool, 7> flags{};
  /// The group the picker shows the type in; empty for none.
  tql::WString groupName;
};

/// The type information of a module (ids::kIID_TypeInfoProvider). Only describeTypes and
/// createTypeObject carry information; the other operations are the platform's questions that a
/// module without answers declines (false, 0, null).
struct ITypeInfoProvider : IUnknown {
  static constexpr IID iid = ids::kIID_TypeInfoProvider;
  /// Appends the types of category, named in language (0 English, 1 Russian), to types.
  virtual void describeTypes(const GUID& category, int32_t language,
                             std::vector<TypeDescription>& types) = 0;
  virtual bool describeType(const CLSID& type, int32_t language, TypeDescription& description) = 0;
  virtual bool offersType(const GUID& category, const CLSID& type) = 0;
  virtual int32_t getTypeCount(const GUID& category) = 0;
  /// The type object of type as ids::kIID_ColumnIdSource, stored in *out and returned; null when
  /// the module has none for it. reserved is not read.
  virtual IUnknown* createTypeObject(IUnknown** out, const CLSID& type, int32_t reserved) = 0;
  /// Stores the type's editor in *out; null when there is none.
  virtual void createTypeEditor(IUnknown** out, const CLSID& type) = 0;
  virtual bool describeTypeUse(const GUID& category, const CLSID& type, int32_t use) = 0;
  virtual bool isTypeSerializable(const CLSID& type, int32_t language) = 0;
  virtual bool isTypeComparable(const CLSID& type, int32_t language) = 0;

 protected:
  ~ITypeInfoProvider() = default;
};

/// Where a type-information provider takes the pictures of its types (ids::kIID_PictureSource).
struct IPictureSource : IUnknown {
  static constexpr IID iid = ids::kIID_PictureSource;
  /// Stores the picture of index in *out (with a reference) and returns it; null when none.
  virtual IUnknown* getPicture(IUnknown** out, int32_t index) = 0;

 protected:
  ~IPictureSource() = default;
};

/// Lets the platform hand an object a service after creation (ids::kIID_ServiceInjection).
struct ServiceInjection : IUnknown {
  static constexpr IID iid = ids::kIID_ServiceInjection;
  /// Offers service under serviceId; an object takes the services it knows and ignores others.
  virtual void setService(IUnknown* service, const GUID& serviceId) = 0;

 protected:
  ~ServiceInjection() = default;
};

}  // namespace core
