#pragma once
// The pivot chart object: the value of the script type "PivotChart" and the chart object the
// host's chart control shows. It holds no data of its own: it shows its data model's points and
// series trees and values, or its built-in sample, as a column chart of its aggregated Chart.
#include <cstdint>
#include <map>

#include "chartobject/ChartObjectBase.h"
#include "pivot/IPivotChart.h"
#include "pivot/IPivotChartDataModel.h"
#include "pivot/PivotFieldTree.h"
#include "pivot/PivotScaleRecords.h"
#include "platform/com/ObjectRoot.h"

namespace core {
class KyLogFont;
}
namespace grphcs {
struct PenSpec;
}

namespace chart {

struct IChartIdValueMap;

/// Chart types the pivot chart shows, by PivotChartType item.
enum class PivotChartKind : int32_t { Column = 0, Column3D = 1 };

/// Scrolling of the horizontal scale, by PivotChartScaleKeeping item.
enum class PivotScaleKeeping : int32_t { AllValues = 0, ValueCount = 1, MinimumWidth = 2 };

/// The three containers shown: a points tree, a series tree and the values keyed by (point id,
/// series id).
struct PivotDataSet {
  IChartItemStore* points = nullptr;
  IChartItemStore* series = nullptr;
  IChartIdValueMap* values = nullptr;
};

/// What the last measuring and scale keeping left: scrolling, counts and the value range.
struct PivotFillState {
  bool hScroll = false;
  int32_t hScrollMax = 0;
  int32_t hScrollPage = 0;
  bool vScroll = false;
  int32_t vScrollMax = 0;
  int32_t vScrollPage = 0;
  double minValue = 0.0;
  double maxValue = 0.0;
  double minMagnitude = 0.0;
  double maxMagnitude = 0.0;
  int32_t levelCount = 0;
  int32_t labelLineHeight = 0;
  /// Per tree level (1 the top), per row span, the widest label in device pixels.
  std::map<int32_t, std::map<int32_t, int32_t>> labelWidths;
  int32_t shownPointCount = 0;
  int32_t shownSeriesCount = 0;
  int32_t firstShownPoint = -1;
  uint32_t firstShownPointId = 0;
};

/// The pivot chart. Construction makes the data model (class PivotChartDataModel), subscribes to
/// it, builds the sample, measures it and fills the chart; a part that cannot be made fails the
/// creation. The sample is shown outside the host's runtime mode while a real store is empty, or
/// when the host's chart extension asks for sample data.
class PivotChart : public com::ObjectRoot<PivotChart>, public ChartObjectBase, public IPivotChart {
 public:
  static constexpr auto kInterfaceMap = chartObjectInterfaceMap<PivotChart, IPivotChart>();
  static constexpr int32_t kDefaultValueCount = 6;
  static constexpr double kDefaultValueMinWidth = 12.0;

  PivotChart();
  HRESULT finalConstruct();
  void finalRelease();
  HRESULT internalQueryInterface(const IID& iid, void** out);

  /// A new pivot chart; null when it cannot be made.
  static com::ComPtr<IPivotChart> create();

