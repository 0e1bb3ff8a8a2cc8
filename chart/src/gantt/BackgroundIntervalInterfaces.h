#pragma once
// The interfaces of a Gantt chart's background intervals beyond the shared list machinery: the
// interval as the layout reads it, the collection's colour table and the host's extension.
#include <cstdint>
#include <map>

#include "gantt/IntervalListInterfaces.h"
#include "platform/core/Color.h"

namespace chart {

/// A shaded period of the time axis, as the layout engine and the row editor read it. Begin and
/// the setters need an attached interval (callers check); the colour works detached too.
struct BackgroundIntervalItem : IUnknown {
  static constexpr IID iid = ids::kIID_BackgroundIntervalItem;
  virtual core::Date getBegin() = 0;
  /// The item interface's setBegin: date held to 1000-01-01 .. 3000-01-01 (both included, the
  /// empty date counts as below), then moved to (IntervalListMember::moveBegin).
  virtual void setBeginInRange(core::Date date) = 0;
  virtual core::Date getEnd() = 0;
  /// The item interface's setEnd: held to the same range, then IntervalEndAccess::setEnd.
  virtual void setEndInRange(core::Date date) = 0;
  /// The owner's colour of the interval's colour index; the default-constructed colour detached.
  virtual core::Color getColor() = 0;
  /// Registers color in the owner's colour table and keeps its index; nothing detached. Fires
  /// nothing.
  virtual void setColor(const core::Color& color) = 0;

 protected:
  ~BackgroundIntervalItem() = default;
};

/// The colours of a background collection, each once; an interval keeps a position of it.
struct IntervalColorTable : IUnknown {
  static constexpr IID iid = ids::kIID_IntervalColorTable;
  /// Empties the table; the intervals keep their indexes (they then read the default-constructed
  /// colour until they are given a colour again).
  virtual void clearColors() = 0;
  virtual uint32_t colorCount() = 0;
  /// The position of an equal colour, appending color when there is none.
  virtual uint32_t colorSlot(const core::Color& color) = 0;
  /// The colour at index; the default-constructed colour for an index not below colorCount.
  virtual const core::Color& colorAt(uint32_t index) = 0;
  /// A new table with one position per entry of positions: new[to] = old[from]; an old position
  /// outside the table leaves the default-constructed colour at its target.
  virtual void compactColors(const std::map<uint32_t, uint32_t>& positions) = 0;

 protected:
  ~IntervalColorTable() = default;
};

/// What an extension that the host registers for background collections answers. It is made
/// aggregated inside each new collection.
struct BackgroundIntervalsExtension : IUnknown {
  static constexpr IID iid = ids::kIID_BackgroundIntervalsExtension;
  /// Once, when the collection is made.
  virtual void attach(IntervalListNotifier* collection) = 0;
  /// The host's table editor starts editing a row.
  virtual void beginEdit() = 0;
  /// The host's table editor ends a row edit.
  virtual void endEdit() = 0;

 protected:
  ~BackgroundIntervalsExtension() = default;
};

/// The colour of a new interval: the absolute colour 0xE6F0FA.
core::Color defaultBackgroundIntervalColor();

}  // namespace chart
