#pragma once
// The longest string a list stream read on this thread may hold: the platform cannot see which
// object a stream carries, so the object's reader sets its bound while it reads.
#include <cstdint>

#include "platform/core/Exception.h"

namespace core {

/// While it lives, ListInStream::get(WString/String) on this thread refuses a string of more than
/// maxLength code units before anything is allocated for it. Bounds nest: the tighter one holds.
class PLATFORM_API ListTextBound {
 public:
  explicit ListTextBound(uint32_t maxLength);
  ~ListTextBound();
  ListTextBound(const ListTextBound&) = delete;
  ListTextBound& operator=(const ListTextBound&) = delete;

  /// The bound in force on this thread (UINT32_MAX where no reader set one).
  static uint32_t current();

 private:
  uint32_t m_previous;
};

}  // namespace core
