#pragma once
// The shared answers of IContextDefExt for a type's definition, built from twelve extension
// operations that a class overrides as it needs.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/TypeDomainPattern.h"

namespace core {

/// IContextDefExt answered from extension operations. Names in the infos come from
/// contextDefinition() (languages 0 and 1; empty when it has none); types come from the pattern
/// operations, and when they answer false the info carries no type. The defaults describe
/// nothing: not a collection, no types, -1 for every parameter question, no categories.
class PLATFORM_API ContextDefExtBase : public IContextDefExt {
 public:
  bool isCollection() override;
  void getCollectionItemInfo(ContextValueInfo& info) override;
  bool propIndexAccessDisabled(int32_t prop) override;
  void getPropInfo(int32_t prop, ContextValueInfo& info) override;
  void getMethodReturnInfo(int32_t method, ContextValueInfo& info) override;
  int32_t getCtrParamInfos(int32_t variant, ContextVariantInfo* info) override;
  int32_t getMethodParamInfos(int32_t method, int32_t variant, ContextVariantInfo* info) override;
  int32_t getEventParamInfos(int32_t event, ContextVariantInfo* info) override;
  com::ComPtr<IUnknown> getPropContextDefBase(int32_t prop) override;
  com::ComPtr<IUnknown> getMethodReturnContextDefBase(int32_t method) override;
  bool isPropDefaultTypeProvider(int32_t prop, TypeDomainPattern& pattern) override;
  bool isMethodDefaultTypeProvider(int32_t method, TypeDomainPattern& pattern) override;
  /// Deprecated goes to isPropDeprecated; every other category is false.
  bool getPropCatagory(int32_t prop, Category category) override;
  /// First, Second and Deprecated go to isMethodCategory0, 1 and 2; any other value is false.
  bool getMethodCatagory(int32_t method, Category category) override;

  // Extension operations, in their fixed order.
  /// The accepted types of a property; false (pattern untouched) when not described.
  virtual bool getPropTypePattern(int32_t prop, TypeDomainPattern& pattern);
  virtual bool getMethodReturnTypePattern(int32_t method, TypeDomainPattern& pattern);
  /// Parameter descriptions: with a null info the number of variants, with an info the parameters
  /// appended and 0; -1 when not described.
  virtual int32_t getCtrParamDescriptions(int32_t variant, ContextVariantInfo* info);
  virtual int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                             ContextVariantInfo* info);
  virtual int32_t getEventParamDescriptions(int32_t event, ContextVariantInfo* info);
  /// The definition of an object-valued property's value; null when none.
  virtual com::ComPtr<IUnknown> getPropContextDefObject(int32_t prop);
  virtual bool getDefaultTypeProvided(int32_t prop, TypeDomainPattern& pattern);
  virtual bool getMethodDefaultTypeProvided(int32_t method, TypeDomainPattern& pattern);
  virtual bool isMethodCategory0(int32_t method);
  virtual bool isMethodCategory1(int32_t method);
  virtual bool isMethodCategory2(int32_t method);
  virtual bool isPropDeprecated(int32_t prop);

 protected:
  ContextDefExtBase();
  ~ContextDefExtBase();
  /// The definition whose names the infos carry, borrowed; null when there is none.
  virtual IContextDef* contextDefinition() = 0;
};

}  // namespace core
