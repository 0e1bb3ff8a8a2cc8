/*
 * Checks how DateFormat turns dates into English and Russian text, from patterns given as text and
 * from the numbered predefined ones, and that malformed patterns raise core::Exception. Most tests
 * are tables run against both languages, with results compared as UTF-8 so that a failure prints
 * readable text. The last test covers the choice of format for a thread: its own if one was set,
 * otherwise the one shared by the process. Since that shared format outlives a test, a guard puts
 * it back.
 */
#include "platform/core/DateFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "platform/core/Thread.h"
#include "platform/tql/Utf.h"

namespace {

using core::Date;
using core::DateFormat;
using core::FormatLanguage;

std::string utf8(const tql::WString& text) { return tql::toUtf8(text); }

// Friday 5 January 2024, 09:07:03.
const Date kFriday(2024, 1, 5, 9, 7, 3);

// Restores the process's date format at the end of a test.
class ProcessDateFormatGuard {
 public:
  // Takes the copy on construction, so the guard must be declared before the test's first
  // setProcessFormat.
  ProcessDateFormatGuard() : m_saved(DateFormat::processFormat()) {}
  ~ProcessDateFormatGuard() { DateFormat::setProcessFormat(m_saved); }

 private:
  DateFormat m_saved;
};

TEST(DateFormatTest, PatternFieldsInBothLanguages) {
  struct Case {
    const char* name;
    Date date;
    const char16_t* pattern;
    const char* english;
    const char* russian;
  };
  // The rows pair fields that are easily confused. In Russian, M gives the form used beside a day
  // ("5 января") and L the stand-alone one ("январь"), while English has one form for both. Short
  // Russian names differ only for May: "мая" with MMM, "май" with LLL. Quarter rows sit on the
  // edges: April 1 opens quarter 2, and September 30 at 23:59:59 still belongs to quarter 3. The
  // empty date prints as Monday 1 January of year 1, padded to "0001" by yyyy and left as "1" by
  // y.
  const Case cases[] = {
      {"day with and without a leading zero", kFriday, u"dd d", "05 5", "05 5"},
      {"month number", kFriday, u"MM M LL L", "01 1 01 1", "01 1 01 1"},
      {"month name in a date is genitive", kFriday, u"d MMMM", "5 January", "5 января"},
      {"stand-alone month name is nominative", kFriday, u"LLLL", "January", "январь"},
      {"short names differ for May only", Date(2023, 5, 9), u"MMM LLL", "May May", "мая май"},
      {"full May in a date and alone", Date(2023, 5, 9), u"MMMM LLLL", "May May", "мая май"},
      {"short month names", Date(2023, 9, 1), u"MMM LLL", "Sep Sep", "сен сен"},
      {"full December", Date(2023, 12, 31), u"dd MMMM / LLLL", "31 December / December",
       "31 декабря / декабрь"},
      {"year in full, two and four digits", kFriday, u"y yy yyyy", "2024 24 2024", "2024 24 2024"},
      {"two-digit year keeps its leading zero", Date(2005, 3, 1), u"yy", "05", "05"},
      {"two-digit year of a century", Date(2000, 3, 1), u"yy", "00", "00"},
      {"four-digit year pads", Date(), u"yyyy y", "0001 1", "0001 1"},
      {"first quarter", kFriday, u"q", "1", "1"},
      {"quarter starts in April", Date(2024, 4, 1), u"q", "2", "2"},
      {"quarter ends on 30 September", Date(2024, 9, 30, 23, 59, 59), u"q", "3", "3"},
      {"last quarter", Date(2024, 12, 31), u"yyyy.q", "2024.4", "2024.4"},
      {"time with leading zeros", kFriday, u"HH:mm:ss", "09:07:03", "09:07:03"},
      {"time without leading zeros", kFriday, u"H:m:s", "9:7:3", "9:7:3"},
      {"last second of the day", Date(2024, 1, 5, 23, 59, 59), u"HH:mm:ss", "23:59:59", "23:59:59"},
      {"short weekday", kFriday, u"EEE", "Fri", "пт"},
      {"full weekday", kFriday, u"EEEE", "Friday", "пятница"},
      {"Monday", Date(2024, 1, 1), u"EEE EEEE", "Mon Monday", "пн понедельник"},
      {"Sunday", Date(2024, 1, 7), u"EEE EEEE", "Sun Sunday", "вс воскресенье"},
      {"quoted literal text", kFriday, u"dd 'of' MMMM", "05 of January", "05 of января"},
      {"doubled quote outside literal text", kFriday, u"HH''mm", "09'07", "09'07"},
      {"doubled quote inside literal text", kFriday, u"'it''s' HH", "it's 09", "it's 09"},
      {"quoted letters are not fields", kFriday, u"'dd MM yyyy'", "dd MM yyyy", "dd MM yyyy"},
      {"empty quotes write one quote", kFriday, u"''", "'", "'"},
      {"other characters are copied", kFriday, u"dd/MM-yyyy, HH.mm", "05/01-2024, 09.07",
       "05/01-2024, 09.07"},
      {"non-Latin letters are copied", kFriday, u"d MMMM yyyy г.", "5 January 2024 г.",
       "5 января 2024 г."},
      {"empty pattern", kFriday, u"", "", ""},
      {"time-scale label", kFriday, u"dd MMM yyyy EEEE", "05 Jan 2024 Friday",
       "05 янв 2024 пятница"},
      {"time-scale month label", kFriday, u"LLL yyyy", "Jan 2024", "янв 2024"},
      {"drag tool-tip", kFriday, u"dd MMMM yyyy HH:mm:ss", "05 January 2024 09:07:03",
       "05 января 2024 09:07:03"},
      {"empty date", Date(), u"dd.MM.yyyy HH:mm EEEE", "01.01.0001 00:00 Monday",
       "01.01.0001 00:00 понедельник"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8(DateFormat::english().format(c.date, c.pattern)), c.english);
    EXPECT_EQ(utf8(DateFormat::russian().format(c.date, c.pattern)), c.russian);
  }
}

// Looks for a name missing or entered twice in the tables of month names, whatever the names are.
// Both languages and the four name patterns are covered.
TEST(DateFormatTest, EveryMonthHasDistinctNames) {
  // Iterates over pointers because a braced list cannot hold references.
  for (const DateFormat* format : {&DateFormat::english(), &DateFormat::russian()}) {
    for (const char16_t* pattern : {u"MMM", u"MMMM", u"LLL", u"LLLL"}) {
      SCOPED_TRACE(utf8(tql::WString(pattern)));
      Date month = Date(2024, 1, 1);
      std::vector<std::string> names;
      // Starting on day 1 keeps addMonth away from its day clamping, so twelve steps visit January
      // to December once each.
      for (int32_t i = 0; i < 12; ++i, month = month.addMonth(1)) {
        const std::string name = utf8(format->format(month, pattern));
        EXPECT_FALSE(name.empty());
        // Compares with the earlier months of the same pattern only. The same name under MMM and
        // LLL, as in "Sep Sep", is allowed.
        for (const std::string& before : names) EXPECT_NE(name, before);
        names.push_back(name);
      }
    }
  }
}

TEST(DateFormatTest, PredefinedPatterns) {
  struct Case {
    int32_t number;
    const char* pattern;
    const char* english;
    const char* russian;
  };
  // The numbers are part of the contract: callers pass them instead of a pattern, so reordering
  // the predefined patterns would change their output without a compile error.
  const Case cases[] = {
      {0, "dd.MM.yyyy", "05.01.2024", "05.01.2024"},
      {1, "dd MMMM yyyy", "05 January 2024", "05 января 2024"},
      {2, "HH:mm:ss", "09:07:03", "09:07:03"},
      {3, "dd MMMM yyyy HH:mm:ss", "05 January 2024 09:07:03", "05 января 2024 09:07:03"},
      {4, "dd.MM.yyyy HH:mm:ss", "05.01.2024 09:07:03", "05.01.2024 09:07:03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(tql::toUtf8(DateFormat::predefinedPattern(c.number)), c.pattern);
    EXPECT_EQ(utf8(DateFormat::english().format(kFriday, c.number)), c.english);
    EXPECT_EQ(utf8(DateFormat::russian().format(kFriday, c.number)), c.russian);
  }
  EXPECT_EQ(DateFormat::kDefaultPattern, 4);
  // Tries both sides of the valid range. kPatternCount itself must be refused, as numbering starts
  // at 0 and the last valid number is one below it.
  for (int32_t number : {-1, DateFormat::kPatternCount, 1000}) {
    SCOPED_TRACE(number);
    EXPECT_THROW(DateFormat::predefinedPattern(number), core::Exception);
    EXPECT_THROW(DateFormat::english().format(kFriday, number), core::Exception);
  }
}

TEST(DateFormatTest, MalformedPatternsRaise) {
  struct Case {
    const char* name;
    const char16_t* pattern;
  };
  // Field letters are accepted only in certain run lengths: y may stand 1, 2 or 4 times but not 3,
  // and E needs 3 or 4. A Latin letter that is no field, such as the T in "ddTHH", must be quoted,
  // whereas the Cyrillic "г." in the first test is copied as it is. In 'it''s the doubled quote
  // stands for a quote character and does not close the text.
  const Case cases[] = {
      {"three d", u"ddd"},
      {"three y", u"yyy"},
      {"five y", u"yyyyy"},
      {"five M", u"MMMMM"},
      {"five L", u"LLLLL"},
      {"two q", u"qq"},
      {"three H", u"HHH"},
      {"three m", u"mmm"},
      {"three s", u"sss"},
      {"one E", u"E"},
      {"two E", u"EE"},
      {"five E", u"EEEEE"},
      {"twelve-hour clock is not offered", u"hh:mm"},
      {"unquoted Latin letter", u"yyyy-MM-ddTHH"},
      {"unclosed quote", u"dd 'of MMMM"},
      {"unclosed quote after a doubled one", u"'it''s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checking a pattern and formatting with it must refuse the same patterns, so that a pattern
    // can be checked before any date is at hand.
    EXPECT_THROW(DateFormat::checkPattern(c.pattern), core::Exception);
    EXPECT_THROW(DateFormat::russian().format(kFriday, c.pattern), core::Exception);
  }
  try {
    DateFormat::checkPattern(u"dd.MM.yyyy hh");
    FAIL() << "no exception";
  } catch (const core::Exception& e) {
    // The message has to name the offending run, here "hh", in double quotes, so that the user can
    // find it in a longer pattern.
    EXPECT_NE(std::string(e.what()).find("\"hh\""), std::string::npos) << e.what();
  }
  EXPECT_NO_THROW(DateFormat::checkPattern(u"dd MMMM yyyy 'at' HH:mm"));
}

TEST(DateFormatTest, ThreadFollowsProcessUntilItHasItsOwn) {
  ProcessDateFormatGuard guard;
  core::Thread& thread = core::current_thread();
  // Drops a format that earlier code may have set on this thread; with one in place the process
  // format would not show through.
  thread.resetDateFormat();
  EXPECT_EQ(&thread, &core::current_thread());

  DateFormat::setProcessFormat(DateFormat::english());
  // The thread was not told of the change. It looks up the process format at the time of the call,
  // so the next change to Russian shows as well.
  EXPECT_EQ(thread.getDateFormat().language(), FormatLanguage::English);
  DateFormat::setProcessFormat(DateFormat::russian());
  EXPECT_EQ(utf8(core::current_thread().getDateFormat().format(kFriday, u"MMMM")), "января");

  // From here the thread's own format hides the process one, which is still Russian. That
  // difference is what the second thread is used to show.
  thread.setDateFormat(DateFormat::english());
  EXPECT_EQ(thread.getDateFormat().language(), FormatLanguage::English);
  // Starts as English, the wrong answer, so Russian can only have been written by the other
  // thread.
  FormatLanguage otherThreadLanguage = FormatLanguage::English;
  std::thread other(
      [&] { otherThreadLanguage = core::current_thread().getDateFormat().language(); });
  // The join must come before the read: it orders the other thread's write before it, and
  // destroying a thread that is still joinable ends the process.
  other.join();
  EXPECT_EQ(otherThreadLanguage, FormatLanguage::Russian)
      << "another thread keeps following the process";

  // Returns to following the process, and leaves the main thread without a format of its own for
  // the tests that run later.
  thread.resetDateFormat();
  EXPECT_EQ(thread.getDateFormat().language(), FormatLanguage::Russian);
}

}  // namespace
