#include "platform/core/ContextDefExtBase.h"

namespace core {

namespace {
void fillNames(ContextValueInfo& info, const char16_t* english, const char16_t* russian) {
  info.englishName = tql::WString(english);
  info.russianName = tql::WString(russian);
}
}  // namespace

ContextDefExtBase::ContextDefExtBase() = default;
ContextDefExtBase::~ContextDefExtBase() = default;

bool ContextDefExtBase::isCollection() { return false; }

void ContextDefExtBase::getCollectionItemInfo(ContextValueInfo& info) { info.setNoTypeInfo(); }

bool ContextDefExtBase::propIndexAccessDisabled(int32_t) { return false; }

void ContextDefExtBase::getPropInfo(int32_t prop, ContextValueInfo& info) {
  IContextDef* def = contextDefinition();
  if (def)
    fillNames(info, def->getPropName(prop, 0), def->getPropName(prop, 1));
  else
    fillNames(info, nullptr, nullptr);
  TypeDomainPattern types;
  if (getPropTypePattern(prop, types)) {
    info.types = std::move(types);
    info.hasNoTypeInfo = false;
  } else {
    info.setNoTypeInfo();
  }
}

void ContextDefExtBase::getMethodReturnInfo(int32_t method, ContextValueInfo& info) {
  IContextDef* def = contextDefinition();
  if (def)
    fillNames(info, def->getMethodName(method, 0), def->getMethodName(method, 1));
  else
    fillNames(info, nullptr, nullptr);
  TypeDomainPattern types;
  if (getMethodReturnTypePattern(method, types)) {
    info.types = std::move(types);
    info.hasNoTypeInfo = false;
  } else {
    info.setNoTypeInfo();
  }
}

int32_t ContextDefExtBase::getCtrParamInfos(int32_t variant, ContextVariantInfo* info) {
  return getCtrParamDescriptions(variant, info);
}

int32_t ContextDefExtBase::getMethodParamInfos(int32_t method, int32_t variant,
                                               ContextVariantInfo* info) {
  return getMethodParamDescriptions(method, variant, info);
}

int32_t ContextDefExtBase::getEventParamInfos(int32_t event, ContextVariantInfo* info) {
  return getEventParamDescriptions(event, info);
}

com::ComPtr<IUnknown> ContextDefExtBase::getPropContextDefBase(int32_t prop) {
  return getPropContextDefObject(prop);
}

com::ComPtr<IUnknown> ContextDefExtBase::getMethodReturnContextDefBase(int32_t) { return nullptr; }

bool ContextDefExtBase::isPropDefaultTypeProvider(int32_t prop, TypeDomainPattern& pattern) {
  return getDefaultTypeProvided(prop, pattern);
}

bool ContextDefExtBase::isMethodDefaultTypeProvider(int32_t method, TypeDomainPattern& pattern) {
  return getMethodDefaultTypeProvided(method, pattern);
}

bool ContextDefExtBase::getPropCatagory(int32_t prop, Category category) {
  return category == Category::Deprecated && isPropDeprecated(prop);
}

bool ContextDefExtBase::getMethodCatagory(int32_t method, Category category) {
  switch (category) {
    case Category::First:
      return isMethodCategory0(method);
    case Category::Second:
      return isMethodCategory1(method);
    case Category::Deprecated:
      return isMethodCategory2(method);
  }
  return false;
}

bool ContextDefExtBase::getPropTypePattern(int32_t, TypeDomainPattern&) { return false; }
bool ContextDefExtBase::getMethodReturnTypePattern(int32_t, TypeDomainPattern&) { return false; }
int32_t ContextDefExtBase::getCtrParamDescriptions(int32_t, ContextVariantInfo*) { return -1; }
int32_t ContextDefExtBase::getMethodParamDescriptions(int32_t, int32_t, ContextVariantInfo*) {
  return -1;
}
int32_t ContextDefExtBase::getEventParamDescriptions(int32_t, ContextVariantInfo*) { return -1; }
com::ComPtr<IUnknown> ContextDefExtBase::getPropContextDefObject(int32_t) { return nullptr; }
bool ContextDefExtBase::getDefaultTypeProvided(int32_t, TypeDomainPattern&) { return false; }
bool ContextDefExtBase::getMethodDefaultTypeProvided(int32_t, TypeDomainPattern&) { return false; }
bool ContextDefExtBase::isMethodCategory0(int32_t) { return false; }
bool ContextDefExtBase::isMethodCategory1(int32_t) { return false; }
bool ContextDefExtBase::isMethodCategory2(int32_t) { return false; }
bool ContextDefExtBase::isPropDeprecated(int32_t) { return false; }

}  // namespace core
