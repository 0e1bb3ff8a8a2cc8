#pragma once
// The value object of the script type "ChartAxis" / "ОсьДиаграммы": the bounds of one chart axis.
#include <cstdint>

#include "engine/IChartAxis.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// The settings of an axis, as stored, copied and compared.
struct ChartAxisSettings {
  core::Numeric minNumber;
  core::Date minDate;
  bool minIsNumber = true;
  core::Numeric maxNumber;
  core::Date maxDate;
  bool maxIsNumber = true;
  core::Numeric baseValue;
  int32_t maxDetection = static_cast<int32_t>(BoundaryDetection::AutoDetect);
  int32_t minDetection = static_cast<int32_t>(BoundaryDetection::AutoDetect);
};

/// A reference object: the chart hands the same axis to every script that reads its axis
/// property, and a script's write changes the chart's axis (the owner's change log records it).
/// A free-standing axis has no owner and reports to nobody; so does one whose chart has gone.
/// Its list form: version 0, BaseValue, the bounds list (version 0, MinValue kind and value,
/// MaxValue kind and value), MaxValueDetectionMethod, MinValueDetectionMethod; newer items at the
/// end of either list are skipped, and a damaged stream leaves the axis as it was.
class ChartAxisObject : public com::ObjectRoot<ChartAxisObject>,
                        public IChartAxis,
                        public ScriptObjectBase,
                        public core::PersistentObject,
                        public core::ValueCopy,
                        public ValueComparison {
 public:
  static constexpr com::InterfaceEntry<ChartAxisObject> kInterfaceMap[] = {
      com::entry<ChartAxisObject, IChartAxis>(),
      com::entry<ChartAxisObject, core::IValue>(),
      com::entry<ChartAxisObject, core::IContext>(),
      com::entry<ChartAxisObject, core::IContextDefExt>(),
      com::entry<ChartAxisObject, core::PersistentObject>(),
      com::entry<ChartAxisObject, core::ValueCopy>(),
      com::entry<ChartAxisObject, ValueComparison>()};

  /// Property rows, in script index order: BaseValue, MaxValue, MinValue,
  /// MaxValueDetectionMethod, MinValueDetectionMethod.
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 5;
  /// The rows as the type object and the dispatch read them.
  static ScriptTables typeTables();

  ChartAxisObject();
  ~ChartAxisObject();

  /// Attaches the extension a host may register for axes.
  HRESULT finalConstruct();

  const ChartAxisSettings& settings() const { return m_settings; }

  // IChartAxis
  void setOwnerChart(ChartLinkPtr owner) override { m_owner = std::move(owner); }
  ChartSubObjectSite* getOwnerChart() override { return chartOf(m_owner); }
  void setMaxValueDetectionMethod(int32_t method) override { m_settings.maxDetection = method; }
  int32_t getMaxValueDetectionMethod() override { return m_settings.maxDetection; }
  void setMinValueDetectionMethod(int32_t method) override { m_settings.minDetection = method; }
  int32_t getMinValueDetectionMethod() override { return m_settings.minDetection; }
  void setBaseValue(const core::Numeric& value) override;
  const core::Numeric& getBaseValue() override { return m_settings.baseValue; }
  bool setMaxValue(const core::GenericValue& value) override;
  core::Value getMaxValue() override;
  bool setMinValue(const core::GenericValue& value) override;
  core::Value getMinValue() override;
  bool getMinNumeric(core::Numeric& out) override;
  bool getMinDate(core::Date& out) override;
  bool getMaxNumeric(core::Numeric& out) override;
  bool getMaxDate(core::Date& out) override;
  void assignFrom(IUnknown* other) override;
  void refreshOwner() override;
  tql::WString getPresentation() override;
  bool hasExplicitBounds(bool datesAllowed, bool numeric) override;
  bool minValueEquals(IChartAxis* other) override;
  bool maxValueEquals(IChartAxis* other) override;
  tql::WString formatMinValue() override;
  tql::WString formatMaxValue() override;
  bool isDefault() override;

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartAxis; }
  tql::WString getString() override { return getPresentation(); }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy: a new free-standing axis with the same settings.
  com::ComPtr<IUnknown> copy() override;

  // ValueComparison: base values, methods and the bounds in use; the owner and the unused
  // representation of a bound do not count. The comparer and the keys are not used.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // Script accessors (rows of kProperties).
  bool getBaseValueProperty(int32_t row, core::GenericValue& value);
  bool setBaseValueProperty(int32_t row, const core::GenericValue& value);
  bool getBoundProperty(int32_t row, core::GenericValue& value);
  bool setBoundProperty(int32_t row, const core::GenericValue& value);
  bool getDetectionProperty(int32_t row, core::GenericValue& value);
  bool setDetectionProperty(int32_t row, const core::GenericValue& value);

 private:
  /// Records the owner's property change after a successful script write.
  void markOwnerChanged();

  ChartAxisSettings m_settings;
  com::ComPtr<IUnknown> m_extension;
  ChartLinkPtr m_owner;
};

/// A new free-standing axis with one reference; raises std::bad_alloc when out of memory.
com::ComPtr<IChartAxis> makeChartAxisObject();

/// The creator of the axis value class (plain or aggregated).
HRESULT createChartAxisInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
