#pragma once
// Everything one painter call reads: the target and the monochrome flag, the chart through its
// read-only source, the calculation's results, the painters of the other parts, and the sinks for
// what a paint records (hit regions, drawn points, legend regions) and for markup groups.
#include "paint/ChartSource.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class CornerLabelFlow;
class MonochromeBrushCache;
class PaintRecords;
class ReferenceDrawnGeometry;
struct ChartMarkupTagger;
struct ChartPainters;

/// Built by the chart for one paint call and handed to painters by value; every pointer is
/// borrowed for the call. The calculation is the chart's current one: its own, or the temporary
/// one of a draw at another size.
struct PaintContext {
  grphcs::IGraphics* target = nullptr;
  bool monochrome = false;
  const ChartSource* chart = nullptr;
  const ChartCalculator* calculation = nullptr;
  /// The hatch brushes of black-and-white output, shared by every painter of one paint pass so
  /// that one colour keeps its pattern; painters that draw monochrome fills need it.
  MonochromeBrushCache* monochromeBrushes = nullptr;
  /// The painters of the chart's parts; null means the built-in ones.
  const ChartPainters* painters = nullptr;
  /// Where painters record while the chart is interactive; null records nothing.
  PaintRecords* records = nullptr;
  /// Where the reference painters put the lines and bands, which the border and label passes of
  /// the same paint read; null keeps (and finds) none.
  ReferenceDrawnGeometry* referenceGeometry = nullptr;
  /// The markup tagger of a markup render; null outside one.
  ChartMarkupTagger* tagger = nullptr;
  /// The chart's stacking of labels in the plot corners, reset by the trend-line pass; null
  /// stacks nothing.
  CornerLabelFlow* cornerLabelFlow = nullptr;
  /// The rectangle (user coordinates) the target stays clipped to for the whole call, when the
  /// caller set one; a painter may leave out what lies wholly outside it. Null: no such promise.
  const core::Rect* clip = nullptr;
};

/// The context's painters, or the built-in ones.
const ChartPainters& paintersOf(const PaintContext& context);

}  // namespace chart
