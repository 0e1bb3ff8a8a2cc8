#pragma once
// The plot area of the render model: the registry of the plot's scale views and series views,
// and the place where a plot update runs its fixed sequence.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/IChartLabelArea.h"
#include "platform/com/ComPtr.h"
#include "render_model/ChartAreaView.h"
#include "render_model/NumberIndexMap.h"
#include "render_model/PlotAreaHighlighter.h"
#include "render_model/PlotSeries.h"
#include "render_model/ScaleOwner.h"
#include "render_model/ScaleView.h"

namespace chart {

class ChartView;
class PlotAreaView;

/// The automatic style of the plot's label area: white background, black border and text, the
/// plot area's font; automatic locations (4) and empty-space locations (10) become 3.
class LabelAreaDefaults final : public LabelAreaOwner {
 public:
  explicit LabelAreaDefaults(const PlotAreaView& view) : m_view(view) {}
  LabelAreaDefaults(const LabelAreaDefaults&) = delete;
  LabelAreaDefaults& operator=(const LabelAreaDefaults&) = delete;
  virtual ~LabelAreaDefaults() = default;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override;
  bool defaultTextColor(core::Color& color) override;
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  bool markerIndex(int32_t& index) override;
  bool resolveLocation(int32_t& location) override;

 private:
  const PlotAreaView& m_view;
};

/// Series views and the content view are made by factories that the presenter sets (they belong
/// to the series and plot content views); without a factory none is made. Scale views are made
/// here by type: 0 ValueScale, 1 PointScale.
class PlotAreaView final : public ChartAreaView, public ScaleOwner {
 public:
  /// Content types.
  static constexpr int32_t kPlotContent = 1;
  static constexpr int32_t kPieContent = 2;

  using SeriesViewFactory =
      std::function<std::shared_ptr<PlotSeries>(PlotAreaView& owner, int64_t key)>;
  using ContentFactory =
      std::function<std::shared_ptr<ChartView>(PlotAreaView& owner, int32_t contentType)>;

  /// Makes the plot's label area (when the process can) with this view's style answers.
  PlotAreaView(const AreaViewSource* chart, ViewContext* presenter);
  ~PlotAreaView() override;

  void setSeriesViewFactory(SeriesViewFactory factory) { m_seriesFactory = std::move(factory); }
  /// Also makes the content for the chart's type now.
  void setContentFactory(ContentFactory factory);
  /// The language whose format texts scale labels use (empty: the first format given).
  void setLanguage(const tql::WString& language) { m_language = language; }

  /// Content made anew when the chart's type needs the other kind; content invalidated; scales
  /// prepared; series updated; scales reset. True.
  bool update() override;
  int32_t placement() const;
  ChartView* content() const { return m_content.get(); }
  int32_t contentType() const { return m_contentType; }
  /// 2 for pie and donut types, else 1.
  int32_t neededContentType() const;

  const std::vector<std::shared_ptr<PlotSeries>>& seriesViews() const { return m_seriesViews; }
  PlotSeries* findSeriesView(int64_t key) const;
  /// The series view of the key, made and appended when there is none (null without a factory).
  std::shared_ptr<PlotSeries> seriesView(int64_t key);
  void removeSeriesView(int64_t key);
  /// Removes, for each key as often as it is listed, the first view left with that key; one pass.
  void removeSeriesViews(const std::vector<int64_t>& keys);
  /// Lookups go through an index of the keys: whoever gives a view another key says so here.
  void seriesKeysChanged() { indexSeriesViews(); }
  /// Reorders the series views by before (a strict weak order); views that compare equal keep
  /// their order.
  void sortSeriesViews(const std::function<bool(const PlotSeries&, const PlotSeries&)>& before);
  /// The same order as sortSeriesViews by "key of a below key of b", each view's key asked once:
  /// a comparison that finds its keys anew costs n log n of them.
  void sortSeriesViewsByKey(const std::function<int64_t(const PlotSeries&)>& keyOf);

  const std::vector<std::shared_ptr<ScaleView>>& scaleViews() const { return m_scaleViews; }
  /// The scale view of the key and type; one of the other type is removed first. Null for a type
  /// other than 0 and 1.
  std::shared_ptr<ScaleView> scaleView(const ScaleKey& key, int32_t type);
  void removeScaleView(const ScaleKey& key);
  bool showDataTable() const;
  IChartLabelArea* labelArea() const { return m_labelArea.get(); }

  // What the scale views ask.
  IChartScale* chartScale(ScaleSettingsRole role) const override;
  IChartAxis* chartAxis(ScaleSettingsRole role) const override;
  IReferenceItemCollection* referenceLines(ScaleSettingsRole role) const override;
  IReferenceItemCollection* referenceBands(ScaleSettingsRole role) const override;
  ScaleView* findScaleView(const ScaleKey& key) const override;
  ViewContext* presenter() const override { return ChartAreaView::presenter(); }
  core::Font font() const override { return ChartAreaView::font(); }
  tql::WString formatValue(const core::LocalWString& format,
                           const core::Numeric& value) const override;

  // The interaction looks of the plot, each forwarded to the plot's highlighter.
  void setCurrentItems(const std::vector<ChartItemRef>& items) {
    m_highlighter->setCurrentItems(items);
  }
  void refreshSelection() { m_highlighter->refreshSelection(); }
  void showDragValue(double value, SeriesView& series, int32_t index) {
    m_highlighter->showDragValue(value, series, index);
  }
  void hideDragValue(SeriesView& series) { m_highlighter->hideDragValue(series); }
  PlotAreaHighlighter& highlighter() const { return *m_highlighter; }

 private:
  void makeContent();
  void indexSeriesViews();

  std::vector<std::shared_ptr<ScaleView>> m_scaleViews;
  std::vector<std::shared_ptr<PlotSeries>> m_seriesViews;
  /// Where the first view of each key (as unsigned) stands in m_seriesViews, so that a picture
  /// of many series does not search the list once per series; one flat table, not a node a view.
  NumberIndexMap m_seriesIndex;
  std::shared_ptr<ChartView> m_content;
  int32_t m_contentType = 0;
  com::ComPtr<IChartLabelArea> m_labelArea;
  LabelAreaDefaults m_labelDefaults;
  SeriesViewFactory m_seriesFactory;
  ContentFactory m_contentFactory;
  tql::WString m_language;
  std::unique_ptr<PlotAreaHighlighter> m_highlighter = std::make_unique<PlotAreaHighlighter>(*this);
};

}  // namespace chart
