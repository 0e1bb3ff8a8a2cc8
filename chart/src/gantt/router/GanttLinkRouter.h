#pragma once
// The Gantt link router as a COM-style object.
#include <memory>
#include <string>

#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/IGanttLinkRouter.h"
#include "gantt/router/LinkRouterEngine.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// Made by a layout for one pass: set up through the setters, then computeRoutes, then released.
/// An error during routing (a failed checked lookup of the bar map) is caught here: the caller's
/// vector stays as it was and lastError tells what happened. The object answers IUnknown and
/// IGanttLinkRouter only; the component's own code and tests reach the rest through this class.
class GanttLinkRouter : public com::ObjectRoot<GanttLinkRouter>, public IGanttLinkRouter {
 public:
  static constexpr com::InterfaceEntry<GanttLinkRouter> kInterfaceMap[] = {
      com::entry<GanttLinkRouter, IGanttLinkRouter>()};

  GanttLinkRouter() = default;
  /// A router whose budget is timed by clock (borrowed, it must outlive the router).
  explicit GanttLinkRouter(const core::MicrosecondClock& clock) { m_engine.setClock(clock); }

  // IGanttLinkRouter
  void computeRoutes(std::vector<LinkRecord>* out) override;
  void setChart(IGanttChart* chart) override;
  void setPlotRect(const core::Rect* rect) override;
  void setTimeScale(double pixelsPerUnit) override {
    m_engine.settings().timeScale = pixelsPerUnit;
  }
  void setRowPitch(int32_t pitch) override { m_engine.settings().rowPitch = pitch; }
  void setBarHeight(int32_t height) override { m_engine.settings().barHeight = height; }
  void setRowGap(int32_t gap) override { m_engine.settings().rowGap = gap; }
  void setStubLength(int32_t pixels) override { m_engine.settings().stubLengthPx = pixels; }
  void setLineSpacing(int32_t pixels) override { m_engine.settings().lineSpacingPx = pixels; }
  void setBuildPolylines(bool build) override { m_engine.settings().buildPolylines = build; }
  void setShownInterval(const core::Date* begin, const core::Date* end) override;
  void setPortMargin(int32_t pixels) override { m_engine.settings().portMargin = pixels; }
  void setChartKeptUntilNextPass(bool kept) override { m_engine.setKeepsSourceRead(kept); }
  void setAnotherPassFollows(bool follows) override { m_engine.setKeepsPassMemo(follows); }
  void takeBackRecords(std::vector<LinkRecord>* records) override;
  void setRecordsComeBack(bool back) override { m_engine.setRecordsComeBack(back); }

  /// The clock of the budget (borrowed, it must outlive the router); null keeps the current one.
  void setClock(const core::MicrosecondClock* clock);
  /// The message of the error that made the last computeRoutes append nothing; empty after success.
  const std::string& lastError() const { return m_lastError; }

  /// The work behind the interface, for the component's tests.
  LinkRouterEngine& engine() { return m_engine; }
  /// Reads a source other than a chart (borrowed); setChart replaces it.
  void setSource(GanttRouteSource* source) { m_engine.setSource(source); }

 private:
  LinkRouterEngine m_engine;
  std::unique_ptr<GanttChartRouteSource> m_chartSource;
  std::string m_lastError;
};

/// The creator of the router class (plain or aggregated).
HRESULT createGanttLinkRouterInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
