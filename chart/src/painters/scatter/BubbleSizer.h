#pragma once
// The marker sizes of the bubbles of a Bubble chart: from the bubble-size values, between the
// chart's minimum and maximum bubble size, along the diameter or the area, growing or shrinking
// with the value.
#include <cstdint>

namespace chart {

class ScatterAxisContext;
class ScatterDataModel;

/// Axis context and data model are the chart's, borrowed. prepare describes the data of one
/// paint; between paints the sizer keeps what the last prepare found. A default or missing size
/// passes unscaled; a negative value hidden by the chart's mode, or a sizing or mode outside its
/// enumeration, gives 0.
class BubbleSizer {
 public:
  BubbleSizer(ScatterAxisContext* context, ScatterDataModel* model)
      : m_context(context), m_model(model) {}

  /// Scans the size values of the series shown and works scale and offset out from them.
  void prepare();
  /// The largest size value of the series shown (negative ones by their absolute value when the
  /// chart shows them), or the one size every bubble gets when sizes are not read from series.
  void scanMaximum();
  /// The marker size of the bubble of value position at point; negative for a negative value
  /// shown transparent or with the inverted back colour.
  double sizeOf(int32_t position, int32_t point, bool& missing) const;

  double maximumValue() const { return m_maximumValue; }

 private:
  ScatterAxisContext* m_context;
  ScatterDataModel* m_model;
  double m_scale = 0.0;
  double m_offset = 0.0;
  double m_maximumValue = -999999999999999.0;
  bool m_fixed = false;
  double m_fixedValue = 0.0;
};

}  // namespace chart
