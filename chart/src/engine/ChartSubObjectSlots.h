#pragma once
// The main interface's slots over the chart's sub-objects: the axes, scales and palette
// descriptions, the reference collections and the marks of point references, the trend-line
// collections of the series, the gauge quality bands, the common settings and the selection; their
// making and release. It also answers what the sub-objects ask of their chart through the link
// (ChartSubObjectSite). What needs the calculation, the scatter model, the annotations' makers or
// the script objects is the chart's.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/ChartDataSlots.h"
#include "engine/ChartLink.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/IChart.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "platform/com/ComPtr.h"

namespace chart {

/// The link of the chart's slot chain above the data: it holds the sub-objects and the link they
/// reach the chart through, and is the site that link names.
class ChartSubObjectSlots : public ChartDataSlots, public ChartSubObjectSite {
 public:
  // ChartSubObjectSite; the two calls it shares with the main interface are the protocol's.
  void markPropertiesChanged() override { ChartProtocolSlots::markPropertiesChanged(); }
  void recordUndoAndMarkChanged() override { ChartProtocolSlots::recordUndoAndMarkChanged(); }
  void recalculateAndRefresh(bool refresh) override { recalculateAndRefresh(refresh, nullptr); }
  using IChart::recalculateAndRefresh;
  /// The host extension learns of a change through its undo record, taken when the change ends.
  void beginHostChange() override {}
  /// The main interface's record of the change (the site names the same call).
  void endHostChange() override;
  void notifyHostOfSubObjectEdit() override { notifyHostExtension(); }
  core::KyLine scaleLines() override { return props().ScaleLines; }
  core::Color scaleColor() override { return props().ScaleColor; }
  core::Color defaultGridColor() override { return getDefaultGridColor(); }
  core::Color defaultScaleColor() override { return getDefaultScaleColor(); }
  core::Color plotAreaBackColor() override { return props().PlotAreaBackColor; }
  core::Color plotAreaBorderColor() override { return props().PlotAreaBorderColor; }
  core::Color plotAreaTextColor() override { return props().PlotAreaTextColor; }
  core::Color defaultPlotAreaTextColor() override { return getDefaultTextColor(); }
  core::Font plotAreaFont() override { return props().PlotAreaFont; }
  tql::WString autoPointsScaleTitle() override;
  tql::WString autoValuesScaleTitle() override;
  tql::WString autoSeriesScaleTitle() override;
  com::ComPtr<IUnknown> languageContext() override;
  com::ComPtr<IUnknown> style() override { return com::ComPtr<IUnknown>(getStyle()); }
  int32_t paletteColorDemand(IChartColorPaletteDescription* description) override {
    return getPaletteColorCount(description);
  }
  ChartType chartType() override { return chartTypeOf(props().ChartType); }
  bool isConnectedPointsType() override;

  // The sub-objects, returned without a reference.
  IUnknown* getValuesAxis() override { return m_ValuesAxis.get(); }
  IUnknown* getAdditionalValuesAxis() override { return m_AdditionalValuesAxis.get(); }
  IUnknown* getPointsAxis() override { return m_PointsAxis.get(); }
  IUnknown* getColorPaletteDescription() override { return m_ColorPaletteDescription.get(); }
  IUnknown* getReferenceBandsColorPaletteDescription() override {
    return m_ReferenceBandsColorPaletteDescription.get();
  }
  IUnknown* getValuesReferenceBands() override { return m_ValuesReferenceBands.get(); }
  IUnknown* getValuesReferenceLines() override { return m_ValuesReferenceLines.get(); }
  IUnknown* getPointsReferenceBands() override { return m_PointsReferenceBands.get(); }
  IUnknown* getPointsReferenceLines() override { return m_PointsReferenceLines.get(); }
  IUnknown* getCommonSettings() override { return m_CommonSettings.get(); }
  IUnknown* getSelectedObjects() override { return m_SelectedObjects.get(); }
  IUnknown* getGaugeChartQualityBands() override { return m_GaugeChartQualityBands.get(); }
  IUnknown* getPointsScale() override { return m_scales[0].get(); }
  IUnknown* getValuesScale() override { return m_scales[1].get(); }
  IUnknown* getSeriesScale() override { return m_scales[2].get(); }
  IUnknown* getAdditionalValuesScale() override { return m_scales[3].get(); }
  /// The automatic titles of the values and series scales are empty.
  tql::WString& getValuesScaleAutoTitle(tql::WString& out) override;
  tql::WString& getSeriesScaleAutoTitle(tql::WString& out) override;

