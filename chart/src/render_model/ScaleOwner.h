#pragma once
// What a scale view asks of the plot area that owns it: the chart's settings of its scale and
// the other scale views of the plot.
#include <cstdint>

#include "platform/core/Font.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

class ScaleView;
class ViewContext;
struct IChartAxis;
struct IChartScale;
struct IReferenceItemCollection;

/// The key of a scale view: (0, 0) the points scale, (1, 0) the values scale, (2, 0) the
/// additional values scale. value() packs it as one 64-bit number, first in the low half.
struct ScaleKey {
  int32_t first = 0;
  int32_t second = 0;

  int64_t value() const {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(second)) << 32) |
                                static_cast<uint32_t>(first));
  }
  bool isSet() const { return !(first == -1 && second == -1); }
  friend constexpr bool operator==(const ScaleKey&, const ScaleKey&) = default;
};

inline constexpr ScaleKey kPointsScaleKey{0, 0};
inline constexpr ScaleKey kValuesScaleKey{1, 0};
inline constexpr ScaleKey kAdditionalValuesScaleKey{2, 0};
inline constexpr ScaleKey kNoScaleKey{-1, -1};

/// Which of the chart's scales, axes and reference collections a scale view stands for.
enum class ScaleSettingsRole : int32_t { Points = 0, Values = 1, AdditionalValues = 2 };

/// The plot area view implements it; borrowed by its scale views. Every answer may be null: a
/// chart without the object, or an owner that is being torn down.
class ScaleOwner {
 public:
  virtual IChartScale* chartScale(ScaleSettingsRole role) const = 0;
  virtual IChartAxis* chartAxis(ScaleSettingsRole role) const = 0;
  /// The reference lines (bands) of the points or values scale; null for the additional one.
  virtual IReferenceItemCollection* referenceLines(ScaleSettingsRole role) const = 0;
  virtual IReferenceItemCollection* referenceBands(ScaleSettingsRole role) const = 0;
  /// The scale view of the plot with the key, or null.
  virtual ScaleView* findScaleView(const ScaleKey& key) const = 0;
  /// The presenter: animation of the elements, colours and fonts against the chart's style.
  virtual ViewContext* presenter() const = 0;
  /// The plot area's font.
  virtual core::Font font() const = 0;
  /// The number in the format of the chart's current language.
  virtual tql::WString formatValue(const core::LocalWString& format,
                                   const core::Numeric& value) const = 0;

 protected:
  ~ScaleOwner() = default;
};

}  // namespace chart
