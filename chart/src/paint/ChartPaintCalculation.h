#pragma once
// The chart's paint calculation as one part: the calculation the chart keeps, the one painters
// read now (the kept one, or the temporary one of a draw at another size), the paint state and
// the entrance animation driver.
#include <memory>

#include "paint/ChartCalculator.h"
#include "paint/ChartPaintState.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartAnimationState;
class ChartCalculationSink;
class ChartSource;
class PaintRecords;

/// Source and sink are borrowed for the part's life (the chart that holds it). What the paints
/// record lives in the result of the kept calculation; a draw on a temporary calculation records
/// there too, so hit tests keep answering for the chart's own layout.
class ChartPaintCalculation {
 public:
  ChartPaintCalculation(const ChartSource& source, ChartCalculationSink& sink);
  ~ChartPaintCalculation();
  ChartPaintCalculation(const ChartPaintCalculation&) = delete;
  ChartPaintCalculation& operator=(const ChartPaintCalculation&) = delete;

  /// The calculation the chart keeps between paints.
  ChartCalculator& own() { return m_own; }
  const ChartCalculator& own() const { return m_own; }
  /// The calculation painters read now: the own one unless a temporary one is in force.
  ChartCalculator& current() { return *m_current; }
  const ChartCalculator& current() const { return *m_current; }
  /// Puts calculation (borrowed until the next call; null: the own one) in force and answers the
  /// one that was.
  ChartCalculator* useCalculation(ChartCalculator* calculation);

  ChartPaintState& state() { return m_state; }
  const ChartPaintState& state() const { return m_state; }
  /// The records of the paints since the last recalculation of the own calculation.
  PaintRecords& records() { return m_own.result().records(); }
  const PaintRecords& records() const { return m_own.result().records(); }

  /// The entrance animation driver while one runs; null otherwise.
  ChartAnimationState* animation() const { return m_animation.get(); }
  void setAnimation(std::unique_ptr<ChartAnimationState> animation);
  /// Hands the driver over and keeps none, so that its end cannot reach a driver being freed.
  std::unique_ptr<ChartAnimationState> takeAnimation();

  /// What one painter call reads (ChartPaintState::context) on the current calculation, recording
  /// into the own calculation's records.
  PaintContext context(grphcs::IGraphics* target, bool monochrome, const ChartSource* source);

 private:
  ChartPaintState m_state;
  ChartCalculator m_own;
  ChartCalculator* m_current = &m_own;
  std::unique_ptr<ChartAnimationState> m_animation;
};

}  // namespace chart
