/*
 * Loads a stored chart into a test process and reports what a pointer would meet on it. Both print
 * functions build a DrawnChart, which reads the file, loads the module and restores the chart from
 * its bytes. A hit test then needs present(), which creates the presenter and paints twice, before
 * the presenter can be asked; the image map is requested from the chart directly. The parsers turn
 * command-line text into a drawing size and integers, raising on malformed input.
 */
#include "HitCommands.h"

#include <charconv>
#include <memory>
#include <vector>

#include "ControlSite.h"
#include "ToolFiles.h"
#include "engine/BinarySerializable.h"
#include "engine/IChart.h"
#include "interactive/ChartPresenter.h"
#include "interactive/HitOutline.h"
#include "paint/HitRecord.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace charthost {

namespace {

constexpr std::size_t kMaxStreamBytes = std::size_t{1} << 30;
constexpr int32_t kMaxSide = 10000;

// The whole text must be a decimal number: from_chars takes a minus sign but no plus sign or
// leading space, and "12a" fails because parsing stops before the end. On that failure out already
// holds 12, so callers must rely on the result.
bool parseInt(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, out);
  return !text.empty() && error == std::errc() && last == end;
}

/// The stored chart shown by a chart presenter as the host's interactive control shows it: the
/// presenter chooses the chart's route for the host's version (the render model or the chart's own
/// painting) and paints it once at the drawing's size, so that it can answer hit tests.
class DrawnChart {
 public:
  DrawnChart(const std::string& file, const HitDrawing& drawing, const std::string& modulePath)
      : m_process(std::make_unique<host::TestProcess>()),
        m_rect(0, 0, drawing.width, drawing.height) {
    std::vector<uint8_t> bytes = tools::readFile(file, kMaxStreamBytes);
    // Set before the module is loaded, so its objects are not created under the default version.
    m_process->appEnvironment().setCompatibilityVersion(drawing.version);
    m_loader = std::make_unique<host::ModuleLoader>(*m_process, modulePath);
    com::ComPtr<chart::BinarySerializable> stored =
        m_process->createObjectAs<chart::BinarySerializable>(ids::kCLSID_Chart);
    // A second interface of the same object: the stream is read through stored, and m_chart keeps
    // the chart after stored goes out of scope.
    m_chart = stored.as<chart::IChart>();
    if (!stored || !m_chart) core::throwPlatformError(u"The module has no chart engine");
    com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
    try {
      stored->fromStream(storage.get(), 0);
    } catch (const core::Exception& error) {
      core::throwPlatformError(u"The chart file \"" + tql::fromUtf8(file) + u"\" is damaged: " +
                               error.message());
    }
  }

  /// Shows the chart through a presenter of its own as the control does: the first paint starts
  /// the chart's entrance animation, which runs to its end on the host's clock, and the paint after
  /// it shows every item where it stays, which is where the pointer finds it.
  void present() {
    com::ComPtr<grphcs::IGraphicsFactory> factory =
        m_process->createObjectAs<grphcs::IGraphicsFactory>(ids::kCLSID_GraphicsFactory);
    com::ComPtr<grphcs::IGraphics> target;
    if (!factory || FAILED(factory->createTarget(target.put(), m_rect.right, m_rect.bottom, 0)) ||
        !target)
      core::throwPlatformError(u"The process makes no drawing target of that size");
    m_presenter = m_process->createObjectAs<chart::ChartPresenter>(ids::kCLSID_ChartPresenter);
    if (!m_presenter) core::throwPlatformError(u"The module has no chart presenter");
    m_presenter->setChart(m_chart.get());
    m_presenter->setSite(m_site.get());
    chart::RenderTransform request;
    request.target = target.get();
    request.area = m_rect;
    request.secondArea = m_rect;
    m_presenter->paint(request);
    m_process->timelines().runToEnd();
    m_presenter->paint(request);
  }

  chart::IChart& chart() { return *m_chart; }
  /// Null before present().
  chart::ChartPresenter* presenter() { return m_presenter.get(); }
  const core::Rect& rect() const { return m_rect; }

 private:
  // Members are destroyed in reverse order of declaration, so the chart and the presenter are
  // released before m_loader, and m_loader goes before the process it was built on. Keep this
  // order when adding a field.
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ModuleLoader> m_loader;
  com::ComPtr<chart::IChart> m_chart;
  com::ComPtr<chart::ChartPresenterSite> m_site =
      com::makeObject<ControlSite, chart::ChartPresenterSite>();
  // Released before the site and the chart that it borrows.
  com::ComPtr<chart::ChartPresenter> m_presenter;
  core::Rect m_rect;
};

