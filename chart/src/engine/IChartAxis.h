#pragma once
// The typed interface of a "ChartAxis" value: the bounds of one chart axis, through which the
// chart engine reads and writes its three axes.
#include <cstdint>

#include "engine/ChartLink.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Date.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Items of the enumeration ChartBoundaryDetectionMethod, the way a bound is found.
enum class BoundaryDetection : int32_t {
  AutoDetect = 0,
  UseValue = 1,
  UseValueWithLimitations = 2
};

/// Each bound is a number or a date and keeps both representations: writing one kind replaces
/// that representation and makes it the one in use; the other keeps its content unused.
struct IChartAxis : IUnknown {
  static constexpr IID iid = ids::kIID_IChartAxis;
  /// Binds the axis to the chart behind owner (none: unbound); the chart clears the link when it
  /// goes, after which the axis reports to nobody.
  virtual void setOwnerChart(ChartLinkPtr owner) = 0;
  /// The owning chart, or null when unbound or when the chart has gone.
  virtual ChartSubObjectSite* getOwnerChart() = 0;
  /// Detection methods are stored as given, without checks.
  virtual void setMaxValueDetectionMethod(int32_t method) = 0;
  virtual int32_t getMaxValueDetectionMethod() = 0;
  virtual void setMinValueDetectionMethod(int32_t method) = 0;
  virtual int32_t getMinValueDetectionMethod() = 0;
  /// A number beyond the double range raises core::property_value_mismatch and changes nothing.
  virtual void setBaseValue(const core::Numeric& value) = 0;
  virtual const core::Numeric& getBaseValue() = 0;
  /// A number or a date becomes the bound; any other value, and a number beyond the double
  /// range, answers false and changes nothing.
  virtual bool setMaxValue(const core::GenericValue& value) = 0;
  /// The bound in use: a number or a date.
  virtual core::Value getMaxValue() = 0;
  virtual bool setMinValue(const core::GenericValue& value) = 0;
  virtual core::Value getMinValue() = 0;
  /// True, with the bound, when the bound in use is of that kind.
  virtual bool getMinNumeric(core::Numeric& out) = 0;
  virtual bool getMinDate(core::Date& out) = 0;
  virtual bool getMaxNumeric(core::Numeric& out) = 0;
  virtual bool getMaxDate(core::Date& out) = 0;
  /// Copies base value, bounds and methods from another axis through the setters; the owner stays
  /// and is not told. An object that is no axis changes nothing.
  virtual void assignFrom(IUnknown* other) = 0;
  /// Recalculates and repaints the owning chart; nothing when unbound.
  virtual void refreshOwner() = 0;
  virtual tql::WString getPresentation() = 0;
  /// Whether the bounds that are not found automatically can be used on an axis of numbers
  /// (numeric true) or of dates (numeric false); two given bounds must also be in order.
  virtual bool hasExplicitBounds(bool datesAllowed, bool numeric) = 0;
  /// Equal kinds and equal bounds in use; false for a null axis.
  virtual bool minValueEquals(IChartAxis* other) = 0;
  virtual bool maxValueEquals(IChartAxis* other) = 0;
  /// The text of a bound: a number by the platform's default number text ("0" for zero), a date
  /// by the process's date format, pattern 4.
  virtual tql::WString formatMinValue() = 0;
  virtual tql::WString formatMaxValue() = 0;
  /// True while the axis equals a new one.
  virtual bool isDefault() = 0;

 protected:
  ~IChartAxis() = default;
};

}  // namespace chart
