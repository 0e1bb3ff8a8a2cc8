#pragma once
// The placement of a chart's title, legend and plot areas in the chart rectangle: per area the
// placed and content rectangles, four coordinate fractions and a placement mode, and the state of
// interactive area editing. This class holds the state; placing the areas (arranging, measuring
// the legend, dragging) belongs to the layout pass.
#include <array>
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"

namespace chart {

struct IChart;

/// Area numbers shared with hit tests and hosts.
inline constexpr int32_t kAreaNone = 0;
inline constexpr int32_t kAreaPlot = 1;
inline constexpr int32_t kAreaLegend = 2;
inline constexpr int32_t kAreaTitle = 3;

/// Placement modes that hide an area.
inline constexpr int32_t kTitlePlacementNone = 8;
inline constexpr int32_t kLegendPlacementNone = 6;

/// One area's placement. Left and Top are fractions of the chart's width and height measured
/// from the left and top edges, Right and Bottom from the right and bottom edges.
struct AreaPlacementHolder {
  enum class Kind : int32_t { ChartRect, Title, Legend, Plot };

  explicit AreaPlacementHolder(Kind holderKind) : kind(holderKind) {}

  /// The default fractions of the area (nothing for the chart rectangle); coordinatesSet = true.
  void resetDefaults();
  /// Rectangles, fractions and coordinatesSet of other (not the placement mode).
  void assignFrom(const AreaPlacementHolder& other);
  /// assignFrom and the placement mode.
  void assign(const AreaPlacementHolder& other);

  Kind kind;
  core::Rect outerRect;
  core::Rect contentRect;
  core::Numeric Left;
  core::Numeric Right;
  core::Numeric Top;
  core::Numeric Bottom;
  bool coordinatesSet = false;
  int32_t placementMode = 0;
};

class ChartAreasLayout {
 public:
  /// Placement modes by version: below 80312 the areas are placed by coordinates (title 1,
  /// legend 5, plot 1), from 80312 on automatically (0).
  ChartAreasLayout(IChart* owner, int32_t compatibilityVersion);

  /// areasPlaced and the four holders of other.
  void assign(const ChartAreasLayout& other);

  /// The holder of an area number (kAreaPlot, kAreaLegend, kAreaTitle); null for another number.
  AreaPlacementHolder* holder(int32_t area);
  const AreaPlacementHolder* holder(int32_t area) const;
  AreaPlacementHolder& chartRectHolder() { return m_chartRect; }
  AreaPlacementHolder& titleHolder() { return m_title; }
  AreaPlacementHolder& legendHolder() { return m_legend; }
  AreaPlacementHolder& plotHolder() { return m_plot; }

  /// The chart rectangle.
  const core::Rect& bounds() const { return m_chartRect.outerRect; }

  int32_t getPlacementMode(int32_t area) const;
  /// Nothing for an unknown area.
  void setPlacementMode(int32_t area, int32_t mode);

  bool areasPlaced() const { return m_areasPlaced; }
  void setAreasPlaced(bool placed) { m_areasPlaced = placed; }
  int32_t selectedArea() const { return m_selectedArea; }
  const core::Rect& selectionFrame() const { return m_selectionFrame; }
  /// The selected area as the chart selects it itself, without telling the host.
  void storeSelectedArea(int32_t area) { m_selectedArea = area; }
  void setSelectionFrame(const core::Rect& frame) { m_selectionFrame = frame; }
  /// Set while the user drags out an area selection.
  bool isSelectionTracking() const { return m_selectionTracking; }
  void setSelectionTracking(bool tracking) { m_selectionTracking = tracking; }
  /// The eight handle rectangles: top-left, top-right, bottom-left, bottom-right, left, right,
  /// top and bottom edge.
  std::array<core::Rect, 8>& handleRects() { return m_handles; }

 private:
  IChart* m_owner;
  int32_t m_selectedArea = kAreaNone;
  int32_t m_dragKind = 0;
  bool m_areasPlaced = false;
  bool m_areaEditing = false;
  AreaPlacementHolder m_chartRect{AreaPlacementHolder::Kind::ChartRect};
  AreaPlacementHolder m_title{AreaPlacementHolder::Kind::Title};
  AreaPlacementHolder m_legend{AreaPlacementHolder::Kind::Legend};
  AreaPlacementHolder m_plot{AreaPlacementHolder::Kind::Plot};
  core::Rect m_selectionFrame;
  bool m_selectionTracking = false;
  bool m_dragging = false;
  core::Rect m_dragRect;
  std::array<core::Rect, 8> m_handles{};
  core::Point m_lastPoint;
  core::Point m_startPoint;
  int32_t m_grabOffsetX = 0;
  int32_t m_grabOffsetY = 0;
  bool m_legendResize = false;
  bool m_clickPending = false;
};

}  // namespace chart
