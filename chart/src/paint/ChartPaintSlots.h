#pragma once
// The slots over the chart's paint state (flags, zoom, scale factor, deadline, markup tagger,
// layers and records), and the readers painters and the calculation have of the data set in use
// and the attributes (ChartSource). They answer from the parts themselves; what needs the layout,
// the calculation or the sub-objects is the chart's.
#include <cstdint>

#include "engine/ChartSubObjectSlots.h"
#include "paint/ChartPaintState.h"
#include "paint/ChartSource.h"

namespace chart {

/// The link of the chart's slot chain above the sub-objects: it holds the paint state and is the chart's
/// ChartSource.
class ChartPaintSlots : public ChartSubObjectSlots, public ChartSource {
 public:
  // The main interface: paint flags and settings.
  double getScaleFactor() override { return m_paintState.scaleFactor; }
  int32_t getZoom() override { return m_paintState.zoom; }
  bool getLayoutScrolling() override { return m_paintState.layoutScrolling; }
  bool getPaintPassFlag() override { return m_paintState.monochrome; }
  void setPaintPassFlag(bool value) override { m_paintState.monochrome = value; }
  bool getLayoutPassPending() override { return m_paintState.layoutPassPending; }
  void setLayoutPassPending(bool value) override { m_paintState.layoutPassPending = value; }
  bool getLegendLayoutPending() override { return m_paintState.legendLayoutPending; }
  void setLegendLayoutPending(bool value) override { m_paintState.legendLayoutPending = value; }
  bool getPaintOptionA() override { return m_paintState.paintOptionA; }
  void setPaintOptionA(bool value) override { m_paintState.paintOptionA = value; }
  bool getHostFlag() override { return m_paintState.hostFlag; }
  void setHostFlag(bool value) override { m_paintState.hostFlag = value; }
  /// A new deadline drops the kept scene, which was painted under the old one.
  void setPaintDeadline(IUnknown* deadline) override;
  void setMarkupTagger(IUnknown* tagger) override { m_paintState.setMarkupTagger(tagger); }
  IUnknown* getMarkupTagger() override { return m_paintState.markupTagger(); }

  // ChartSource: the data set in use and the attributes.
  const ChartProperties& properties() const override { return m_props; }
  int32_t seriesCountInUse() const override { return m_data.inUse().Series.size(); }
  int32_t pointCountInUse() const override { return m_data.inUse().Points.size(); }
  int32_t dataSetPointCount() const override { return m_data.inUse().PointCount; }
  int32_t activeSeriesInUse() const override { return m_data.inUse().ActiveSeries; }
  int32_t activePointInUse() const override { return m_data.inUse().ActivePoint; }
  const RecordList<SeriesData>& seriesInUse() const override { return m_data.inUse().Series; }
  const RecordList<PointData>& pointsInUse() const override { return m_data.inUse().Points; }
  const SeriesData& summaryInUse() const override { return m_data.inUse().Summary; }
  const SeriesData* summaryRenderSeries() const override { return &m_data.inUse().Summary; }
  /// Series (-1: the summary) of the data set in use; null outside it.
  const SeriesData* renderSeries(int32_t series) const override;
  const PointData* pointInUse(int32_t index) const override;

  // ChartSource: the paint state.
  double scaleFactor() const override { return m_paintState.scaleFactor; }
  bool isInteractive() const override { return m_paintState.interactive; }
  bool isCollectingSecondaryRegions() const override {
    return m_paintState.collectSecondaryRegions;
  }
  bool isDrawingToForeignTarget() const override { return m_paintState.foreignTarget; }
  bool isDrawingOnTemporaryLayout() const override { return m_paintState.temporaryLayout; }
  bool isReportingPictureScrollBars() const override { return m_paintState.pictureScrollBars; }
  int32_t paintMode() const override { return m_paintState.paintMode; }
  bool isAnimationRunning() const override { return m_paintState.animationRunning; }
  bool isPaintDeadlineExpired() const override { return m_paintState.isPaintDeadlineExpired(); }
  bool hasPaintDeadline() const override { return m_paintState.hasPaintDeadline(); }
  bool areLegendRegionsPending() const override { return m_paintState.legendLayoutPending; }
  IUnknown* selectedPointBands() const override { return m_paintState.selectedPointBands.get(); }
  const ChartPainters& chartPainters() const override { return m_paintState.painters(); }

 protected:
  ChartPaintSlots() = default;
  ~ChartPaintSlots() = default;

  ChartPaintState m_paintState;
};

}  // namespace chart
