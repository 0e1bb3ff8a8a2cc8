/*
 * Keeps reported errors in a list in memory so that they can be read back later; one mutex guards
 * the list.
 */
#include "platform/host/FakeDiagnostics.h"

namespace host {

FakeDiagnostics::FakeDiagnostics() = default;
FakeDiagnostics::~FakeDiagnostics() = default;

void FakeDiagnostics::report(const core::Exception& error, int32_t line, const char* file,
                             int32_t flags) {
  // Built before the lock is taken, so the mutex covers just the push. A null file is stored as an
  // empty string.
  DiagnosticReport report{error.message(), error.kind(), line, file ? file : "", flags};
  std::lock_guard<std::mutex> lock(m_mutex);
  m_reports.push_back(std::move(report));
}

std::vector<DiagnosticReport> FakeDiagnostics::reports() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_reports;
}

void FakeDiagnostics::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_reports.clear();
}

}  // namespace host
