#pragma once
// The test host's diagnostics service: it keeps every report for tests to read.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/com/ObjectRoot.h"
#include "platform/host/Diagnostics.h"

namespace host {

/// One report as the service received it.
struct DiagnosticReport {
  tql::WString message;
  GUID kind{};
  int32_t line = 0;
  std::string file;
  int32_t flags = 0;
};

class PLATFORM_API FakeDiagnostics : public com::ObjectRoot<FakeDiagnostics>, public Diagnostics {
 public:
  static constexpr com::InterfaceEntry<FakeDiagnostics> kInterfaceMap[] = {
      com::entry<FakeDiagnostics, Diagnostics>()};

  FakeDiagnostics();
  ~FakeDiagnostics();

  /// A null file is kept as the empty text.
  void report(const core::Exception& error, int32_t line, const char* file, int32_t flags) override;

  std::vector<DiagnosticReport> reports() const;
  void clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<DiagnosticReport> m_reports;
};

}  // namespace host
