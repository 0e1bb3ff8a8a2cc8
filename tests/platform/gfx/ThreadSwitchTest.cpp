/*
 * Checks a switch that a guard object turns on for its own lifetime: with nested guards, with two
 * tags side by side, and from a second thread.
 */
#include "ThreadSwitch.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using grphcs::ThreadSwitch;

using First = ThreadSwitch<struct FirstTag>;
using Second = ThreadSwitch<struct SecondTag>;

TEST(ThreadSwitchTest, NestedGuardsLeaveTheSwitchOnUntilTheOuterDies) {
  EXPECT_FALSE(First::active());
  {
    const First outer;
    EXPECT_TRUE(First::active());
    {
      const First inner;
      EXPECT_TRUE(First::active());
    }
    EXPECT_TRUE(First::active()) << "the inner guard puts back what the outer one set";
  }
  EXPECT_FALSE(First::active());
}

TEST(ThreadSwitchTest, EachTagIsASwitchOfItsOwn) {
  const First first;
  EXPECT_TRUE(First::active());
  EXPECT_FALSE(Second::active());
}

TEST(ThreadSwitchTest, AGuardTurnsTheSwitchOnForItsOwnThreadAlone) {
  const First here;
  // Starts as true, so the check below passes only if the thread ran and wrote false. The join()
  // comes before the read, which keeps the two threads from racing on it.
  bool isOnThere = true;
  std::thread there([&] { isOnThere = First::active(); });
  there.join();
  EXPECT_FALSE(isOnThere);
  EXPECT_TRUE(First::active());
}

}  // namespace
