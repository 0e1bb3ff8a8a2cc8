#pragma once
// What the layers below the façade ask the component's process service while charts run: the
// palette and marker cycles, language copies of texts, the client flag, the animation governor
// and the charts' reset stamps. The service (ChartService.h) extends this interface, so the
// layers reach the service through it without depending on the façade.
#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "platform/core/Color.h"
#include "platform/core/LocalWString.h"

namespace chart {

struct IChart;
class ChartAnimationGovernor;

/// The service's runtime questions; the service's own pointer is a pointer to this interface.
class ChartRuntime : public IUnknown {
 public:
  /// The first colour of the colour pair of index (entries cycle; any index is valid).
  virtual core::Color paletteColor(int32_t index) = 0;
  /// The second colour of the same pair.
  virtual core::Color paletteColor2(int32_t index) = 0;
  /// The marker type (1 Rect, 2 Circle, 3 Rhomb) of the series of that index when its marker is
  /// automatic.
  virtual int32_t cycleCode(int32_t index) = 0;
  virtual void copyLanguageText(core::LocalWString& text, std::u16string_view targetLanguage,
                                std::u16string_view sourceLanguage) = 0;
  /// Whether the host runs the component in a client process; false until the host says so.
  virtual bool getFlag() = 0;
  /// The process's one judge of chart animations.
  virtual ChartAnimationGovernor& animationGovernor() = 0;
  /// Whether the chart's reset stamp is the one its animation stored last.
  virtual bool isStampCurrent(IChart* chart) = 0;
  virtual void storeStamp(IChart* chart) = 0;
  /// Whether the chart paints through its own painting rather than through the render model;
  /// true for a null chart.
  virtual bool isClassicRendering(IChart* chart) = 0;

 protected:
  ~ChartRuntime() = default;
};

/// The process service's runtime interface (borrowed, not counted); null without a process or
/// while the service is not registered.
ChartRuntime* getChartRuntime();

}  // namespace chart
