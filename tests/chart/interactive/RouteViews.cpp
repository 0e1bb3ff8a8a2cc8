#include "RouteViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Chart.h"
#include "PresenterSiteSupport.h"
#include "common/ChartBody.h"
#include "common/ChartBuilder.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ReferenceInterfaces.h"
#include "interactive/ChartPresenter.h"
#include "interactive/HitOutline.h"
#include "paint/HitRecord.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/PictureService.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/tql/Utf.h"

namespace chart::test {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int32_t kNeverAnimate = 2;
// What a new chart of the default version takes; the older version gets it too.
constexpr int32_t kNewChartLabelLocation = 4;

const core::Rect kPicture(0, 0, kViewWidth, kViewHeight);

std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

core::LocalWString english(const std::string& text) {
  return core::LocalWString(u"en", tql::fromUtf8(text));
}

/// The format with the numbers put in.
template <class... Numbers>
std::string numbered(const char* format, Numbers... numbers) {
  char text[32];
  std::snprintf(text, sizeof text, format, numbers...);
  return text;
}

/// The details of point p, which its labels' image-map areas carry.
std::string pointDetails(int32_t p) { return numbered("point %d", p + 1); }

/// The number of cell (s, p) of a chart of the options.
core::Value cellValue(OptionSet options, int32_t s, int32_t p) {
  const double plain = 10 + 5 * s + 10 * p;
  switch (options) {
    case OptionSet::NegativeValues:
      return core::Value((s + p) % 2 ? -plain : plain);
    case OptionSet::ExtremeValues:
      return core::Value(core::Numeric::fromString((s + p) % 2 ? "-1e300" : "1e300"));
    default:
      return core::Value(plain);
  }
}

void addReferenceItems(IChart& chart) {
  com::ComPtr<IReferenceItemCollection> lines =
      com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceLines());
  com::ComPtr<IReferenceItemCollection> bands =
      com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceBands());
  ASSERT_TRUE(lines && bands);
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(lines->add());
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(bands->add());
  ASSERT_TRUE(line && band);
  line->setValue(core::GenericValue(core::Value(core::Numeric(42))));
  line->setLabelTextInLanguage(u"Limit");
  band->setBegin(core::GenericValue(core::Value(core::Numeric(15))));
  band->setEnd(core::GenericValue(core::Value(core::Numeric(25))));
  band->setLabelTextInLanguage(u"Normal");
}

void addTrendLine(Chart& engine, int64_t seriesId) {
  com::ComPtr<ITrendlines> lines =
      com::queryInterface<ITrendlines>(engine.getSeriesTrendlines(seriesId));
  ASSERT_TRUE(lines);
  ITrendline* line = lines->add();
  ASSERT_NE(line, nullptr);
  line->setShowEquation(true);
}

/// The chart of the options, titled, with a legend; every series, point and cell has details of
/// its own, so that the image map names each item by them.
com::ComPtr<IChart> makeChart(ChartModuleProcess& process, ChartType type, OptionSet options) {
  com::ComPtr<IChart> chart = process.createChart();
  if (!chart) return chart;
  Chart& engine = chartBody(chart.get());
  const bool single = options == OptionSet::OnePoint;
  const int32_t series = single ? 1 : 3;
  const int32_t points = single ? 1 : 4;
  ChartBuilder(engine).data(series, points);
  chart->setAnimation(kNeverAnimate);
  chart->setOutlineNotify(false);
  chart->setLabelLocationNotify(kNewChartLabelLocation);
  chart->setChartTypeNotify(chartTypeNumber(type));
  chart->setTitleTextNotify(english("Sales"));
  chart->setShowTitleNotify(true);
  chart->setShowLegendNotify(true);
  for (int32_t s = 0; s < series; ++s) {
    chart->setSeriesTextAt(s, english(numbered("S%d", s + 1)));
    chart->setSeriesDetails(s, core::Value(tql::fromUtf8(numbered("series %d", s + 1))));
  }
  for (int32_t p = 0; p < points; ++p) {
    chart->setPointTextAt(p, english(numbered("P%d", p + 1)));
    chart->setPointDetails(p, core::Value(tql::fromUtf8(pointDetails(p))));
    for (int32_t s = 0; s < series; ++s)
      chart->setValueNotify(p, s, cellValue(options, s, p),
                            core::Value(tql::fromUtf8(numbered("cell %d,%d", s + 1, p + 1))),
                            tql::WString(), false);
  }
  switch (options) {
    case OptionSet::ReferenceItems:
      addReferenceItems(*chart);
      break;
    case OptionSet::TrendLine:
      addTrendLine(engine, chart->getSeriesIdAt(0));
      break;
    case OptionSet::DataTable:
      chart->setShowDataTableNotify(true);
      break;
    case OptionSet::PointLabels:
      chart->setLabelTypeNotify(label_type::Value);
      break;
    default:
      break;
  }
  chart->setBounds(kPicture);
  return chart;
}

