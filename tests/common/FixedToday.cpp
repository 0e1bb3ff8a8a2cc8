// Every test process sees one fixed today, so that no test depends on the day it runs: defaults
// taken from the current date (a Gantt chart's whole interval, a new label's day) are the same on
// every run. Tests of the system clock itself set it aside for their check.
#include "common/FixedToday.h"

namespace chart::test {

const core::Date kFixedToday(2026, 12, 15, 10, 30, 0);

namespace {

const host::FixedCalendarClock g_today(kFixedToday);

}  // namespace
}  // namespace chart::test
