/*
 * Plays the host of a chart in tests. Questions are mostly answered from the settings of the
 * TestProcess it is linked to, while notices and commands are written as text lines to a call log
 * that a test reads back or counts. Scroll bar visibility is kept here instead, changed by the
 * show and hide calls. One mutex guards the process link, the log and the scroll bar flags; it is
 * not recursive, so a method must release it before it calls log() or settings().
 */
#include "platform/host/FakeChartHostExtension.h"

#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/TestProcess.h"

#include <string>

namespace host {

namespace {
// Gives "(left,top,right,bottom)" without spaces, such as "(0,0,120,16)", so a rectangle stays one
// word in a log line. Tests that compare whole lines depend on this form.
std::string rectText(const core::Rect& rect) {
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "literal" + std::string&&.
  std::string text = "(";
  text += std::to_string(rect.left);
  text += ',';
  text += std::to_string(rect.top);
  text += ',';
  text += std::to_string(rect.right);
  text += ',';
  text += std::to_string(rect.bottom);
  text += ')';
  return text;
}
// Guards the index into m_scrollBars: a kind outside the range must not reach the array.
bool isScrollBarKind(int32_t kind) {
  return kind >= kScrollBarHorizontal && kind <= kScrollBarLegend;
}
}  // namespace

// Registers with the process, if there is one; the destructor undoes this. Without a process the
// object still works and answers with default settings.
FakeChartHostExtension::FakeChartHostExtension(TestProcess* process) : m_process(process) {
  if (m_process) m_process->addHostExtension(this);
}

FakeChartHostExtension::~FakeChartHostExtension() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_process) m_process->removeHostExtension(this);
}

// A non-null outer means the object is created as part of an aggregate. The process is looked up
// once, at creation, so a later change of the current process does not move the object.
HRESULT FakeChartHostExtension::create(IUnknown* outer, const IID& iid, void** out) {
  TestProcess* process = TestProcess::current();
  return outer ? com::createAggregated<FakeChartHostExtension>(outer, iid, out, process)
               : com::createPlain<FakeChartHostExtension>(iid, out, process);
}

// Cuts the link to the process. From then on settings() gives defaults, getElementFactory() gives
// null, and the destructor no longer unregisters.
void FakeChartHostExtension::detachProcess() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_process = nullptr;
}

// Returns a copy taken under the lock, so the caller can use it freely; a later change of the
// process's settings shows up at the next call.
ChartHostExtensionSettings FakeChartHostExtension::settings() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_process ? m_process->hostExtensionSettings() : ChartHostExtensionSettings();
}

// Takes the mutex itself, so calling it with the mutex held would deadlock. The methods that
// change state close an inner block first for that reason.
void FakeChartHostExtension::log(std::string line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.push_back(std::move(line));
}

void FakeChartHostExtension::attach(IUnknown* chart) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_chart = chart;
  }
  log("attach");
}

void FakeChartHostExtension::customModelChanged() { log("customModelChanged"); }
bool FakeChartHostExtension::supportsScrollBars() { return settings().supportsScrollBars; }

bool FakeChartHostExtension::isScrollBarShown(int32_t kind) { return scrollBarShown(kind); }

void FakeChartHostExtension::refreshScrollBar(int32_t kind) {
  log("refreshScrollBar " + std::to_string(kind));
}

// An unknown kind changes no flag but is still logged, so a test can see the call.
void FakeChartHostExtension::hideScrollBar(int32_t kind) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isScrollBarKind(kind)) m_scrollBars[kind] = false;
  }
  log("hideScrollBar " + std::to_string(kind));
}

void FakeChartHostExtension::showScrollBar(int32_t kind, const core::Rect& rect) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isScrollBarKind(kind)) m_scrollBars[kind] = true;
  }
  // A line reads "showScrollBar 1 (0,0,120,16)": name, kind, rectangle, parted by single spaces.
  // Moving a bar logs the same form but leaves the visibility flag alone.
  log("showScrollBar " + std::to_string(kind) + " " + rectText(rect));
}

void FakeChartHostExtension::moveScrollBar(int32_t kind, const core::Rect& rect) {
  log("moveScrollBar " + std::to_string(kind) + " " + rectText(rect));
}

