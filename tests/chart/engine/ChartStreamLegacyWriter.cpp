/*
 * Produces the bytes of a chart stream as a writer of a chosen version would have put them, taking
 * the content from a LegacyChart. write() puts a header list and then one main list, and nearly
 * each step of the main list compares the version to decide whether an item is present. The
 * records, settings and late objects follow in a fixed order, since the items carry no names and a
 * reader can place them just by position and version. Plain items go through the list stream of
 * the memory storage and objects go through the storage itself, so both land in one sequence.
 */
#include "ChartStreamLegacyWriter.h"

#include "engine/ChartStreamFormat.h"
#include "engine/IChart.h"
#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "module/ValuePersistence.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/core/FormattedString.h"

namespace chart::test {

namespace {

// Meant for a single call of write(): the storage is created once in the constructor and its bytes
// are taken at the end of that call.
class Writer {
 public:
  explicit Writer(const LegacyChart& chart)
      : m_chart(chart),
        m_storage(core::MemoryOutStorage::create()),
        s(*m_storage->getListStream()),
        m_subObjects(createProcessObject<IChart>(ids::kCLSID_Chart)) {}

  std::vector<uint8_t> write() {
    writeHeader();
    s.putBeginOfList();
    // The version leads the main list because the presence of nearly all later items depends on
    // it.
    s.put(v());
    if (v() >= 1) {
      s.put(m_chart.nextSeriesId);
      s.put(m_chart.nextPointId);
    }
    if (v() >= 5) s.put(m_chart.seriesDesign);
    // From version 18 on the count stands outside the design test. With seriesDesign false,
    // version 18 puts the flag and the count but no records, while version 10 puts the flag alone.
    if (v() >= 18) s.put(m_chart.seriesCount);
    // Versions before 5 have no flag in the stream, so their records are put even when
    // seriesDesign is false.
    if (m_chart.seriesDesign || v() < 5) {
      if (v() < 18) s.put(m_chart.seriesCount);
      // The bound is inclusive: a count of 2 gives records 0, 1 and 2, the last one for the
      // summary series. The point loop below stops before its count.
      for (int32_t i = 0; i <= m_chart.seriesCount; ++i) seriesRecord(i);
    }
    if (v() >= 5) s.put(m_chart.pointsDesign);
    if (v() >= 18) s.put(m_chart.pointCount);
    if (m_chart.pointsDesign || v() < 5) {
      if (v() < 18) s.put(m_chart.pointCount);
      for (int32_t j = 0; j < m_chart.pointCount; ++j) pointRecord(j);
    }
    settings();
    lateObjects();
    // The extra items must come after all known ones and before the end of the main list, where a
    // reader of the current version has finished with what it knows.
    if (v() > kChartStreamVersion) newerItems();
    s.putEndOfList();
    return m_storage->takeBytes();
  }

 private:
  int32_t v() const { return m_chart.version; }
  // A list shorter than the record count is allowed. With ids {7} and first 100, index 0 gives 7
  // and index 1 gives 101.
  static int64_t idOf(const std::vector<int64_t>& ids, int32_t index, int64_t first) {
    const auto at = static_cast<std::size_t>(index);
    return at < ids.size() ? ids[at] : first + index;
  }
  void color(const core::Color& c) { core::to_stream(s, c); }
  void text(const char16_t* t) { core::LocalWString(u"en", tql::WString(t)).serialize(s); }
  // Details, record values and cells all pass through here, so one stream never mixes the two
  // value forms.
  void value(const core::Value& value) {
    if (m_chart.componentValueForm || v() == 41)
      writeValue(*m_storage, core::GenericValue(value));
    else
      core::GenericValue(value).serialize(*m_storage);
  }

  void writeHeader() {
    s.putBeginOfList();
    s.put(m_chart.headerVersion);
    // The header version is independent of the main version. From 11 on the header list holds
    // nothing but its number; below 11 the appearance items follow it.
    if (m_chart.headerVersion < 11) {
      s.put(true);
      color(core::Color());
      color(core::Color());
      core::to_stream(s, core::Font());
      s.put(m_chart.headerTransparent);
      color(core::Color(0x010101u));
      for (int k = 0; k < 4; ++k) color(core::Color());
      core::to_stream(s, core::KyBorder(2, 1));
      text(u"ignored");
    }
    s.putEndOfList();
  }

