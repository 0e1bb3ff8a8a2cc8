#pragma once
// Namespaces that the XML object-binding services themselves define or use.

namespace xmob {

/// Simple value types (boolean, int, decimal, string, ...) are named in XML Schema's namespace.
constexpr const char16_t* kXmlSchemaNamespace = u"http://www.w3.org/2001/XMLSchema";
/// Type tags (xsi:type) and empty values (xsi:nil) use the schema-instance namespace.
constexpr const char16_t* kXmlSchemaInstanceNamespace =
    u"http://www.w3.org/2001/XMLSchema-instance";
/// The platform's value types (LocalString, Color, Font, Border, Line, TypeDescription, Picture,
/// Array, Undefined) and the elements inside their values.
constexpr const char16_t* kCoreNamespace = u"urn:platform:xmob:core";

/// Prefixes that written documents use for the namespaces above.
constexpr const char16_t* kXmlSchemaPrefix = u"xs";
constexpr const char16_t* kXmlSchemaInstancePrefix = u"xsi";
constexpr const char16_t* kCorePrefix = u"core";

}  // namespace xmob
