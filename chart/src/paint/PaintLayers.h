#pragma once
// The cached pieces of a chart's picture that the host's control composes on every repaint: two
// offscreen surfaces painted once and replayed, and four layers that call back into the chart.
#include <cstdint>
#include <functional>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// The slots of a chart's layer table, in the order of composition.
enum PaintLayerSlot : int32_t {
  kLayerPlotBackground = 0,
  kLayerUnderData = 1,
  kLayerBody = 2,
  kLayerScales = 3,
  kLayerTitleAndLegend = 4,
  kLayerOverData = 5,
};
inline constexpr int32_t kPaintLayerCount = 6;

/// One layer of a chart's picture. Layers are shared: the chart's table owns one reference per
/// slot and a composing caller may keep borrowing a layer while the chart drops its own.
class PaintLayer {
 public:
  /// Draws the layer on target clipped to clip (null: no clip); a null target draws nothing.
  virtual void paint(grphcs::IGraphics* target, const core::Rect* clip) = 0;
  virtual ~PaintLayer() = default;
};

/// Replays an offscreen surface painted in the chart's own coordinates, moved by the offset at
/// which the paint rectangle began. Holds one reference to the surface; a null surface draws
/// nothing.
class SurfaceLayer final : public PaintLayer {
 public:
  SurfaceLayer(com::ComPtr<grphcs::IGraphics> surface, const core::Point& offset);

  void paint(grphcs::IGraphics* target, const core::Rect* clip) override;

  grphcs::IGraphics* surface() const { return m_surface.get(); }
  core::Point offset() const { return core::Point(m_x, m_y); }

 private:
  int32_t m_x;
  int32_t m_y;
  com::ComPtr<grphcs::IGraphics> m_surface;
};

/// Calls its callable with the target on every composition, inside a saved state clipped to the
/// rectangle; the state is restored also when the callable throws. An empty callable draws
/// nothing, so a layer without content never throws out of a composition.
class CallbackLayer final : public PaintLayer {
 public:
  using Callback = std::function<void(grphcs::IGraphics*)>;

  explicit CallbackLayer(Callback callback);

  void paint(grphcs::IGraphics* target, const core::Rect* clip) override;

 private:
  Callback m_callback;
};

}  // namespace chart