  // The index is worked into the colour and the fallback identifier so that a test can tell the
  // records apart: record 2 has colour 0x200002 and identifier 102.
  void seriesRecord(int32_t i) {
    color(core::Color(0x200000u + static_cast<uint32_t>(i)));
    core::to_stream(s, core::KyLine(1, 2));
    s.put(int32_t{2});
    text(u"old series");
    // The rectangle ends with version 1 and the identifier begins with it, so version 1 is the one
    // version whose records hold both.
    if (v() < 2) core::to_stream(s, core::Rect(1, 2, 3, 4));
    s.put(true);
    if (v() >= 8) s.put(true);
    if (v() >= 13) s.put(false);
    if (v() >= 1) s.put(idOf(m_chart.seriesIds, i, 100));
    if (v() >= 20) value(core::Value(u"details"));
    if (v() >= 22) {
      value(core::Value(i));
      s.put(true);
    }
  }

  // The order differs from a series record: the text comes first, and colour, line and marker
  // follow the identifier, from version 19 on.
  void pointRecord(int32_t j) {
    text(u"old point");
    if (v() >= 9) s.put(true);
    if (v() < 2) core::to_stream(s, core::Rect(1, 2, 3, 4));
    if (v() >= 1) s.put(idOf(m_chart.pointIds, j, 200));
    if (v() >= 19) {
      color(core::Color(0x300000u + static_cast<uint32_t>(j)));
      core::to_stream(s, core::KyLine(1, 1));
      s.put(int32_t{1});
      s.put(false);
      s.put(true);
    }
    if (v() >= 20) value(core::Value(u"point details"));
    if (v() >= 22) {
      value(core::Value(j));
      s.put(false);
    }
  }

