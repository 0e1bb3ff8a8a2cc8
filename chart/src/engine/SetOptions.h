#pragma once
// How one of the chart's own setters reports the change it made, written at the call site as a
// sentence: setChartType(type, SetOptions::undoable(&invalid)), setOrientation(value,
// SetOptions::notifying(&invalid)), setScaleColor(color, SetOptions::silent()).
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"

namespace chart {

class ChartValueData;
template <class T>
class ValueCellAllocator;
/// The cells of one series (engine/SeriesValueCells.h).
using SeriesValueCells = std::vector<ChartValueData, ValueCellAllocator<ChartValueData>>;

/// The reporting of a setter: notify drops the paint layers and asks the host to repaint, invalid
/// (may be null) gets the invalid rectangle when the value changed, recordUndo lets the host
/// record an undo step. A setter may ignore a part that does not apply to it, as its own comment
/// says.
struct SetOptions {
  bool notify = false;
  core::Rect* invalid = nullptr;
  bool recordUndo = false;

  /// No repaint request, no rectangle, no undo step.
  static constexpr SetOptions silent() { return {}; }
  /// A repaint request, with the invalid rectangle into rect (may be null); no undo step.
  static constexpr SetOptions notifying(core::Rect* rect) { return {true, rect, false}; }
  /// The whole protocol of an edit by a script or through the main interface: a repaint request,
  /// the invalid rectangle into rect (may be null) and an undo step.
  static constexpr SetOptions undoable(core::Rect* rect) { return {true, rect, true}; }
  /// The same, and the host records an undo step.
  constexpr SetOptions recordingUndo() const { return {notify, invalid, true}; }
  /// The same, with the invalid rectangle into rect.
  constexpr SetOptions reportingInto(core::Rect* rect) const { return {notify, rect, recordUndo}; }
  /// The same, with the repaint request kept only where condition holds.
  constexpr SetOptions notifyingOnlyIf(bool condition) const {
    return {notify && condition, invalid, recordUndo};
  }
};

/// setSeriesCount and setPointCount: the reporting, and what else the count change does.
struct CountOptions {
  SetOptions report;
  /// Whether the chart may transpose when its chart-type family wants the other orientation.
  bool autoTransposition = true;
  /// No auto-transposition, no recalculation, no undo step and no repaint, whatever report says:
  /// the caller finishes the change (a read or a copy of the whole chart).
  bool deferred = false;
  /// New entries get provisional identifiers below the counter, which stays as it is.
  bool idsRestored = false;
  /// When given, the identifier of the last new entry.
  const int64_t* id = nullptr;
  /// When given, one list of count cells per own series that the series take whole in place of
  /// their cells (a read whose cells are complete); the lists get the cells the series had. No
  /// cell is then made, nor a sample value drawn.
  std::vector<SeriesValueCells>* cells = nullptr;

  /// A plain count change that reports as report says.
  constexpr CountOptions(SetOptions report = SetOptions::silent()) : report(report) {}
  constexpr CountOptions withoutAutoTransposition() const {
    CountOptions options = *this;
    options.autoTransposition = false;
    return options;
  }
  constexpr CountOptions deferring() const {
    CountOptions options = *this;
    options.deferred = true;
    return options;
  }
  constexpr CountOptions restoringIds() const {
    CountOptions options = *this;
    options.idsRestored = true;
    return options;
  }
  constexpr CountOptions takingCells(std::vector<SeriesValueCells>* taken) const {
    CountOptions options = *this;
    options.cells = taken;
    return options;
  }
  constexpr CountOptions withId(const int64_t* lastId) const {
    CountOptions options = *this;
    options.id = lastId;
    return options;
  }
};

}  // namespace chart