  // IPivotChart
  void setDataSource(host::IPivotSource* source) override;
  host::IPivotSource* getDataSource() override { return m_dataModel->getSource(); }
  void refreshData() override { m_dataModel->refresh(); }
  int32_t getPointsValuesShowMode() override { return m_dataModel->getPointsValuesShowMode(); }
  void setPointsValuesShowMode(int32_t mode) override;
  int32_t getSeriesValuesShowMode() override { return m_dataModel->getSeriesValuesShowMode(); }
  void setSeriesValuesShowMode(int32_t mode) override;
  int32_t getHorizontalScaleKeeping() override { return m_horizontalScaleKeeping; }
  void setHorizontalScaleKeeping(int32_t value) override { m_horizontalScaleKeeping = value; }
  int32_t getHorizontalScaleValueCount() override { return m_horizontalScaleValueCount; }
  void setHorizontalScaleValueCount(int32_t value) override;
  double getHorizontalScaleValueMinWidth() override { return m_horizontalScaleValueMinWidth; }
  void setHorizontalScaleValueMinWidth(double value) override;
  int32_t getPivotChartType() override { return m_pivotChartType; }
  void setPivotChartType(int32_t value) override { applyPivotChartType(value, false); }
  int32_t getHorizontalScaleLabelsOrientation() override {
    return m_horizontalScaleLabelsOrientation;
  }
  void setHorizontalScaleLabelsOrientation(int32_t value) override {
    m_horizontalScaleLabelsOrientation = value;
  }
  int32_t getHorizontalScaleTopLevelCount() override { return m_horizontalScaleTopLevelCount; }
  void setHorizontalScaleTopLevelCount(int32_t value) override {
    if (value >= 0) m_horizontalScaleTopLevelCount = value;
  }
  bool getFieldAreasTransparent() override { return m_fieldAreasTransparent; }
  void setFieldAreasTransparent(bool value) override { m_fieldAreasTransparent = value; }
  void getFieldAreasBackColor(core::Color& out) override { out = m_fieldAreasBackColor; }
  void setFieldAreasBackColor(const core::Color& color) override { m_fieldAreasBackColor = color; }
  void getFieldAreasTextColor(core::Color& out) override { out = m_fieldAreasTextColor; }
  void setFieldAreasTextColor(const core::Color& color) override { m_fieldAreasTextColor = color; }
  /// The host tracks the drag (IPivotChartHost::trackDrag); false outside runtime mode, without
  /// the host's extension, or when the drag ended elsewhere than on an allowed target.
  bool getDropTarget(int32_t& area, int32_t& position) override;
  bool getShowFields() override { return m_showFields; }
  void setShowFields(bool value) override;
  void endFieldDrag() override;
  void notifySite() override { notifySiteChanged(); }
  /// Tells the host whether point is an allowed target and moves the drop marker there.
  void dragOver(const core::Point& point) override;
  void selectData() override { selectDataSet(); }
  IChartItemStore* getPointsStore() override { return m_realData.points; }
  IChartItemStore* getSeriesStore() override { return m_realData.series; }
  IChartItemStore* getSamplePointsStore() override { return m_samplePoints.get(); }
  IChartItemStore* getSampleSeriesStore() override { return m_sampleSeries.get(); }
  IPivotChartDataModel* getDataModel() override { return m_dataModel.get(); }
  bool isLoaded() override { return m_loaded; }
  void setShowFieldsQuiet(bool value) override { m_showFields = value; }
  /// The tree of the source's fields and resources (borrowed; null when it could not be made).
  IUnknown* getFieldTree() override { return m_fieldTree.get(); }

  /// "GetPicture" (Width, Height, PictureFormat) is the only method described; any other answers
  /// -1. The object answers this itself rather than passing the question to its type.
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;
  int32_t getMethodParamInfos(int32_t method, int32_t variant,
                              core::ContextVariantInfo* info) override {
    return getMethodParamDescriptions(method, variant, info);
  }

  // IChartObject
  /// Copies the shown data into the chart first, then recalculates it.
  HRESULT refresh() override;
  HRESULT recalculate() override;
  void getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                        LayoutEngine* engine) override;
  /// The chart must not show its own sample data in place of the pivot chart's.
  bool suppressesSampleData() override { return true; }
  /// The value range of what the last measuring saw.
  bool getAreaOffsets(double& max, double& min, double& maxMagnitude,
                      double& minMagnitude) override;
  void propagateXmobFactory() override;
  GUID getAreaClsid(int32_t area) override;