std::string unescaped(const std::string& text) {
  static const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  std::string out = text;
  for (const auto& [entity, character] : entities)
    for (std::size_t at = out.find(entity); at != std::string::npos; at = out.find(entity, at + 1))
      out.replace(at, std::strlen(entity), character);
  return out;
}

/// The laid-out lines of the markup picture: the content of each <text> element.
std::vector<std::string> markupTexts(IChart& chart) {
  core::KyPicture picture;
  chart.getPicture(picture, kViewWidth, kViewHeight, core::kPictureFormatMarkup, false, nullptr,
                   nullptr, nullptr);
  const std::string svg(picture.data().begin(), picture.data().end());
  std::vector<std::string> texts;
  for (std::size_t at = svg.find("<text "); at != std::string::npos;
       at = svg.find("<text ", at + 1)) {
    const std::size_t begin = svg.find('>', at);
    const std::size_t end = svg.find("</text>", at);
    if (begin == std::string::npos || end == std::string::npos || end < begin) break;
    texts.push_back(unescaped(svg.substr(begin + 1, end - begin - 1)));
  }
  return texts;
}

/// A number as a label writes it: a sign, digits grouped by spaces, no-break spaces (UTF-8 C2
/// A0), commas or points, an exponent, a percent sign.
bool isNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == ',' || c == '.') {
      ++i;
    } else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
      i += 2;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  if (i < text.size() && text[i] == '%') ++i;
  return i == text.size();
}

bool showsValues(OptionSet options) {
  return options == OptionSet::PointLabels || options == OptionSet::DataTable;
}

std::string valueText(const core::Value& value) {
  if (value.isString()) return utf8(value.getString());
  if (value.isNumeric()) return utf8(value.getNumeric().toString());
  return value.isEmpty() ? std::string() : "<value>";
}

/// A point inside the outline: the middle of the widest run of the line through its bounds'
/// middle that lies inside it (by the even-odd rule), so that a slice or a ring is probed on
/// itself rather than at its centre.
core::Point insidePoint(const std::vector<OutlinePoint>& points) {
  int32_t top = INT32_MAX, bottom = INT32_MIN, left = INT32_MAX, right = INT32_MIN;
  for (const OutlinePoint& p : points) {
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    left = std::min(left, p.x), right = std::max(right, p.x);
  }
  const double y = (top + bottom) / 2.0 + 0.25;
  std::vector<double> crossings;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const OutlinePoint& a = points[i];
    const OutlinePoint& b = points[(i + 1) % points.size()];
    if ((a.y <= y) == (b.y <= y)) continue;
    crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
  }
  std::sort(crossings.begin(), crossings.end());
  double best = -1, x = (left + right) / 2.0;
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
    if (crossings[i + 1] - crossings[i] > best) {
      best = crossings[i + 1] - crossings[i];
      x = (crossings[i] + crossings[i + 1]) / 2;
    }
  return core::Point(static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)));
}

std::string itemText(const ChartItemRef& item) {
  static const char* const kinds[] = {"series",         "point",          "value", "series item",
                                      "reference line", "reference band", "none"};
  const bool named = item.kind >= 0 && item.kind <= ChartItemRef::None;
  return std::string(named ? kinds[item.kind] : "?") + " " + std::to_string(item.first) + "/" +
         std::to_string(item.second);
}

/// What the presenter answers at the point: the legend entry there, else the items of its hit
/// test (the tooltip's headings left out), as the host's control asks.
std::string itemsAt(ChartPresenter& presenter, IChart& chart, const core::Point& point) {
  ChartItemRef entry;
  if (presenter.legendItemAt(point, entry)) return itemText(entry);
  // The render model's hit test names a value by its point's index, where the chart's own hit
  // regions name it by the point's id; the host tells them apart by the route, so the two are
  // compared in the chart's own terms.
  const bool byIndex = !chartBody(&chart).isClassicRendering();
  std::set<std::string> items;
  for (const HitRecord& record : presenter.hitTest(point).hits) {
    if (record.isHeading) continue;
    ChartItemRef item = record.item;
    if (byIndex && item.kind == ChartItemRef::Value)
      item.second = chart.getPointIdAt(static_cast<int32_t>(item.second));
    items.insert(itemText(item));
  }
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "nothing" : text;
}

