#pragma once
// The error of the XML object-binding services: a platform exception with an error code and,
// where known, the position in the document.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XMLException.h"

namespace xmob {

/// Kind (category) of every XMOBException.
constexpr GUID kXmobExceptionKind = com::guid("{5372CAA7-07B9-4767-9776-53B510236D93}");

/// Error codes of XMOBException. TypeMismatch (6) and ReadError (11) are the codes that bindings
/// raise themselves; the others come from the services.
enum class ErrorCode : int32_t {
  UnknownType = 1,       ///< no type of that namespace and name, or no binding for a value's type
  UnknownProperty = 2,   ///< no property of that number or element name in the type
  BadPackage = 3,        ///< a type package that does not follow its format
  ResourceNotFound = 4,  ///< the resolver could not give a resource
  InvalidValue = 5,      ///< text that does not encode a value of the kind it claims
  TypeMismatch = 6,      ///< a value is not of the type that the writer or reader expects
  WriterMisuse = 7,      ///< writer calls out of order (end without start, a second root)
  LimitExceeded = 8,     ///< nesting or size beyond the services' limits
  InvalidArgument = 9,   ///< a null or out-of-range argument
  NotImplemented = 10,   ///< a value kind that the services cannot write or read
  ReadError = 11,        ///< the XML read does not have the expected shape, or parsing failed
};

constexpr int32_t toInt(ErrorCode code) { return static_cast<int32_t>(code); }

/// Thrown by value, caught as core::Exception or as itself. The message is composed by the error
/// service; inner is the wrapped exception object (for a wrapped parser error an IXmlErrorInfo,
/// whose position is taken when none is given).
class PLATFORM_API XMOBException : public core::Exception {
 public:
  XMOBException(int32_t code, tql::WString message, com::ComPtr<IUnknown> inner = nullptr,
                xml2::Position position = {})
      : core::Exception(kXmobExceptionKind, std::move(message), std::move(inner)),
        m_code(code),
        m_position(position) {
    if (!m_position.isKnown() && object()) {
      com::ComPtr<xml2::IXmlErrorInfo> info = com::queryInterface<xml2::IXmlErrorInfo>(object());
      if (info) m_position = info->position();
    }
  }
  XMOBException(ErrorCode code, tql::WString message, com::ComPtr<IUnknown> inner = nullptr,
                xml2::Position position = {})
      : XMOBException(toInt(code), std::move(message), std::move(inner), position) {}
  ~XMOBException() override {}
  XMOBException(const XMOBException&) = default;
  XMOBException& operator=(const XMOBException&) = default;

  int32_t code() const { return m_code; }
  const xml2::Position& position() const { return m_position; }

 private:
  int32_t m_code;
  xml2::Position m_position;
};

}  // namespace xmob