// The position in kNames is the kind's number: 1 gives "point" and 6 gives "none". Numbers outside
// 0 to 6, such as -1 or 7, also give "none" instead of reading past the table.
const char* itemKindName(int32_t kind) {
  static constexpr const char* kNames[] = {"series", "point", "value", "trendline",
                                           "line",   "band",  "none"};
  return kind >= 0 && kind <= 6 ? kNames[kind] : "none";
}

void printPolygon(const std::vector<chart::OutlinePoint>& points, std::ostream& out) {
  for (const chart::OutlinePoint& p : points) out << " " << p.x << "," << p.y;
}

}  // namespace

void parseDrawingSize(const std::string& text, HitDrawing& drawing) {
  const std::size_t x = text.find('x');
  int32_t width = 0, height = 0;
  // With no x the test stops before substr is called. "400x300" splits into 400 and 300; "4x3x2"
  // is refused, since the rest after the first x, "3x2", is no integer. drawing is written only
  // after both sides pass.
  if (x == std::string::npos || !parseInt(text.substr(0, x), width) ||
      !parseInt(text.substr(x + 1), height) || width < 1 || height < 1 || width > kMaxSide ||
      height > kMaxSide)
    core::throwPlatformError(u"The drawing size \"" + tql::fromUtf8(text) +
                             u"\" is not WIDTHxHEIGHT with sides from 1 to 10000");
  drawing.width = width;
  drawing.height = height;
}

int32_t parseInteger(const std::string& text, std::u16string_view what) {
  int32_t value = 0;
  if (!parseInt(text, value))
    core::throwPlatformError(tql::WString(what) + u" \"" + tql::fromUtf8(text) +
                             u"\" is no integer");
  return value;
}

void printHit(const std::string& file, int32_t x, int32_t y, const HitDrawing& drawing,
              const std::string& modulePath, std::ostream& out) {
  // The far edges are excluded: a 400 by 300 drawing takes x from 0 to 399 and y from 0 to 299.
  // Checking first spares a process and a module load for a point that must fail.
  if (x < 0 || y < 0 || x >= drawing.width || y >= drawing.height)
    core::throwPlatformError(
        u"The point (" + tql::fromUtf8(std::to_string(x)) + u", " +
        tql::fromUtf8(std::to_string(y)) + u") lies outside the " +
        tql::fromUtf8(std::to_string(drawing.width) + " x " + std::to_string(drawing.height)) +
        u" drawing");
  DrawnChart drawn(file, drawing, modulePath);
  drawn.present();
  const chart::HitTestResult result = drawn.presenter()->hitTest(core::Point(x, y));
  if (result.hits.empty()) {
    out << "nothing at " << x << "," << y << "\n";
    return;
  }
  const core::Rect& a = result.anchor;
  out << "placement=" << result.placement << " anchor=" << a.left << "," << a.top << "," << a.right
      << "," << a.bottom << (result.anchored ? " (item bounds)" : "") << "\n";
  // Heading rows print no item numbers; a row of kind 1 with first 0, second 2 and text 5 prints
  // as point 0 2 "5".
  for (const chart::HitRecord& row : result.hits) {
    if (row.isHeading)
      out << "heading";
    else
      out << itemKindName(row.item.kind) << " " << row.item.first << " " << row.item.second;
    out << " \"" << tql::toUtf8(row.text) << "\"\n";
  }
}

void printImageMap(const std::string& file, const HitDrawing& drawing,
                   const std::string& modulePath, std::ostream& out) {
  DrawnChart drawn(file, drawing, modulePath);
  std::vector<chart::ImageMapArea> areas;
  // The chart gets the size through the rectangle, so present() is not called and neither a
  // drawing target nor a presenter is made.
  drawn.chart().buildImageMap(areas, drawn.rect());
  out << "areas=" << areas.size() << "\n";
  for (std::size_t i = 0; i < areas.size(); ++i) {
    out << "area " << i << " \"" << tql::toUtf8(areas[i].text) << "\"";
    printPolygon(areas[i].points, out);
    out << "\n";
  }
}

}  // namespace charthost
