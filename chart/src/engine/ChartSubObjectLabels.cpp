/*
 * Makes the default titles, colours, markers and lines of series and point records, and
 * regenerates the titles when the language of the texts changes. A series record gets its title
 * first and its look from setDefaultLook; a point record gets its title from setDefaultPointTitle
 * and the same kind of look from defaultLook. RecordDefaults carries what all point records share,
 * so that a long run reads it once. The compatibility version decides whether a look depends on
 * the position at all.
 */
#include <algorithm>
#include <vector>

#include "engine/ChartSubObjectSlots.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/PointTitle.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/Format.h"
#include "platform/core/LocalWString.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// The summary series has a negative index, so its look is computed as if it stood at this
// position.
constexpr int32_t kSummaryColorIndex = 6;
// Marker kinds of the automatic markers of old hosts, by series position modulo 8.
constexpr int32_t kLegacyMarkerCycle[8] = {3, 1, 2, 3, 1, 2, 3, 1};

tql::WString numbered(std::string_view key, int32_t number) {
  return PointTitle::numberedText(loadChartString(key), number);
}

// Marks the titles of sample series: a text A becomes <A>.
tql::WString bracketed(const tql::WString& text) { return tql::WString(u"<") + text + u">"; }

/// Text in the chart's language whose language code shares the chart's string: a copy of the
/// code in every record of a hundred thousand points would cost a few megabytes.
core::LocalWString inLanguage(tql::WString code, tql::WString text) {
  std::vector<core::LocalWStringItem> items;
  items.push_back({std::move(code), std::move(text)});
  return core::LocalWString(std::move(items));
}

}  // namespace

void ChartSubObjectSlots::makeDefaultSeriesRecord(int32_t series, SeriesData& record, bool sample,
                                                  bool byPoint) {
  // Position used for the look alone; the title is still numbered from series.
  int32_t k = series;
  tql::WString title;
  if (series >= 0) {
    // Numbers start at one, so series 0 is titled with 1. With automatic texts off, a series that
    // is not a sample keeps an empty title, but a sample is always titled.
    if (props().AutoSeriesText || sample) title = numbered("IDS_CHARTSERIES", series + 1);
  } else {
    k = kSummaryColorIndex;
    title = loadChartString("IDS_CHARTSERIESEX");
  }
  if (sample) title = bracketed(title);
  record.Text = inLanguage(languageOfTexts(), title);
  setDefaultLook(k, record, sample, byPoint, compatibilityVersion());
}

ChartSubObjectSlots::DefaultLook ChartSubObjectSlots::defaultLook(int32_t k, bool sample,
                                                                  bool byPoint,
                                                                  int32_t version) const {
  DefaultLook look;
  // For older versions the look depends on the position and is stored in the record. Otherwise the
  // colour stays at its default and the marker automatic, which makes the look the same for every
  // position.
  if (version < kVersion8_3_10) {
    // The palette is asked for item k of count, so the count must come from the same data set,
    // sample or in use, and from the same kind of item as k.
    int32_t count =
        byPoint ? (sample ? dataSets().sample().PointCount : dataSets().inUse().PointCount)
                : (sample ? dataSets().sample().SeriesCount : dataSets().inUse().SeriesCount);
    core::Color color;
    // Without a palette description the colour stays automatic: the palette applies when painting.
    look.color = paletteColorAt(k, count, seriesIsLine(k), color) ? color : core::Color();
    // The double modulo keeps the index within 0 to 7 even for a negative k, since % keeps the
    // sign in C++: 9 gives index 1, and -1 gives 7. Both pick marker 1.
    look.marker = kLegacyMarkerCycle[((k % 8) + 8) % 8];
  } else {
    look.marker = kMarkerAuto;
  }
  return look;
}

namespace {

core::KyLine defaultLine() { return core::KyLine(1, 2, ids::kCLSID_ChartLineStyleClass); }

}  // namespace

void ChartSubObjectSlots::setDefaultLook(int32_t k, SeriesData& record, bool sample, bool byPoint,
                                         int32_t version) const {
  const DefaultLook look = defaultLook(k, sample, byPoint, version);
  record.Color = look.color;
  record.Marker = look.marker;
  record.Line = defaultLine();
  // Sample ids are negative: position 0 gets -1 and position 2 gets -3. Other records keep the id
  // they came with.
  if (sample) record.Id = -(static_cast<int64_t>(k) + 1);
}

ChartSubObjectSlots::RecordDefaults ChartSubObjectSlots::recordDefaults() const {
  RecordDefaults defaults;
  defaults.language = languageOfTexts();
  // Left empty when automatic point texts are off; setDefaultPointTitle tests the same property
  // and does not read the word then.
  if (props().AutoPointText) defaults.pointWord = loadChartString("IDS_CHARTPOINT");
  defaults.version = compatibilityVersion();
  defaults.line = defaultLine();
  return defaults;
}

void ChartSubObjectSlots::setDefaultPointTitle(int32_t point, PointData& record, bool sample,
                                               const RecordDefaults& defaults) const {
  // Kept as its parts: the title word shares the module's string.
  record.Text = props().AutoPointText ? PointTitle::generated(defaults.language, defaults.pointWord,
                                                              point + 1, sample)
                                      : PointTitle::unnumbered(defaults.language);
  if (sample) record.Id = -static_cast<int64_t>(point);
}

