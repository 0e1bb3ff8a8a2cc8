#pragma once
// The common part of the component's script type objects: the type, its definition answered from
// the type's row tables, and its definition extension.
#include <cstdint>
#include <string_view>

#include "module/ScriptRows.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/Terms.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// IType (the platform's object-type defaults), IContextDef and IContextDefExt of one script type.
/// The definition answers from the tables: counts are the row counts; a property's name in
/// languages 0 and 1 is its name pair's word, in 2 and 3 its alias pair's (null without an alias);
/// the flags, parameter counts and results are the rows'; the default of parameter p of method m is
/// entry p of the row's defaults. An index outside a table has no name and no flags. Lookups by
/// name ignore case and cover every name language. The extension answers the names of the rows and
/// the types and parameters its extension operations describe.
/// Type objects count no references (wrap in core::UncountedObject); QueryInterface belongs to the
/// concrete class, as do createIValue and a constructor when the type has them.
class ScriptTypeBase : public core::ObjectTypeCore,
                       public core::ContextDefCore,
                       public core::ContextDefExtBase,
                       public core::TypeObjectLifetime {
 public:
  CLSID getCLSID() override { return m_clsid; }
  /// The type name pair's word for name languages 0..3; null for other languages.
  const char16_t* getTypeString(int32_t language) override;

  int32_t getNProps() final;
  const char16_t* getPropName(int32_t prop, int32_t language) final;
  bool isPropReadable(int32_t prop) final;
  bool isPropWritable(int32_t prop) final;
  int32_t findProp(std::u16string_view name) final;
  int32_t getNMethods() final;
  const char16_t* getMethodName(int32_t method, int32_t language) override;
  int32_t getNParams(int32_t method) final;
  bool getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) final;
  bool hasRetVal(int32_t method) final;
  int32_t findMethod(std::u16string_view name) final;

  const ScriptTables& tables() const { return m_tables; }
  const core::TermPair& typeName() const { return *m_name; }

 protected:
  /// name and the tables live in static storage.
  ScriptTypeBase(const CLSID& clsid, const core::TermPair& name, const ScriptTables& tables);
  ~ScriptTypeBase();

  core::IContextDef* contextDefinition() override {
    return static_cast<core::ContextDefCore*>(this);
  }

 private:
  const PropertyRow* propertyAt(int32_t prop) const;
  const MethodRow* methodAt(int32_t method) const;

  CLSID m_clsid;
  const core::TermPair* m_name;
  ScriptTables m_tables;
  core::ContextDefCached m_names;
};

}  // namespace chart
