#pragma once
// The IContextDefExt of the component's script value objects and collections.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {

/// IContextDefExt of a script value object: the description questions (isCollection,
/// getCollectionItemInfo, getPropInfo, getMethodReturnInfo and the three parameter questions) go
/// to the IContextDefExt of the object's type definition, reached through definitionContext();
/// without one they answer the defaults: not a collection, infos emptied and marked as carrying
/// no type, -1 with the variant info cleared. Every other question is the platform base's, answered
/// by its extension operations (the type objects themselves use that base directly).
class ScriptContextDefExt : public core::ContextDefExtBase {
 public:
  bool isCollection() override;
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  void getPropInfo(int32_t prop, core::ContextValueInfo& info) override;
  void getMethodReturnInfo(int32_t method, core::ContextValueInfo& info) override;
  int32_t getCtrParamInfos(int32_t variant, core::ContextVariantInfo* info) override;
  int32_t getMethodParamInfos(int32_t method, int32_t variant,
                              core::ContextVariantInfo* info) override;
  int32_t getEventParamInfos(int32_t event, core::ContextVariantInfo* info) override;

 protected:
  ScriptContextDefExt() = default;
  ~ScriptContextDefExt() = default;

  /// The object's own context, whose definition is the type to ask (borrowed); null when the
  /// object has none.
  virtual core::IContext* definitionContext() = 0;
  /// The type definition (borrowed), or null.
  core::IContextDef* contextDefinition() override;

 private:
  /// The type definition's IContextDefExt; null without a definition, when the definition does not
  /// answer it, or when it is this object itself (which would ask itself without end).
  com::ComPtr<core::IContextDefExt> typeDefinitionExt();
};

}  // namespace chart
