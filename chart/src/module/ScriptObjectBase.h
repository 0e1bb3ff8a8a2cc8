#pragma once
// The common part of the component's script value objects: the three script interfaces and the
// row tables that property reads, writes and calls dispatch through.
#include <cstdint>
#include <vector>

#include "module/ScriptContextDefExt.h"
#include "module/ScriptRows.h"
#include "platform/com/ComPtr.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// The IUnknown of the object that property prop of context holds, read through its getPropVal;
/// null when the read answers false, raises a platform exception or gives no object.
com::ComPtr<IUnknown> readPropertyObject(core::IContext& context, int32_t prop);

/// IValue (the platform's value base, which holds the object's type), IContextExt (the platform's
/// context base, which holds the type's definition) and IContextDefExt, over the static tables of
/// the object's script type. getPropVal, setPropVal and call run the accessor of the row the engine
/// names; a row index outside the table, or a row without that accessor, answers false and touches
/// nothing. Accessors report bad values by throwing platform exceptions, which pass through.
/// QueryInterface, reference counting and getTypeCLSID belong to the concrete class.
class ScriptObjectBase : public core::ValueImplBase,
                         public core::IContextExtImplBase,
                         public ScriptContextDefExt {
 public:
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  /// For an objectValued row: the value read through getPropVal, asked for IUnknown; null for
  /// every other row and when the read fails (the getter is then not called, or its failure,
  /// exception included, gives null).
  com::ComPtr<IUnknown> getPropContextDefBase(int32_t prop) override;

  const ScriptTables& tables() const { return m_tables; }

 protected:
  explicit ScriptObjectBase(const ScriptTables& tables) : m_tables(tables) {}
  ~ScriptObjectBase() = default;

  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  ScriptTables m_tables;
};

}  // namespace chart