  // The version tests do not ascend, because the stream's order is not the order of versions: the
  // string of version 37 stands before the number of version 26. Sorting or merging these
  // conditions would change the bytes.
  void settings() {
    s.put(int32_t{1});
    s.put(int32_t{1});
    s.put(m_chart.chartType);
    s.put(int32_t{1});
    // These two numbers exist in versions 27 to 34 alone, so the test needs an upper bound as
    // well.
    if (v() >= 27 && v() <= 34) {
      s.put(int32_t{0});
      s.put(int32_t{0});
    }
    if (v() >= 37) s.put(tql::WString(u"; "));
    if (v() >= 26) s.put(int32_t{1});
    if (v() >= 26 && v() <= 34) s.put(int32_t{0});
    if (v() >= 26) text(u"ND=1");
    if (v() >= 36) text(u"ND=2");
    if (v() >= 26) color(core::Color(0x0F0F0Fu));
    if (v() >= 7) s.put(int32_t{1});
    s.put(int32_t{0});
    text(u"Old title");
    s.put(true);
    s.put(m_chart.showLegend);
    for (int k = 0; k < 3; ++k) {
      core::to_stream(s, core::KyBorder(1, 1));
      color(core::Color(0x111111u));
    }
    s.put(false);
    color(core::Color(0x222222u));
    for (int k = 0; k < 3; ++k) {
      s.put(false);
      color(core::Color(0x333333u));
    }
    for (int k = 0; k < 3; ++k) color(core::Color(0x444444u));
    for (int k = 0; k < 3; ++k) core::to_stream(s, core::Font(core::FontKind::Style, -10));
    s.put(true);
    if (v() >= 25) {
      s.put(m_chart.valuesGridLines);
      s.put(true);
      s.put(true);
      s.put(true);
      text(u"ND=3");
    }
    if (v() >= 12) s.put(true);
    core::to_stream(s, core::KyLine(1, 1));
    color(m_chart.scaleColor);
    s.put(true);
    s.put(true);
    s.put(int32_t{0});
    s.put(int32_t{5});
    s.put(int32_t{25});
    s.put(int32_t{0});
    s.put(core::Numeric(0));
    s.put(true);
    s.put(int32_t{0});
    s.put(m_chart.activeSeries);
    s.put(false);
    if (v() >= 4) s.put(false);
    if (v() >= 3) s.put(false);
    if (v() >= 11) s.put(false);
    if (v() >= 14) {
      s.put(false);
      s.put(true);
      s.put(true);
      s.put(int32_t{2});
    }
    // This text lies between two groups of version 14, which therefore have to stay apart.
    if (v() >= 16) text(u"");
    if (v() >= 14) s.put(true);
    if (v() >= 15) {
      s.put(false);
      s.put(false);
    }
    if (v() >= 21) s.put(false);
    if (v() >= 28) color(core::Color());
    if (v() >= 29) s.put(int32_t{0});
    if (v() >= 30) s.put(int32_t{0});
    if (v() >= 31)
      saveStreamObject(*m_storage, createProcessObject(ids::kCLSID_GaugeQualityBandCollection,
                                                       ids::kIID_IGaugeQualityBandCollection)
                                       .get());
    if (v() >= 32) {
      s.put(uint32_t{0});
      s.put(uint32_t{180});
      s.put(uint32_t{5});
    }
    if (v() >= 33) s.put(int32_t{1});
    if (v() >= 38) s.put(false);
    if (v() >= 33) {
      s.put(uint32_t{4});
      color(core::Color());
    }
    if (v() >= 34) {
      s.put(true);
      s.put(0.0);
      s.put(true);
      s.put(0.0);
    }
    if (v() >= 40) s.put(true);
    for (int k = 0; k < 12; ++k) s.put(0.0);
    // One place in the stream with three contents: a flag from version 39, the host's list in
    // versions 6 to 38, and nothing before version 6.
    if (v() >= 39)
      s.put(false);
    else if (v() >= 6)
      hostData();
    if (v() >= 39) {
      color(core::Color(0x050505u));
      core::to_stream(s, core::KyBorder(1, 1));
    }
    if (v() >= 17) s.put(tql::WString(u""));
    if (v() >= 10) {
      s.put(m_chart.valuesNotStored);
      if (!m_chart.valuesNotStored) {
        if (v() >= 24) s.put(false);
        // Before version 18 a count is in the stream just when its design flag is set, so cells
        // without both flags would have no known number. From 18 on both counts are always there.
        if (v() >= 18 || (m_chart.seriesDesign && m_chart.pointsDesign)) {
          // Cells exist for the counted series alone; the extra summary record has none, hence the
          // exclusive bound.
          for (int32_t i = 0; i < m_chart.seriesCount; ++i)
            for (int32_t j = 0; j < m_chart.pointCount; ++j) {
              // With cellBase 1, series 1 and point 2 give 13. The numbers stay distinct for up to
              // ten points; with eleven, series 0 point 10 and series 1 point 0 would both give
              // 11.
              value(core::Value(m_chart.cellBase + i * 10 + j));
              value(core::Value());
              if (v() >= 23) s.put(tql::WString(u"tip"));
            }
        }
      }
    }
    // Versions 43 to 45 can say just whether the kind is zero: kind 2 is put as true in version 44
    // and as 2 in version 46.
    if (v() >= 46)
      s.put(m_chart.paletteKind);
    else if (v() >= 43)
      s.put(m_chart.paletteKind != 0);
    if (v() >= 44) s.put(int32_t{2});
    if (v() >= 45) {
      core::to_stream(s, core::Font());
      s.put(true);
      color(core::Color());
      core::to_stream(s, core::KyBorder(1, 1));
      color(core::Color());
    }
    if (v() >= 47) {
      s.put(false);
      s.put(false);
      s.put(false);
    }
    if (v() >= 48) s.put(int32_t{0});
    if (v() >= 49) s.put(int32_t{0});
    if (v() >= 50) s.put(uint32_t{95});
    if (v() >= 51) {
      s.put(0.1);
      s.put(0.1);
      s.put(0.03);
    }
    if (v() >= 52) {
      core::to_stream(s, core::KyLine(1, 1));
      color(core::Color());
    }
    if (v() >= 53) {
      s.put(int32_t{2});
      s.put(uint32_t{255});
    }
    if (v() >= 54) {
      s.put(int32_t{0});
      s.put(uint32_t{4242});
      s.put(GUID{});
    }
    // The series' late items lie in one list per record, again with one list for the summary
    // series.
    if (v() >= 55) {
      s.put(uint32_t{0});
      if (m_chart.seriesDesign)
        for (int32_t i = 0; i <= m_chart.seriesCount; ++i) {
          s.putBeginOfList();
          s.put(int32_t{1});
          s.put(int32_t{1});
          s.putEndOfList();
        }
    }
    if (v() >= 57) s.put(int32_t{0});
    if (v() >= 58) {
      saveStreamObject(*m_storage, createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis).get());
      saveStreamObject(*m_storage, createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis).get());
      for (int k = 0; k < 10; ++k) s.put(int32_t{k == 2 ? 2 : 0});
    }
    if (v() >= 59)
      for (int k = 0; k < 3; ++k)
        saveStreamObject(*m_storage,
                         createProcessObject<IChartScale>(ids::kCLSID_ChartScale).get());
    if (v() >= 60) s.put(int32_t{0});
    if (v() >= 61) {
      s.put(int32_t{0});
      color(core::Color());
      color(core::Color());
      s.put(uint32_t{0});
    }
    // Here the points come before the series, the reverse of the main records. The lists for
    // series grow with versions 72 and 73 inside their own begin and end items.
    if (v() >= 64) {
      if (m_chart.pointsDesign)
        for (int32_t j = 0; j < m_chart.pointCount; ++j) {
          s.putBeginOfList();
          color(core::Color());
          s.putEndOfList();
        }
      if (m_chart.seriesDesign)
        for (int32_t i = 0; i <= m_chart.seriesCount; ++i) {
          s.putBeginOfList();
          color(core::Color());
          s.put(int32_t{5});
          if (v() >= 72) {
            s.put(int32_t{0});
            s.put(int32_t{0});
            s.put(int32_t{0});
            s.put(tql::WString(u"group"));
            text(u"ND=1");
            text(u"ND=0");
            text(u"");
          }
          if (v() >= 73) s.put(int32_t{1});
          s.putEndOfList();
        }
    }
    // Version 64 has neither run of twelve Numerics and version 65 has the first one alone.
    // Versions 63 and 66 onwards have both, and version 62 has the first.
    if (v() >= 62 && v() != 64)
      for (int k = 0; k < 12; ++k) s.put(core::Numeric::fromString("0.25"));
    if (v() >= 63 && v() != 64 && v() != 65) {
      s.put(int32_t{2});
      s.put(m_chart.legendPlacement);
      s.put(int32_t{2});
      for (int k = 0; k < 12; ++k) s.put(core::Numeric::fromString("0.5"));
    }
  }