bool FakeChartHostExtension::isRuntimeMode() { return settings().runtimeMode; }
bool FakeChartHostExtension::isSampleDataShown() { return settings().sampleDataShown; }
bool FakeChartHostExtension::isDataSetChoiceStale() { return settings().dataSetChoiceStale; }
bool FakeChartHostExtension::isSampleDataPreferred() { return settings().sampleDataPreferred; }
bool FakeChartHostExtension::keepAreaSelection() { return settings().keepAreaSelection; }
void FakeChartHostExtension::recordUndo() { log("recordUndo"); }
void FakeChartHostExtension::chartChanged() { log("chartChanged"); }

void FakeChartHostExtension::getDataSourceBinder(IUnknown** binder) {
  // The test host binds no data sources.
  if (binder) *binder = nullptr;
  log("getDataSourceBinder");
}

void FakeChartHostExtension::chartTypeChanged() { log("chartTypeChanged"); }
void FakeChartHostExtension::dataHostDetached() { log("dataHostDetached"); }
int32_t FakeChartHostExtension::getHorizontalScrollBarHeight() {
  return settings().horizontalScrollBarHeight;
}
int32_t FakeChartHostExtension::getVerticalScrollBarWidth() {
  return settings().verticalScrollBarWidth;
}
bool FakeChartHostExtension::getBooleanOption() { return settings().booleanOption; }
void FakeChartHostExtension::invalidateView() { log("invalidateView"); }
void FakeChartHostExtension::dataHostDetaching() { log("dataHostDetaching"); }

void FakeChartHostExtension::setTransparent(bool transparent) {
  log(std::string("setTransparent ") + (transparent ? "1" : "0"));
}

void FakeChartHostExtension::setLegacyHeaderFlag(bool flag) {
  log(std::string("setLegacyHeaderFlag ") + (flag ? "1" : "0"));
}

// The colour word is logged in decimal, so 0xFFFFFF appears as 16777215 after the number of the
// kind.
void FakeChartHostExtension::setBorderColor(const core::Color& color) {
  log("setBorderColor " + std::to_string(static_cast<int32_t>(color.kind())) + " " +
      std::to_string(color.colorRef()));
}

void FakeChartHostExtension::setBorder(const core::KyBorder& border) {
  log("setBorder " + std::to_string(static_cast<int32_t>(border.kind())) + " " +
      std::to_string(border.style()) + " " + std::to_string(border.width()));
}

bool FakeChartHostExtension::hasStreamData() { return settings().hasStreamData; }

// Writes one list holding the version number 0 and then the text; readStreamData() takes them in
// the same order, so the two must change together.
void FakeChartHostExtension::writeStreamData(core::IOutPersistenceStorage& storage) {
  core::ListOutStream& out = *storage.getListStream();
  out.putBeginOfList();
  out.put(int32_t{0});
  out.put(m_streamText);
  out.putEndOfList();
  log("writeStreamData");
}

void FakeChartHostExtension::readStreamData(core::IInPersistenceStorage& storage) {
  core::ListInStream& in = *storage.getListStream();
  in.getBeginOfList();
  int32_t version = in.getInt();
  if (version < 0)
    core::throwPlatformError(u"The host extension's stream data has a negative version");
  tql::WString text = in.getWString();
  // Passes over whatever else the list holds, so data with further items after the text can still
  // be read.
  in.skipListContent();
  // Assigned only after the whole list has been read, so an exception on the way leaves the
  // previous text in place.
  m_streamText = std::move(text);
  log("readStreamData");
}

int32_t FakeChartHostExtension::getDpi() { return settings().dpi; }

void FakeChartHostExtension::getDrawingResource(IUnknown** resource) {
  if (resource) *resource = nullptr;
  log("getDrawingResource");
}

void FakeChartHostExtension::notify() { log("notify"); }

// Returns null when there is no process or its settings do not animate, so callers must expect no
// factory. Otherwise the process's own timelines serve as the factory, which ties its use to the
// life of the process.
com::ComPtr<ElementFactory> FakeChartHostExtension::getElementFactory() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_process || !m_process->hostExtensionSettings().animates) return nullptr;
  return com::ComPtr<ElementFactory>(static_cast<ElementFactory*>(&m_process->timelines()));
}

