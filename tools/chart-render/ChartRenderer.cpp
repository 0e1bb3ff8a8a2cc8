/*
 * Loads a chart component into a process object, makes charts in it and turns them into picture
 * bytes. The constructor prepares the process, loads the module and reads the list of chart types,
 * which later serves both name lookup and titles. Each chart maker sets the host settings it
 * depends on, creates an object by its class identifier and returns that object's chart. Rendering
 * asks the chart for its own picture, but a pivot chart is laid out and drawn here together with
 * its scale band and series field area. The process and its settings are shared by all charts of
 * one renderer.
 */
#include "ChartRenderer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

#include "ChartService.h"
#include "ToolFiles.h"
#include "chartobject/ChartItemInterfaces.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "engine/IChartScale.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttDataInterfaces.h"
#include "gantt/IGanttChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "interactive/ChartPresenter.h"
#include "interactive/TimeUnits.h"
#include "pivot/IPivotChart.h"
#include "platform/com/Identifiers.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/Exception.h"
#include "platform/core/LocalWString.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/FakeChartHostExtension.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmobServices.h"

namespace chartrender {

namespace {

/// Stored charts are small; a file larger than this is not a chart stream.
constexpr std::size_t kMaxStreamBytes = std::size_t{1} << 30;

// The bytes are passed as unsigned char because std::tolower is undefined for negative values
// other than EOF, which bytes of non-ASCII UTF-8 text can be where char is signed.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// A PNG of a 16-pixel disc in the colour.
core::KyPicture discPicture(uint32_t color) {
  com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(core::Size(16, 16));
  const grphcs::BrushSpec brush(color);
  target->fillEllipse(&brush, 1, 1, 14, 14, nullptr);
  core::KyPicture picture;
  if (FAILED(target->getPicture(&picture, core::kPictureFormatPng)))
    core::throwPlatformError(u"No point picture");
  return picture;
}

/// The exchange types read one series in groups of four points (open, high, low, close): the
/// designer's sample of four series and four points would give them one group of unrelated
/// numbers. They get a week of prices instead, rising and falling, each day's low and high
/// around its open and close.
void fillStockSample(chart::IChart& chart) {
  struct Day {
    const char16_t* name;
    double open, high, low, close;
  };
  static constexpr Day kWeek[] = {
      {u"Mon", 12.0, 15.0, 10.0, 14.0}, {u"Tue", 14.0, 17.0, 13.0, 16.0},
      {u"Wed", 16.0, 16.5, 11.0, 12.0}, {u"Thu", 12.0, 14.0, 9.0, 13.0},
      {u"Fri", 13.0, 18.0, 12.5, 17.0},
  };
  constexpr int32_t kDays = static_cast<int32_t>(std::size(kWeek));
  chart.setSeriesCountNotify(1);
  chart.setPointCountNotify(4 * kDays);
  chart.setSeriesTextAt(0, core::LocalWString(u"en", tql::WString(u"Share price")));
  for (int32_t d = 0; d < kDays; ++d) {
    const Day& day = kWeek[d];
    // The order matters: the exchange types take each group of four points as open, high, low and
    // close.
    const double prices[] = {day.open, day.high, day.low, day.close};
    for (int32_t k = 0; k < 4; ++k) {
      // Each day takes four points in a row: Wednesday is d = 2, so its high (k = 1) lands on
      // point 9 with the value 16.5. All four points of a day carry the day's name.
      const int32_t point = 4 * d + k;
      chart.setPointTextAt(point, core::LocalWString(u"en", tql::WString(day.name)));
      chart.setValueNotify(point, 0, core::Value(core::Numeric(prices[k])), core::Value(),
                           tql::WString(), false);
    }
  }
}

}  // namespace

ChartRenderer::ChartRenderer(const std::string& modulePath, int32_t version)
    : m_process(std::make_unique<host::TestProcess>()) {
  // The drawing target and the version are set before the module is loaded, so they already hold
  // for whatever it does from then on.
  m_process->setGraphicsTargetKind(grphcs::GraphicsTargetKind::Cairo);
  m_process->appEnvironment().setCompatibilityVersion(version);
  m_loader = std::make_unique<host::ModuleLoader>(*m_process, modulePath);
  if (!m_process->getService(ids::kSID_ChartService))
    core::throwPlatformError(
        u"The module offers no chart service, without which no chart is laid out");
  m_types = tools::enumerationItems(*m_process, m_loader->module(), u"ChartType");
  // findType relies on this order: it reports the number of the last entry as the highest valid
  // one.
  std::sort(m_types.begin(), m_types.end(),
            [](const tools::EnumerationItem& a, const tools::EnumerationItem& b) {
              return a.number < b.number;
            });
}

// Defined here because the header only declares the process and loader classes, and unique_ptr
// needs the complete types to delete them. Members go in reverse order of declaration, so the
// loader is destroyed before the process it was given.
ChartRenderer::~ChartRenderer() = default;

// The result refers to an entry of m_types, which is filled only in the constructor, so it stays
// valid as long as the renderer does.
const tools::EnumerationItem& ChartRenderer::findType(const std::string& nameOrNumber) const {
  int32_t number = -1;
  const char* end = nameOrNumber.data() + nameOrNumber.size();
  const auto [last, error] = std::from_chars(nameOrNumber.data(), end, number);
  // The text counts as a number only when all of it was parsed. "12" is looked up by number, while
  // "12a" stops before the end and an empty text fails to parse, so both are looked up as names.
  const bool numeric = error == std::errc() && last == end;
  for (const tools::EnumerationItem& type : m_types) {
    if (numeric ? type.number == number
                : (lowered(type.english) == lowered(nameOrNumber) || type.russian == nameOrNumber))
      return type;
  }
  core::throwPlatformError(
      u"Unknown chart type \"" + tql::fromUtf8(nameOrNumber) + u"\": give a number from 0 to " +
      tql::fromUtf8(std::to_string(m_types.empty() ? 0 : m_types.back().number)) +
      u" or a name such as Line");
}

com::ComPtr<chart::IChart> ChartRenderer::sampleChart(int32_t type) {
  // A chart in the designer without data of its own shows its sample data.
  m_process->hostExtensionSettings().runtimeMode = false;
  com::ComPtr<chart::IChart> chart = m_process->createObjectAs<chart::IChart>(ids::kCLSID_Chart);
  if (!chart) core::throwPlatformError(u"The module has no chart engine");
  chart->setChartTypeNotify(type);
  if (type == chart::chartTypeNumber(chart::ChartType::Stock) ||
      type == chart::chartTypeNumber(chart::ChartType::OpenHighLowClose))
    fillStockSample(*chart);
  // The number is the fallback title: a type that the enumeration does not list is still drawn,
  // and 99 would then be titled "99".
  std::string name = std::to_string(type);
  for (const tools::EnumerationItem& item : m_types)
    if (item.number == type) name = item.english;
  chart->setTitleTextNotify(core::LocalWString(u"en", tql::fromUtf8(name)));
  chart->setShowTitleNotify(true);
  chart->setShowLegendNotify(true);
  return chart;
}

com::ComPtr<chart::IChart> ChartRenderer::sampleDendrogram() {
  m_process->hostExtensionSettings().runtimeMode = false;
  com::ComPtr<chart::IChartObject> dendrogram =
      m_process->createObjectAs<chart::IChartObject>(ids::kCLSID_Dendrogram);
  if (!dendrogram || !dendrogram->getChart())
    core::throwPlatformError(u"The module has no dendrogram");
  dendrogram->recalculate();
  // The chart is aggregated in the dendrogram: its references are the dendrogram's.
  com::ComPtr<chart::IChart> chart(dendrogram->getChart());
  chart->setTitleTextNotify(core::LocalWString(u"en", tql::WString(u"Dendrogram")));
  chart->setShowTitleNotify(true);
  return chart;
}

com::ComPtr<chart::IChart> ChartRenderer::samplePivotChart() {
  // The settings are made before the object is created and refreshed. They outlast this call: the
  // other makers all set runtimeMode again, but the two options below stay on for charts made
  // later.
  m_process->hostExtensionSettings().runtimeMode = false;
  // The designer shows the empty field areas with their placeholder buttons.
  m_process->hostExtensionSettings().allowsFieldAreasWithoutSource = true;
  m_process->hostExtensionSettings().booleanOption = true;
  com::ComPtr<chart::IChartObject> pivot =
      m_process->createObjectAs<chart::IChartObject>(ids::kCLSID_PivotChart);
  if (!pivot || !pivot->getChart()) core::throwPlatformError(u"The module has no pivot chart");
  // The refresh copies the shown sample into the chart before it recalculates.
  pivot->refresh();
  com::ComPtr<chart::IChart> chart(pivot->getChart());
  chart->setTitleTextNotify(core::LocalWString(u"en", tql::WString(u"Pivot chart")));
  chart->setShowTitleNotify(true);
  chart->setShowLegendNotify(true);
  return chart;
}

com::ComPtr<chart::IChart> ChartRenderer::sampleGanttChart() {
  m_process->hostExtensionSettings().runtimeMode = true;
  com::ComPtr<chart::IChartObject> object =
      m_process->createObjectAs<chart::IChartObject>(ids::kCLSID_GanttChart);
  // The same object is used through two interfaces: the Gantt one for rows, intervals and the time
  // scale, and the chart object one for the chart that is returned.
  com::ComPtr<chart::IGanttChart> gantt = object.as<chart::IGanttChart>();
  if (!gantt || !object->getChart() || !gantt->getTimeScale())
    core::throwPlatformError(u"The module has no Gantt chart");
  const core::Date origin(2024, 5, 1);
  const core::DateSpan day(static_cast<int64_t>(core::Date::kTicksPerDay));
  const uint32_t series = gantt->getSeriesStore()->addItem(0)->getId();
  std::vector<uint64_t> rows;
  // Each point shows a small disc of its own colour as its picture.
  const uint32_t discColors[] = {0xFF2E7D32u, 0xFF1565C0u, 0xFFC62828u};
  for (uint32_t color : discColors) {
    com::ComPtr<chart::IChartItem> point = gantt->getPointStore()->addItem(0);
    if (auto attributes = point.as<chart::IGanttChartPointAttributes>())
      attributes->setPicture(discPicture(color));
    // A row key holds the point's identifier in the upper 32 bits and the series' in the lower 32:
    // point 3 with series 1 gives 0x300000001. The identifier is widened first, since shifting a
    // 32-bit value by 32 is undefined.
    rows.push_back((uint64_t{point->getId()} << 32) | series);
  }
  // Detection is switched off and the span fixed at ten days, 1 May to 11 May 2024. All the
  // intervals below fit in it; the last one ends at day 9, which is 10 May.
  gantt->setAutoDetectWholeInterval(false);
  gantt->setWholeInterval(origin, origin + day * 10, true);
  // from and to count days after the origin, so 1 and 4 give an interval from 2 May to 5 May. The
  // returned identifier is what a link needs.
  const auto add = [&](uint64_t row, int32_t from, int32_t to) {
    chart::IGanttChartInterval* interval = gantt->addInterval(row, false, true);
    interval->setBegin(origin + day * from);
    interval->setEnd(origin + day * to);
    return interval->getId();
  };
  const uint64_t a = add(rows[0], 1, 4);
  // This interval lies inside the first one of the same row, which gives the overlap. No link uses
  // it, so its identifier is dropped.
  add(rows[0], 2, 3);
  const uint64_t b = add(rows[1], 4, 7);
  const uint64_t c = add(rows[2], 7, 9);
  // The links join a to b and b to c. Each interval begins on the day its predecessor ends: day 4
  // for b and day 7 for c.
  gantt->addLink(a, b, false, 2);
  gantt->addLink(b, c, false, 2);
  // A data column beside the captions, with one cell per row.
  gantt->getDataColumns()->append(
      u"Owner", u"Ответственный", core::TypeDomainPattern(ids::kTYPE_String),
      core::LocalWString(u"en", tql::WString(u"Owner")), chart::kNullColumnId);
  // One name per row, in the order of rows. The loop runs over rows, so a row added above needs a
  // name here too.
  const std::u16string_view owners[] = {u"Ann", u"Bob", u"Eve"};
  for (std::size_t i = 0; i < rows.size(); ++i)
    gantt->getValue(rows[i], false, true)
        ->getData()
        ->setCell(u"Owner", 0, core::GenericValue(core::Value(owners[i])));
  chart::ITimeScale& scale = *gantt->getTimeScale();
  // The scale already has a first level, which is only given its unit; the finer two are added
  // after it.
  scale.level(0)->setUnit(static_cast<int32_t>(chart::TimeUnit::Month));
  scale.addLevel()->setUnit(static_cast<int32_t>(chart::TimeUnit::Week));
  scale.addLevel()->setUnit(static_cast<int32_t>(chart::TimeUnit::Day));
  com::ComPtr<chart::IChart> chart(object->getChart());
  chart->setTitleTextNotify(core::LocalWString(u"en", tql::WString(u"Gantt chart")));
  chart->setShowTitleNotify(true);
  return chart;
}

com::ComPtr<chart::IChart> ChartRenderer::storedChart(const std::string& file) {
  // The file is read before any host setting changes, so a failed read leaves the process as it
  // was.
  std::vector<uint8_t> bytes = tools::readFile(file, kMaxStreamBytes);
  m_process->hostExtensionSettings().runtimeMode = true;
  // The object is created through its stream interface and then asked for its chart interface, so
  // loading the stream fills the very chart that is returned.
  com::ComPtr<chart::BinarySerializable> stored =
      m_process->createObjectAs<chart::BinarySerializable>(ids::kCLSID_Chart);
  com::ComPtr<chart::IChart> chart = stored.as<chart::IChart>();
  if (!stored || !chart) core::throwPlatformError(u"The module has no chart engine");
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  // A platform exception is raised again with the file's name in front of its message; an
  // exception of another kind passes through unchanged.
  try {
    stored->fromStream(storage.get(), 0);
  } catch (const core::Exception& error) {
    core::throwPlatformError(u"The chart file \"" + tql::fromUtf8(file) + u"\" is damaged: " +
                             error.message());
  }
  return chart;
}

com::ComPtr<chart::IChart> ChartRenderer::xmlChart(const std::string& file) {
  std::vector<uint8_t> bytes = tools::readFile(file, kMaxStreamBytes);
  m_process->hostExtensionSettings().runtimeMode = true;
  // A pivot chart's document carries no data source: its field areas show empty, with their
  // placeholder buttons, as the designer shows them.
  m_process->hostExtensionSettings().allowsFieldAreasWithoutSource = true;
  m_process->hostExtensionSettings().booleanOption = true;
  // The registry is a plain pointer obtained from the process and is not released here.
  auto* registry = m_process->getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  if (!registry) core::throwPlatformError(u"The process has no XML services");
  core::Value value;
  try {
    com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry);
    com::ComPtr<xmob::IXmobReader> reader =
        xmob::createXmobReader(registry, std::string(bytes.begin(), bytes.end()));
    // The context names a fixed version, 8.3.24.1000, whatever compatibility version the renderer
    // is set to. The temporary that owns the context lives until the call ends, so the raw pointer
    // passed from it stays valid.
    serializer->readObject(
        reader.get(),
        xmob::createXmobContext(core::Version{8, 3, 24, 1000}).as<xmob::IXmobReadContext>().get(),
        value);
  } catch (const core::Exception& error) {
    core::throwPlatformError(u"The chart file \"" + tql::fromUtf8(file) +
                             u"\" is no chart document: " + error.message());
  }
  // A document can be read without error and still hold a value of another type; the query then
  // gives null, which is reported apart from a reading error.
  com::ComPtr<chart::IChart> chart = value.queryObject<chart::IChart>();
  if (!chart)
    core::throwPlatformError(u"The document \"" + tql::fromUtf8(file) + u"\" holds no chart");
  return chart;
}

