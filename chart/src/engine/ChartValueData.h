#pragma once
// The value cell of one series at one point.
#include <cstdint>

#include "platform/core/FormattedString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

class SampleRandom;

/// A value type. Assignment copies Value, NumberCache, HasNumber, Details, ToolTip and EditMode;
/// the leading reserved word is initialised to 0 and never copied.
class ChartValueData {
 public:
  ChartValueData() = default;
  ChartValueData(const ChartValueData& other);
  ChartValueData& operator=(const ChartValueData& other);
  /// Moves the same fields, so that inserting a point shifts cells without copying their values.
  ChartValueData(ChartValueData&& other) noexcept;
  ChartValueData& operator=(ChartValueData&& other) noexcept;

  /// Stores value; NumberCache and HasNumber follow whether it holds a number (an object value
  /// counts when it answers as a number).
  void setValue(const core::Value& value);
  /// NumberCache and HasNumber follow the stored Value again, as setValue(Value) would, without
  /// copying it. Only an object value is asked again: every write of any other value sets the
  /// cache with it, and an object may answer a different number by the next paint.
  void refreshNumber();
  /// The tool tip's text under the language key "#", markup removed when it is formatted.
  tql::WString getToolTipText() const;
  /// The tool tip becomes text under "#", read as plain text.
  void setToolTipText(const tql::WString& text);
  /// The same, read as markup.
  void setToolTipFormattedText(const tql::WString& text);
  void setToolTip(const core::FormattedString& toolTip) { ToolTip = toolTip; }
  void setEditMode(int32_t mode) { EditMode = mode; }
  /// A random number 0.00 to 20.00 (random * 20 / 32767 to two decimals), for sample data only.
  void setSampleValue(SampleRandom& random);

  int64_t reserved = 0;
  core::Value Value;
  double NumberCache = 0.0;
  bool HasNumber = false;
  core::Value Details;
  core::FormattedString ToolTip;
  int32_t EditMode = 0;
};

}  // namespace chart