  /// The axis copies every setting of another axis; false for an object that is not one.
  bool setValuesAxis(IUnknown* axis) override;
  bool setAdditionalValuesAxis(IUnknown* axis) override;
  bool setPointsAxis(IUnknown* axis) override;

  // Palettes and the colours from them (ChartSubObjectPalettes.cpp).
  /// The colours the chart needs from description: the series in use (every second one for
  /// bubbles sized by the next series), or the reference bands; -1 for another description.
  int32_t getPaletteColorCount(IUnknown* description) override;
  const core::Color* getSeriesColorById(int64_t seriesId) override;
  void getSeriesPaletteColorById(core::Color& out, int64_t seriesId) override;
  void getSeriesPaletteColor(core::Color& out, int32_t series) override;
  void getPointPaletteColor(core::Color& out, int32_t point) override;
  void applyPaletteColorsToSeries() override;
  void applyPaletteColorsToPoints() override;
  /// Without appearance the palette colours, else the colours by value of a ValueAppearance.
  void fillSeriesColors(IUnknown* appearance) override;
  void fillSeriesColorsByValue(IUnknown* appearance) override;
  /// Own series with an automatic colour take their palette colour as an explicit one.
  void materializePaletteColors() override;
  uint32_t makeDistinctColor(uint32_t colorRef, const std::set<uint32_t>& used) override;

  // Reference items that the host marks on points, and the presenter's overlay items
  // (ChartSubObjectSlots.cpp).
  void setOverlayReferenceItem(IUnknown* item) override;
  void setOverlayReferenceLine(IUnknown* line) override;
  void markPointReferenceBand(uint32_t point, IUnknown* band) override;
  void markPointReferenceLine(uint32_t point, IUnknown* line) override;
  /// Runs of marked points become point bands, marked lines point lines; the marks of bands are
  /// used up. On a numeric or dated points axis every mark is dropped.
  void applyPointReferenceMarks() override;

  // The selection: items that are gone leave it; an array of script objects fills it.
  void pruneSelectedObjects(IUnknown* selection) override;
  void selectedObjectsFromArray(core::IPlatformArray* array, IUnknown* selection) override;

  // Trend-line collections of the series (ChartSubObjectTrendlines.cpp).
  void setSeriesTrendlines(IUnknown* trendlines) override;
  IUnknown* findSeriesTrendlines(int64_t seriesId) override;
  com::ComPtr<IUnknown> getTrendline(int64_t seriesId, int32_t number) override;
  void getTrendlineDetails(int64_t seriesId, int32_t number, core::GenericValue& out) override;
  IUnknown* getCurrentSeriesTrendlines(bool create) override;
  void attachSeriesTrendlines(int32_t series, IUnknown* trendlines, bool rebindLines) override;
  bool removeSeriesTrendlines(int64_t seriesId) override;
  int32_t countTrendlinesBeforeSeries(int64_t seriesId) override;
  TrendlineMap& getTrendlineMap() override { return m_trendlines; }
  com::ComPtr<IUnknown> getSeriesTrendline(int64_t seriesId, int32_t number);
  /// Copies of the source's non-empty collections, bound to this chart, replace the map.
  void copyTrendlineMap(const TrendlineMap& source);
  /// The collection of the series, made, bound and entered in the map when missing; borrowed.
  /// Null when the process cannot make one.
  IUnknown* getSeriesTrendlines(int64_t seriesId);
  /// Unbinds every trend-line collection from this chart and empties the map (a script may still
  /// hold a collection after the chart goes).
  void releaseTrendlines();

  // Default records and titles, in the language of the chart's texts (ChartSubObjectLabels.cpp).
  void makeDefaultSeriesRecord(int32_t series, SeriesData& record, bool sample,
                               bool byPoint) override;
  void makeDefaultPointRecord(int32_t point, PointData& record, bool sample) override;
  void makeDefaultPointRecords(int32_t first, int32_t count, bool sample,
                               std::vector<PointData>& out) override;
  /// Every record, own and sample, whose text was not given takes its default text anew; the
  /// quality bands follow the language context. Undo record, recalculation and repaint.
  void regenerateDefaultTitles() override;
  tql::WString getTitleText() override;

  /// Replaces axes, quality bands, reference collections, palettes, scales and the common
  /// settings by new objects, restores the constructor's settings and places the areas
  /// automatically (ChartSubObjectLifetime.cpp).
  void recreateSubObjects();

 protected:
  ChartSubObjectSlots() : m_link(ChartLink::create(*this)) {}
  ~ChartSubObjectSlots() = default;

