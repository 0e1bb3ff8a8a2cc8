#pragma once
// The trend lines of one chart series: model, script value of "ChartTrendlines" /
// "ЛинииТрендаДиаграммы", persistent object and event source in one object, built on the
// annotation-collection pattern.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "annotations/AnnotationCollection.h"
#include "annotations/ListEditingInterfaces.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "module/ScriptRows.h"
#include "paint/TrendlineRegression.h"

namespace chart {

class SeriesData;

/// What a host's extension of a trend-line collection answers (its category is also its
/// interface): bind receives the collection once it is made; the other two belong to the
/// designer's row edit.
struct TrendlinesExtension : IUnknown {
  static constexpr IID iid = ids::kIID_TrendlinesExtension;
  virtual void bind(ITrendlines* collection) = 0;
  virtual void rowEditEnded() = 0;
  virtual void rowEditCancelled() = 0;

 protected:
  ~TrendlinesExtension() = default;
};

struct TrendlinesTraits {
  using Main = ITrendlines;
  using Item = ITrendline;
  using ChangeEvents = TrendlinesChangeEvents;
  static constexpr const CLSID& kClassId = ids::kCLSID_ChartTrendlines;
  static constexpr const CLSID& kItemClassId = ids::kCLSID_ChartTrendline;
  static constexpr const GUID& kTypeId = ids::kTYPE_ChartTrendlines;
  static constexpr const GUID& kExtensionCategory = ids::kCATID_TrendlinesExtension;
  static constexpr int32_t kFormatVersion = 0;
};

/// The ordered trend lines of one series, each owned by this collection. The chart is borrowed
/// (the chart keeps the collection and binds it again after reading). Script methods Insert
/// (declared, not carried out: answers false), Add, IndexOf, Count, Get and Delete raise only
/// the parameter mismatch errors and change nothing when they raise. Its list form: version 0,
/// the series id (64-bit), the line count, one list per line; newer items are skipped and a
/// damaged list leaves the collection as it was. Point sets read from the chart are cached per
/// reading of the values and emptied whenever the chart reports a change.
class ChartTrendlinesObject : public AnnotationCollection<ChartTrendlinesObject, TrendlinesTraits>,
                              public ITrendlines,
                              public LanguageStrings,
                              public ValueComparison,
                              public LabelAreaOwner,
                              public LabelAreaListener,
                              public ListEditSource,
                              public ListPosition {
 public:
  static constexpr com::InterfaceEntry<ChartTrendlinesObject> kInterfaceMap[] = {
      com::entry<ChartTrendlinesObject, ITrendlines>(),
      ANNOTATION_COLLECTION_INTERFACE_ROWS(ChartTrendlinesObject),
      com::entry<ChartTrendlinesObject, ListEditSource>(),
      com::entryAs<ChartTrendlinesObject, ListEditSource>(ids::kIID_IDesignCollectionSecondary),
      com::entry<ChartTrendlinesObject, ListPosition>(),
      com::entry<ChartTrendlinesObject, LanguageStrings>(),
      com::entry<ChartTrendlinesObject, ValueComparison>(),
      com::entryAs<ChartTrendlinesObject, LabelAreaOwner>(ids::kIID_LabelAreaOwner),
      com::entryAs<ChartTrendlinesObject, LabelAreaListener>(ids::kIID_PartChangeSink)};

  /// Method rows, in script index order: Insert, Add, IndexOf, Count, Get, Delete.
  static const MethodRow kMethods[];
  static constexpr int32_t kMethodCount = 6;
  static ScriptTables typeTables();

  ChartTrendlinesObject();
  ~ChartTrendlinesObject();

  // ITrendlines
  void changed() override;
  void copyFrom(ITrendlines* other) override;
  void setChart(IChart* chart) override { m_chart = chart; }
  IChart* chart() override { return m_chart; }
  void setSeries(IChart* chart, int64_t seriesId) override;
  int64_t seriesId() override { return m_seriesId; }
  void itemChanged(ITrendline* line) override;
  void notifyListeners() override;
  uint32_t count() override { return itemCount(); }
  ITrendline* item(uint32_t index) override { return itemAt(index); }
  int32_t indexOf(ITrendline* line) override { return indexOfItem(line); }
  void append(ITrendline* line) override { appendItem(line); }
  ITrendline* add() override { return addItem(); }
  ITrendline* insert(uint32_t index) override { return insertItem(index); }
  bool remove(ITrendline* line) override { return removeItem(line); }
  bool clear() override;
  bool unusedQuery() override { return false; }
  void unusedNotice() override {}
  void notifyChartTrendlinesChanged() override;
  void resetAndNotifyChart() override;
  void setLanguageContext(xmob::IXmobFactory* context) override;
  com::ComPtr<xmob::IXmobFactory> languageContext() override;
  void setPlainTextCells(bool plain) override { m_plainTextCells = plain; }
  bool plainTextCells() override { return m_plainTextCells; }
  TrendModel* createFittedModel(int32_t approximationType, int32_t factor, int32_t stockValue,
                                uint32_t degree) override;
  tql::WString seriesText() override;
  void fireItemEvent(IUnknown* argument) override { fireItemChanged(argument); }
  void resetPointSets() override;
  core::Color seriesColor() override;
  bool trendlineSequenceNumber(ITrendline* line, int32_t& number) override;

  // LanguageStrings: every line's caption.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // ValueComparison: the same number of lines, pairwise equal in type, degree, factor, flags,
  // marker, stock value, colour, line, caption and details; equation areas and owners do not count.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // LabelAreaOwner: the chart's label defaults for the equation areas; false without a chart.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override;
  bool defaultTextColor(core::Color& color) override;
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  bool markerIndex(int32_t&) override { return false; }
  bool resolveLocation(int32_t&) override { return false; }

  // LabelAreaListener: an equation area changed.
  void labelAreaChanged(IChartLabelArea*) override { changed(); }

  // ListEditSource: the designer's table, one row per line (its item handle). Cells: 0 type,
  // 1 degree, 2 factor, 3 stock value, 4 colour, 5 line, 6 marker, 7 text, 8 equation area,
  // 10 showInLegend, 11 showEquation, 12 showDeterminationFactor; 9 and others none. A cell write
  // lets the chart recalculate and refresh, without an item notice.
  int32_t editOptions() override { return 0; }
  bool makeRowRecord(IUnknown* row, ListRowRecord& record) override;
  bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) override;
  void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) override;
  bool canReorderRows() override { return false; }
  void insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t reserved,
                 IUnknown* parent) override;
  bool canEditRows() override { return true; }
  void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) override;
  bool cancelRowEdit(IUnknown* row) override;
  bool deleteRow(IUnknown* row) override;
  bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) override;

  // ListPosition: a flat list; a parent row has no rows, a fraction outside [0, 1] names none.
  int32_t rowCount(IUnknown* parent) override {
    return parent ? 0 : static_cast<int32_t>(itemCount());
  }
  void rowAtFraction(com::ComPtr<IUnknown>& out, double fraction, IUnknown* parent) override;
  double fractionOfRow(IUnknown* row, IUnknown* parent) override;
  bool pendingNewRow() const { return m_pendingNewRow; }

  // Hooks of the collection pattern.
  void attachItem(ITrendline& line) { line.attach(this); }
  void detachItem(ITrendline& line) { line.detach(); }
  bool ownsItem(ITrendline& line) { return line.owner() == static_cast<ITrendlines*>(this); }
  void copyItem(ITrendline& target, IUnknown& source);
  com::ComPtr<ITrendline> cloneItem(ITrendline& source);
  /// "IDS_NOLINES" when empty; else the type names of the first three lines joined by ", ",
  /// then "..." when there are more.
  tql::WString presentation();
  bool callMethod(int32_t method, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);
  void bindExtension(IUnknown* extension);
  void copyBindingTo(ChartTrendlinesObject& clone);
  struct StreamExtras {
    int64_t seriesId = 0;
  };
  void writeBeforeCount(core::ListOutStream& stream) { stream.put(m_seriesId); }
  void readBeforeCount(core::ListInStream& stream, int32_t, StreamExtras& extras) {
    extras.seriesId = stream.getInt64();
  }
  void commitStreamExtras(StreamExtras& extras) { m_seriesId = extras.seriesId; }

  /// The point set for a factor and a stock value, filled from the chart when it holds no points
  /// (the chart type decides which key it is stored under); owned by the cache.
  const TrendPointSet& pointSetFor(int32_t factor, int32_t stockValue);
  std::size_t pointSetCount() const { return m_pointSets.size(); }

 private:
  struct PointSetKey {
    int32_t factor;
    int32_t stockValue;
    bool scatter;
    bool operator==(const PointSetKey&) const = default;
  };
  struct PointSetKeyHash {
    std::size_t operator()(const PointSetKey& key) const {
      return static_cast<std::size_t>(static_cast<uint32_t>(key.factor) * 16u +
                                      static_cast<uint32_t>(key.stockValue));
    }
  };

  void collectTrendPoints(TrendPointSet& set, int32_t factor, int32_t stockValue);
  /// The series' record in the chart, or null.
  const SeriesData* seriesRecord(int32_t& index);
  void markSeriesChanged();
  /// The line a row names when it is an item of this collection, else null.
  ITrendline* lineOfRow(IUnknown* row);
  com::ComPtr<IUnknown> rowOf(uint32_t index);
  void recalculateChart();

  IChart* m_chart = nullptr;
  int64_t m_seriesId = 0;
  bool m_plainTextCells = false;
  bool m_pendingNewRow = false;
  com::ComPtr<xmob::IXmobFactory> m_languageContext;
  std::unordered_map<PointSetKey, TrendPointSet, PointSetKeyHash> m_pointSets;
};

/// A new empty collection without chart, with one reference, its extension step run; raises
/// std::bad_alloc when out of memory.
com::ComPtr<ITrendlines> makeTrendlinesObject();

/// The creator of the collection class (plain or aggregated).
HRESULT createChartTrendlinesInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
