#include "platform/core/ScriptInterfaces.h"

namespace core {

ContextParamInfo::ContextParamInfo(const TermPair& name, bool required, TypeDomainPattern types)
    : englishName(term_string(name, kTermLanguageEnglish)),
      russianName(term_string(name, kTermLanguageRussian)),
      required(required),
      types(std::move(types)) {}

void ContextVariantInfo::clear() {
  englishName.clear();
  russianName.clear();
  params.clear();
}

}  // namespace core