  // The horizontal scale and the field areas (PivotChart_scale.cpp, PivotChart_draw.cpp,
  // PivotChart_interact.cpp).
  bool measureHorizontalScale(bool hideEmptyAreas, double columnWidth, int32_t& allHorizontal,
                              int32_t& compact, int32_t& full) override;
  void drawHorizontalScale(bool hideEmptyAreas, grphcs::IGraphics* target, int32_t top,
                           int32_t bottom, const std::vector<std::pair<int32_t, int32_t>>& columns,
                           bool recordRegions, bool monochrome) override;
  int32_t* measureSeriesFieldArea(bool hideEmptyAreas, int32_t* height) override;
  void drawSeriesFieldArea(bool hideEmptyAreas, grphcs::IGraphics* target, int32_t x1, int32_t y1,
                           int32_t x2, int32_t y2, bool recordRegions, bool monochrome) override;
  /// A scale cell toggles its item's expansion (recursive: with its descendants) and refreshes;
  /// a field button starts the data model's drag of its field or of the data group.
  bool hitTest(const core::Point& point, int32_t recursive, int32_t) override;
  /// The text of the drawn scale label, else of the field button, under (x, y).
  bool getPointText(int32_t x, int32_t y, core::GenericValue&, tql::WString& text,
                    com::ComPtr<core::IContext>&, int32_t, core::GenericValue&) override;
  void clearDrawnRegions() override;
  bool drawnRegionsEmpty() override { return m_drawn.empty(); }
  /// Whether the points (pointsArea) or the series field area is shown.
  bool isFieldAreaShown(bool pointsArea, bool hideEmptyAreas);
  /// Fills cells (levels x columns, row-major) for the columns shown points from point index first.
  void buildScaleGrid(std::vector<PivotScaleCell>& cells, int32_t columns, int32_t levels,
                      IChartItemStore& store, int32_t first);
  /// Draws the points field area in (x1, y1, x2, y2) without its bottom row of pixels.
  void drawPointsFieldArea(grphcs::IGraphics* target, int32_t x1, int32_t y1, int32_t x2,
                           int32_t y2, bool recordRegions, bool monochrome,
                           const core::KyLogFont& font);
  /// The drop target under point from the drawn field buttons; exact clear splits a field button
  /// into halves that target the gaps before and after it. position is untouched outside buttons.
  void hitFieldArea(const core::Point& point, int32_t& area, int32_t& position, bool exact);
  const PivotDrawnRegions& drawnRegions() const { return m_drawn; }
  const PivotScaleMeasure& scaleMeasure() const { return m_scale; }
  const PivotDropMarker& dropMarker() const { return m_marker; }

  // BinarySerializable: version 3 with the chart, the data model and the settings. Reading takes
  // older forms (their missing settings stay), reads a newer one as far as version 3 goes, passes
  // the value count and minimum width through the setters (a count of 0 or a width below 1 keeps
  // the chart's value, as in the XML form), refuses a width that is not finite as damage, and on
  // damage leaves the chart as it was and raises the stream's error. A read marks the chart loaded.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  // LanguageStrings: passed to the chart, then to the data model's series and points stores.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  /// Measures the labels and the value range, keeps the scale and copies the shown window of
  /// points and every shown series into the chart: texts, colours, values and tool-tip texts.
  /// A call made while a fill runs (the chart's recalculation selecting the other data set) is
  /// run after it, so that the chart ends with the data set selected last and not a mix.
  void updateChart(bool remeasure);
  void measureLabels();
  void updateHorizontalScroll();
  void fillChart(bool remeasure);
  /// The id of the next item after id (0: the first) shown as a point or series; 0 at the end.
  static uint32_t nextShownPointById(IChartItemStore& store, uint32_t id);

  /// Chooses the sample or the data model's set; a change hands the series to the chart for its
  /// legend and refreshes.
  void selectDataSet();
  void applyPivotChartType(int32_t value, bool notify);
  /// Whether the chart has the type that PivotChartType shows. The pivot chart gives its chart
  /// no other type: with another one it would write a type that its own PivotChartType replaces
  /// when the document is read again.
  bool chartShowsPivotChartType() const;
  /// Gives the chart the type PivotChartType shows when it has another: after a form that gave
  /// the chart without PivotChartType after it.
  void showPivotChartType();
  void applyPointsValuesShowMode(int32_t mode, bool notify);
  void applySeriesValuesShowMode(int32_t mode, bool notify);
  void setLoaded(bool value) { m_loaded = value; }
  /// Set by the XML reader: its document carries the chart but not the item stores, so the
  /// chart keeps what it read until the data model holds items, is bound to a source or the
  /// sample replaces it, instead of being emptied by a fill from the empty stores.
  void keepDocumentChart(bool value) { m_keepsDocumentChart = value; }
  /// Tells the field tree that the model re-read its source (reset) or its layout changed.
  void fieldTreeReloaded();
  void fieldTreeChanged();

