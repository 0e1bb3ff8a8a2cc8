#pragma once
// The typed interface of a "ChartsViewSettings" value: how charts are shown to one user.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"

namespace chart {

/// Items of the enumeration ChartAnimation.
enum class ChartAnimationMode : int32_t { Auto = 0, Use = 1, DontUse = 2 };

struct IChartsViewSettings : IUnknown {
  static constexpr IID iid = ids::kIID_IChartsViewSettings;
  /// A ChartAnimation item (stored as given; charts refrain from animating only for DontUse).
  virtual int32_t getAnimation() = 0;
  virtual void setAnimation(int32_t animation) = 0;

 protected:
  ~IChartsViewSettings() = default;
};

}  // namespace chart
