/*
 * Works out the alpha for a series in stages, each of which can end the calculation. Without a
 * chart, for a type that is not semitransparent, or when the mode forbids it, the answer is
 * opaque. Otherwise a level comes from the chart's property, the type table or the renderer, and
 * is then returned flat, stepped by series position or shaded by colour lightness.
 */
#include "paint/SeriesShadeLevel.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/PaintContext.h"
#include "paint/TypeRenderer.h"

namespace chart {

namespace {

// SemitransparencyMode.
constexpr int32_t kDontUse = 0;
constexpr int32_t kUse = 1;
constexpr int32_t kAuto = 2;

constexpr int32_t kOpaque = 255;

struct TypeShade {
  ChartType type;
  int32_t baseLevel;
  int32_t step;
};

// The types with levels of their own; the others ask their renderer.
constexpr TypeShade kTypeShades[] = {
    {ChartType::Area, 100, 225},         {ChartType::BarGraph, 125, 200},
    {ChartType::CeilGraph, 175, 175},    {ChartType::TapeGraph, 200, 125},
    {ChartType::PyramidGraph, 150, 150}, {ChartType::Waterfall, 225, 50},
    {ChartType::Bubble, 180, 0},
};

const TypeShade* typeShade(ChartType type) {
  for (const TypeShade& shade : kTypeShades)
    if (shade.type == type) return &shade;
  return nullptr;
}

}  // namespace

// The local reference outlives the inner call, which only gets its raw pointer.
int32_t seriesShadeLevel(const PaintContext& context, int32_t series, const uint32_t* color) {
  if (!context.chart) return kOpaque;
  const TypeRendererRef renderer = context.chart->findTypeRenderer();
  return seriesShadeLevel(context, renderer.get(), series, color);
}

int32_t seriesShadeLevel(const PaintContext& context, const TypeRenderer* renderer, int32_t series,
                         const uint32_t* color) {
  if (!context.chart) return kOpaque;
  const ChartSource& chart = *context.chart;
  const ChartProperties& props = chart.properties();
  const ChartType type = chartTypeOf(props.ChartType);
  const int32_t version = chart.hostCompatibilityVersion();
  const TypeAnswer supports = typeSupportsSemitransparency(type, version);
  const bool semitransparent =
      supports == TypeAnswer::Yes ||
      (supports == TypeAnswer::AskRenderer && renderer && renderer->supportsSemitransparency());
  if (!semitransparent || props.SemitransparencyMode == kDontUse) return kOpaque;
  // Use passes at any version that supports the type; only Auto has this extra threshold.
  if (props.SemitransparencyMode == kAuto && version < kVersion8_2_15) return kOpaque;

  const TypeShade* shade = typeShade(type);
  int32_t level = props.SemitransparencyAlpha;
  // A property of 255 counts as not set, so the type's own level replaces it.
  if (level == kOpaque)
    level = shade ? shade->baseLevel : (renderer ? renderer->getBaseShadeLevel() : kOpaque);
  if (props.SemitransparencyMode == kUse) return level;

  if (series >= 0) {
    const int32_t step = shade ? shade->step : (renderer ? renderer->getShadeStep() : 0);
    // Series is a display index: the step spreads over the series shown, not all in use.
    const int64_t n = chart.displayedSeriesCount();
    // With no step or no displayed series, the division by n is skipped and colour decides.
    if (step != 0 && n > 0) {
      const int64_t room = kOpaque - level;
      // For Area (100, 225) with four series, the first gets 3 * 155 * 225 / 4 / 255 + 100 = 202
      // and the last gets 100.
      if (step > 0)
        return static_cast<int32_t>(((n - series - 1) * room * step / n) / kOpaque + level);
      return static_cast<int32_t>(level - (room * (series + 1) * step / n) / kOpaque);
    }
  }
  if (color) {
    const int32_t red = static_cast<int32_t>((*color >> 16) & 0xFFu);
    const int32_t green = static_cast<int32_t>((*color >> 8) & 0xFFu);
    const int32_t blue = static_cast<int32_t>(*color & 0xFFu);
    // The weights sum to 256, so lightness runs from -127 (black) to 128 (white). A Bubble level
    // of 180 becomes 123 for black and 204 for white.
    const int32_t lightness = ((76 * red + 151 * green + 29 * blue) >> 8) - 127;
    if (lightness > 0) return ((kOpaque - level) * lightness) / 400 + level;
    if (lightness < 0) return (lightness * level) / 400 + level;
  }
  return std::clamp(level, 0, kOpaque);
}

}  // namespace chart