bool FakeChartHostExtension::isSelectionShown() { return settings().selectionShown; }
void FakeChartHostExtension::scrollNotice(int32_t direction) {
  log("scrollNotice " + std::to_string(direction));
}
bool FakeChartHostExtension::keepsAllScaleLevels() { return settings().keepsAllScaleLevels; }
void FakeChartHostExtension::areaSelected(int32_t area) {
  log("areaSelected " + std::to_string(area));
}
bool FakeChartHostExtension::areasLocked() { return settings().areasLocked; }
bool FakeChartHostExtension::showsAreaSelection() { return settings().showsAreaSelection; }
bool FakeChartHostExtension::allowsFieldAreasWithoutSource() {
  return settings().allowsFieldAreasWithoutSource;
}
void FakeChartHostExtension::bindingReleasing() { log("bindingReleasing"); }
bool FakeChartHostExtension::hasPendingBindingWork() { return settings().pendingBindingWork; }
void FakeChartHostExtension::completePendingBindingWork() { log("completePendingBindingWork"); }
void FakeChartHostExtension::beginAreaUndo() { log("beginAreaUndo"); }
void FakeChartHostExtension::beginTracking() { log("beginTracking"); }
// Logs the call before running the loop, so lines the loop causes come after "runTracking".
// Without a loop the result is 0.
int32_t FakeChartHostExtension::runTracking() {
  // The loop calls back into the chart, so it runs without the lock held.
  std::function<int32_t()> loop = settings().trackingLoop;
  log("runTracking");
  return loop ? loop() : 0;
}
void FakeChartHostExtension::endTracking() { log("endTracking"); }
void FakeChartHostExtension::drawAreaSelectionFrame(grphcs::IGraphics*, const core::Rect& frame,
                                                    int32_t, void*) {
  log("drawAreaSelectionFrame " + rectText(frame));
}
// A line holds the rectangle, the resize flag as 0 or 1, and the mode. With a legend measure it
// goes on, for example "drawAreaDragOutline (0,0,10,20) 1 2 legend 80 13 15", or ends in "legend
// none" when nothing was measured.
void FakeChartHostExtension::drawAreaDragOutline(grphcs::IGraphics*, const core::Rect& dragRect,
                                                 bool legendResize,
                                                 const LegendResizeMeasure* legendMeasure,
                                                 int32_t mode, const core::Rect&,
                                                 const core::Rect&) {
  std::string line = "drawAreaDragOutline " + rectText(dragRect) + " " +
                     std::to_string(legendResize ? 1 : 0) + " " + std::to_string(mode);
  if (legendMeasure) {
    line += " legend";
    if (!legendMeasure->measured)
      line += " none";
    else
      line += " " + std::to_string(legendMeasure->maxTextWidth) + " " +
              std::to_string(legendMeasure->lineHeight) + " " +
              std::to_string(legendMeasure->maxItemHeight);
  }
  log(line);
}

IUnknown* FakeChartHostExtension::chart() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_chart;
}

// Returns a copy, so the result stays unchanged when more calls are logged.
std::vector<std::string> FakeChartHostExtension::calls() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

// Matches a line that equals the name or continues it with a space. Thus "setBorder" counts
// "setBorder 1 0 2" but not "setBorderColor 0 255", and a name with leading arguments, such as
// "showScrollBar 1", also works.
int32_t FakeChartHostExtension::count(std::string_view name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  int32_t result = 0;
  for (const std::string& line : m_calls)
    if (line == name || (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
                         line[name.size()] == ' '))
      ++result;
  return result;
}

// Empties only the log; scroll bar flags and stream text stay as they are.
void FakeChartHostExtension::clearCalls() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.clear();
}

bool FakeChartHostExtension::scrollBarShown(int32_t kind) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The range test has to come first, since the array is read only when it passes; an unknown kind
  // counts as not shown.
  return isScrollBarKind(kind) && m_scrollBars[kind];
}

}  // namespace host