void ChartSubObjectSlots::makeDefaultPointRecord(int32_t point, PointData& record, bool sample,
                                                 const RecordDefaults& defaults) const {
  setDefaultPointTitle(point, record, sample, defaults);
  // A point takes the look of the series at its position, reckoned against the points.
  const DefaultLook look = defaultLook(point, sample, true, defaults.version);
  record.setColor(look.color);
  record.setLine(defaults.line);
  record.setMarker(look.marker);
}

// Gathers the shared defaults anew on each call, so it suits a single record; loops should gather
// them once and use the overload above.
void ChartSubObjectSlots::makeDefaultPointRecord(int32_t point, PointData& record, bool sample) {
  makeDefaultPointRecord(point, record, sample, recordDefaults());
}

// Appends records for positions first to first + count - 1 and leaves the records already in out
// alone. With first 5 and count 3 the titles are numbered 6, 7 and 8.
void ChartSubObjectSlots::makeDefaultPointRecords(int32_t first, int32_t count, bool sample,
                                                  std::vector<PointData>& out) {
  const RecordDefaults defaults = recordDefaults();
  // A negative count is raised to zero before the cast, because as an unsigned size it would ask
  // for an enormous reservation.
  out.reserve(out.size() + static_cast<std::size_t>(std::max(count, 0)));
  if (count <= 0) return;
  if (defaults.version < kVersion8_3_10) {
    // Colour and marker can differ from one position to the next here, so no record can serve as a
    // pattern.
    for (int32_t j = first; j < first + count; ++j)
      makeDefaultPointRecord(j, out.emplace_back(), sample, defaults);
    return;
  }
  // Here every position has the same look (defaultLook): each record copies that of one record
  // made in full and takes its own title and id.
  PointData pattern;
  makeDefaultPointRecord(first, pattern, sample, defaults);
  // Each copy receives its own title, so the pattern's is dropped instead of being copied every
  // time. The id is cleared because setDefaultPointTitle writes one for samples only.
  pattern.Text = PointTitle();
  pattern.Id = 0;
  for (int32_t j = first; j < first + count; ++j)
    setDefaultPointTitle(j, out.emplace_back(pattern), sample, defaults);
}

// Rebuilds the generated titles of the chart's own records and of the sample ones, then refreshes
// the quality bands, recalculates and repaints. A text marked as given is left alone.
void ChartSubObjectSlots::regenerateDefaultTitles() {
  for (int32_t i = kSummarySeriesIndex; i < dataSets().own().SeriesCount; ++i) {
    // The summary is kept outside Series, so the lookup applies to the other positions only. The
    // walk stops at the first position without a record.
    if (i != kSummarySeriesIndex && !dataSets().own().Series.contains(i)) break;
    SeriesData copy =
        i == kSummarySeriesIndex ? dataSets().own().Summary : dataSets().own().Series[i];
    if (copy.TextGiven) continue;
    SeriesData fresh;
    makeDefaultSeriesRecord(i, fresh, false, false);
    // Only the text is taken from the fresh record, so colour, marker, line and id stay as they
    // were.
    copy.Text = fresh.Text;
    setSeriesData(i, copy, false);
  }
  const RecordDefaults defaults = recordDefaults();
  for (int32_t j = 0; j < dataSets().own().PointCount && dataSets().own().Points.contains(j); ++j) {
    PointData copy = dataSets().own().Points[j];
    if (copy.getTextGiven()) continue;
    PointData fresh;
    makeDefaultPointRecord(j, fresh, false, defaults);
    copy.Text = fresh.Text;
    setPointData(j, copy, false);
  }
  for (int32_t i = kSummarySeriesIndex; i < dataSets().sample().SeriesCount; ++i) {
    if (i != kSummarySeriesIndex && !dataSets().sample().Series.contains(i)) break;
    // Sample records are edited in place, while the chart's own are changed on a copy and stored
    // through setSeriesData or setPointData.
    SeriesData& sample = i == kSummarySeriesIndex ? editDataSets().editSample().Summary
                                                  : editDataSets().editSample().Series.edit(i);
    if (sample.TextGiven) continue;
    SeriesData fresh;
    makeDefaultSeriesRecord(i, fresh, true, false);
    sample.Text = fresh.Text;
  }
  for (int32_t j = 0; j < dataSets().sample().PointCount && dataSets().sample().Points.contains(j);
       ++j) {
    PointData& sample = editDataSets().editSample().Points.edit(j);
    if (sample.getTextGiven()) continue;
    PointData fresh;
    makeDefaultPointRecord(j, fresh, true, defaults);
    sample.Text = fresh.Text;
  }
  recordHostUndo();
  // The bands' own default texts follow the language too.
  if (com::ComPtr<IGaugeQualityBandCollection> bands =
          com::queryInterface<IGaugeQualityBandCollection>(m_subObjects.gaugeQualityBands())) {
    com::ComPtr<xmob::IXmobFactory> context;
    getLanguageContext(context);
    bands->setLanguageContext(context.get());
  }
  // Comes after all titles and the bands have changed, so that one recalculation and one repaint
  // cover everything.
  recalculateChart();
  repaintAfterChange();
}

tql::WString ChartSubObjectSlots::getTitleText() {
  return props().TitleText.selectString(languageOfTexts());
}

}  // namespace chart