namespace {

/// What the host's chart control does for a pivot chart: the chart over the picture less the band
/// under it and the series field area beside it, then the scale band under the chart, with one
/// column per shown point across the plot, and the series field area. markup (null for a PNG)
/// receives the drawing as a marked-up document; chartArea (may be null) the chart's rectangle.
std::vector<uint8_t> renderWithFieldAreas(chart::IChart& chart, chart::IChartObject& object,
                                          grphcs::IGraphicsFactory* factory,
                                          chart::ChartService* service,
                                          grphcs::IMarkupGraphics* markup, int32_t width,
                                          int32_t height, core::Rect* chartArea) {
  constexpr int32_t kSeriesAreaWidth = 160;
  constexpr int32_t kGap = 4;
  const core::Rect picture(0, 0, width, height);
  // The pixel target is needed for marked-up output as well, because the layout is measured on it.
  com::ComPtr<grphcs::IGraphics> pixels;
  if (!factory ||
      FAILED(
          factory->createTarget(pixels.put(), width, height, grphcs::kGraphicsTargetPixelsOnly)) ||
      !pixels)
    core::throwPlatformError(u"The process makes no drawing target for the pivot chart's picture");
  pixels->setDrawingMode(grphcs::kDrawingModePicture);
  if (markup && (FAILED(markup->beginDocument(pixels.get(), tql::WString(), picture, 0)) ||
                 FAILED(markup->setMarkupOption(grphcs::kMarkupWriteGroups))))
    core::throwPlatformError(
        u"The process makes no marked-up document for the pivot chart's picture");
  // The final drawing goes to the marked-up document when there is one and to the pixels
  // otherwise. Measuring uses the pixels in both cases.
  grphcs::IGraphics* target = markup ? static_cast<grphcs::IGraphics*>(markup) : pixels.get();

  // The band stands for the chart's own point labels.
  if (auto points = com::queryInterface<chart::IChartScale>(chart.getPointsScale()))
    points->setLabelsShown(false);
  // This one answer selects both how the axis is measured and how the chart is finally drawn. The
  // two must agree, or the columns of the band would not line up with the points.
  const bool modelRendering = service && !service->isClassicRendering(&chart);
  // The chart is placed in rect on the pixel target, which tells where its plot lies; the columns
  // of the band follow its points axis, which lies inside the plot frame, after the value labels.
  core::Rect plot;
  // Leaves its result in plot. The chart has to be laid out and drawn before its frame can be
  // read, so each call repeats the whole sequence, and a later call replaces the earlier result.
  auto place = [&](const core::Rect& rect) {
    chart.setBounds(rect);
    chart.recalculateAndRefresh(false, pixels.get());
    chart.draw(pixels.get(), rect, true);
    chart.getCurrentPlotFrameRect(plot);
    core::Rect axis;
    if (modelRendering) {
      com::ComPtr<chart::ChartPresenter> presenter =
          service->renderMarkup(&chart, pixels.get(), &rect, 1.0, true, false, true);
      // Without the snapshots interface both ends stay 0, the axis comes out empty, and plot keeps
      // the full frame.
      double start = 0.0, end = 0.0;
      if (auto snapshots = com::queryInterface<chart::ChartPresenterSnapshots>(presenter.get()))
        snapshots->axisGeometry(&start, &end, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr);
      // The axis may run either way, so its ends are put in order: a start of 412.6 and an end of
      // 38.2 give 38 to 413.
      axis = core::Rect(static_cast<int32_t>(std::lround(std::min(start, end))), plot.top,
                        static_cast<int32_t>(std::lround(std::max(start, end))), plot.bottom);
    } else {
      chart.getPresenterPlotRect(axis);
    }
    // Only a non-empty axis narrows the plot, and only sideways; top and bottom remain those of
    // the frame.
    if (axis.right > axis.left) {
      plot.left = axis.left;
      plot.right = axis.right;
    }
  };
  int32_t seriesHeight = 0;
  object.measureSeriesFieldArea(false, &seriesHeight);
  // A measured height of 0 means there is no series field area, and the chart gets the full width.
  // Otherwise a picture 640 wide leaves the chart 640 - 160 - 4 = 476.
  const int32_t chartRight = seriesHeight > 0 ? width - kSeriesAreaWidth - kGap : width;
  // The first pass uses the full height. The band's height is measured from the column width,
  // which is known only once the chart has been placed, and the chart's final height depends on
  // the band in turn.
  place(core::Rect(0, 0, chartRight, height));
  chart::ContentExtent horizontal, vertical;
  object.getContentExtent(horizontal, vertical, nullptr);
  // A scrollable chart shows one page of points, so the band gets that many columns; otherwise it
  // gets one for each stored point.
  const int32_t columns = horizontal.scrollable ? horizontal.page : chart.getStoredPointCount();
  int32_t band[3] = {};
  // With no columns the width passed is 0, which avoids a division by zero. Of the three measures
  // returned, only the last is used, as the height of the band.
  object.measureHorizontalScale(false, columns > 0 ? double(plot.right - plot.left) / columns : 0.0,
                                band[0], band[1], band[2]);
  // The band under the chart takes the full-length vertical labels.
  const core::Rect chartRect(0, 0, chartRight, std::max(1, height - band[2] - kGap));
  // The second pass measures the plot again at the reduced height. For a height of 420 and a band
  // of 60 the chart gets 420 - 60 - 4 = 356, and never less than 1.
  place(chartRect);
  if (chartArea) *chartArea = chartRect;
  // The measuring passes have already painted the pixel target, which for a PNG is also the final
  // one. The white fill covers their traces, so it has to come before the real drawing.
  const grphcs::BrushSpec white(0xFFFFFFFFu);
  target->fillRectangle(&white, picture, nullptr);
  // At versions the render model presents, the chart's picture comes from it.
  if (modelRendering)
    service->renderMarkup(&chart, target, &chartRect, 1.0, true, false, true);
  else
    chart.drawToSize(target, chartRect, false, 100);
  // Multiplying before dividing makes neighbouring columns share an edge and keeps rounding from
  // adding up: a plot from 40 to 140 with three columns gives 40 to 73, 73 to 106 and 106 to 140.
  std::vector<std::pair<int32_t, int32_t>> spans;
  for (int32_t i = 0; i < columns; ++i)
    spans.emplace_back(plot.left + (plot.right - plot.left) * i / columns,
                       plot.left + (plot.right - plot.left) * (i + 1) / columns);
  // The band starts right at the chart's lower edge, so the gap taken off the chart's height
  // remains free below the band.
  object.drawHorizontalScale(false, target, chartRect.bottom, chartRect.bottom + band[2], spans,
                             false, false);
  // The area is level with the top of the plot and fills the strip kept free on the right: 480 to
  // 636 in a picture 640 wide.
  if (seriesHeight > 0)
    object.drawSeriesFieldArea(false, target, chartRight + kGap, plot.top, width - kGap,
                               plot.top + seriesHeight, false, false);
  if (markup) {
    std::string utf8;
    if (FAILED(markup->takeDocumentUtf8(&utf8, grphcs::kMarkupTextWithDeclaration, 0)))
      core::throwPlatformError(u"The pivot chart gave no marked-up document");
    return std::vector<uint8_t>(utf8.begin(), utf8.end());
  }
  core::KyPicture exported;
  if (FAILED(pixels->getPicture(&exported, core::kPictureFormatPng)) || exported.data().empty())
    core::throwPlatformError(u"The pivot chart gave an empty picture");
  return exported.data();
}

}  // namespace

