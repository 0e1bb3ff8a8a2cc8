#pragma once
// The settings of the calling thread.
#include <optional>

#include "platform/core/DateFormat.h"
#include "platform/core/Exception.h"

namespace core {

/// Per-thread settings, reached through current_thread(); each thread has its own.
class PLATFORM_API Thread {
 public:
  Thread() = default;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  /// The thread's own date format when one was set, else the process's
  /// (DateFormat::processFormat), read at the time of the call.
  DateFormat getDateFormat() const;
  void setDateFormat(const DateFormat& format) { m_dateFormat = format; }
  /// Makes the thread follow the process's date format again.
  void resetDateFormat() { m_dateFormat.reset(); }

 private:
  std::optional<DateFormat> m_dateFormat;
};

/// The calling thread's settings; they live until the thread ends.
PLATFORM_API Thread& current_thread();

}  // namespace core
