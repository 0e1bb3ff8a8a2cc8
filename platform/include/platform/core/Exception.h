#pragma once
// The platform exception that script calls raise. Thrown by value and caught by type across shared
// libraries: the classes keep default visibility and their key functions live in platform_core.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/com/ComPtr.h"
#include "platform/tql/BasicString.h"

#define PLATFORM_API __attribute__((visibility("default")))

namespace core {

/// The null source identifier.
constexpr GUID kUUIDNull{};

/// Kind of the platform's own exceptions (argument and value mismatches, streams, formats).
constexpr GUID kPlatformExceptionKind = com::guid("{5C1E7E40-3B0B-4C2B-9E1A-6A2F3C1D0001}");

class PLATFORM_API Exception : public std::exception {
 public:
  /// A set of category bits; categoryOf(n) is the bit of category n.
  using CategorySet = uint32_t;
  static constexpr CategorySet categoryOf(int category) {
    return (category >= 0 && category < 32) ? (CategorySet{1} << category) : 0;
  }

  Exception() = default;
  Exception(const GUID& kind, tql::WString message, com::ComPtr<IUnknown> inner = nullptr,
            const GUID& source = kUUIDNull, CategorySet categories = 0,
            tql::WString extraText = {});
  ~Exception() override;
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;

  const GUID& kind() const { return m_kind; }
  const tql::WString& message() const { return m_message; }
  /// The inner exception object (a host exception wrapped by this one), or null.
  IUnknown* object() const { return m_inner.get(); }
  const GUID& source() const { return m_source; }
  CategorySet categories() const { return m_categories; }
  bool hasCategory(int category) const { return (m_categories & categoryOf(category)) != 0; }
  const tql::WString& extraText() const { return m_extraText; }
  bool isOnClientFromServer() const { return m_onClientFromServer; }
  void setOnClientFromServer() { m_onClientFromServer = true; }
  void setMessage(tql::WString message);

  /// The message in UTF-8.
  const char* what() const noexcept override;

 private:
  GUID m_kind{};
  tql::WString m_message;
  com::ComPtr<IUnknown> m_inner;
  GUID m_source{};
  CategorySet m_categories = 0;
  tql::WString m_extraText;
  bool m_onClientFromServer = false;
  std::string m_what;
};

/// A property was given a value of a type it does not take.
class PLATFORM_API property_type_mismatch : public Exception {
 public:
  property_type_mismatch();
  ~property_type_mismatch() override;
};

/// A property was given a value of the right type that it cannot take; inner may carry details.
class PLATFORM_API property_value_mismatch : public Exception {
 public:
  explicit property_value_mismatch(com::ComPtr<IUnknown> inner = nullptr);
  ~property_value_mismatch() override;
};

/// Parameter n (from 0) of a method has the wrong type.
class PLATFORM_API parameter_type_mismatch : public Exception {
 public:
  explicit parameter_type_mismatch(int parameter);
  ~parameter_type_mismatch() override;
  int parameter() const { return m_parameter; }

 private:
  int m_parameter;
};

/// Parameter n (from 0) of a method has a value it cannot take; text explains (may be empty).
class PLATFORM_API parameter_value_mismatch : public Exception {
 public:
  parameter_value_mismatch(int parameter, tql::WString text = {});
  ~parameter_value_mismatch() override;
  int parameter() const { return m_parameter; }

 private:
  int m_parameter;
};

/// The one place that builds the platform's own errors (streams, formats, values): a breakpoint
/// here catches them all.
[[noreturn]] PLATFORM_API void throwPlatformError(const char16_t* message);
[[noreturn]] PLATFORM_API void throwPlatformError(const tql::WString& message);

}  // namespace core