// Draws at the version last given to the constructor or setVersion; request.version is not read
// here.
std::vector<uint8_t> ChartRenderer::render(chart::IChart& chart, const RenderRequest& request,
                                           core::Rect* chartArea) {
  // A pivot chart's field areas are drawn by the host around the chart's own picture.
  if (com::queryInterface<chart::IPivotChart>(&chart))
    if (com::ComPtr<chart::IChartObject> object =
            com::queryInterface<chart::IChartObject>(&chart)) {
      // Stays null for a PNG, which tells the function below to export the pixel target instead of
      // a document.
      grphcs::IMarkupGraphics* markup = nullptr;
      if (request.format != PictureFormat::Png) {
        markup =
            static_cast<grphcs::IMarkupGraphics*>(m_process->getService(ids::kSID_MarkupGraphics));
        if (!markup) core::throwPlatformError(u"The process offers no marked-up documents");
      }
      // The temporary that holds the factory lives until this call returns, so the raw pointer
      // taken from it stays valid throughout.
      return renderWithFieldAreas(
          chart, *object,
          m_process->createObjectAs<grphcs::IGraphicsFactory>(ids::kCLSID_GraphicsFactory).get(),
          static_cast<chart::ChartService*>(m_process->getService(ids::kSID_ChartService)), markup,
          request.width, request.height, chartArea);
    }
  if (chartArea) *chartArea = core::Rect(0, 0, request.width, request.height);
  // Svg and Markup both ask the chart for the same marked-up format.
  const int32_t format =
      request.format == PictureFormat::Png ? core::kPictureFormatPng : core::kPictureFormatMarkup;
  core::KyPicture picture;
  chart.getPicture(picture, request.width, request.height, format, false, nullptr, nullptr,
                   nullptr);
  // Emptiness is the one sign of failure tested here, so a caller never receives a picture of zero
  // bytes.
  if (picture.data().empty()) core::throwPlatformError(u"The chart gave an empty picture");
  return picture.data();
}

void ChartRenderer::setVersion(int32_t version) {
  m_process->appEnvironment().setCompatibilityVersion(version);
}

// False as well when the process offers no chart service. The pivot drawing above makes the same
// test, so the answer also tells which way a pivot chart is drawn.
bool ChartRenderer::rendersThroughModel(chart::IChart& chart) {
  auto* service = static_cast<chart::ChartService*>(m_process->getService(ids::kSID_ChartService));
  return service && !service->isClassicRendering(&chart);
}

}  // namespace chartrender
