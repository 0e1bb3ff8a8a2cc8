#include "platform/core/LocalWString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/FormattedString.h"
#include "platform/core/ListStream.h"
#include "platform/core/LocaleKeySet.h"

using core::FormattedString;
using core::LocalWString;
using tql::WString;

namespace {

LocalWString sample() {
  LocalWString text(u"en", WString(u"Sales"));
  text.setString(u"ru", WString(u"Продажи, ёмкость"));
  text.setString(u"#", WString(u""));
  return text;
}

std::vector<uint8_t> bytesOf(const std::function<void(core::ListOutStream&)>& write) {
  core::ListOutStream out;
  write(out);
  return out.takeBytes();
}

}  // namespace

TEST(LocalWString, GetSelectAndSet) {
  LocalWString text = sample();
  EXPECT_EQ(text.getString(u"en"), u"Sales");
  EXPECT_EQ(text.getString(u"de"), u"");
  EXPECT_EQ(text.selectString(u"ru"), u"Продажи, ёмкость");
  // No text of its own: the first language that has one.
  EXPECT_EQ(text.selectString(u"de"), u"Sales");
  EXPECT_EQ(text.selectString(u"#"), u"Sales");
  EXPECT_EQ(text.selectString(u""), u"Sales");

  text.setString(u"en", WString(u"Revenue"));
  EXPECT_EQ(text.content().size(), 3u);
  EXPECT_EQ(text.content()[0].text, u"Revenue");
  EXPECT_TRUE(text.removeString(u"en"));
  EXPECT_FALSE(text.removeString(u"en"));
  EXPECT_EQ(text.selectString(u"en"), u"Продажи, ёмкость");
  EXPECT_EQ(LocalWString().selectString(u"en"), u"");
}

TEST(LocalWString, EmptyAndEquality) {
  EXPECT_TRUE(LocalWString().empty());
  EXPECT_TRUE(LocalWString(u"en", WString()).empty());
  EXPECT_FALSE(sample().empty());

  struct Case {
    const char* name;
    LocalWString a;
    LocalWString b;
    bool equal;
  };
  LocalWString reordered(u"ru", WString(u"Продажи, ёмкость"));
  reordered.setString(u"en", WString(u"Sales"));
  LocalWString other = sample();
  other.setString(u"ru", WString(u"Продажи"));
  LocalWString extra = sample();
  extra.setString(u"de", WString(u"Umsatz"));
  const Case cases[] = {
      {"same", sample(), sample(), true},
      {"order and empty entries do not matter", sample(), reordered, true},
      {"empty entry equals no entry", LocalWString(u"en", WString()), LocalWString(), true},
      {"one text differs", sample(), other, false},
      {"extra language", sample(), extra, false},
      {"codes are exact", LocalWString(u"en", WString(u"x")), LocalWString(u"EN", WString(u"x")),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
    EXPECT_EQ(c.a.compareExt(c.b, core::LocaleKeySet()), c.equal);
  }
}

TEST(LocalWString, CompareExtLooksOnlyAtTheKeys) {
  LocalWString a = sample();
  LocalWString b = sample();
  b.setString(u"ru", WString(u"Сбыт"));
  EXPECT_TRUE(a.compareExt(b, core::LocaleKeySet{u"en"}));
  EXPECT_FALSE(a.compareExt(b, core::LocaleKeySet{u"en", u"ru"}));
  EXPECT_TRUE(a.compareExt(b, core::LocaleKeySet{u"de"}));
  EXPECT_FALSE(a.compareExt(b, core::LocaleKeySet()));
}

TEST(LocaleKeySet, KeepsEachCodeOnceInOrder) {
  core::LocaleKeySet keys{u"ru", u"en", u"ru"};
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys.codes()[0], u"en");
  EXPECT_FALSE(keys.insert(u"en"));
  EXPECT_TRUE(keys.insert(u"#"));
  EXPECT_EQ(keys.codes()[0], u"#");
  EXPECT_TRUE(keys.contains(u"ru"));
  EXPECT_FALSE(keys.contains(u"RU"));
  EXPECT_TRUE(keys.erase(u"ru"));
  EXPECT_FALSE(keys.erase(u"ru"));
  EXPECT_EQ(keys, (core::LocaleKeySet{u"en", u"#"}));
}

TEST(LocalWString, StreamRoundTrip) {
  LocalWString original = sample();
  original.setString(u"", WString(u"no language"));
  std::vector<uint8_t> bytes = bytesOf([&](core::ListOutStream& out) {
    original.serialize(out);
    out.put(int32_t{77});
  });
  core::ListInStream in(bytes);
  LocalWString read(u"old", WString(u"text"));
  read.deserialize(in);
  EXPECT_EQ(in.getInt(), 77);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(read, original);
  // Entries come back one for one, empty ones and their order included.
  ASSERT_EQ(read.content().size(), original.content().size());
  for (std::size_t i = 0; i < read.content().size(); ++i) {
    EXPECT_EQ(read.content()[i].code, original.content()[i].code);
    EXPECT_EQ(read.content()[i].text, original.content()[i].text);
  }
}

TEST(LocalWString, ReadsWhatANewerWriterAppends) {
  std::vector<uint8_t> bytes = bytesOf([](core::ListOutStream& out) {
    out.putBeginOfList();
    out.put(int32_t{1});
    out.put(uint32_t{1});
    out.put(std::u16string_view(u"en"));
    out.put(std::u16string_view(u"Sales"));
    out.put(true);
    out.putBeginOfList();
    out.put(int64_t{5});
    out.putEndOfList();
    out.putEndOfList();
  });
  core::ListInStream in(bytes);
  LocalWString read;
  read.deserialize(in);
  EXPECT_EQ(read, LocalWString(u"en", WString(u"Sales")));
  EXPECT_TRUE(in.atEnd());
}

