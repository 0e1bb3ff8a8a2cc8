#include "platform/com/CriticalSection.h"

namespace com {

void CriticalSection::lock() {
  m_mutex.lock();
  acquired();
}

bool CriticalSection::tryLock() {
  if (!m_mutex.try_lock()) return false;
  acquired();
  return true;
}

void CriticalSection::unlock() {
  // Releasing a mutex that the thread does not hold is undefined; refuse instead.
  if (!isHeldByCurrentThread())
    core::throwPlatformError(u"The critical section is not held by this thread");
  if (--m_depth == 0) m_owner.store(std::thread::id(), std::memory_order_relaxed);
  m_mutex.unlock();
}

bool CriticalSection::isHeldByCurrentThread() const {
  return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void CriticalSection::acquired() {
  ++m_depth;
  m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

}  // namespace com
