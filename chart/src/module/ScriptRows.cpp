/*
 * Chooses the word for a property or method row in one of the four name languages, giving null for
 * other languages or for a row without the name pair it needs.
 */
#include "module/ScriptRows.h"

namespace chart {

const char16_t* propertyRowName(const PropertyRow& row, int32_t language) {
  switch (language) {
    case core::kTermLanguageEnglish:
    case core::kTermLanguageRussian:
      return row.name ? core::term_string(*row.name, language) : nullptr;
    case core::kTermLanguageAliasEnglish:
      // An alias pair is asked in the plain language, so alias English (2) reads the English word
      // of row.alias and does not fall back to row.name.
      return row.alias ? core::term_string(*row.alias, core::kTermLanguageEnglish) : nullptr;
    case core::kTermLanguageAliasRussian:
      return row.alias ? core::term_string(*row.alias, core::kTermLanguageRussian) : nullptr;
    default:
      return nullptr;
  }
}

const char16_t* methodRowName(const MethodRow& row, int32_t language) {
  // Methods keep no older names: their pair answers for the alias languages too.
  if (language < core::kTermLanguageEnglish || language > core::kTermLanguageAliasRussian)
    return nullptr;
  return row.name ? core::term_string(*row.name, language) : nullptr;
}

}  // namespace chart
