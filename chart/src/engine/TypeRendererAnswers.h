#pragma once
// What the chart-type predicates of the change protocol leave to the renderer registered for the
// chart type (paint/TypeRenderer.h), whose registry lives in a layer above the engine: handed to
// the protocol link by the chart when it is made.
#include <cstdint>

namespace chart {

/// The questions the predicates leave to the renderer.
enum class TypeRendererQuestion : uint8_t {
  Splines,
  Semitransparency,
  ChartType,
  PieLike,
  FilledShapes,
  Feature
};

/// The renderer registered for the chart's stored type, as the predicates ask it.
class TypeRendererAnswers {
 public:
  /// The renderer's answer (otherType: the type the ChartType question asks about); false
  /// without a renderer.
  virtual bool rendererAnswers(TypeRendererQuestion question, int32_t otherType) const = 0;

 protected:
  ~TypeRendererAnswers() = default;
};

}  // namespace chart
