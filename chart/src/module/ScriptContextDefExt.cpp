/*
 * Answers questions about a script object's type by passing them on to the definition of that
 * type. Each question takes the same path: definitionContext() gives the context,
 * contextDefinition() its definition, and typeDefinitionExt() the interface to ask. When that last
 * step gives null, the method supplies the default answer itself. Nothing is kept between calls,
 * so the path is walked again for each question.
 */
#include "module/ScriptContextDefExt.h"

namespace chart {

namespace {
// Callers may pass a null info; a given one is cleared so that no entries of an earlier query
// remain beside the -1.
int32_t noVariants(core::ContextVariantInfo* info) {
  if (info) info->clear();
  return -1;
}
}  // namespace

core::IContextDef* ScriptContextDefExt::contextDefinition() {
  core::IContext* context = definitionContext();
  return context ? context->getIContextDef() : nullptr;
}

com::ComPtr<core::IContextDefExt> ScriptContextDefExt::typeDefinitionExt() {
  com::ComPtr<core::IContextDefExt> ext =
      com::queryInterface<core::IContextDefExt>(contextDefinition());
  // Both sides are compared as IContextDefExt pointers, since with several base classes the
  // pointers to different bases of one object can differ.
  if (ext.get() == static_cast<core::IContextDefExt*>(this)) return nullptr;
  return ext;
}

bool ScriptContextDefExt::isCollection() {
  com::ComPtr<core::IContextDefExt> type = typeDefinitionExt();
  return type && type->isCollection();
}

// The default here is setNoTypeInfo(), while the property and method return questions use clear().
void ScriptContextDefExt::getCollectionItemInfo(core::ContextValueInfo& info) {
  if (com::ComPtr<core::IContextDefExt> type = typeDefinitionExt())
    type->getCollectionItemInfo(info);
  else
    info.setNoTypeInfo();
}

void ScriptContextDefExt::getPropInfo(int32_t prop, core::ContextValueInfo& info) {
  if (com::ComPtr<core::IContextDefExt> type = typeDefinitionExt())
    type->getPropInfo(prop, info);
  else
    info.clear();
}

void ScriptContextDefExt::getMethodReturnInfo(int32_t method, core::ContextValueInfo& info) {
  if (com::ComPtr<core::IContextDefExt> type = typeDefinitionExt())
    type->getMethodReturnInfo(method, info);
  else
    info.clear();
}

int32_t ScriptContextDefExt::getCtrParamInfos(int32_t variant, core::ContextVariantInfo* info) {
  com::ComPtr<core::IContextDefExt> type = typeDefinitionExt();
  return type ? type->getCtrParamInfos(variant, info) : noVariants(info);
}

int32_t ScriptContextDefExt::getMethodParamInfos(int32_t method, int32_t variant,
                                                 core::ContextVariantInfo* info) {
  com::ComPtr<core::IContextDefExt> type = typeDefinitionExt();
  return type ? type->getMethodParamInfos(method, variant, info) : noVariants(info);
}

int32_t ScriptContextDefExt::getEventParamInfos(int32_t event, core::ContextVariantInfo* info) {
  com::ComPtr<core::IContextDefExt> type = typeDefinitionExt();
  return type ? type->getEventParamInfos(event, info) : noVariants(info);
}

}  // namespace chart
