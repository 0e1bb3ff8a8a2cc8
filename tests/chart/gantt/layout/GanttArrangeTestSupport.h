/*
 * Lets EXPECT_EQ compare outlines, arcs, segments and arrows as whole values and print most of
 * them readably when they differ. The comparison of outlines builds on those of segments and arcs,
 * and the printing of segments and arrows on that of points.
 */
#pragma once
// Comparisons and printing of the arrange records for the layout tests.
#include <ostream>

#include "gantt/layout/GanttArrangeRecords.h"

namespace chart {

inline bool operator==(const LineSegment& a, const LineSegment& b) {
  return a.from == b.from && a.to == b.to;
}
inline bool operator==(const OutlineArc& a, const OutlineArc& b) {
  return a.square == b.square && a.startAngle == b.startAngle && a.sweepAngle == b.sweepAngle;
}
// Segments are compared in their order, so the same lines traced from another corner are a
// different outline.
inline bool operator==(const BarOutline& a, const BarOutline& b) {
  return a.segments == b.segments && a.arcs == b.arcs && a.roundRight == b.roundRight &&
         a.roundLeft == b.roundLeft;
}
inline bool operator==(const LinkArrow& a, const LinkArrow& b) {
  return a.tip == b.tip && a.length == b.length && a.direction == b.direction;
}

inline std::ostream& operator<<(std::ostream& out, const core::Point& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, const LineSegment& s) {
  return out << s.from << '-' << s.to;
}
// Prints the square as left, top, right, bottom, then the start angle and the sweep.
inline std::ostream& operator<<(std::ostream& out, const OutlineArc& a) {
  return out << "arc(" << a.square.left << ", " << a.square.top << ", " << a.square.right << ", "
             << a.square.bottom << "; " << a.startAngle << ", " << a.sweepAngle << ')';
}
inline std::ostream& operator<<(std::ostream& out, const LinkArrow& a) {
  return out << "arrow" << a.tip << ' ' << a.length << ' ' << a.direction;
}

}  // namespace chart
