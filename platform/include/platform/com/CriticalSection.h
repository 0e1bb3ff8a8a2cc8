#pragma once
// A recursive lock: the thread that holds it may take it again and must release it as often.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/core/Exception.h"

namespace com {

class PLATFORM_API CriticalSection {
 public:
  CriticalSection() = default;
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  /// Blocks until the calling thread holds the lock.
  void lock();
  /// Takes the lock if that needs no waiting; true when the calling thread now holds it.
  bool tryLock();
  /// Releases one level; a thread that does not hold the lock gets a platform error and the lock
  /// stays as it was.
  void unlock();
  /// True when the calling thread holds the lock.
  bool isHeldByCurrentThread() const;

  /// Holds the lock for one scope.
  class Guard {
   public:
    explicit Guard(CriticalSection& section) : m_section(section) { m_section.lock(); }
    ~Guard() { m_section.unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    CriticalSection& m_section;
  };

 private:
  void acquired();

  std::recursive_mutex m_mutex;
  // Written only by the holder; read by others only to learn that they are not the holder.
  std::atomic<std::thread::id> m_owner{};
  uint32_t m_depth = 0;
};

}  // namespace com
