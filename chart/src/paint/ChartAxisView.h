#pragma once
// A read-only handle on one of the chart's axes, which is what the calculation, the layout and
// painters get from the chart's source: they read an axis' bounds, they never change them.
#include <cstddef>
#include <cstdint>

#include "engine/IChartAxis.h"

namespace chart {

/// Borrows the axis for as long as the chart keeps it; a default or null view stands for a chart
/// without that axis and must not be read (test it first, as a pointer).
class ChartAxisView {
 public:
  ChartAxisView() = default;
  ChartAxisView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the axis itself may always do.
  ChartAxisView(IChartAxis* axis) : m_axis(axis) {}

  explicit operator bool() const { return m_axis != nullptr; }
  /// Lets a view read as the pointer it replaces: view->getBaseValue().
  const ChartAxisView* operator->() const { return this; }

  int32_t getMaxValueDetectionMethod() const { return m_axis->getMaxValueDetectionMethod(); }
  int32_t getMinValueDetectionMethod() const { return m_axis->getMinValueDetectionMethod(); }
  const core::Numeric& getBaseValue() const { return m_axis->getBaseValue(); }
  core::Value getMaxValue() const { return m_axis->getMaxValue(); }
  core::Value getMinValue() const { return m_axis->getMinValue(); }
  bool getMinNumeric(core::Numeric& out) const { return m_axis->getMinNumeric(out); }
  bool getMinDate(core::Date& out) const { return m_axis->getMinDate(out); }
  bool getMaxNumeric(core::Numeric& out) const { return m_axis->getMaxNumeric(out); }
  bool getMaxDate(core::Date& out) const { return m_axis->getMaxDate(out); }
  bool hasExplicitBounds(bool datesAllowed, bool numeric) const {
    return m_axis->hasExplicitBounds(datesAllowed, numeric);
  }
  tql::WString formatMinValue() const { return m_axis->formatMinValue(); }
  tql::WString formatMaxValue() const { return m_axis->formatMaxValue(); }

 private:
  IChartAxis* m_axis = nullptr;
};

}  // namespace chart
