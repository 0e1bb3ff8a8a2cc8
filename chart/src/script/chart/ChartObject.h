#pragma once
// The value object of the script type "Chart" / "Диаграмма": the script face of one chart engine
// object, either a chart it made for itself or the chart that made it.
#include <cstdint>
#include <optional>
#include <vector>

#include "module/ScriptObjectBase.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/PersistentObject.h"

namespace chart {

class ChartScriptSlots;
struct IChart;

/// ids::kIID_ChartModelAccess: the chart engine object behind a "Chart" value.
struct ChartModelAccess : IUnknown {
  static constexpr IID iid = ids::kIID_ChartModelAccess;
  /// The chart's main interface with one reference (bound first when needed); E_POINTER for a
  /// null out, the failure's code when no chart can be made.
  virtual HRESULT getChart(IChart** out) = 0;

 protected:
  ~ChartModelAccess() = default;
};

/// ids::kIID_ChartObjectModel: how a chart engine object gives itself to the script object it
/// made (external chart; not counted) and takes itself back (null) when it goes.
struct ChartObjectModel : IUnknown {
  static constexpr IID iid = ids::kIID_ChartObjectModel;
  virtual void setExternalChart(ChartScriptSlots* chart) = 0;

 protected:
  ~ChartObjectModel() = default;
};

/// The "Chart" value. Every accessor, method, persistence and connection-point call first binds the
/// effective chart: the external chart when a chart made this object, else an own chart made on
/// first use (held with the only reference this object was given; the chart knows the object as its
/// script object without counting it). An interface the object does not answer is asked of the
/// effective chart, so a "Chart" value can be used as its chart. Property setters end by marking the
/// chart's properties changed in its change log (the counts and DataSource record their own way);
/// wrong values raise the platform's mismatch errors and leave the chart as it was.
class ChartObject : public com::ObjectRoot<ChartObject>,
                    public ScriptObjectBase,
                    public core::PersistentObject,
                    public ChartModelAccess,
                    public IConnectionPointContainer,
                    public ChartObjectModel {
 public:
  static constexpr com::InterfaceEntry<ChartObject> kInterfaceMap[] = {
      com::entry<ChartObject, core::IContext>(),
      com::entry<ChartObject, core::IValue>(),
      com::entry<ChartObject, core::IContextDefExt>(),
      com::entry<ChartObject, core::PersistentObject>(),
      com::entry<ChartObject, ChartModelAccess>(),
      com::entry<ChartObject, IConnectionPointContainer>(),
      com::entry<ChartObject, ChartObjectModel>()};

  static constexpr int32_t kPropertyCount = 108;
  static constexpr int32_t kMethodCount = 10;
  /// The 108 property rows and the 10 method rows, in script index order.
  static const PropertyRow kProperties[];
  static const MethodRow kMethods[];
  static ScriptTables typeTables();

  ChartObject();
  ~ChartObject();

  /// The map, then the effective chart for every other identifier.
  HRESULT internalQueryInterface(const IID& iid, void** out);
  /// An own chart hears that it has no script object any more, then is released.
  void finalRelease();

  /// Binds the effective chart (making an own chart when there is neither) and returns it.
  ChartScriptSlots& ensureChartModel();

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return ids::kTYPE_Chart; }

  // core::PersistentObject: the chart's own, after binding.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // ChartModelAccess
  HRESULT getChart(IChart** out) override;

  // IConnectionPointContainer: the chart's own, after binding.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // ChartObjectModel
  void setExternalChart(ChartScriptSlots* chart) override;

  // Property accessors of the value rows (ChartObjectProperties.cpp).
  bool getBooleanProperty(int32_t row, core::GenericValue& value);
  bool setBooleanProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getBorderProperty(int32_t row, core::GenericValue& value);
  bool setBorderProperty(int32_t row, const core::GenericValue& value);
  bool getFontProperty(int32_t row, core::GenericValue& value);
  bool setFontProperty(int32_t row, const core::GenericValue& value);
  bool getLineProperty(int32_t row, core::GenericValue& value);
  bool setLineProperty(int32_t row, const core::GenericValue& value);
  bool getLabelDelimiter(int32_t row, core::GenericValue& value);
  bool setLabelDelimiter(int32_t row, const core::GenericValue& value);
  bool getFormatProperty(int32_t row, core::GenericValue& value);
  bool setFormatProperty(int32_t row, const core::GenericValue& value);
  bool getEnumProperty(int32_t row, core::GenericValue& value);
  bool setEnumProperty(int32_t row, const core::GenericValue& value);
  bool getNumberProperty(int32_t row, core::GenericValue& value);
  bool setNumberProperty(int32_t row, const core::GenericValue& value);
  /// The setter of the read-only value rows: not performed.
  bool refuseWrite(int32_t row, const core::GenericValue& value);
  /// The getter of the write-only row: not performed.
  bool refuseRead(int32_t row, core::GenericValue& value);

