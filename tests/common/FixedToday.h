#pragma once
// The fixed today of every test process (see FixedToday.cpp).
#include "platform/core/Date.h"
#include "platform/host/TestClocks.h"

namespace chart::test {

/// The date and time that core::Date::getCurrentDate gives in tests.
extern const core::Date kFixedToday;

}  // namespace chart::test
