#pragma once
// The render context that the presenter hands to views and shape elements at each repaint.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct ChartMarkupTagger;

/// Borrowed for the repaint. A null target means collect only: views prepare nothing and
/// elements draw nothing.
struct RenderTransform {
  grphcs::IGraphics* target = nullptr;
  /// Black-and-white output on white (picture export copies the chart's setting into it); the
  /// presenter then fills the background white.
  bool monochrome = false;
  /// Factor of the pen widths and gaps that elements draw with.
  double lineWidthScale = 1.0;
  /// Font scale: fonts are resolved at fontScale x 100 percent, the zoom of a chart that paints
  /// itself.
  double fontScale = 1.0;
  /// Set by picture and markup export: the chart is drawn once rather than for the interactive
  /// control.
  bool renderFlag = false;
  /// The rectangle the chart is drawn in.
  core::Rect area;
  /// The part of the target to repaint, which the presenter fills with the background; picture
  /// export sets it equal to area.
  core::Rect secondArea;
  /// Only carried along.
  int32_t extra = 0;
  /// The tagger of a markup render, installed in the chart for the paint; null otherwise.
  ChartMarkupTagger* markupTagger = nullptr;
};

}  // namespace chart
