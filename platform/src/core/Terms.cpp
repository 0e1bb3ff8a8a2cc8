#include "platform/core/Terms.h"

namespace core {

const char16_t* term_string(const TermPair& pair, int language) {
  bool russian = language == kTermLanguageRussian || language == kTermLanguageAliasRussian;
  const char16_t* word = russian ? pair.russian : pair.english;
  if (!word) word = russian ? pair.english : pair.russian;
  return word ? word : u"";
}

const TermPair kCollectTermCount{u"Count", u"Количество"};
const TermPair kCollectTermAdd{u"Add", u"Добавить"};
const TermPair kCollectTermIndexOf{u"IndexOf", u"Индекс"};
const TermPair kCollectTermGet{u"Get", u"Получить"};
const TermPair kCollectTermInsert{u"Insert", u"Вставить"};
const TermPair kCollectTermMove{u"Move", u"Сдвинуть"};
const TermPair kCollectTermRemove{u"Delete", u"Удалить"};
const TermPair kCollectTermClear{u"Clear", u"Очистить"};

tql::WString collect_error_bad_index() { return tql::WString(u"Index is out of range"); }

tql::WString collect_error_bad_offset() { return tql::WString(u"Offset is out of range"); }

}  // namespace core
