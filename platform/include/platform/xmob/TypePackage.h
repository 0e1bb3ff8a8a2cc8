#pragma once
// The type package: a small text file that names the XML object types of a module and numbers
// their properties. Bindings address properties by number; the package gives each number its
// element name and the declared type of its value.
//
// Format (UTF-8, one statement per line, '#' starts a comment that runs to the end of the line,
// blank lines are ignored, tokens are separated by spaces or tabs):
//
//   xmob-package 1                        first statement: the format and its version
//   namespace <prefix> <uri>              binds a prefix for the rest of this file only
//   type <prefix>:<Name>                  starts an object type; its property lines follow
//   <number> <ElementName> <value-type>   one property of the open type
//   end                                   closes the open type
//
// <number> is a decimal 0..65535, unique in the type. <ElementName> is an XML name without colon,
// unique in the type; the element lives in the namespace of its type. <value-type> is a qualified
// type name <prefix>:<Name>, or "any" for a property whose elements always carry their own type
// tag. The prefixes "xs" (XML Schema: boolean, int, unsignedInt, long, unsignedLong, decimal,
// double, string, dateTime) and "core" (the platform's values: LocalString, Color, Font, Border,
// Line, TypeDescription) are predefined. A value type may name a type defined later, in another
// package, or by a binding only: names are resolved when they are used.
//
// Example:
//
//   xmob-package 1
//   namespace chm http://example.org/8.2/data/chart
//   type chm:AddedItem
//     0 ItemId xs:long
//     1 FirstRefId xs:long
//   end
//
// Limits, so that a damaged file cannot make the loader allocate without bound: kMaxPackageBytes
// of text, kMaxLineLength per line, kMaxTypes types, kMaxProperties properties per type.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace xmob {

/// A type's namespace URI and local name.
struct QualifiedName {
  tql::WString namespaceUri;
  tql::WString name;
  friend bool operator==(const QualifiedName&, const QualifiedName&) = default;
};

/// One numbered property of a package type.
struct PackageProperty {
  int32_t number = 0;
  tql::WString elementName;
  /// Declared type of the value; empty when isAny.
  QualifiedName valueType;
  bool isAny = false;
};

/// One object type of a package, with its properties in file order.
struct PackageType {
  QualifiedName name;
  std::vector<PackageProperty> properties;
  /// Line of the "type" statement, for messages.
  int32_t line = 0;
};

/// A parsed type package.
class PLATFORM_API TypePackage {
 public:
  static constexpr std::size_t kMaxPackageBytes = 4u << 20;
  static constexpr std::size_t kMaxLineLength = 4096;
  static constexpr std::size_t kMaxTypes = 10000;
  static constexpr std::size_t kMaxProperties = 65536;
  static constexpr int32_t kMaxPropertyNumber = 65535;

  /// Parses package text; sourceName names it in messages. Raises XMOBException (BadPackage, with
  /// the line in its position) on any departure from the format.
  static TypePackage parse(std::string_view text, std::u16string_view sourceName);

  const std::vector<PackageType>& types() const { return m_types; }

 private:
  std::vector<PackageType> m_types;
};

}  // namespace xmob
