/*
 * Checks how a pair of English and Russian words and a language number become one word, including
 * numbers with no language and pairs with a word missing. The collection terms and error texts are
 * then pinned to their exact spelling, since a changed Russian word would change how methods are
 * recognised.
 */
#include "platform/core/Terms.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/tql/StringUtil.h"
#include "platform/tql/Utf.h"

namespace {
constexpr core::TermPair kChart{u"Chart", u"Диаграмма"};
}  // namespace

TEST(Terms, TermStringPicksTheWordByLanguage) {
  struct Case {
    int language;
    std::u16string_view expected;
  };
  // The last three rows show the default: a number that names no language, negative or large,
  // gives English.
  const Case cases[] = {
      {core::kTermLanguageEnglish, u"Chart"},
      {core::kTermLanguageRussian, u"Диаграмма"},
      {core::kTermLanguageAliasEnglish, u"Chart"},
      {core::kTermLanguageAliasRussian, u"Диаграмма"},
      {4, u"Chart"},
      {-1, u"Chart"},
      {1000, u"Chart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(std::u16string_view(core::term_string(kChart, c.language)), c.expected);
  }
  // The word is the pair's own storage, not a copy.
  EXPECT_EQ(core::term_string(kChart, 1), kChart.russian);
}

TEST(Terms, MissingWordsNeverGiveNull) {
  const core::TermPair englishOnly{u"Count", nullptr};
  const core::TermPair russianOnly{nullptr, u"Количество"};
  const core::TermPair none{nullptr, nullptr};
  // A missing word is replaced by the pair's other word, whichever language was asked for.
  EXPECT_EQ(std::u16string_view(core::term_string(englishOnly, 1)), u"Count");
  EXPECT_EQ(std::u16string_view(core::term_string(russianOnly, 0)), u"Количество");
  // An assertion that stops the test, because building a string view from a null pointer in the
  // next line would be undefined.
  ASSERT_NE(core::term_string(none, 3), nullptr);
  EXPECT_EQ(std::u16string_view(core::term_string(none, 3)), u"");
}

TEST(Terms, CollectionTerms) {
  struct Case {
    const core::TermPair* term;
    std::u16string_view english;
    std::u16string_view russian;
  };
  const Case cases[] = {
      {&core::kCollectTermCount, u"Count", u"Количество"},
      {&core::kCollectTermAdd, u"Add", u"Добавить"},
      {&core::kCollectTermIndexOf, u"IndexOf", u"Индекс"},
      {&core::kCollectTermGet, u"Get", u"Получить"},
      {&core::kCollectTermInsert, u"Insert", u"Вставить"},
      {&core::kCollectTermMove, u"Move", u"Сдвинуть"},
      {&core::kCollectTermRemove, u"Delete", u"Удалить"},
      {&core::kCollectTermClear, u"Clear", u"Очистить"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tql::toUtf8(c.english));
    EXPECT_EQ(std::u16string_view(core::term_string(*c.term, 0)), c.english);
    // Language 1 is Russian here, as 0 is English in the line before.
    EXPECT_EQ(std::u16string_view(core::term_string(*c.term, 1)), c.russian);
    // Collections recognise their methods by the Russian word, compared whole.
    EXPECT_EQ(core::compare(core::term_string(*c.term, 1), c.russian.data()), 0);
  }
}

TEST(Terms, CollectionErrorTexts) {
  EXPECT_EQ(core::collect_error_bad_index(), u"Index is out of range");
  EXPECT_EQ(core::collect_error_bad_offset(), u"Offset is out of range");
}
