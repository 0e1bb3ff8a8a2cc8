#pragma once
// Reference bands and lines added to a chart's collections for the painter tests, and a label
// pass that shows what geometry the paint gave it.
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartPaintSlots.h"
#include "paint/ChartPainters.h"
#include "paint/PaintContext.h"
#include "paint/ReferenceDrawnGeometry.h"
#include "painters/annotations/ReferenceLabels.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"

namespace chart::test {

inline com::ComPtr<IReferenceBand> addReferenceBand(IUnknown* collection, double begin, double end,
                                                    bool points) {
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(collection);
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(items->add());
  band->setBegin(core::GenericValue(core::Value(core::Numeric(begin))));
  band->setEnd(core::GenericValue(core::Value(core::Numeric(end))));
  band->setBeginIsPoint(points);
  band->setEndIsPoint(points);
  return band;
}

inline com::ComPtr<IReferenceLine> addReferenceLine(IUnknown* collection, double value,
                                                    bool point) {
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(collection);
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(items->add());
  line->setValue(core::GenericValue(core::Value(core::Numeric(value))));
  line->setValueIsPoint(point);
  return line;
}

/// While it lives, chart paints with the built-in painters but for two spies: after the pass of
/// reference lines (the last of the reference painters in a paint) and before the label pass it
/// keeps a copy of the paint's reference geometry, so that a test reads where that paint drew the
/// lines and bands, and what its label pass was given.
class DrawnReferenceSpy {
 public:
  explicit DrawnReferenceSpy(ChartPaintSlots& chart) : m_chart(chart) {
    m_painters = builtInPainters();
    m_painters.referenceLines = [](const PaintContext& context, ReferenceCollectionView valueBands,
                                   ReferenceCollectionView pointBands,
                                   ReferenceCollectionView valueLines,
                                   ReferenceCollectionView pointLines) {
      builtInPainters().referenceLines(context, valueBands, pointBands, valueLines, pointLines);
      keep(context);
    };
    m_painters.referenceLabels =
        [](const PaintContext& context, const core::Rect& plot, ReferenceCollectionView valueBands,
           ReferenceCollectionView pointBands, ReferenceCollectionView valueLines,
           ReferenceCollectionView pointLines) {
          keep(context);
          ++labelPasses();
          builtInPainters().referenceLabels(context, plot, valueBands, pointBands, valueLines,
                                            pointLines);
        };
    reset();
    m_chart.setPainters(&m_painters);
  }
  ~DrawnReferenceSpy() { m_chart.setPainters(nullptr); }
  DrawnReferenceSpy(const DrawnReferenceSpy&) = delete;
  DrawnReferenceSpy& operator=(const DrawnReferenceSpy&) = delete;

  /// The geometry as the last of the two passes found it; empty before one ran.
  const ReferenceDrawnGeometry& geometry() const { return seen(); }
  /// The label passes since the spy began (or was reset).
  int32_t labelPassCount() const { return labelPasses(); }
  /// Begins again, as before the next paint.
  void reset() {
    seen().clear();
    labelPasses() = 0;
  }

 private:
  ChartPaintSlots& m_chart;
  ChartPainters m_painters;

  static void keep(const PaintContext& context) {
    seen() = context.referenceGeometry ? *context.referenceGeometry : ReferenceDrawnGeometry();
  }
  static ReferenceDrawnGeometry& seen() {
    static ReferenceDrawnGeometry geometry;
    return geometry;
  }
  static int32_t& labelPasses() {
    static int32_t count = 0;
    return count;
  }
};

}  // namespace chart::test
