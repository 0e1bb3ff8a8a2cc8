/*
 * Answers the queries of ChartSource with constants or with references to members it owns, so
 * whoever keeps such a reference depends on this object staying alive. The answers agree with one
 * another: counts are zero, lists are empty, lookups by index give null and active indexes are -1.
 * Title, legend, plot and chart bounds are all read from the same layout member. Font requests
 * fail with an error code, which makes a paint part under test take its path without a font.
 */
#pragma once
// A chart source with nothing in it, for tests of the paint parts that build them without a
// chart: no data, no sub-objects, default attributes and an empty layout; the few knobs the parts
// react to are public fields.
#include <array>
#include <map>
#include <optional>

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartPainters.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/GaugeQualityBandsView.h"
#include "paint/ReferenceItemViews.h"
#include "paint/SeriesTitleProviderView.h"
#include "paint/TypeRenderer.h"

namespace chart::test {

// Apart from the two public flags a test cannot change any answer: the members behind the
// references are private and are handed out as const.
class StillChartSource : public ChartSource {
 public:
  /// Whether the chart paints itself (classic route) or the render model presents it.
  bool classic = true;
  // Read at each isInteractive() call, so a change made between two paints counts from the next
  // query on.
  bool interactive = true;

  const ChartProperties& properties() const override { return m_props; }
  // The same version is given to m_layout below; change both together, or the layout works by
  // another version than the one reported here.
  int32_t hostCompatibilityVersion() const override { return kVersion8_3_24; }
  double scaleFactor() const override { return 1.0; }
  tql::WString currentLanguage() const override { return u"en"; }
  ChartStyleView styleObject() const override { return nullptr; }
  const RecordList<SeriesData>& seriesInUse() const override { return m_series; }
  const RecordList<PointData>& pointsInUse() const override { return m_points; }
  // The summary exists even though there are no series, and summaryRenderSeries() returns the
  // address of this same object.
  const SeriesData& summaryInUse() const override { return m_summary; }
  int32_t dataSetPointCount() const override { return 0; }
  // -1 stands for no active series; 0 would name an entry that the empty list does not have.
  int32_t activeSeriesInUse() const override { return -1; }
  int32_t activePointInUse() const override { return -1; }
  const PointData* pointInUse(int32_t) const override { return nullptr; }
  const SeriesData* renderSeries(int32_t) const override { return nullptr; }
  bool isLineSeries(int32_t) const override { return false; }
  // False means no palette colour was supplied. The output colour is left as the caller set it, so
  // the caller must not read it as a result.
  bool paletteColor(int32_t, int32_t, bool, core::Color&) const override { return false; }
  tql::WString valueLabelText(int32_t, int32_t, const tql::WString&, const tql::WString&,
                              const core::Numeric&, const core::Numeric&) const override {
    return {};
  }
  // The painters are the one real part behind this source; a test that wants others has to
  // override this method.
  const ChartPainters& chartPainters() const override { return builtInPainters(); }
  ChartScaleView scale(ChartScaleRole) const override { return nullptr; }
  ChartAxisView valuesAxis() const override { return nullptr; }
  ChartAxisView pointsAxis() const override { return nullptr; }
  core::Numeric baseValue() const override { return {}; }
  core::Numeric pointsAxisBaseValue() const override { return {}; }
  const ChartAreasLayout& areasLayout() const override { return m_layout; }
  // The output is overwritten with an empty rectangle, so a caller that reuses its variable does
  // not go on with an old plot area.
  void plotViewRect(core::Rect& out) const override { out = core::Rect(); }
  // The font structure is not filled in, so a caller must check the result before using it. The
  // label, title and legend fonts behave alike.
  HRESULT createFont(grphcs::IGraphics*, bool, const core::Font*, core::KyLogFont&) const override {
    return E_NOTIMPL;
  }
  HRESULT createLabelFont(grphcs::IGraphics*, core::KyLogFont&) const override { return E_NOTIMPL; }
  com::ComPtr<IUnknown> hostDrawingResource() const override { return {}; }
  bool rendersClassically() const override { return classic; }
  bool isRefreshSuspended() const override { return false; }
  HRESULT titleFont(grphcs::IGraphics*, core::KyLogFont&) const override { return E_NOTIMPL; }
  HRESULT legendFont(grphcs::IGraphics*, core::KyLogFont&) const override { return E_NOTIMPL; }
  tql::WString titleText() const override { return {}; }
  // The holders come from m_layout, so they are the same objects that a caller reaches through
  // areasLayout().
  const AreaPlacementHolder& titleArea() const override { return m_layout.titleHolder(); }
  const AreaPlacementHolder& legendArea() const override { return m_layout.legendHolder(); }
  const AreaPlacementHolder& plotArea() const override { return m_layout.plotHolder(); }
  const core::Rect& chartRect() const override { return m_layout.bounds(); }
  // Written as a constant, not taken from m_series. An override that supplies series has to
  // replace this count, displayedSeriesCount() and the lookups by index along with the list.
  int32_t seriesCountInUse() const override { return 0; }
  int32_t pointCountInUse() const override { return 0; }
  const SeriesData* summaryRenderSeries() const override { return &m_summary; }
  int32_t displayedSeriesCount() const override { return 0; }
  const SeriesData* displayedSeries(int32_t) const override { return nullptr; }
  bool pointsConnected() const override { return true; }
  bool legendOrderReversed() const override { return false; }
  const std::map<int64_t, com::ComPtr<IUnknown>>& trendlines() const override {
    return m_trendlines;
  }
  int32_t legendFirstVisibleItem() const override { return 0; }
  // An absent value differs from 0: the host states no width at all, and does not ask for a bar of
  // no width. The custom legend and label heights below follow the same rule.
  std::optional<int32_t> hostScrollBarWidth() const override { return std::nullopt; }
  std::optional<int32_t> customLegendHeadingHeight() const override { return std::nullopt; }
  std::optional<std::array<int32_t, 3>> customPointLabelHeights(bool, double) const override {
    return std::nullopt;
  }
  const ScatterDataModel* scatterData() const override { return nullptr; }
  // An empty reference, so a part that asks for a type renderer must test it before use.
  TypeRendererRef findTypeRenderer() const override { return {}; }
  bool isInteractive() const override { return interactive; }
  bool isCollectingSecondaryRegions() const override { return false; }
  bool isDrawingToForeignTarget() const override { return false; }
  bool isDrawingOnTemporaryLayout() const override { return false; }
  bool isReportingPictureScrollBars() const override { return false; }
  int32_t paintMode() const override { return 0; }
  // Fails with another code than the other font methods; a test that compares exact codes must
  // tell them apart, while a FAILED check treats them alike.
  HRESULT scaleLabelFont(grphcs::IGraphics*, ChartScaleView, double,
                         core::KyLogFont&) const override {
    return E_POINTER;
  }
  uint32_t scaleLabelColor(ChartScaleView, bool) const override { return 0xFF000000u; }
  // False means there is no line to draw, and the pen is left untouched. The grid pen follows the
  // same rule.
  bool makeScaleLinePen(ChartScaleView, bool, grphcs::PenSpec&) const override { return false; }
  bool makeScaleGridPen(ChartScaleView, bool, grphcs::PenSpec&) const override { return false; }
  tql::WString formatScaleNumber(const core::LocalWString&, const core::Numeric&) const override {
    return {};
  }
  bool isBarPointsOrderTopDown() const override { return false; }
  bool isAnimationRunning() const override { return false; }
  // Resets the output to the default transform, so nothing is left over from an earlier item when
  // a caller reuses the variable.
  void animationTransform(int32_t, int32_t, AnimationTransform& out) const override {
    out = AnimationTransform();
  }
  bool mayAnimateItems() const override { return false; }
  bool areLegendRegionsPending() const override { return false; }
  SeriesTitleProviderView seriesTitleProvider() const override { return {}; }
  // Goes with the empty paintCustomLegendExtra() below: no height is reserved because nothing is
  // painted there.
  int32_t customLegendExtraHeight(bool) const override { return 0; }
  void paintCustomLegendExtra(bool, grphcs::IGraphics*, const core::Rect&, bool,
                              bool) const override {}
  const ChartSelectedObjects* selectedObjects() const override { return nullptr; }
  const ItemEmphasis* itemEmphasis() const override { return nullptr; }
  ReferenceCollectionView referenceCollection(ReferenceCollectionRole) const override {
    return nullptr;
  }
  bool scatterModelHasData() const override { return false; }
  const ScatterPlot* scatterPlot() const override { return nullptr; }
  ReferenceCollectionView selectedPointBands() const override { return nullptr; }
  GaugeQualityBandsView gaugeQualityBands() const override { return nullptr; }
  // Agrees with hasPaintDeadline(): without a deadline none can expire, so a paint that polls this
  // is not cut short.
  bool isPaintDeadlineExpired() const override { return false; }
  bool hasPaintDeadline() const override { return false; }
  bool isAnimationAtStart() const override { return false; }

 private:
  ChartProperties m_props;
  RecordList<SeriesData> m_series;
  RecordList<PointData> m_points;
  SeriesData m_summary;
  ChartAreasLayout m_layout{kVersion8_3_24};
  std::map<int64_t, com::ComPtr<IUnknown>> m_trendlines;
};

}  // namespace chart::test
