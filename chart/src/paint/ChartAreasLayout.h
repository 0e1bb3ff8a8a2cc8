#pragma once
// The placement of a chart's title, legend and plot areas in the chart rectangle: per area the
// placed and content rectangles, four coordinate fractions and a placement mode, and the state of
// interactive area editing. Placing asks the chart for what it knows (texts, fonts, the legend's
// item metrics) through AreaPlacementSource, so the placement itself is plain geometry.
#include <array>
#include <cstdint>

#include "engine/ChartAreaNumbers.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {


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

/// What the legend painter reports of its laid-out items; count 0 means an empty legend.
struct LegendMetrics {
  int32_t itemCount = 0;
  int32_t widestTextWidth = 0;
  int32_t lineHeight = 0;
  bool wideSample = false;
  /// The legend is a tree of a series title provider's items; treeWidth is its widest item
  /// (indent, sample, text and button room).
  bool tree = false;
  int32_t treeWidth = 0;
};

/// The size of a legend of these items in the chart rectangle: vertical for a side legend,
/// heightLimit 0 for the default limit; a tree legend is one column of its widest item. Zero row
/// height, item width or width limit give an empty size.
core::Size measureLegendSize(const LegendMetrics& metrics, int32_t twoPixels, bool vertical,
                             int32_t heightLimit, const core::Rect& chartRect);

/// The content rectangle of outer inside a border of this kind and pixel width.
core::Rect insetByBorder(const core::Rect& outer, int32_t borderKind, int32_t borderWidth);

/// What the placement asks of the chart whose areas it places; borrowed for one call.
class AreaPlacementSource {
 public:
  virtual int32_t compatibilityVersion() = 0;
  /// False when a custom model of the chart says it has no legend.
  virtual bool hasLegend() = 0;
  virtual tql::WString titleText() = 0;
  /// False when no title font can be made for target.
  virtual bool titleFont(grphcs::IGraphics* target, core::KyLogFont& font) = 0;
  /// Two pixels at the chart's scale.
  virtual int32_t twoPixelsScaled() = 0;
  /// False, or a count of 0, when the legend has no items to show.
  virtual bool legendMetrics(grphcs::IGraphics* target, LegendMetrics& metrics) = 0;
  /// True when the plot is inset for a pie without labels.
  virtual bool insetsPiePlot() = 0;
  /// The drawn border of an area (title, legend or plot) as the style resolves it: its kind and
  /// width in pixels.
  virtual void areaBorder(AreaPlacementHolder::Kind area, int32_t& borderKind,
                          int32_t& borderWidth) = 0;
  /// A 1 x 1 measuring target; empty when none can be made.
  virtual com::ComPtr<grphcs::IGraphics> makeMeasuringTarget() = 0;
  /// The plot's content rectangle changed: the chart recalculates without placing the areas.
  virtual void plotPlaced(grphcs::IGraphics* target) = 0;

 protected:
  ~AreaPlacementSource() = default;
};

class ChartAreasLayout {
 public:
  /// Placement modes by version: before 8.3.12 the areas are placed by coordinates (title 1,
  /// legend 5, plot 1), from 8.3.12 on automatically (0).
  explicit ChartAreasLayout(int32_t compatibilityVersion);

  /// areasPlaced and the four holders of other.
  void assign(const ChartAreasLayout& other);

  /// The holder of an area number (kAreaPlot, kAreaLegend, kAreaTitle); null for another number.
  AreaPlacementHolder* holder(int32_t area);
  const AreaPlacementHolder* holder(int32_t area) const;
  AreaPlacementHolder& chartRectHolder() { return m_chartRect; }
  AreaPlacementHolder& titleHolder() { return m_title; }
  AreaPlacementHolder& legendHolder() { return m_legend; }
  AreaPlacementHolder& plotHolder() { return m_plot; }
  const AreaPlacementHolder& chartRectHolder() const { return m_chartRect; }
  const AreaPlacementHolder& titleHolder() const { return m_title; }
  const AreaPlacementHolder& legendHolder() const { return m_legend; }
  const AreaPlacementHolder& plotHolder() const { return m_plot; }

  /// The chart rectangle.
  const core::Rect& bounds() const { return m_chartRect.outerRect; }

