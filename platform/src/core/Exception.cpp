#include "platform/core/Exception.h"

#include "platform/tql/Utf.h"

namespace core {

Exception::Exception(const GUID& kind, tql::WString message, com::ComPtr<IUnknown> inner,
                     const GUID& source, CategorySet categories, tql::WString extraText)
    : m_kind(kind),
      m_message(std::move(message)),
      m_inner(std::move(inner)),
      m_source(source),
      m_categories(categories),
      m_extraText(std::move(extraText)),
      m_what(tql::toUtf8(m_message)) {}

Exception::~Exception() = default;

void Exception::setMessage(tql::WString message) {
  m_message = std::move(message);
  m_what = tql::toUtf8(m_message);
}

const char* Exception::what() const noexcept { return m_what.c_str(); }

property_type_mismatch::property_type_mismatch()
    : Exception(kPlatformExceptionKind, u"The property does not take a value of this type") {}
property_type_mismatch::~property_type_mismatch() = default;

property_value_mismatch::property_value_mismatch(com::ComPtr<IUnknown> inner)
    : Exception(kPlatformExceptionKind, u"The property cannot take this value", std::move(inner)) {}
property_value_mismatch::~property_value_mismatch() = default;

namespace {
tql::WString parameterText(const char16_t* prefix, int parameter, const tql::WString& detail) {
  tql::WString text(prefix);
  text += tql::fromUtf8(std::to_string(parameter + 1));
  if (!detail.empty()) {
    text += u": ";
    text += detail;
  }
  return text;
}
}  // namespace

parameter_type_mismatch::parameter_type_mismatch(int parameter)
    : Exception(kPlatformExceptionKind, parameterText(u"Wrong type of parameter ", parameter, {})),
      m_parameter(parameter) {}
parameter_type_mismatch::~parameter_type_mismatch() = default;

parameter_value_mismatch::parameter_value_mismatch(int parameter, tql::WString text)
    : Exception(kPlatformExceptionKind,
                parameterText(u"Wrong value of parameter ", parameter, text), nullptr, kUUIDNull, 0,
                text),
      m_parameter(parameter) {}
parameter_value_mismatch::~parameter_value_mismatch() = default;

void throwPlatformError(const char16_t* message) {
  throw Exception(kPlatformExceptionKind, tql::WString(message));
}
void throwPlatformError(const tql::WString& message) {
  throw Exception(kPlatformExceptionKind, message);
}

}  // namespace core
