#pragma once
// The main interface's slots over the chart's sub-objects: the axes, scales and palette
// descriptions and the bounds of the values and points axes (ChartSubObjectAxes.cpp), the
// reference collections and the marks of point references, the trend-line collections of the
// series, the gauge quality bands, the common settings and the selection; their making and
// release; the default records, which it hands the data link as its maker. It also answers what
// the sub-objects ask of their chart through the link (ChartSubObjectSite). The language of the
// texts comes from the host link (engine/ChartTextLanguage.h). What needs the calculation, the
// scatter model, the annotations' makers or the script objects is the chart's.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/ChartDataSlots.h"
#include "engine/ChartLink.h"
#include "engine/ChartRecordMaker.h"
#include "engine/ChartRenderingRoute.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartSubObjects.h"
#include "engine/ChartTextLanguage.h"
#include "engine/IChart.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "engine/ReferenceCollectionMaker.h"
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
  /// The handed-in route's answer; the render model before one is handed in.
  bool isClassicRendering() final {
    return m_renderingRoute && m_renderingRoute->rendersClassically();
  }

  // The sub-objects, returned without a reference.
  IUnknown* getValuesAxis() override { return m_subObjects.valuesAxis(); }
  IUnknown* getAdditionalValuesAxis() override { return m_subObjects.additionalValuesAxis(); }
  IUnknown* getPointsAxis() override { return m_subObjects.pointsAxis(); }
  IUnknown* getColorPaletteDescription() override { return m_subObjects.palette(); }
  IUnknown* getReferenceBandsColorPaletteDescription() override {
    return m_subObjects.referenceBandsPalette();
  }
  IUnknown* getValuesReferenceBands() override {
    return m_subObjects.references(SubObjectReferences::ValuesBands);
  }
  IUnknown* getValuesReferenceLines() override {
    return m_subObjects.references(SubObjectReferences::ValuesLines);
  }
  IUnknown* getPointsReferenceBands() override {
    return m_subObjects.references(SubObjectReferences::PointsBands);
  }
  IUnknown* getPointsReferenceLines() override {
    return m_subObjects.references(SubObjectReferences::PointsLines);
  }
  IUnknown* getCommonSettings() override { return m_subObjects.commonSettings(); }
  IUnknown* getSelectedObjects() override { return m_subObjects.selectedObjects(); }
  IUnknown* getGaugeChartQualityBands() override { return m_subObjects.gaugeQualityBands(); }
  IUnknown* getPointsScale() override { return m_subObjects.scale(0); }
  IUnknown* getValuesScale() override { return m_subObjects.scale(1); }
  IUnknown* getSeriesScale() override { return m_subObjects.scale(2); }
  IUnknown* getAdditionalValuesScale() override { return m_subObjects.scale(3); }
  /// The automatic titles of the values and series scales are empty.
  tql::WString& getValuesScaleAutoTitle(tql::WString& out) override;
  tql::WString& getSeriesScaleAutoTitle(tql::WString& out) override;

  /// The axis copies every setting of another axis; false for an object that is not one.
  bool setValuesAxis(IUnknown* axis) override;
  bool setAdditionalValuesAxis(IUnknown* axis) override;
  bool setPointsAxis(IUnknown* axis) override;

  // Values-axis and points-axis bounds (ChartSubObjectAxes.cpp); without an axis the getters
  // answer the values of a new one and the setters change nothing.

  /// No comparison: a bound written again still recalculates and reports. A number beyond the
  /// double range raises core::property_value_mismatch here and in setBaseValue, and the area
  /// coordinate setters do the same, before anything changes.
  void setMaxValue(const core::Numeric& value, SetOptions options);
  void setMinValue(const core::Numeric& value, SetOptions options);
  /// Compared by value; recordUndo is ignored.
  void setBaseValue(const core::Numeric& value, SetOptions options);
  /// Detection method AutoDetect: *out true; UseValueWithLimitations: *out false; both answer true.
  /// UseValue and unknown methods answer false (UseValue also sets *out false).
  bool getAutoMaxValue(bool* out);
  bool getAutoMinValue(bool* out);
  void setBaseValueNotify(const core::Numeric& value) override;
  core::Numeric getBaseValue() override;
  void setMaxValueDetectionMethod(int32_t method) override;
  int32_t getMaxValueDetectionMethod() override;
  bool getAutoMaxValueFlag() override;
  void setAutoMaxValue(bool value) override;
  void setMaxValueNotify(const core::Numeric& value) override;
  core::Numeric getMaxValue(bool* isSet) override;
  void setMinValueDetectionMethod(int32_t method) override;
  int32_t getMinValueDetectionMethod() override;
  bool getAutoMinValueFlag() override;
  void setAutoMinValue(bool value) override;
  void setMinValueNotify(const core::Numeric& value) override;
  core::Numeric getMinValue(bool* isSet) override;
  void setPointsAxisBaseValue(const core::Numeric& value) override;
  core::Numeric getPointsAxisBaseValue() override;
  int32_t getPointsAxisMaxValueDetectionMethod() override;
  void setPointsAxisMaxValueDetectionMethod(int32_t method) override;
  int32_t getPointsAxisMinValueDetectionMethod() override;
  void setPointsAxisMinValueDetectionMethod(int32_t method) override;
  void getPointsAxisMaxValue(core::GenericValue& out) override;
  bool setPointsAxisMaxValue(const core::Value& value) override;
  void getPointsAxisMinValue(core::GenericValue& out) override;
  bool setPointsAxisMinValue(const core::Value& value) override;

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
  /// used up. The painting link, which holds the scatter model, drops every mark first on a
  /// numeric or dated points axis (painters/ChartPainterSlots.h).
  void applyPointReferenceMarks() override { applyPointReferenceMarksByPosition(); }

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
  TrendlineMap& getTrendlineMap() override { return m_subObjects.editTrendlines(); }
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
  /// The records the data link's operations make too (engine/ChartRecordMaker.h).
  void makeDefaultSeriesRecord(int32_t series, SeriesData& record, bool sample, bool byPoint);
  void makeDefaultPointRecord(int32_t point, PointData& record, bool sample);
  void makeDefaultPointRecords(int32_t first, int32_t count, bool sample,
                               std::vector<PointData>& out);
  /// Every record, own and sample, whose text was not given takes its default text anew; the
  /// quality bands follow the language context. Undo record, recalculation and repaint.
  void regenerateDefaultTitles() override;
  tql::WString getTitleText() override;

  /// Replaces axes, quality bands, reference collections, palettes, scales and the common
  /// settings by new objects, restores the constructor's settings and places the areas
  /// automatically (ChartSubObjectLifetime.cpp).
  void recreateSubObjects();

 protected:
  ChartSubObjectSlots() : m_link(ChartLink::create(*this)) {
    setDefaultRecordMaker(&m_recordMaker);
  }
  ~ChartSubObjectSlots() = default;

  /// The steps of the final construction: the axes, reference collections and palette
  /// descriptions; the four scales; the common settings and the selection. references makes the
  /// reference collections now and when they are renewed, and unbinds them when the chart goes;
  /// it must outlive releaseSubObjects.
  void createSubObjects(ReferenceCollectionMaker& references);
  void createScales();
  void createSettingsAndSelection();
  /// Every sub-object but the selection is replaced by a new one, the old ones unbound.
  void renewSubObjects();
  /// At the chart's end: the trend lines, the common settings and the reference collections let
  /// go of the chart, and the link is cleared.
  void releaseSubObjects();
  /// The language of the chart's texts, which the palettes and default texts take (borrowed; it
  /// must outlive the link's use of it).
  void setTextLanguage(const ChartTextLanguage* language) { m_textLanguage = language; }
  /// The route the chart is shown by (borrowed; it must outlive the link's use of it).
  void setRenderingRoute(const ChartRenderingRoute* route) { m_renderingRoute = route; }
  /// The language code of the chart's texts; empty before a language is handed in.
  tql::WString languageOfTexts() const {
    return m_textLanguage ? m_textLanguage->languageOfTexts() : tql::WString();
  }
  /// Runs of marked points become point bands, marked lines point lines; the marks of bands are
  /// used up (what applyPointReferenceMarks does where point positions mean something).
  void applyPointReferenceMarksByPosition();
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
    /// The line every default record takes.
    core::KyLine line;
  };
  RecordDefaults recordDefaults() const;
  /// The colour and marker that vary between default records.
  struct DefaultLook {
    core::Color color;
    int32_t marker = 0;
  };
  /// Colour and marker of default record k (-1: the summary's colour index).
  DefaultLook defaultLook(int32_t k, bool sample, bool byPoint, int32_t version) const;
  /// Colour, marker and line of default series record k (-1: the summary's colour index).
  void setDefaultLook(int32_t k, SeriesData& record, bool sample, bool byPoint,
                      int32_t version) const;
  void makeDefaultPointRecord(int32_t point, PointData& record, bool sample,
                              const RecordDefaults& defaults) const;
  /// The title of default point record point, and for sample data its id.
  void setDefaultPointTitle(int32_t point, PointData& record, bool sample,
                            const RecordDefaults& defaults) const;

  /// The sub-objects, to read, and the one way to replace them (engine/ChartSubObjects.h).
  const ChartSubObjects& subObjects() const { return m_subObjects; }
  ChartSubObjects& editSubObjects() { return m_subObjects; }
  /// The link every sub-object the chart binds reaches it through.
  const ChartLinkPtr& link() const { return m_link; }

 private:
  /// The maker's collection; empty before the sub-objects are made or without one.
  com::ComPtr<IUnknown> makeReferenceCollection(const CLSID& clsid, int32_t axisKind);
  void unbindReferenceCollection(IUnknown* collection);

  /// The data link's maker of default records, which are this link's.
  class RecordMaker final : public ChartRecordMaker {
   public:
    explicit RecordMaker(ChartSubObjectSlots& link) : m_link(link) {}
    void makeSeriesRecord(int32_t series, SeriesData& record, bool sample, bool byPoint) override {
      m_link.makeDefaultSeriesRecord(series, record, sample, byPoint);
    }
    void makePointRecord(int32_t point, PointData& record, bool sample) override {
      m_link.makeDefaultPointRecord(point, record, sample);
    }
    void makePointRecords(int32_t first, int32_t count, bool sample,
                          std::vector<PointData>& out) override {
      m_link.makeDefaultPointRecords(first, count, sample, out);
    }

   private:
    ChartSubObjectSlots& m_link;
  };

  /// Shared with every sub-object the chart binds; cleared when the chart goes.
  ChartLinkPtr m_link;
  RecordMaker m_recordMaker{*this};
  const ChartTextLanguage* m_textLanguage = nullptr;
  const ChartRenderingRoute* m_renderingRoute = nullptr;
  ReferenceCollectionMaker* m_referenceMaker = nullptr;
  ChartSubObjects m_subObjects;
};

}  // namespace chart