  /// The sub-objects and settings that versions 67 to 74 appended, saved from a new chart's own
  /// sub-objects as a writer of that version saved its chart's.
  void lateObjects() {
    IChart& c = *m_subObjects;
    // The order of the getters is the order in the stream.
    if (v() >= 67)
      for (IUnknown* object :
           {c.getValuesReferenceLines(), c.getValuesReferenceBands(), c.getPointsReferenceLines(),
            c.getPointsReferenceBands(), c.getColorPaletteDescription(),
            c.getReferenceBandsColorPaletteDescription()})
        saveStreamObject(*m_storage, object);
    if (v() >= 68) {
      s.put(int32_t{1});
      s.put(int32_t{2});
    }
    if (v() >= 69) {
      saveStreamObject(*m_storage, c.getCommonSettings());
      saveStreamObject(*m_storage, c.getSelectedObjects());
      s.put(int32_t{2});
      // One list per cell, so 2 series and 3 points give six. The condition matches the cell block
      // in settings(); no design test is needed, as these versions always carry both counts.
      if (!m_chart.valuesNotStored)
        for (int32_t k = 0; k < m_chart.seriesCount * m_chart.pointCount; ++k) {
          s.putBeginOfList();
          core::FormattedString(core::LocalWString(u"#", tql::WString(u"late tip")), false)
              .serialize(s);
          if (v() >= 73) s.put(int32_t{2});
          s.putEndOfList();
        }
    }
    if (v() >= 70) s.put(tql::String("legacy-key"));
    if (v() >= 71) s.put(int32_t{40});
    if (v() >= 72) {
      saveStreamObject(*m_storage, c.getAdditionalValuesScale());
      saveStreamObject(*m_storage, c.getAdditionalValuesAxis());
    }
    if (v() >= 73) s.put(int32_t{1});
    if (v() >= 74) {
      // Set, unset and set again, so a reader meets both states of an optional number and has to
      // stay in step after the empty one.
      writeOptionalInt(s, std::optional<int32_t>(30));
      writeOptionalInt(s, std::optional<int32_t>());
      writeOptionalInt(s, std::optional<int32_t>(120));
    }
  }

  /// What a newer writer may append: items of every kind and a nested list.
  void newerItems() {
    s.put(int32_t{v()});
    s.put(tql::WString(u"newer"));
    s.putBeginOfList();
    s.put(1.5);
    s.putEndOfList();
  }

  /// The list of the host extension's data as the test host reads it.
  void hostData() {
    s.putBeginOfList();
    s.put(int32_t{0});
    s.put(tql::WString(u"legacy host data"));
    s.putEndOfList();
  }

  // Held by reference, so the chart must outlive the Writer.
  const LegacyChart& m_chart;
  com::ComPtr<core::MemoryOutStorage> m_storage;
  // Must stay declared after m_storage: members are initialised in declaration order, and this
  // reference is taken from the storage.
  core::ListOutStream& s;
  // Keeps the chart alive while lateObjects() saves the sub-objects it gets from it.
  com::ComPtr<IChart> m_subObjects;
};

}  // namespace

std::vector<uint8_t> writeLegacyChartStream(const LegacyChart& chart) {
  return Writer(chart).write();
}

}  // namespace chart::test
