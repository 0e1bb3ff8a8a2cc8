#pragma once
// The chart engine object's script face: the three script interfaces a chart answers, each
// forwarding to the "Chart" script object that the chart uses.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// What the face asks of the chart it lives in: the chart's controlling unknown, which holds the
/// face's references and answers the identifiers the face does not, and the script object the
/// face forwards to.
struct ChartScriptFaceOwner {
  virtual IUnknown* controllingUnknown() = 0;
  /// The script object the forwarding interfaces use (borrowed), made on first need.
  virtual IUnknown* ensureScriptObject() = 0;

 protected:
  ~ChartScriptFaceOwner() = default;
};

/// IContext (with getTypeCLSID), IContextDefExt and IValue of a chart. Lives inside the chart and
/// counts on it: AddRef, Release and the identifiers it does not answer go to the chart. Every
/// operation first has the chart choose its script object (ChartScriptFaceOwner::ensureScriptObject), then calls
/// the same operation on that object and hands back its result or exception unchanged. A script
/// object that lacks the interface raises a platform exception instead.
class ChartScriptFace final : public core::IContextExt,
                              public core::IContextDefExt,
                              public core::IValue {
 public:
  explicit ChartScriptFace(ChartScriptFaceOwner& chart) : m_chart(chart) {}
  ChartScriptFace(const ChartScriptFace&) = delete;
  ChartScriptFace& operator=(const ChartScriptFace&) = delete;

  /// The chart's answer for the three identifiers (one reference added); E_NOINTERFACE for others.
  HRESULT queryFace(const IID& iid, void** out);

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;

  // core::IContext
  int32_t getNProps() override;
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropReadable(int32_t prop) override;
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
  core::IContextDef* getIContextDef() override;
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::IContextDefExt
  bool isCollection() override;
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  bool propIndexAccessDisabled(int32_t prop) override;
  void getPropInfo(int32_t prop, core::ContextValueInfo& info) override;
  void getMethodReturnInfo(int32_t method, core::ContextValueInfo& info) override;
  int32_t getCtrParamInfos(int32_t variant, core::ContextVariantInfo* info) override;
  int32_t getMethodParamInfos(int32_t method, int32_t variant,
                              core::ContextVariantInfo* info) override;
  int32_t getEventParamInfos(int32_t event, core::ContextVariantInfo* info) override;
  com::ComPtr<IUnknown> getPropContextDefBase(int32_t prop) override;
  com::ComPtr<IUnknown> getMethodReturnContextDefBase(int32_t method) override;
  bool isPropDefaultTypeProvider(int32_t prop, core::TypeDomainPattern& pattern) override;
  bool isMethodDefaultTypeProvider(int32_t method, core::TypeDomainPattern& pattern) override;
  bool getPropCatagory(int32_t prop, Category category) override;
  bool getMethodCatagory(int32_t method, Category category) override;

  // core::IValue (getTypeCLSID serves IContextExt as well)
  core::IType* getIType() override;
  const void* getDataPtr() override;
  bool getBoolean() override;
  core::Numeric getNumeric() override;
  tql::WString getString() override;
  core::Date getDate() override;
  bool isEqual(core::IValue* other) override;
  uint32_t hashCode() override;
  CLSID getTypeCLSID() override;

 private:
  com::ComPtr<core::IContext> context();
  com::ComPtr<core::IContextDefExt> definitionExt();
  com::ComPtr<core::IValue> value();

  ChartScriptFaceOwner& m_chart;
};

}  // namespace chart
