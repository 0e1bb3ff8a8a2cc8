#pragma once
// The test host's chart extension: the class that charts aggregate (category
// ids::kCATID_ChartHostExtension). Every extension writes what the chart tells it into a call log
// and answers the host's questions from settings that tests change.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ObjectRoot.h"
#include "platform/host/ChartHostExtension.h"

namespace host {

class TestProcess;

/// What every fake extension of a process answers. Read at each call, so a change applies to
/// extensions that exist already.
struct ChartHostExtensionSettings {
  int32_t dpi = 96;
  int32_t horizontalScrollBarHeight = 17;
  int32_t verticalScrollBarWidth = 17;
  bool supportsScrollBars = true;
  bool runtimeMode = true;
  bool sampleDataShown = false;
  bool dataSetChoiceStale = false;
  bool sampleDataPreferred = false;
  bool keepAreaSelection = false;
  bool booleanOption = false;
  bool selectionShown = false;
  bool keepsAllScaleLevels = false;
  bool areasLocked = false;
  bool showsAreaSelection = false;
  bool allowsFieldAreasWithoutSource = false;
  bool pendingBindingWork = false;
  /// Whether extensions hand out the process's timelines (getElementFactory).
  bool animates = true;
  /// Whether extensions keep data of their own in the chart's stream.
  bool hasStreamData = false;
  /// What runTracking does: a test moves the pointer through the chart and answers the loop's
  /// result. Without one the loop ends at once with 0 (the drag is dropped).
  std::function<int32_t()> trackingLoop;
};

/// One extension. The call log names each call and its arguments, one line per call:
/// "recordUndo", "showScrollBar 1 (0,0,10,100)", "setTransparent 1".
class PLATFORM_API FakeChartHostExtension : public com::ObjectRoot<FakeChartHostExtension>,
                                            public ChartHostExtension {
 public:
  static constexpr com::InterfaceEntry<FakeChartHostExtension> kInterfaceMap[] = {
      com::entry<FakeChartHostExtension, ChartHostExtension>()};

  /// process may be null: the extension then answers the default settings and has no timelines.
  explicit FakeChartHostExtension(TestProcess* process);
  ~FakeChartHostExtension();

  /// Creator for the class table: plain or aggregated, within the current TestProcess.
  static HRESULT create(IUnknown* outer, const IID& iid, void** out);

  void attach(IUnknown* chart) override;
  void customModelChanged() override;
  bool supportsScrollBars() override;
  bool isScrollBarShown(int32_t kind) override;
  void refreshScrollBar(int32_t kind) override;
  void hideScrollBar(int32_t kind) override;
  void showScrollBar(int32_t kind, const core::Rect& rect) override;
  void moveScrollBar(int32_t kind, const core::Rect& rect) override;
  bool isRuntimeMode() override;
  bool isSampleDataShown() override;
  bool isDataSetChoiceStale() override;
  bool isSampleDataPreferred() override;
  bool keepAreaSelection() override;
  void recordUndo() override;
  void chartChanged() override;
  void getDataSourceBinder(IUnknown** binder) override;
  void chartTypeChanged() override;
  void dataHostDetached() override;
  int32_t getHorizontalScrollBarHeight() override;
  int32_t getVerticalScrollBarWidth() override;
  bool getBooleanOption() override;
  void invalidateView() override;
  void dataHostDetaching() override;
  void setTransparent(bool transparent) override;
  void setLegacyHeaderFlag(bool flag) override;
  void setBorderColor(const core::Color& color) override;
  void setBorder(const core::KyBorder& border) override;
  bool hasStreamData() override;
  /// Writes one list: int32 version 0, then the stream text.
  void writeStreamData(core::IOutPersistenceStorage& storage) override;
  /// Reads the list of writeStreamData (newer items skipped); a damaged list raises
  /// core::Exception and leaves the stream text as it was.
  void readStreamData(core::IInPersistenceStorage& storage) override;
  int32_t getDpi() override;
  void getDrawingResource(IUnknown** resource) override;
  void notify() override;
  com::ComPtr<ElementFactory> getElementFactory() override;
  bool isSelectionShown() override;
  void scrollNotice(int32_t direction) override;
  bool keepsAllScaleLevels() override;
  void areaSelected(int32_t area) override;
  bool areasLocked() override;
  bool showsAreaSelection() override;
  bool allowsFieldAreasWithoutSource() override;
  void bindingReleasing() override;
  bool hasPendingBindingWork() override;
  void completePendingBindingWork() override;
  void beginAreaUndo() override;
  void beginTracking() override;
  /// Runs the settings' tracking loop (0 without one).
  int32_t runTracking() override;
  void endTracking() override;
  void drawAreaSelectionFrame(grphcs::IGraphics* target, const core::Rect& frame, int32_t reserved,
                              void* handles) override;
  /// Logs "drawAreaDragOutline (l,t,r,b) legendResize mode", then with a legend measure
  /// " legend maxTextWidth lineHeight maxItemHeight" (or " legend none" when not measured).
  void drawAreaDragOutline(grphcs::IGraphics* target, const core::Rect& dragRect, bool legendResize,
                           const LegendResizeMeasure* legendMeasure, int32_t mode,
                           const core::Rect& legendOuter, const core::Rect& legendContent) override;

  /// The chart given to attach (not counted); null before.
  IUnknown* chart() const;
  std::vector<std::string> calls() const;
  /// Calls whose log line is name or starts with name and a space.
  int32_t count(std::string_view name) const;
  void clearCalls();
  /// The shown state of a scroll bar kind (0..2), as the chart set it.
  bool scrollBarShown(int32_t kind) const;
  /// What the extension writes into and read from the chart's stream.
  const tql::WString& streamText() const { return m_streamText; }
  void setStreamText(tql::WString text) { m_streamText = std::move(text); }

  /// Called by the process when it ends first: the extension answers the default settings.
  void detachProcess();

 private:
  ChartHostExtensionSettings settings() const;
  void log(std::string line);

  mutable std::mutex m_mutex;
  TestProcess* m_process;
  IUnknown* m_chart = nullptr;
  std::vector<std::string> m_calls;
  bool m_scrollBars[3] = {false, false, false};
  tql::WString m_streamText;
};

}  // namespace host
