#pragma once
// The painter of one pie, or of one ring of a donut: the sectors of one point's values, one per
// series, flat or as 3-D solids, with the exploded sectors pulled out, the entrance animation
// applied, outlines stroked over all sectors and the labels filed into corner queues.
#include <cstdint>
#include <memory>
#include <vector>

#include "paint/ChartCalculator.h"
#include "paint/PaintContext.h"
#include "painters/pie/CornerLabelQueues.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
class BrushBase;
struct GraphicsPath;
}  // namespace grphcs

namespace chart {

struct AnimationTransform;

/// The state of one pie or ring carried through its sector passes.
struct PieDrawState {
  int32_t point = 0;
  /// The display index of the series being drawn.
  int32_t sectorIndex = 0;
  /// Where the previous sector ended: its rim point, screen angle and sector angle.
  int32_t lastRimX = 0;
  int32_t lastRimY = 0;
  double lastScreenAngle = 0.0;
  double lastEndAngle = 0.0;
  /// Set when the sweep of the entrance animation has reached its front.
  bool stop = false;
  bool displaced = true;
  /// The explode distances at the pie's second-phase progress.
  double explodeX = 0.0;
  double explodeY = 0.0;
  /// The 3-D depth not yet shown, shown, and in full.
  int32_t depthHidden = 0;
  int32_t depthShown = 0;
  int32_t depth = 0;
  double innerRadius = 0.0;
  double outerRadius = 0.0;
  /// ry / rx.
  double squash = 1.0;
  /// The displacement of the current sector (y up).
  int32_t offsetX = 0;
  int32_t offsetY = 0;
};

/// An outline stroked after all faces of a pie, so that it lies over the fills of later sectors.
struct SectorOutline {
  grphcs::PenSpec pen;
  com::ComPtr<grphcs::GraphicsPath> path;
};

/// Draws on the context's target with the calculation's pie geometry (centre, radii, depth,
/// explode distances). Sectors follow each other clockwise from twelve o'clock in display order;
/// their angles come from the slices handed in, one per displayed series. Nothing is drawn while
/// the calculation has no valid slices, without a target or with a radius below 1.
class PiePainter {
 public:
  explicit PiePainter(const PaintContext& context);
  ~PiePainter();
  PiePainter(const PiePainter&) = delete;
  PiePainter& operator=(const PiePainter&) = delete;

  /// One pie (Pie, Pie3D) or ring (Donut, Donut3D) of point between the two diameters. With
  /// wallsOnly only a 3-D ring's inner walls are drawn (the donut's first pass). Labels are filed
  /// into queues when given (a donut collects those of all rings and draws them itself); without
  /// queues the pie draws its own labels at the end. An expired paint deadline ends the sector
  /// passes: the outlines collected so far are still stroked, the labels of the cut pass dropped.
  void drawPie(bool wallsOnly, int32_t point, const std::vector<PieSlice>& slices,
               CornerLabelQueues* queues, double innerDiameter, double outerDiameter);

 private:
  struct SectorStyle;
  struct Pass;

  void drawPieSectors(Pass& pass, PieDrawState& state);
  void drawPie3DBackSectors(Pass& pass);
  void drawFlatSector(Pass& pass, PieDrawState& state, const SectorStyle& style,
                      const AnimationTransform& transform, double end, double midAngle,
                      bool exploded, bool fullCircle);
  /// The 3-D sector of the clockwise pass; a sector that the reverse pass draws is only marked.
  void drawSolidSector(Pass& pass, PieDrawState& state, const SectorStyle& style,
                       const AnimationTransform& transform, double end, double midAngle,
                       bool exploded, bool fullCircle);
  /// The ring's radii for the sector; a donut's outermost ring pushes exploded sectors outwards.
  void sectorRadii(const Pass& pass, const PieSlice& slice, double progress, double& inner,
                   double& outer) const;
  com::ComPtr<grphcs::GraphicsPath> buildFlatSectorPath(
      bool fullCircle, double startScreenAngle, double endScreenAngle, double lastEndAngle,
      double midAngle, bool& stop, const core::Point& offset, const AnimationTransform& transform,
      double innerRadius, double outerRadius) const;
  com::ComPtr<grphcs::GraphicsPath> buildPieTopPath(double startDegrees, double endDegrees,
                                                    double innerRadius, double outerRadius,
                                                    const core::Point& offset) const;
  void drawPieCutFace(const AnimationTransform& transform, const grphcs::BrushBase* brush,
                      const grphcs::PenSpec& pen, const core::Point& offset, int32_t innerRadius,
                      int32_t outerRadius, int32_t series, int32_t point, double arcDegrees) const;
  /// Fills a sector's face and keeps its outline for the final stroke.
  void fillFace(Pass& pass, const SectorStyle& style,
                const com::ComPtr<grphcs::GraphicsPath>& path);
  void fillWall(const SectorStyle& style, double radius, const core::Point& offset, double first,
                double second);
  SectorStyle styleOf(int32_t series, int32_t point, const AnimationTransform& transform) const;
  core::Point rimPoint(double screenAngle) const;
  core::Point explodeOffset(double midAngle, double distanceX, double distanceY) const;
  bool recording() const;
  void addSectorRegion(const core::Point& centre, double first, double second, double outer,
                       double inner, double squash, int32_t series, int32_t point) const;
  /// The wall band of radius between two sector angles, its top at the rim moved by offset.
  void addWallRegion(int32_t kind, const core::Point& offset, double first, double second,
                     double radius, const AnimationTransform& transform, int32_t series,
                     int32_t point) const;
  /// Whether the sector's cut faces are drawn: every one of a pie, a donut's only where it explodes.
  bool showsCutFaces(const Pass& pass, bool exploded) const;
  /// The band's depth shown and hidden under transform's depth growth.
  int32_t depthShown(const AnimationTransform& transform) const;

  PaintContext m_context;
  const ChartCalculator& m_calculation;
  int32_t m_cx = 0;
  int32_t m_cy = 0;
  int32_t m_rx = 0;
  int32_t m_ry = 0;
  double m_squash = 1.0;
  int32_t m_depth = 0;
  bool m_threeD = false;
  bool m_donut = false;
  bool m_light = false;
  bool m_animating = false;
  int32_t m_sectorCount = 0;
  int32_t m_pointCount = 0;
};

/// The pie slot of the painters: Pie and Pie3D of the active point between the two diameters,
/// labels drawn at the end.
void drawPieChart(const PaintContext& context, double innerDiameter, double outerDiameter);

}  // namespace chart
