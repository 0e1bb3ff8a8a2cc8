#pragma once
// The XML layer's parser error. The pull reader throws it for malformed, truncated or refused input;
// XML readers catch it and rethrow it wrapped in an xmob::XMOBException of code 11 (code 8 for a
// document beyond the reader's limits).
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/Exception.h"

namespace xml2 {

/// Kind of xml2::XMLException: the platform's XML parser errors.
constexpr GUID kXmlExceptionKind = com::guid("{FBE5D80B-D154-403C-A490-A75C8EE7F296}");

/// A place in an XML document; 0 means unknown. Lines and columns count from 1, columns in
/// characters of the line.
struct Position {
  int32_t line = 0;
  int32_t column = 0;
  bool isKnown() const { return line > 0; }
  friend bool operator==(const Position&, const Position&) = default;
};

/// What went wrong in the parser, as the reader classifies it.
enum class ParseFailure : int32_t {
  Malformed = 1,  ///< not well-formed XML
  Truncated = 2,  ///< the document ends before its root element is closed
  Refused = 3,   ///< a DOCTYPE, an entity declaration or another construct the reader never accepts
  TooLarge = 4,  ///< beyond the reader's limits (size, depth, attributes of one element)
  Encoding = 5,  ///< not UTF-8
};

/// Details of a parser error, answered by the inner object of an XMLException so that they survive
/// wrapping into other exceptions.
struct IXmlErrorInfo : IUnknown {
  static constexpr IID iid = ids::kIID_XmlErrorInfo;
  virtual ParseFailure failure() = 0;
  virtual Position position() = 0;
  /// libxml2's error number, 0 when the reader itself refused the input.
  virtual int32_t parserCode() = 0;
  virtual const tql::WString& text() = 0;

 protected:
  ~IXmlErrorInfo() = default;
};

/// A parser error with its position. Header-only so that code linking only the core library can
/// catch it; inner carries an IXmlErrorInfo.
class PLATFORM_API XMLException : public core::Exception {
 public:
  XMLException(tql::WString message, ParseFailure failure, Position position,
               com::ComPtr<IUnknown> inner)
      : core::Exception(kXmlExceptionKind, std::move(message), std::move(inner)),
        m_failure(failure),
        m_position(position) {}
  ~XMLException() override {}
  XMLException(const XMLException&) = default;
  XMLException& operator=(const XMLException&) = default;

  ParseFailure failure() const { return m_failure; }
  const Position& position() const { return m_position; }

 private:
  ParseFailure m_failure;
  Position m_position;
};

}  // namespace xml2
