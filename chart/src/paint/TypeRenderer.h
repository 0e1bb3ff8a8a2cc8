#pragma once
// The renderer objects that draw the chart types without a painter of the chart's own, kept by
// every chart in a registry by chart type.
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartSource;
class PointData;
struct FunnelSettings;
class SeriesData;
struct PaintContext;

/// The funnel settings as fractions, which renderers and the chart exchange: FunnelSpace,
/// FunnelNeckWidth, FunnelNeckHeight and the two depth proportions without a script property.
struct FunnelSettings {
  double space = 0.0;
  double neckWidth = 0.0;
  double neckHeight = 0.0;
  double depthLimit = 0.0;
  double depthRatio = 0.0;
};

/// A reference-counted renderer of one chart type. The count starts at 0: whoever takes the
/// first reference calls addRef, and the holder that brings it back to 0 destroys the object.
/// The settings travel between the renderer and the chart's funnel settings: registration takes
/// the renderer's into the chart, every recalculation the chart's back into the renderer. A
/// renderer reads the chart only through its ChartSource and the paint context.
class TypeRenderer {
 public:
  virtual int32_t getRefCount() const;
  virtual int32_t addRef();
  virtual int32_t release();
  /// Requires the count to be 0.
  virtual ~TypeRenderer();
  virtual int32_t getChartType() const = 0;
  /// True for the renderer's own type.
  virtual bool supportsChartType(int32_t type) const;
  /// Takes the renderer's settings from the chart (the base: FunnelSpace).
  virtual void setParameters(const ChartSource& chart);
  /// Writes the renderer's settings into out, which the chart stores when it registers the
  /// renderer; the fields the renderer does not keep stay as they are (the base: space only).
  virtual void getParameters(FunnelSettings& out) const;
  virtual bool supportsSplines() const { return false; }
  virtual bool supportsSemitransparency() const { return false; }
  virtual int32_t getBaseShadeLevel() const { return 255; }
  virtual int32_t getShadeStep() const { return 0; }
  virtual bool supportsFeature() const = 0;
  virtual bool isPieLike() const = 0;
  virtual bool drawsFilledShapes() const { return true; }
  /// The end of the chart's recalculation: the parameters from the chart, then the layout in its
  /// chart rectangle.
  virtual void afterRecalculate(const ChartSource& chart);
  /// Draws the type's series with the context's target and monochrome flag.
  virtual void paint(const PaintContext& context) = 0;
  virtual void layout(const core::Rect& chartRect) = 0;
  /// Series (in display order) and points of the data in use; 0 or null without a chart or out
  /// of range.
  virtual int32_t getSeriesCount(const ChartSource* chart) const;
  virtual const SeriesData* getSeriesAt(const ChartSource* chart, int32_t index) const;
  virtual int32_t getPointCount(const ChartSource* chart) const;
  /// The point's value minus the base value of every series with a number there; the count.
  virtual int32_t collectPointValues(const ChartSource* chart, int32_t point,
                                     std::vector<double>& values) const;
  virtual const PointData* getPointAt(const ChartSource* chart, int32_t index) const;
  /// The chart's ActivePoint of the data in use; -1 without a chart.
  virtual int32_t getActivePoint(const ChartSource* chart) const;

 protected:
  TypeRenderer() = default;
  TypeRenderer(const TypeRenderer&) = delete;
  TypeRenderer& operator=(const TypeRenderer&) = delete;

  /// The fraction of the plot height left free between funnel sections.
  double m_space = 0.0;

 private:
  std::atomic<int32_t> m_refCount{0};
};

/// An owned reference to a renderer: adds one on construction from a pointer, releases it (and
/// destroys the renderer at 0) on destruction.
class TypeRendererRef {
 public:
  TypeRendererRef() = default;
  explicit TypeRendererRef(TypeRenderer* renderer) : m_renderer(renderer) {
    if (m_renderer) m_renderer->addRef();
  }
  TypeRendererRef(const TypeRendererRef& other) : TypeRendererRef(other.m_renderer) {}
  TypeRendererRef(TypeRendererRef&& other) noexcept
      : m_renderer(std::exchange(other.m_renderer, nullptr)) {}
  TypeRendererRef& operator=(TypeRendererRef other) noexcept {
    std::swap(m_renderer, other.m_renderer);
    return *this;
  }
  ~TypeRendererRef() { reset(); }

  void reset() {
    if (TypeRenderer* renderer = std::exchange(m_renderer, nullptr);
        renderer && renderer->release() == 0)
      delete renderer;
  }
  TypeRenderer* get() const { return m_renderer; }
  TypeRenderer* operator->() const { return m_renderer; }
  explicit operator bool() const { return m_renderer != nullptr; }

 private:
  TypeRenderer* m_renderer = nullptr;
};

}  // namespace chart
