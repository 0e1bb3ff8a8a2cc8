#pragma once
// A script type derived from another: it shows the base type's rows except a hidden set, in base
// order, then rows of its own. The chart objects' types ("Dendrogram", "GanttChart") and their
// area types are built this way.
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "chartobject/ChartObjectInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/Terms.h"

namespace chart {

/// One property of a derived type's own.
struct OwnPropertyRow {
  const core::TermPair* name = nullptr;
  bool writable = false;
  /// The accepted type (the null GUID: any).
  GUID type{};
};

/// One method of a derived type's own.
struct OwnMethodRow {
  const core::TermPair* name = nullptr;
  int32_t parameterCount = 0;
  bool hasResult = false;
  GUID resultType{};
};

/// What a derived type is: its identity, its base type and its own rows (all in static storage).
struct DerivedTypeDescription {
  CLSID typeClsid;
  const core::TermPair* name;
  const char* presentationKey;
  CLSID baseTypeClsid;
  std::span<const OwnPropertyRow> ownProperties;
  std::span<const OwnMethodRow> ownMethods;
};

/// The type, its definition and definition extension, and its ScriptTypeInfo. The base type's
/// definition is made once, by its CLSID, when the object is made; the visible base indexes are
/// computed on first use (and again whenever found empty). An index below their number is a base
/// row and every question about it is put to the base type with the base index; higher indexes
/// are own rows, which have names in languages 0 and 1 only. An index beyond both answers none,
/// false or 0. A concrete type supplies the hidden sets (getExcludedPropertyIndexes,
/// getExcludedMethodIndexes), QueryInterface and its lifetime, and createIValue.
class DerivedTypeObject : public core::ObjectTypeCore,
                          public core::ContextDefCore,
                          public core::ContextDefExtBase,
                          public ScriptTypeInfo {
 public:
  // core::IType
  CLSID getCLSID() override { return m_description.typeClsid; }
  const char16_t* getTypeString(int32_t language) override;
  tql::WString getString() override;
  bool hasCtor(int32_t) override { return false; }

  // core::IContextDef
  int32_t getNProps() override;
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropWritable(int32_t prop) override;
  int32_t findProp(std::u16string_view name) override;
  int32_t getNMethods() override;
  const char16_t* getMethodName(int32_t method, int32_t language) override;
  int32_t getNParams(int32_t method) override;
  bool isParamIn(int32_t method, int32_t param) override;
  bool isParamOut(int32_t method, int32_t param) override;
  bool getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) override;
  bool hasRetVal(int32_t method) override;
  int32_t findMethod(std::u16string_view name) override;

  // core::IContextDefExt: base rows go to the base type's extension.
  void getPropInfo(int32_t prop, core::ContextValueInfo& info) override;
  void getMethodReturnInfo(int32_t method, core::ContextValueInfo& info) override;
  int32_t getMethodParamInfos(int32_t method, int32_t variant,
                              core::ContextVariantInfo* info) override;
  com::ComPtr<IUnknown> getPropContextDefBase(int32_t prop) override;
  com::ComPtr<IUnknown> getMethodReturnContextDefBase(int32_t method) override;
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  bool getMethodReturnTypePattern(int32_t method, core::TypeDomainPattern& pattern) override;

  // ScriptTypeInfo
  void fillChartPropertyIndexes(std::vector<int32_t>& out) override;
  void fillChartMethodIndexes(std::vector<int32_t>& out) override;

  const DerivedTypeDescription& description() const { return m_description; }
  core::IContextDef* baseType() const { return m_baseType.get(); }

 protected:
  explicit DerivedTypeObject(const DerivedTypeDescription& description);
  ~DerivedTypeObject();

  core::IContextDef* contextDefinition() override {
    return static_cast<core::ContextDefCore*>(this);
  }

  /// Adds first to last (both included) to out.
  static void insertIndexRange(std::set<int32_t>& out, int32_t first, int32_t last);
  /// The "Chart" properties every chart object's type hides: 0 to 4, 14 to 48, 50 to 60 and 105
  /// to 107, and above compatibility 8.3.19 also 61 to 70 and 72 to 104.
  static void insertHiddenChartProperties(std::set<int32_t>& out);
  /// Every "Chart" method but "GetPicture" (index 4).
  static void insertChartMethodsButGetPicture(std::set<int32_t>& out);

 private:
  /// The base index of prop, or -1 for an own row (own index in ownIndex).
  int32_t basePropertyIndex(int32_t prop, int32_t& ownIndex);
  int32_t baseMethodIndex(int32_t method, int32_t& ownIndex);
  const OwnPropertyRow* ownProperty(int32_t ownIndex) const;
  const OwnMethodRow* ownMethod(int32_t ownIndex) const;
  com::ComPtr<core::IContextDefExt> baseExtension();

  DerivedTypeDescription m_description;
  com::ComPtr<core::IContextDef> m_baseType;
  std::vector<int32_t> m_basePropertyIndexes;
  std::vector<int32_t> m_baseMethodIndexes;
  core::ContextDefCached m_names;
};

}  // namespace chart