  // The protocol's hooks for the axes it sets the bounds of.
  IChartAxis* valuesAxisObject() const override { return m_ValuesAxis.get(); }
  IChartAxis* pointsAxisObject() const override { return m_PointsAxis.get(); }
  /// What the sub-objects' lifetime needs of the annotations above: a new reference collection of
  /// clsid for the axis kind, bound to the chart (empty when the process makes none), and the
  /// unbinding of one from the chart (nothing for null).
  virtual com::ComPtr<IUnknown> makeReferenceCollection(const CLSID& clsid, int32_t axisKind) = 0;
  virtual void unbindReferenceCollection(IUnknown* collection) = 0;
  /// The steps of the final construction: the axes, reference collections and palette
  /// descriptions; the four scales; the common settings and the selection.
  void createSubObjects();
  void createScales();
  void createSettingsAndSelection();
  /// Every sub-object but the selection is replaced by a new one, the old ones unbound.
  void renewSubObjects();
  /// At the chart's end: the trend lines, the common settings and the reference collections let
  /// go of the chart, and the link is cleared.
  void releaseSubObjects();
  /// What the palettes and default texts need of the chart above: the language of its texts.
  virtual tql::WString languageOfTexts() const = 0;
  /// Whether the points axis of a scatter or bubble chart is placed by numbers or dates, the
  /// point values classified and the data roles rebuilt first: marks of point positions then mean
  /// nothing.
  virtual bool pointsAxisTakesValues() = 0;
  /// The link hands the chart to scale, which then draws as kind.
  void bindScale(const com::ComPtr<IChartScale>& scale, int32_t kind);
  /// A new collection of point bands attached to the chart, one band over each selected point
  /// (Begin = End = its index, automatic colour, 90 percent semitransparency); empty without a
  /// selection or when the process makes no collection.
  com::ComPtr<IUnknown> makeSelectedPointBands();
  /// Appends item to a reference collection when both are what they should be.
  static void appendReferenceItem(IUnknown* collection, IUnknown* item);
  /// The colour of palette item k among n (explicit kind 0 colour); false without a description.
  bool paletteColorAt(int32_t k, int32_t n, bool isLine, core::Color& out) const;
  /// What the default records made in one run share, looked up once for all of them: the
  /// language, the title word of points and the host's version.
  struct RecordDefaults {
    tql::WString language;
    tql::WString pointWord;
    int32_t version = 0;
  };
  RecordDefaults recordDefaults() const;
  /// Colour, marker and line of default series record k (-1: the summary's colour index).
  void setDefaultLook(int32_t k, SeriesData& record, bool sample, bool byPoint,
                      int32_t version) const;
  void makeDefaultPointRecord(int32_t point, PointData& record, bool sample,
                              const RecordDefaults& defaults) const;

  /// Shared with every sub-object the chart binds; cleared when the chart goes.
  ChartLinkPtr m_link;
  std::array<com::ComPtr<IChartScale>, 4> m_scales;  // points, values, series, additional values
  com::ComPtr<IChartAxis> m_ValuesAxis;
  com::ComPtr<IChartAxis> m_PointsAxis;
  com::ComPtr<IChartAxis> m_AdditionalValuesAxis;
  com::ComPtr<IChartColorPaletteDescription> m_ColorPaletteDescription;
  com::ComPtr<IChartColorPaletteDescription> m_ReferenceBandsColorPaletteDescription;
  com::ComPtr<IUnknown> m_ValuesReferenceLines;
  com::ComPtr<IUnknown> m_ValuesReferenceBands;
  com::ComPtr<IUnknown> m_PointsReferenceLines;
  com::ComPtr<IUnknown> m_PointsReferenceBands;
  std::multimap<uint32_t, com::ComPtr<IUnknown>> m_markedPointBands;
  std::multimap<uint32_t, com::ComPtr<IUnknown>> m_markedPointLines;
  com::ComPtr<IUnknown> m_overlayReferenceBands;
  com::ComPtr<IUnknown> m_overlayReferenceLines;
  com::ComPtr<IUnknown> m_overlayReferenceLines2;
  com::ComPtr<IUnknown> m_GaugeChartQualityBands;
  com::ComPtr<IUnknown> m_CommonSettings;
  com::ComPtr<IUnknown> m_SelectedObjects;
  /// m_SelectedObjects as the set's own interface, queried once: painters ask for it per value,
  /// and the object is made once and never replaced. Kept alive by m_SelectedObjects.
  ChartSelectedObjects* m_selectedObjectsSet = nullptr;
  TrendlineMap m_trendlines;
};

}  // namespace chart