/// The share of the plot's pixels that are not white, counted on every second pixel of every
/// second row: both pictures are read at the same pixels, and a quarter of them keeps the
/// sanitizer build fast.
double paintedShare(grphcs::IGraphics* target, const core::Rect& plot) {
  constexpr int32_t kStep = 2;
  const grphcs::CairoGraphics* pixels = grphcs::CairoGraphics::from(target);
  const core::Rect r(std::max(plot.left, 0), std::max(plot.top, 0),
                     std::min(plot.right, kViewWidth), std::min(plot.bottom, kViewHeight));
  if (!pixels || r.right <= r.left || r.bottom <= r.top) return 0.0;
  int64_t painted = 0, read = 0;
  for (int32_t y = r.top; y < r.bottom; y += kStep)
    for (int32_t x = r.left; x < r.right; x += kStep, ++read)
      painted += pixels->pixel(x, y) != kWhite;
  return static_cast<double>(painted) / static_cast<double>(read);
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const char* optionSetName(OptionSet options) {
  static const char* const names[kOptionSetCount] = {
      "plain",        "reference items", "trend line", "data table",
      "point labels", "negative values", "one point",  "extreme values"};
  return names[static_cast<int32_t>(options)];
}

RouteView viewAt(ChartModuleProcess& process, ChartType type, OptionSet options, int32_t version) {
  process.process().appEnvironment().setCompatibilityVersion(version);
  RouteView view;
  com::ComPtr<IChart> chart = makeChart(process, type, options);
  if (!chart) {
    ADD_FAILURE() << "no chart";
    return view;
  }
  std::set<std::string> cellTexts;
  for (int32_t s = 0; s < chart->getStoredSeriesCount(); ++s)
    for (int32_t p = 0; p < chart->getStoredPointCount(); ++p)
      cellTexts.insert(valueText(cellValue(options, s, p)));
  for (const std::string& text : markupTexts(*chart)) {
    if (!isNumber(text))
      // A space at either end is nothing a reader sees (the classic equation label pads its
      // text with one).
      view.words.insert(trimmed(text));
    else if (showsValues(options) && cellTexts.count(text))
      view.valueTexts.insert(text);
    else
      view.scaleTexts.insert(text);
  }

  std::vector<ImageMapArea> areas;
  chart->buildImageMap(areas, kPicture);
  for (const ImageMapArea& area : areas)
    view.mapItems.insert(utf8(area.text) + " | " + valueText(area.details));
  std::vector<HitOutline> legend;
  chart->getLegendItemOutlines(legend);
  for (const HitOutline& outline : legend) view.legendItems.insert(outline.series);

  // The host's control paints through the presenter, which keeps what the hit tests read.
  com::ComPtr<ChartPresenter> presenter =
      process.process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
  if (!presenter) {
    ADD_FAILURE() << "no presenter";
    return view;
  }
  com::ComPtr<ChartPresenterSite> site = com::makeObject<CountingSite, ChartPresenterSite>();
  presenter->setChart(chart.get());
  presenter->setSite(site.get());
  com::ComPtr<grphcs::IGraphics> recording =
      grphcs::RecordingGraphics::create(core::Size(kViewWidth, kViewHeight), false);
  RenderTransform context;
  context.target = recording.get();
  context.area = kPicture;
  context.secondArea = kPicture;
  presenter->paint(context);
  std::set<std::string> pointLabels;
  for (int32_t p = 0; p < chart->getStoredPointCount(); ++p) pointLabels.insert(pointDetails(p));
  for (const ImageMapArea& area : areas) {
    const std::string details = valueText(area.details);
    (pointLabels.count(details) ? view.pointLabelHits : view.hits)
        .insert(utf8(area.text) + " -> " + itemsAt(*presenter, *chart, insidePoint(area.points)));
  }
  presenter->plotAreaRect(view.plot);

  com::ComPtr<grphcs::IGraphics> drawn =
      grphcs::CairoGraphics::create(core::Size(kViewWidth, kViewHeight));
  const grphcs::BrushSpec white(kWhite);
  drawn->fillRectangle(&white, kPicture, nullptr);
  chart->drawToSize(drawn.get(), kPicture, false, 100);
  view.drawnShare = paintedShare(drawn.get(), view.plot);

  core::KyPicture png;
  chart->getPicture(png, kViewWidth, kViewHeight, core::kPictureFormatPng, false, nullptr, nullptr,
                    nullptr);
  com::ComPtr<grphcs::IGraphics> decoded;
  core::Size size;
  if (grphcs::createPictureService()->prepareImage(png, nullptr, 100, decoded.put(), &size) == S_OK)
    view.pictureShare = paintedShare(decoded.get(), view.plot);
  else
    ADD_FAILURE() << "the PNG picture does not decode";
  return view;
}

}  // namespace chart::test
