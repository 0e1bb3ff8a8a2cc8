#pragma once
// The body of the isometric graph types whose values are solids: BarGraph (a box per value) and
// PyramidGraph (a four-sided pyramid per value), in the oblique projection in which the category
// axis runs diagonally into the picture and the series stand in rows along the horizontal.
#include <cstdint>

#include "paint/PointD.h"
#include "platform/core/Geometry.h"

namespace chart {

struct PaintContext;

/// Draws the solids of a BarGraph or PyramidGraph chart and the bands of CeilGraph, TapeGraph
/// and Waterfall; nothing for another type, without a series or without a point.
void drawIsometric(const PaintContext& context);

/// Whether drawIsometric draws chartType (the five isometric graph types).
bool drawsIsometricType(int32_t chartType);

/// The points at height y on the lines from m to apex and from mFar to apex, one parameter
/// t = (y - m.y) / (apex.y - m.y) for both, rounded half away from zero; t is 0 when apex and m
/// lie at the same height.
void apexSectionPoints(const PointD& m, const PointD& mFar, const PointD& apex, double y,
                       core::Point& near, core::Point& far);

}  // namespace chart
