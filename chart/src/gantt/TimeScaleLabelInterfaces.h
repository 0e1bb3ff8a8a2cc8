#pragma once
// The interfaces of the labels of a time-scale level: marks at given dates, kept by one list per
// level that is built on the shared date-ordered list (IntervalList).
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttTimeScaleIds.h"
#include "platform/core/Color.h"
#include "platform/core/Date.h"
#include "platform/core/FormattedString.h"
#include "platform/core/Value.h"

namespace chart {

struct ITimeScaleItem;

/// One label. Its date is the key of its entry in its list; the setters are plain stores (the
/// script layer tells the list).
struct ITimeScaleItemLabel : IUnknown {
  static constexpr IID iid = ids::kIID_ITimeScaleItemLabel;
  /// The empty date for a label that belongs to no list.
  virtual core::Date getDate() = 0;
  /// Moves the label in its list, after the labels already at date; nothing detached.
  virtual void setDate(core::Date date) = 0;
  virtual core::FormattedString getText() = 0;
  /// Replaces the text when it differs.
  virtual void setText(const core::FormattedString& text) = 0;
  virtual core::GenericValue getDetails() = 0;
  virtual void setDetails(const core::GenericValue& details) = 0;
  virtual core::Color getLineColor() = 0;
  virtual void setLineColor(const core::Color& color) = 0;
  virtual core::Color getTextColor() = 0;
  virtual void setTextColor(const core::Color& color) = 0;

 protected:
  ~ITimeScaleItemLabel() = default;
};

/// What a label list adds for its level: which level owns it, and its two change events.
struct TimeScaleLabelOwner : IUnknown {
  static constexpr IID iid = ids::kIID_TimeScaleLabelOwner;
  /// The owning level, not counted; null when the level is gone.
  virtual void setLevel(ITimeScaleItem* level) = 0;
  virtual ITimeScaleItem* getLevel() = 0;
  /// Fires the item-changed event (ScriptChangeSink); the label is not passed on.
  virtual void notifyItemChanged(IUnknown* label) = 0;
  /// Fires the list-changed event (RowChangeSink).
  virtual void notifyListChanged() = 0;
  /// Hands argument to the listeners of the third connection point.
  virtual void fireChartChange(IUnknown* argument) = 0;

 protected:
  ~TimeScaleLabelOwner() = default;
};

/// What an extension that the host registers for label lists answers; it is made aggregated
/// inside each new list.
struct TimeScaleLabelsExtension : IUnknown {
  static constexpr IID iid = ids::kIID_TimeScaleLabelsExtension;
  /// Once, when the list is made.
  virtual void attach(TimeScaleLabelOwner* list) = 0;
  /// The designer ended the edit of a label.
  virtual void editEnded() = 0;
  /// The designer cancelled the edit of a label.
  virtual void editCancelled() = 0;

 protected:
  ~TimeScaleLabelsExtension() = default;
};

}  // namespace chart
