#pragma once
// Script-visible names in two languages, and the platform's own collection terms.
#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// One script name: its English and its Russian word, both zero-terminated texts in static storage.
/// Rows of tables point to pairs; they never copy them.
struct TermPair {
  const char16_t* english;
  const char16_t* russian;
};

/// Name languages: the main pair's words, then the words of an alias pair.
constexpr int kTermLanguageEnglish = 0;
constexpr int kTermLanguageRussian = 1;
constexpr int kTermLanguageAliasEnglish = 2;
constexpr int kTermLanguageAliasRussian = 3;

/// The word of pair for a name language: the Russian word for 1 and 3, the English word for every
/// other language (a plain pair is its own alias). Never null: a missing word gives the other
/// word, and a pair without words gives the empty text.
PLATFORM_API const char16_t* term_string(const TermPair& pair, int language);

/// The methods of the platform's script collections.
extern PLATFORM_API const TermPair kCollectTermCount;
extern PLATFORM_API const TermPair kCollectTermAdd;
extern PLATFORM_API const TermPair kCollectTermIndexOf;
extern PLATFORM_API const TermPair kCollectTermGet;
extern PLATFORM_API const TermPair kCollectTermInsert;
extern PLATFORM_API const TermPair kCollectTermMove;
extern PLATFORM_API const TermPair kCollectTermRemove;
extern PLATFORM_API const TermPair kCollectTermClear;

/// The standard message for an index outside a collection.
PLATFORM_API tql::WString collect_error_bad_index();
/// The standard message for a move offset that leads outside a collection.
PLATFORM_API tql::WString collect_error_bad_offset();

}  // namespace core
