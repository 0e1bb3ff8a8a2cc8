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

class Chart;
class PointData;
class SeriesData;

/// A reference-counted renderer of one chart type. The count starts at 0: whoever takes the
/// first reference calls addRef, and the holder that brings it back to 0 destroys the object.
/// The parameter value travels between the renderer and the chart's first funnel setting.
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
  /// Takes the parameter from the chart.
  virtual void setParameters(Chart& chart);
  /// Writes the parameter into the chart.
  virtual void getParameters(Chart& chart);
  virtual bool supportsSplines() const { return false; }
  virtual bool supportsSemitransparency() const { return false; }
  virtual int32_t getBaseShadeLevel() const { return 255; }
  virtual int32_t getShadeStep() const { return 0; }
  virtual bool supportsFeature() const = 0;
  virtual bool isPieLike() const = 0;
  virtual bool drawsFilledShapes() const { return true; }
  /// The end of a recalculation of chart: the parameters from the chart, then the layout in its
  /// chart rectangle.
  virtual void afterRecalculate(Chart& chart);
  virtual void paint(Chart& chart, grphcs::IGraphics* target, bool monochrome) = 0;
  virtual void layout(const core::Rect& chartRect) = 0;
  /// Series and points of the data in use; 0 or null without a chart or out of range.
  virtual int32_t getSeriesCount(Chart* chart) const;
  virtual const SeriesData* getSeriesAt(Chart* chart, int32_t index) const;
  virtual int32_t getPointCount(Chart* chart) const;
  /// The point's value minus the base value of every series with a number there; the count.
  virtual int32_t collectPointValues(Chart* chart, int32_t point, std::vector<double>& values) const;
  virtual const PointData* getPointAt(Chart* chart, int32_t index) const;
  /// The chart's ActivePoint of the data in use; -1 without a chart.
  virtual int32_t getActivePoint(Chart* chart) const;

 protected:
  TypeRenderer() = default;
  TypeRenderer(const TypeRenderer&) = delete;
  TypeRenderer& operator=(const TypeRenderer&) = delete;

  double m_parameter = 0.0;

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
  TypeRendererRef(TypeRendererRef&& other) noexcept : m_renderer(std::exchange(other.m_renderer, nullptr)) {}
  TypeRendererRef& operator=(TypeRendererRef other) noexcept {
    std::swap(m_renderer, other.m_renderer);
    return *this;
  }
  ~TypeRendererRef() { reset(); }

  void reset() {
    if (TypeRenderer* renderer = std::exchange(m_renderer, nullptr); renderer && renderer->release() == 0)
      delete renderer;
  }
  TypeRenderer* get() const { return m_renderer; }
  TypeRenderer* operator->() const { return m_renderer; }
  explicit operator bool() const { return m_renderer != nullptr; }

 private:
  TypeRenderer* m_renderer = nullptr;
};

}  // namespace chart
