/*
 * Checks that the critical section can be taken repeatedly by its owner, shuts out other threads
 * and refuses an unlock from a thread that does not hold it. Exclusion is probed from a second
 * thread, because a tryLock by the owner succeeds anyway.
 */
#include "platform/com/CriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Gives back a lock it managed to take, so the probe leaves the section as it found it. The join
// comes before the result is read, so the plain bool is not raced on.
bool takenByAnotherThread(com::CriticalSection& section) {
  bool taken = false;
  std::thread other([&] {
    taken = section.tryLock();
    if (taken) section.unlock();
  });
  other.join();
  return taken;
}

TEST(ComCriticalSection, RecursiveAndExclusive) {
  com::CriticalSection section;
  section.lock();
  EXPECT_TRUE(section.tryLock());
  EXPECT_TRUE(section.isHeldByCurrentThread());
  EXPECT_FALSE(takenByAnotherThread(section));
  section.unlock();
  // Still held once: the lock is released only by the last unlock.
  EXPECT_TRUE(section.isHeldByCurrentThread());
  EXPECT_FALSE(takenByAnotherThread(section));
  section.unlock();
  EXPECT_FALSE(section.isHeldByCurrentThread());
  EXPECT_TRUE(takenByAnotherThread(section));
}

TEST(ComCriticalSection, GuardHoldsForItsScope) {
  com::CriticalSection section;
  {
    com::CriticalSection::Guard guard(section);
    com::CriticalSection::Guard nested(section);
    EXPECT_FALSE(takenByAnotherThread(section));
  }
  EXPECT_TRUE(takenByAnotherThread(section));
}

TEST(ComCriticalSection, UnlockWithoutHoldingIsRefused) {
  com::CriticalSection section;
  EXPECT_THROW(section.unlock(), core::Exception);
  // Held by another thread: this one still may not release it, and the holder keeps it.
  section.lock();
  bool refused = false;
  std::thread other([&] {
    // Caught inside the thread, since an exception leaving a thread's function would end the
    // process through std::terminate.
    try {
      section.unlock();
    } catch (const core::Exception&) {
      refused = true;
    }
  });
  other.join();
  EXPECT_TRUE(refused);
  EXPECT_TRUE(section.isHeldByCurrentThread());
  section.unlock();
  EXPECT_TRUE(takenByAnotherThread(section));
}

}  // namespace