TEST(LocalWString, DamagedStreamLeavesTheTextAsItWas) {
  struct Case {
    const char* name;
    std::function<void(core::ListOutStream&)> write;
  };
  const Case cases[] = {
      {"count beyond the stream",
       [](core::ListOutStream& out) {
         out.putBeginOfList();
         out.put(int32_t{0});
         out.put(uint32_t{0xFFFFFFFF});
         out.putEndOfList();
       }},
      {"count larger than the pairs",
       [](core::ListOutStream& out) {
         out.putBeginOfList();
         out.put(int32_t{0});
         out.put(uint32_t{3});
         out.put(std::u16string_view(u"en"));
         out.put(std::u16string_view(u"a"));
         out.put(std::u16string_view(u"ru"));
         out.put(std::u16string_view(u"б"));
         out.put(std::u16string_view(u"de"));
         out.putEndOfList();
       }},
      {"language twice",
       [](core::ListOutStream& out) {
         out.putBeginOfList();
         out.put(int32_t{0});
         out.put(uint32_t{2});
         for (int i = 0; i < 2; ++i) {
           out.put(std::u16string_view(u"en"));
           out.put(std::u16string_view(u"a"));
         }
         out.putEndOfList();
       }},
      {"negative version",
       [](core::ListOutStream& out) {
         out.putBeginOfList();
         out.put(int32_t{-1});
         out.put(uint32_t{0});
         out.putEndOfList();
       }},
      {"text of another type",
       [](core::ListOutStream& out) {
         out.putBeginOfList();
         out.put(int32_t{0});
         out.put(uint32_t{1});
         out.put(std::u16string_view(u"en"));
         out.put(std::string_view("8-bit"));
         out.putEndOfList();
       }},
      {"no list", [](core::ListOutStream& out) { out.put(int32_t{0}); }},
      {"list not closed",
       [](core::ListOutStream& out) {
         out.putBeginOfList();
         out.put(int32_t{0});
         out.put(uint32_t{0});
       }},
  };
  const LocalWString before = sample();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::ListOutStream out;
    c.write(out);
    core::ListInStream in(out.takeBytes());
    LocalWString text = before;
    EXPECT_THROW(text.deserialize(in), core::Exception);
    EXPECT_EQ(text.content().size(), before.content().size());
    EXPECT_EQ(text, before);
  }
}

TEST(LocalWString, EveryTruncationOfAGoodStreamFails) {
  std::vector<uint8_t> bytes = bytesOf([](core::ListOutStream& out) { sample().serialize(out); });
  const LocalWString before(u"xx", WString(u"kept"));
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    core::ListInStream in(bytes.data(), length);
    LocalWString text = before;
    EXPECT_THROW(text.deserialize(in), core::Exception);
    EXPECT_EQ(text, before);
  }
}

TEST(FormattedString, RemoveFormatting) {
  struct Case {
    const char* name;
    std::u16string_view markup;
    std::u16string_view plain;
  };
  const Case cases[] = {
      {"plain", u"Sales", u"Sales"},
      {"tags", u"<b>Sales</b>: 5", u"Sales: 5"},
      {"doubled brackets", u"a <<b>> c", u"a <b> c"},
      {"doubled inside tags", u"<i>x<<y</i>", u"x<y"},
      {"lone closing bracket", u"a > b", u"a > b"},
      {"unclosed tag is kept", u"a <b", u"a <b"},
      {"empty", u"", u""},
      {"row of a normalized series", u"Series: <b>50% (5)", u"Series: 50% (5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::remove_formatting(c.markup), c.plain);
  }
}

TEST(FormattedString, PureStringDependsOnTheFlag) {
  FormattedString tip(LocalWString(u"#", WString(u"<b>5</b> <<")), false);
  EXPECT_EQ(tip.getPureString(u"#"), u"<b>5</b> <<");
  tip.setFormatted(true);
  EXPECT_EQ(tip.getPureString(u"#"), u"5 <");
  EXPECT_EQ(tip.getString(u"#"), u"<b>5</b> <<");
  EXPECT_EQ(tip.getPureString(u"en"), u"");
  EXPECT_FALSE(tip.empty());
  EXPECT_NE(tip, FormattedString(tip.getData(), false));
}

TEST(FormattedString, StreamRoundTripAndDamage) {
  FormattedString original(sample(), true);
  std::vector<uint8_t> bytes = bytesOf([&](core::ListOutStream& out) { original.serialize(out); });
  core::ListInStream in(bytes);
  FormattedString read;
  read.deserialize(in);
  EXPECT_EQ(read, original);
  EXPECT_TRUE(read.getFormatted());
  EXPECT_TRUE(in.atEnd());

  const FormattedString before(LocalWString(u"#", WString(u"kept")), false);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    core::ListInStream cut(bytes.data(), length);
    FormattedString text = before;
    EXPECT_THROW(text.deserialize(cut), core::Exception);
    EXPECT_EQ(text, before);
  }
}

TEST(LocalWString, TakesAListOfEntriesInItsOrderAndRefusesACodeTwice) {
  LocalWString text({{WString(u"ru"), WString(u"Продажи")},
                     {WString(u"en"), WString(u"Sales")},
                     {WString(u"#"), WString()}});
  ASSERT_EQ(text.content().size(), 3u);
  EXPECT_EQ(text.content()[0].code, u"ru");
  EXPECT_EQ(text.content()[2].code, u"#");
  EXPECT_EQ(text.getString(u"en"), u"Sales");
  EXPECT_THROW(LocalWString({{WString(u"en"), WString(u"a")},
                             {WString(u"ru"), WString()},
                             {WString(u"en"), WString()}}),
               core::Exception);
}
