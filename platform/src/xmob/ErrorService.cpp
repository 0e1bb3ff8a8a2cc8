// The error service: the texts of XMOBException, and the builders that use them.
#include <string>

#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

// Returns null for a number that matches no listed code. The cast takes any int32_t, so callers
// may pass codes that did not come from ErrorCode.
const char16_t* baseText(int32_t code) {
  switch (static_cast<ErrorCode>(code)) {
    case ErrorCode::UnknownType:
      return u"Unknown XML type";
    case ErrorCode::UnknownProperty:
      return u"Unknown property of an XML type";
    case ErrorCode::BadPackage:
      return u"Invalid XML type package";
    case ErrorCode::ResourceNotFound:
      return u"Resource not found";
    case ErrorCode::InvalidValue:
      return u"Invalid value in XML";
    case ErrorCode::TypeMismatch:
      return u"XML value of the wrong type";
    case ErrorCode::WriterMisuse:
      return u"XML writer calls out of order";
    case ErrorCode::LimitExceeded:
      return u"XML document beyond the limits";
    case ErrorCode::InvalidArgument:
      return u"Invalid argument of an XML service";
    case ErrorCode::NotImplemented:
      return u"Not supported by the XML services";
    case ErrorCode::ReadError:
      return u"XML read error";
  }
  // composeErrorText takes this null as the sign to print the number itself.
  return nullptr;
}

tql::WString number(int64_t n) { return tql::fromUtf8(std::to_string(n)); }

tql::WString describePosition(const xml2::Position& where) {
  tql::WString text;
  if (!where.isKnown()) return text;
  text += u"line ";
  text += number(where.line);
  if (where.column > 0) {
    text += u", column ";
    text += number(where.column);
  }
  return text;
}

/// "element <chm:Foo> at line 3, column 5"; what the reader stands on.
tql::WString describeNode(IXmobReader* reader) {
  tql::WString text;
  if (!reader) return text;
  int32_t kind = reader->nodeKind();
  if (kind == kNodeElement) {
    text += u"element <";
    text += reader->nodeName();
    text += u">";
  } else if (kind == kNodeEnd) {
    text += u"end of <";
    text += reader->nodeName();
    text += u">";
  } else {
    // Every kind other than an element's start or end lands here, so no node name is asked for.
    text += u"end of the document";
  }
  tql::WString where = describePosition(reader->position());
  if (!where.empty()) {
    text += u" at ";
    text += where;
  }
  return text;
}

// Adds the ": " only together with a detail, so a message without one does not end in a stray
// colon.
void appendDetail(tql::WString& text, const tql::WString& detail) {
  if (detail.empty()) return;
  text += u": ";
  text += detail;
}

// A null binding leaves the quotes empty, so a message can still be built for it.
tql::WString typeNameOf(IXmobTypeBinding* binding) {
  tql::WString text(u"type \"");
  if (binding) text += binding->getTypeName();
  text += u"\"";
  return text;
}

// Primitive kinds have fixed names. An object is named by the type string of its CLSID, or by the
// CLSID itself when that string is empty.
tql::WString describeValueType(const core::Value& value) {
  switch (value.kind()) {
    case core::ValueKind::Undefined:
      return u"Undefined";
    case core::ValueKind::Null:
      return u"Null";
    case core::ValueKind::Boolean:
      return u"Boolean";
    case core::ValueKind::Numeric:
      return u"Number";
    case core::ValueKind::String:
      return u"String";
    case core::ValueKind::Date:
      return u"Date";
    case core::ValueKind::Object:
      break;
  }
  core::IValue* object = value.getIValue();
  // Without an object pointer the lookup goes on with a zero CLSID instead of dereferencing null.
  CLSID clsid = object ? object->getTypeCLSID() : CLSID{};
  tql::WString name = core::Type(clsid).getTypeString(0);
  if (!name.empty()) return name;
  auto text = com::formatGuid(clsid);
  // 38 characters are the 36 of a GUID with its hyphens plus the two braces.
  return tql::fromUtf8(std::string_view(text.data(), 38));
}

// Keeps no state: each method builds a new text from its arguments, and raising an error with it
// is left to the caller.
class ErrorService : public com::ObjectRoot<ErrorService>, public IXmobErrorService {
 public:
  static constexpr com::InterfaceEntry<ErrorService> kInterfaceMap[] = {
      com::entry<ErrorService, IXmobErrorService>()};

  tql::WString errorText(int32_t code, const tql::WString& argument) override {
    return composeErrorText(code, argument);
  }
  tql::WString describeReadError(IXmobReader* reader, const tql::WString& detail) override {
    tql::WString text(u"unexpected ");
    text += describeNode(reader);
    appendDetail(text, detail);
    return text;
  }
  tql::WString describeReadTypeError(IXmobTypeBinding* binding, IXmobReader* reader,
                                     const tql::WString& detail) override {
    tql::WString text = typeNameOf(binding);
    text += u" does not take the value of ";
    text += describeNode(reader);
    appendDetail(text, detail);
    return text;
  }
  // Names the type of the value and not its content, since describeValueType looks only at the
  // kind and the CLSID.
  tql::WString describeWriteTypeError(IXmobTypeBinding* binding, const core::Value& value,
                                      const tql::WString& detail) override {
    tql::WString text = typeNameOf(binding);
    text += u" cannot write a value of type \"";
    text += describeValueType(value);
    text += u"\"";
    appendDetail(text, detail);
    return text;
  }
};

}  // namespace

// A listed code starts with its base text, any other number N with "XML object binding error N". A
// non-empty argument follows after ": " in both cases.
tql::WString composeErrorText(int32_t code, const tql::WString& argument) {
  const char16_t* base = baseText(code);
  tql::WString text;
  if (base) {
    text = base;
  } else {
    text = u"XML object binding error ";
    text += number(code);
  }
  appendDetail(text, argument);
  return text;
}

void throwXmob(ErrorCode code, const tql::WString& argument, xml2::Position position) {
  throw XMOBException(code, composeErrorText(toInt(code), argument), nullptr, position);
}

// Returns the exception instead of throwing it, and takes a plain number, so codes outside
// ErrorCode can be carried too. The inner object is moved into the result.
XMOBException makeXmobException(int32_t code, const tql::WString& argument,
                                com::ComPtr<IUnknown> inner, xml2::Position position) {
  return XMOBException(code, composeErrorText(code, argument), std::move(inner), position);
}

XMOBException wrapParserError(const xml2::XMLException& error) {
  // A document beyond the reader's limits is not a broken one: it gets a code of its own.
  int32_t code = toInt(error.failure() == xml2::ParseFailure::TooLarge ? ErrorCode::LimitExceeded
                                                                       : ErrorCode::ReadError);
  // The parser's message becomes the argument of the text, and its error object and position are
  // passed on, so the place in the document survives the change of exception type.
  return XMOBException(code, composeErrorText(code, error.message()),
                       com::ComPtr<IUnknown>(error.object()), error.position());
}

com::ComPtr<IXmobErrorService> createXmobErrorService() {
  return com::makeObject<ErrorService, IXmobErrorService>();
}

}  // namespace xmob
