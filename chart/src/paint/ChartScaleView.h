#pragma once
// A read-only handle on one of the chart's scales, which is what painters, scale elements and the
// layout get from the chart's source: they read a scale's settings, they never change them.
#include <cstddef>
#include <cstdint>

#include "engine/IChartScale.h"
#include "paint/ChartLabelAreaView.h"

namespace chart {

/// Borrows the scale for as long as the chart keeps it; a default or null view stands for a
/// chart without that scale and must not be read (test it first, as a pointer).
class ChartScaleView {
 public:
  ChartScaleView() = default;
  ChartScaleView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the scale itself may always do.
  ChartScaleView(IChartScale* scale) : m_scale(scale) {}

  explicit operator bool() const { return m_scale != nullptr; }
  /// Lets a view read as the pointer it replaces: view->getKind().
  const ChartScaleView* operator->() const { return this; }
  /// Views are equal when they show the same scale.
  bool operator==(const ChartScaleView& other) const { return m_scale == other.m_scale; }
  bool shows(const IChartScale* scale) const { return m_scale == scale; }

  int32_t getKind() const { return m_scale->getKind(); }
  int32_t getShowTitle() const { return m_scale->getShowTitle(); }
  int32_t getTitleTextSource() const { return m_scale->getTitleTextSource(); }
  int32_t getTitlePlacement() const { return m_scale->getTitlePlacement(); }
  const core::LocalWString& getTitleText() const { return m_scale->getTitleText(); }
  tql::WString getEffectiveTitleText(tql::WString& out) const {
    return m_scale->getEffectiveTitleText(out);
  }
  /// The scale's title area, read-only (borrowed; it lives as long as the scale).
  ChartLabelAreaView getTitleArea() const { return m_scale->getTitleArea(); }
  int32_t getGridLinesShowMode() const { return m_scale->getGridLinesShowMode(); }
  int32_t getScaleLabelLocation() const { return m_scale->getScaleLabelLocation(); }
  bool areLabelsShown(bool& out) const { return m_scale->areLabelsShown(out); }
  core::Value getGridLine(core::Value& out) const { return m_scale->getGridLine(out); }
  core::KyLine getEffectiveGridLine(core::KyLine& out) const {
    return m_scale->getEffectiveGridLine(out);
  }
  const core::Color& getGridLineColor() const { return m_scale->getGridLineColor(); }
  core::Color getDefaultGridLineColor(core::Color& out) const {
    return m_scale->getDefaultGridLineColor(out);
  }
  const core::Font& getLabelFont() const { return m_scale->getLabelFont(); }
  const core::Color& getLabelColor() const { return m_scale->getLabelColor(); }
  core::Color getDefaultLabelColor(core::Color& out) const {
    return m_scale->getDefaultLabelColor(out);
  }
  int32_t getLabelOrientation() const { return m_scale->getLabelOrientation(); }
  int32_t getMaxLabelRows() const { return m_scale->getMaxLabelRows(); }
  const core::Numeric& getLabelAngle() const { return m_scale->getLabelAngle(); }
  const core::LocalWString& getLabelFormat() const { return m_scale->getLabelFormat(); }
  int32_t getScaleLocation() const { return m_scale->getScaleLocation(); }
  core::Value getScaleLine(core::Value& out) const { return m_scale->getScaleLine(out); }
  core::KyLine getEffectiveScaleLine(core::KyLine& out) const {
    return m_scale->getEffectiveScaleLine(out);
  }
  const core::Color& getScaleLineColor() const { return m_scale->getScaleLineColor(); }
  core::Color getDefaultScaleLineColor(core::Color& out) const {
    return m_scale->getDefaultScaleLineColor(out);
  }
  const core::Numeric& getScaleStep() const { return m_scale->getScaleStep(); }
  int32_t getScaleMarkLocation() const { return m_scale->getScaleMarkLocation(); }
  int32_t getShowInChart() const { return m_scale->getShowInChart(); }
  bool getLabelAngleDegrees(double& out) const { return m_scale->getLabelAngleDegrees(out); }
  int32_t getEffectiveMaxLabelRows() const { return m_scale->getEffectiveMaxLabelRows(); }
  int32_t getLineDirection() const { return m_scale->getLineDirection(); }
  double getTitleAngle() const { return m_scale->getTitleAngle(); }
  com::ComPtr<IUnknown> getLanguageContext() const { return m_scale->getLanguageContext(); }

 private:
  IChartScale* m_scale = nullptr;
};

}  // namespace chart