  bool isSampleShown() const { return m_sampleShown; }
  const PivotDataSet& activeData() const { return m_sampleShown ? m_sampleData : m_realData; }
  IChartIdValueMap* sampleValues() const { return m_sampleValues.get(); }
  const PivotFillState& fillState() const { return m_fill; }

 protected:
  IUnknown* controllingUnknown() override { return asUnknown(); }
  IUnknown* mainInterface() override { return static_cast<IPivotChart*>(this); }
  CLSID objectClsid() override { return ids::kCLSID_PivotChart; }
  CLSID scriptTypeClsid() override { return ids::kTYPE_PivotChart; }
  IID extensionInterface() override { return ids::kIID_IPivotChartHost; }
  bool getOwnProperty(int32_t prop, core::GenericValue& value) override;
  bool setOwnProperty(int32_t prop, const core::GenericValue& value) override;
  bool callOwnMethod(int32_t method, core::GenericValue* result,
                     const std::vector<core::GenericValue*>& params) override;

 private:
  /// Builds the design-time sample (two groups of two points, two groups of two series and the
  /// values of every pair) and makes it the shown set; false when a container cannot be made.
  bool buildSampleData();
  com::ComPtr<IChartItemStore> makeSampleStore();
  com::ComPtr<IPivotChartHost> host();
  /// The stored values behind the script rows that store and refresh.
  void storedAndRefreshed();
  /// Fills area (unless transparent) and draws one framed button per name across it (points) or
  /// down it (series); no names draw the area's placeholder button.
  void drawFieldButtons(grphcs::IGraphics& target, const core::Rect& area, bool monochrome,
                        const core::KyLogFont& font, const grphcs::PenSpec& framePen,
                        std::vector<tql::WString> names, uint8_t kind, bool recordRegions);
  /// The drop target under point and whether the data model allows it.
  bool findDropTarget(const core::Point& point, int32_t& area, int32_t& position, bool& isResource);
  /// The items of the binary form, read into this chart one after another.
  void readList(core::IInPersistenceStorage* storage, int32_t mode);

  com::ComPtr<IPivotChartDataModel> m_dataModel;
  com::ComPtr<IPivotFieldTree> m_fieldTree;
  uint32_t m_modelAdviseCookie = 0;
  com::ComPtr<IPivotChartDataModelEvents> m_modelEventSink;
  bool m_sampleShown = true;
  com::ComPtr<IChartItemStore> m_samplePoints;
  com::ComPtr<IChartItemStore> m_sampleSeries;
  com::ComPtr<IChartIdValueMap> m_sampleValues;
  PivotDataSet m_sampleData;
  PivotDataSet m_realData;
  bool m_loaded = false;
  bool m_keepsDocumentChart = false;
  int32_t m_horizontalScaleKeeping = static_cast<int32_t>(PivotScaleKeeping::ValueCount);
  int32_t m_horizontalScaleValueCount = kDefaultValueCount;
  double m_horizontalScaleValueMinWidth = kDefaultValueMinWidth;
  int32_t m_pivotChartType = static_cast<int32_t>(PivotChartKind::Column3D);
  int32_t m_horizontalScaleLabelsOrientation = 2;
  int32_t m_horizontalScaleTopLevelCount = 1;
  bool m_fieldAreasTransparent = false;
  core::Color m_fieldAreasBackColor;
  core::Color m_fieldAreasTextColor;
  bool m_showFields = true;
  PivotFillState m_fill;
  bool m_filling = false;
  /// While the binary form is read: the read chooses the data set once, when all of it is in.
  bool m_reading = false;
  bool m_refillPending = false;
  bool m_refillRemeasures = false;
  PivotDrawnRegions m_drawn;
  PivotScaleMeasure m_scale;
  PivotDropMarker m_marker;
};

/// The class creator, plain or aggregated.
HRESULT createPivotChartInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
