#pragma once
// A read-only handle on the chart's style, which is what the calculation, the painters and the
// presenters get from the chart's source: they resolve colours and borders in it, they never change
// it.
#include <cstddef>
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"

namespace chart {

/// Borrows the style for as long as the chart keeps it. Unlike the other views, a null view is
/// read as well: it stands for the application's style, which colours and borders resolve in.
class ChartStyleView {
 public:
  ChartStyleView() = default;
  ChartStyleView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the style itself may always do.
  explicit ChartStyleView(IUnknown* style) : m_style(style) {}

  /// Views are equal when they show the same style.
  bool operator==(const ChartStyleView& other) const { return m_style == other.m_style; }
  bool shows(const IUnknown* style) const { return m_style == style; }

  /// The opaque packed colour 0xFFRRGGBB that the application environment gives for color in
  /// this style, stored in out and returned; without an environment an absolute colour gives its
  /// own value and any other colour opaque black.
  uint32_t resolveColor(uint32_t& out, const core::Color& color) const;
  /// The drawn border that the application environment gives for border in this style, into
  /// resolved; without an environment resolved is left as it was.
  void resolveBorder(const core::KyBorder& border, core::KyBorderDescription& resolved) const;

 private:
  IUnknown* m_style = nullptr;
};

}  // namespace chart
