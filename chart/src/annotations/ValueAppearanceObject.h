#pragma once
// The value object of the script type "ValueAppearance" / "ОформлениеЗначений": an appearance for
// each value of any type, stored by scripts or numbered per type on first request.
#include <cstdint>
#include <vector>

#include "annotations/ValueAppearanceTables.h"
#include "engine/IValueAppearance.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// Scripts see the methods GetAll, SetAll, Get, Set and Clear; a bad argument raises
/// core::parameter_type_mismatch before anything changes. Its list form: version 0, the number
/// of types, then per type its identifier, the number of entries and one list per entry (key,
/// appearance, last use). Writing first tidies the tables; reading replaces them only once the
/// whole form has been read, and a damaged stream leaves the object as it was.
class ValueAppearanceObject : public com::ObjectRoot<ValueAppearanceObject>,
                              public IValueAppearance,
                              public ScriptObjectBase,
                              public core::PersistentObject {
 public:
  using Self = ValueAppearanceObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IValueAppearance>(), com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(), com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>()};

  static const MethodRow kMethods[];
  static constexpr int32_t kMethodCount = 5;
  static ScriptTables typeTables();

  ValueAppearanceObject();
  ~ValueAppearanceObject();

  // IValueAppearance
  ValueAppearanceTable& getTypeMap(const CLSID& type) override { return m_tables.table(type); }
  ValueAppearanceTable& getTypeMapFor(core::IType* type) override;
  bool find(const core::Value& key, core::GenericValue& out) override {
    return m_tables.find(key, out);
  }
  core::Value obtain(const core::Value& key) override;
  void clear(bool numericsOnly) override { m_tables.clearAll(numericsOnly); }

  CLSID getTypeCLSID() override { return ids::kTYPE_ValueAppearance; }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // Script methods (rows of kMethods).
  bool getAll(int32_t row, core::GenericValue* result,
              const std::vector<core::GenericValue*>& params);
  bool setAll(int32_t row, core::GenericValue* result,
              const std::vector<core::GenericValue*>& params);
  bool get(int32_t row, core::GenericValue* result, const std::vector<core::GenericValue*>& params);
  bool set(int32_t row, core::GenericValue* result, const std::vector<core::GenericValue*>& params);
  bool clearMethod(int32_t row, core::GenericValue* result,
                   const std::vector<core::GenericValue*>& params);

  const ValueAppearanceTables& appearanceTables() const { return m_tables; }

 private:
  ValueAppearanceTables m_tables;
};

/// The creator of the value class (plain or aggregated).
HRESULT createValueAppearanceInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