  // Accessors of the object, count, item and data-source rows (ChartObjectReferences.cpp).
  bool getTitleArea(int32_t row, core::GenericValue& value);
  bool getLegendArea(int32_t row, core::GenericValue& value);
  bool getPlotArea(int32_t row, core::GenericValue& value);
  bool getPoints(int32_t row, core::GenericValue& value);
  bool getSeries(int32_t row, core::GenericValue& value);
  bool getSummarySeries(int32_t row, core::GenericValue& value);
  /// The setter of the area and collection rows: accepts and ignores the value.
  bool ignoreWrite(int32_t row, const core::GenericValue& value);
  bool getGaugeChartQualityBands(int32_t row, core::GenericValue& value);
  bool getAxisProperty(int32_t row, core::GenericValue& value);
  bool getReferenceProperty(int32_t row, core::GenericValue& value);
  bool getPaletteDescriptionProperty(int32_t row, core::GenericValue& value);
  bool getPointCount(int32_t row, core::GenericValue& value);
  bool setPointCount(int32_t row, const core::GenericValue& value);
  bool getSeriesCount(int32_t row, core::GenericValue& value);
  bool setSeriesCount(int32_t row, const core::GenericValue& value);
  bool getItemProperty(int32_t row, core::GenericValue& value);
  bool setItemProperty(int32_t row, const core::GenericValue& value);
  bool setDataSource(int32_t row, const core::GenericValue& value);

  // Methods (ChartObjectMethods.cpp).
  bool setValue(int32_t row, core::GenericValue* result,
                const std::vector<core::GenericValue*>& params);
  bool getValue(int32_t row, core::GenericValue* result,
                const std::vector<core::GenericValue*>& params);
  bool clear(int32_t row, core::GenericValue* result,
             const std::vector<core::GenericValue*>& params);
  bool transpose(int32_t row, core::GenericValue* result,
                 const std::vector<core::GenericValue*>& params);
  bool getPicture(int32_t row, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);
  bool setSeries(int32_t row, core::GenericValue* result,
                 const std::vector<core::GenericValue*>& params);
  bool setPoint(int32_t row, core::GenericValue* result,
                const std::vector<core::GenericValue*>& params);
  bool setPalette(int32_t row, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);
  bool getPalette(int32_t row, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);
  bool fillSeriesColors(int32_t row, core::GenericValue* result,
                        const std::vector<core::GenericValue*>& params);

 private:
  /// The chart's interface of iid, after binding.
  HRESULT queryChartInterface(const IID& iid, void** out);
  /// The count rows' common write: checks, change log around the chart's setPointCount or
  /// setSeriesCount.
  void writeCount(const core::GenericValue& value, bool points);
  /// The index of a point (series) argument of SetValue and GetValue: a ChartPoint (ChartSeries)
  /// of this chart or a number, within the chart's own points (series).
  int32_t resolveItemArgument(const core::GenericValue* argument, bool point);

  com::ComPtr<IChart> m_ownChart;
  ChartScriptSlots* m_externalChart = nullptr;
  ChartScriptSlots* m_chart = nullptr;
};

/// A new unbound "Chart" value with one reference for the caller, as its IUnknown; raises
/// std::bad_alloc or core::Exception when it cannot be made.
com::ComPtr<IUnknown> createChartScriptObject();

/// A new chart engine object, second construction step run, with one reference for the caller;
/// raises core::Exception (or std::bad_alloc) when it cannot be made (Chart.cpp, with the chart's
/// other creators).
com::ComPtr<IChart> createChartModel();

/// The creator of the value class ids::kCLSID_ChartObject: an unbound "Chart", plain or aggregated.
HRESULT createChartObjectInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
