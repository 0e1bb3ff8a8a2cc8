#pragma once
// A read-only handle on a label area (a scale's title, a reference item's label, a trend line's
// equation), which is what the label boxes and the layout get: they read its location, font,
// colours, border and marker, they never change them.
#include <cstddef>
#include <cstdint>

#include "engine/IChartLabelArea.h"

namespace chart {

/// Resolves an automatic label location in place of the area's owner, where the answer depends
/// on what the paint drew (a reference line's direction).
struct LabelLocationRule {
  virtual void resolve(int32_t& location) const = 0;

 protected:
  ~LabelLocationRule() = default;
};

/// Borrows the area for as long as its owner keeps it; a default or null view stands for no
/// area and must not be read (test it first, as a pointer).
class ChartLabelAreaView {
 public:
  ChartLabelAreaView() = default;
  ChartLabelAreaView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the area itself may always do.
  ChartLabelAreaView(IChartLabelArea* area) : m_area(area) {}
  ChartLabelAreaView(IChartLabelArea& area) : m_area(&area) {}

  explicit operator bool() const { return m_area != nullptr; }
  /// Lets a view read as the pointer it replaces: view->getLocation().
  const ChartLabelAreaView* operator->() const { return this; }
  bool shows(const IChartLabelArea* area) const { return m_area == area; }
  /// The same area with its locations resolved by rule, which must outlive the view.
  ChartLabelAreaView resolvedBy(const LabelLocationRule& rule) const {
    ChartLabelAreaView view(*this);
    view.m_rule = &rule;
    return view;
  }

  int32_t getLocation() const { return m_area->getLocation(); }
  /// An automatic location as the rule or else the area's owner resolves it; others stay.
  void resolveLocation(int32_t& location) const {
    if (m_rule) {
      m_rule->resolve(location);
    } else {
      m_area->resolveLocation(location);
    }
  }
  const core::Numeric& getLeft() const { return m_area->getLeft(); }
  const core::Numeric& getTop() const { return m_area->getTop(); }
  const core::Font& getFont() const { return m_area->getFont(); }
  const core::Color& getTextColor() const { return m_area->getTextColor(); }
  const core::Color& getBackColor() const { return m_area->getBackColor(); }
  bool getTransparent() const { return m_area->getTransparent(); }
  const core::KyBorder& getBorder() const { return m_area->getBorder(); }
  const core::Color& getBorderColor() const { return m_area->getBorderColor(); }
  int32_t getMarker() const { return m_area->getMarker(); }
  int32_t getOrientation() const { return m_area->getOrientation(); }
  const core::Numeric& getAngle() const { return m_area->getAngle(); }
  core::Color defaultBackColor() const { return m_area->defaultBackColor(); }
  core::Color defaultBorderColor() const { return m_area->defaultBorderColor(); }
  core::Color defaultTextColor() const { return m_area->defaultTextColor(); }
  core::Font defaultFont() const { return m_area->defaultFont(); }
  int32_t ownerCode() const { return m_area->ownerCode(); }
  int32_t autoMarkerType() const { return m_area->autoMarkerType(); }

 private:
  IChartLabelArea* m_area = nullptr;
  const LabelLocationRule* m_rule = nullptr;
};

}  // namespace chart
