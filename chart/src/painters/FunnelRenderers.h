#pragma once
// The renderer objects of the four funnel chart types, which the chart registers for Funnel,
// Funnel3D, NormalizedFunnel and NormalizedFunnel3D when it is made. They keep the funnel
// settings and answer the chart's questions about their types; the body of a funnel chart is
// drawn by the funnel painter of the chart's painters (ChartPainters::funnel) for them.
#include <cstdint>

#include "paint/TypeRenderer.h"

namespace chart {

/// The depth of a 3-D funnel's ellipses: at most depthLimit of the available height, else
/// depthRatio of their width.
struct FunnelDepthProportion {
  double depthLimit = 0.2;
  double depthRatio = 0.5;

  /// The depth as a fraction of width w (> 0) for height h.
  double depthRatioFor(double width, double height) const;
  /// The two proportions from the chart's funnel settings, and into a settings record.
  void takeFrom(const ChartSource& chart);
  void giveTo(FunnelSettings& out) const;
};

/// Funnel (39); FunnelSpace is its one setting.
class FunnelRenderer : public TypeRenderer {
 public:
  FunnelRenderer();
  int32_t getChartType() const override;
  bool supportsChartType(int32_t type) const override;
  bool supportsSplines() const override;
  bool supportsFeature() const override { return false; }
  bool isPieLike() const override { return true; }
  /// Hands the chart body to the funnel painter of the context's painters; nothing without one.
  void paint(const PaintContext& context) override;
  /// The funnels place their sections in the plot at every paint.
  void layout(const core::Rect&) override {}

  double space() const { return m_space; }
  /// The 3-D funnels' depth proportion; null for the flat ones.
  virtual const FunnelDepthProportion* depthProportion() const { return nullptr; }
  /// The normalized funnels' neck width and height as fractions; 0 for the others.
  virtual double neckWidth() const { return 0.0; }
  virtual double neckHeight() const { return 0.0; }
};

/// The 3-D form of a funnel renderer: shaded, semitransparent sections whose ellipses have the
/// depth proportion, which travels with the other settings.
template <class Flat>
class ShadedFunnel : public Flat {
 public:
  bool supportsSemitransparency() const override { return true; }
  int32_t getBaseShadeLevel() const override { return 120; }
  int32_t getShadeStep() const override { return -128; }
  void setParameters(const ChartSource& chart) override {
    Flat::setParameters(chart);
    m_depth.takeFrom(chart);
  }
  void getParameters(FunnelSettings& out) const override {
    Flat::getParameters(out);
    m_depth.giveTo(out);
  }
  const FunnelDepthProportion* depthProportion() const override { return &m_depth; }

 private:
  FunnelDepthProportion m_depth;
};

/// Funnel3D (40): also counts as Funnel.
class Funnel3DRenderer final : public ShadedFunnel<FunnelRenderer> {
 public:
  int32_t getChartType() const override;
  bool supportsChartType(int32_t type) const override;
};

/// NormalizedFunnel (41): also counts as Funnel; a neck of its own, no smoothing.
class NormalizedFunnelRenderer : public FunnelRenderer {
 public:
  int32_t getChartType() const override;
  bool supportsChartType(int32_t type) const override;
  bool supportsSplines() const override { return false; }
  void setParameters(const ChartSource& chart) override;
  void getParameters(FunnelSettings& out) const override;
  double neckWidth() const override { return m_neckWidth; }
  double neckHeight() const override { return m_neckHeight; }

 private:
  double m_neckWidth = 0.1;
  double m_neckHeight = 0.1;
};

/// NormalizedFunnel3D (42): counts as Funnel and NormalizedFunnel; the neck and the 3-D depth.
class NormalizedFunnel3DRenderer final : public ShadedFunnel<NormalizedFunnelRenderer> {
 public:
  int32_t getChartType() const override;
  bool supportsChartType(int32_t type) const override;
};

}  // namespace chart
