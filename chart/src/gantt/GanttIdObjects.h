#pragma once
// The script values of Gantt value ids ("GanttChartValueID" / "ИдентификаторЗначенияДиаграммыГанта")
// and interval ids ("GanttChartIntervalID" / "ИдентификаторИнтервалаДиаграммыГанта").
#include <cstdint>
#include <vector>

#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// A Gantt id as the chart reads and sets it; one interface per kind of id, told apart by its
/// interface id: a value id holds the point's item id in the high 32 bits and the series' item id
/// in the low ones, an interval id comes from the chart's interval-id counter.
template <const IID& InterfaceId>
struct IGanttChartId : IUnknown {
  static constexpr IID iid = InterfaceId;
  virtual uint64_t getId() = 0;
  virtual void setId(uint64_t id) = 0;

 protected:
  ~IGanttChartId() = default;
};

using IGanttChartValueID = IGanttChartId<ids::kIID_IGanttChartValueID>;
using IGanttChartIntervalID = IGanttChartId<ids::kIID_IGanttChartIntervalID>;

/// What tells the two kinds of id apart: their classes, names and presentation key.
template <class Interface>
struct GanttIdKind;

template <>
struct GanttIdKind<IGanttChartValueID> {
  static constexpr const CLSID& valueClass = ids::kCLSID_GanttChartValueID;
  static constexpr const GUID& typeClass = ids::kTYPE_GanttChartValueID;
  static constexpr core::TermPair name{u"GanttChartValueID",
                                       u"ИдентификаторЗначенияДиаграммыГанта"};
  static constexpr const char* presentationKey = "IDS_TYPE_PRESENTATION_GANTTCHARTVALUEID";
};

template <>
struct GanttIdKind<IGanttChartIntervalID> {
  static constexpr const CLSID& valueClass = ids::kCLSID_GanttChartIntervalID;
  static constexpr const GUID& typeClass = ids::kTYPE_GanttChartIntervalID;
  static constexpr core::TermPair name{u"GanttChartIntervalID",
                                       u"ИдентификаторИнтервалаДиаграммыГанта"};
  static constexpr const char* presentationKey = "IDS_TYPE_PRESENTATION_GANTTCHARTINTERVALID";
};

/// An opaque 64-bit id (0 when new): its text is the unsigned decimal number, it equals another
/// value only when that one is an id of the same kind with the same number, and its hash is the
/// low 32 bits. No properties, no methods. Its list form: version 0, the id (uint64); items a
/// newer writer appended are skipped, and a damaged stream leaves the id as it was.
template <class Interface>
class GanttIdObject : public com::ObjectRoot<GanttIdObject<Interface>>,
                      public Interface,
                      public ScriptObjectBase,
                      public core::PersistentObject {
 public:
  using Self = GanttIdObject<Interface>;
  using Kind = GanttIdKind<Interface>;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, Interface>(), com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(), com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>()};

  static ScriptTables typeTables() { return ScriptTables{}; }

  GanttIdObject() : ScriptObjectBase(typeTables()) {}

  uint64_t getId() override { return m_id; }
  void setId(uint64_t id) override { m_id = id; }

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return Kind::typeClass; }
  tql::WString getString() override;
  bool isEqual(core::IValue* other) override;
  uint32_t hashCode() override { return static_cast<uint32_t>(m_id); }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 private:
  uint64_t m_id = 0;
};

using GanttChartValueIDObject = GanttIdObject<IGanttChartValueID>;
using GanttChartIntervalIDObject = GanttIdObject<IGanttChartIntervalID>;

/// The type object of an id kind: no properties or methods, presented by its "IDS_" key. A new
/// value, with or without constructor arguments (which are ignored), holds 0: only the chart
/// gives an id its number. Counts no references; refuses an outer object.
template <class Interface>
class GanttIdTypeObject : public com::ObjectRoot<GanttIdTypeObject<Interface>>,
                          public ValueTypeObjectBase {
 public:
  using Self = GanttIdTypeObject<Interface>;
  using Kind = GanttIdKind<Interface>;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, core::IType>(), com::entry<Self, core::IContextDef>(),
      com::entry<Self, core::IContextDefExt>()};

  GanttIdTypeObject()
      : ValueTypeObjectBase(Kind::typeClass, Kind::name, GanttIdObject<Interface>::typeTables(),
                            Kind::presentationKey) {}

  bool hasCtor(int32_t) override { return true; }
  com::ComPtr<core::IValue> ctor(const std::vector<core::GenericValue*>&) override {
    return makeValue();
  }

 protected:
  com::ComPtr<core::IValue> makeValue() override {
    return makeValueObject<GanttIdObject<Interface>>();
  }
};

using GanttChartValueIDTypeObject = GanttIdTypeObject<IGanttChartValueID>;
using GanttChartIntervalIDTypeObject = GanttIdTypeObject<IGanttChartIntervalID>;

/// Creators of the value classes (plain or aggregated) and of the type classes (no outer object).
HRESULT createGanttChartValueIDInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartIntervalIDInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartValueIDTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartIntervalIDTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {English, Russian, null} of the two types.
core::ScriptNameList ganttChartValueIDTypeNames();
core::ScriptNameList ganttChartIntervalIDTypeNames();

}  // namespace chart
