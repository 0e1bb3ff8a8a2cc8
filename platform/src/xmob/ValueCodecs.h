#pragma once
// The text forms of the simple and platform values, and the type that names each value's kind.
#include <string>

#include "DocumentReader.h"
#include "DocumentWriter.h"
#include "TypeTable.h"

namespace xmob {

/// The type that a value's own kind names in type tags, with its binding for objects. Raises
/// XMOBException (UnknownType) for an object value that no codec and no binding takes.
struct NaturalType {
  XmobTypeObject* type = nullptr;
  IXmobTypeBinding* binding = nullptr;
  /// Keeps a binding-made type alive while it is used.
  com::ComPtr<XmobTypeObject> hold;
};
NaturalType naturalTypeOf(TypeTable& table, const core::Value& value);

/// True when value, of natural type natural, can be written plainly into an element whose declared
/// type is declared (and reads back equal).
bool fitsDeclared(XmobTypeObject* declared, XmobTypeObject* natural, const core::Value& value);

/// Writes value as the content of the open element, in the form of a built-in codec. A value of
/// another kind raises XMOBException (TypeMismatch).
void writeBuiltin(DocumentWriter& writer, BuiltinKind kind, const core::Value& value);
/// Reads the current element in the form of a built-in codec and moves past it. Text that is not
/// of the form raises XMOBException (TypeMismatch) at the element.
core::Value readBuiltin(DocumentReader& reader, BuiltinKind kind);

/// The codec of a platform value object by its type CLSID; None for other types.
BuiltinKind platformKindOf(const CLSID& typeClsid);
/// The platform values (local string, colour, font, border, line, type description).
void writePlatformValue(DocumentWriter& writer, BuiltinKind kind, const core::Value& value);
core::Value readPlatformValue(DocumentReader& reader, BuiltinKind kind);

}  // namespace xmob