  /// Stores the chart rectangle and places the areas (hosts before 8.3.11 make the old default
  /// placement once, and wait while the rectangle is below 5 x 5 pixels). An exception leaves the
  /// layout as it was.
  void setBounds(const core::Rect& rect, grphcs::IGraphics* target, AreaPlacementSource& source);
  /// Places the three areas in the chart rectangle by their modes; nothing for an empty chart
  /// rectangle. A null target is replaced by a measuring target of the source. An exception
  /// leaves the layout as it was.
  void arrangeAreas(grphcs::IGraphics* target, AreaPlacementSource& source);
  /// outerRect from the holder's fractions of the chart rectangle, then its commit.
  void coordinatesToRect(AreaPlacementHolder& area, grphcs::IGraphics* target,
                         AreaPlacementSource& source);
  /// The holder's fractions from its outerRect (exact decimals from 8.3.11 on); a zero chart width
  /// or height keeps those fractions.
  void rectToCoordinates(AreaPlacementHolder& area, AreaPlacementSource& source);

  /// 3 title, 2 legend, 1 plot, 0 none; always 0 while selection tracking (area editing) is off.
  int32_t hitTestArea(const core::Point& point) const;
  /// The area a click at point selects: a click inside the selected area goes to the next area
  /// under it (title, legend, plot, none), elsewhere to hitTestArea.
  int32_t nextAreaAt(const core::Point& point) const;
  /// Stores the area (0..3) and its frame; false when unchanged or unknown (nothing changes).
  bool setSelectedArea(int32_t area);
  /// The selected area's outerRect into the selection frame (nothing for none).
  void updateSelectionFrame();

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
  /// Set between the chart's beginAreaTracking and endAreaTracking: while set, areas can be hit,
  /// selected and dragged.
  bool isSelectionTracking() const { return m_selectionTracking; }
  void setSelectionTracking(bool tracking) { m_selectionTracking = tracking; }
  /// The eight handle rectangles: top-left, top-right, bottom-left, bottom-right, left, right,
  /// top and bottom edge.
  std::array<core::Rect, 8>& handleRects() { return m_handles; }

  // Interactive area editing. The chart runs the host's tracking loop; the layout keeps the drag
  // and its geometry.

  /// Drag kinds: 0 none, 1 move, 2..5 the corners top-left, top-right, bottom-right and
  /// bottom-left, 6..9 the left, right, top and bottom edges.
  int32_t dragKind() const { return m_dragKind; }
  bool isDragging() const { return m_dragging; }
  const core::Rect& dragRect() const { return m_dragRect; }
  bool isLegendResize() const { return m_legendResize; }
  const core::Point& lastPoint() const { return m_lastPoint; }
  const core::Point& startPoint() const { return m_startPoint; }
  void setLastPoint(const core::Point& point) { m_lastPoint = point; }
  /// A mouse-down waits for its click to be resolved.
  bool isClickPending() const { return m_clickPending; }
  void setClickPending(bool pending) { m_clickPending = pending; }
  /// The drag that a press at point starts on the selected area: the first handle holding it
  /// (top-left, bottom-left, top-right, bottom-right, top, bottom, left, right edge), else a move
  /// inside the selection frame, else 0.
  int32_t dragKindAt(const core::Point& point) const;
  /// Starts a drag of this kind (not 0) from point on the selection frame.
  void beginDrag(int32_t kind, const core::Point& point);
  /// Ends the drag: no kind, not dragging, no click pending.
  void endDrag();
  /// Moves or resizes the dragged rectangle by the pointer's movement since lastPoint, inside the
  /// chart rectangle and, when resizing, no smaller than 18 x 18 pixels; true when it changed.
  bool dragBy(int32_t dx, int32_t dy);
  /// dragBy with the pointer's movement from lastPoint to point, then point becomes lastPoint.
  bool dragTo(const core::Point& point);
  /// The cursor for point: 0 top-left or bottom-right handle, 1 top-right or bottom-left, 2 top
  /// or bottom edge, 3 left or right edge, 4 move (near the frame's edges inside it), 5 none
  /// (also while dragging, without area editing, without a selection or with locked areas).
  int32_t cursorAt(const core::Point& point, bool areasLocked) const;

 private:
  /// The one switch behind both holder overloads; the holder is const when the layout is.
  template <class Layout>
  static auto* holderOf(Layout& layout, int32_t area);
  void commit(AreaPlacementHolder& area, grphcs::IGraphics* target, AreaPlacementSource& source);
  /// legend: the metrics of an automatic legend (legendMode neither coordinates nor none), taken
  /// when the legend mode was decided.
  void placeAutomatically(int32_t legendMode, int32_t titleMode, const tql::WString& title,
                          const LegendMetrics& legend, grphcs::IGraphics* target,
                          AreaPlacementSource& source);
  void oldDefaultPlacement(const core::Rect& rect, AreaPlacementSource& source);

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
