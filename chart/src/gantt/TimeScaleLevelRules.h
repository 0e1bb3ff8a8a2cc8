#pragma once
// The rules of a time scale's level list that do not depend on how the levels are held: the
// nominal step of a level, the finest and coarsest unit of the levels, and how the index of the
// current level follows inserts, deletes and moves.
#include <cstdint>
#include <span>

namespace chart {

/// What the unit rules read of one level.
struct LevelUnit {
  int32_t unit = 30;
  bool isVisible = true;
};

/// repetition times the fixed length of unit in ticks (a month 30 days, a quarter 120 days, a
/// year 365 days); 0 for a code that is no unit. A level's nominal step, not the length of a
/// calendar period. The product saturates rather than overflow.
int64_t nominalStepLength(int32_t unit, int32_t repetition);

/// The smallest (finest) or largest (coarsest) unit code of the levels, hidden levels skipped
/// unless all is set; Month (50) when no level is taken.
int32_t finestUnit(std::span<const LevelUnit> levels, bool all);
int32_t coarsestUnit(std::span<const LevelUnit> levels, bool all);

/// The current index after a level was inserted at index (already in the list, count levels
/// now): an index not above current shifts it by one.
int32_t currentIndexAfterInsert(int32_t current, int32_t index);
/// The current index after a level was removed, count levels remaining: kept, but held inside
/// the list.
int32_t currentIndexAfterDelete(int32_t current, int32_t count);

/// Where a move of the level at from by offset puts it among count levels: clamped to the
/// list. A move that lands on from changes nothing.
int32_t moveTarget(int32_t from, int32_t offset, int32_t count);
/// The current index after the level at from moved to to among count levels.
int32_t currentIndexAfterMove(int32_t current, int32_t from, int32_t to, int32_t count);

}  // namespace chart
