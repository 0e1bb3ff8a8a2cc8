#include "platform/tql/BasicString.h"

#include <gtest/gtest.h>

using tql::WString;

TEST(BasicString, CopiesShareUntilOneChanges) {
  WString a(u"chart");
  WString b = a;
  EXPECT_EQ(a.shareCount(), 2);
  b += u" area";
  EXPECT_EQ(a, u"chart");
  EXPECT_EQ(b, u"chart area");
  EXPECT_EQ(a.shareCount(), 1);
  b.mutableAt(0) = u'C';
  EXPECT_EQ(b, u"Chart area");
}

TEST(BasicString, AppendFromOwnBufferAndEdits) {
  WString a(u"ab");
  a.append(a.view());
  EXPECT_EQ(a, u"abab");
  a.replace(1, 2, u"XYZ");
  EXPECT_EQ(a, u"aXYZb");
  a.erase(0, 1);
  EXPECT_EQ(a, u"XYZb");
  EXPECT_EQ(a.substr(1, 2), u"YZ");
  EXPECT_EQ(a.find(u'Z'), 2u);
  EXPECT_THROW(a.substr(9), std::out_of_range);
  EXPECT_EQ(WString().c_str()[0], u'\0');
}

TEST(BasicString, ReleasesItsMemory) {
  int64_t before = memx_live_count();
  {
    WString a(u"some text that is long enough");
    WString b = a;
    b += u"!";
  }
  EXPECT_EQ(memx_live_count(), before);
}

TEST(BasicString, AppendingInPiecesGrowsGeometricallyAndKeepsCopiesApart) {
  struct Case {
    const char* name;
    bool isShared;  // a copy holds the string before every append
    bool isReserved;
  };
  const Case cases[] = {
      {"unique", false, false},
      {"shared before every append", true, false},
      {"reserved for the whole text", false, true},
  };
  constexpr std::size_t kPieces = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WString text;
    if (c.isReserved) text.reserve(3 * kPieces);
    std::size_t buffers = 0;
    const char16_t* last = nullptr;
    WString copy;
    for (std::size_t i = 0; i < kPieces; ++i) {
      if (c.isShared) copy = text;
      text.append(u"abc");
      if (text.data() != last) ++buffers, last = text.data();
      if (c.isShared) {
        ASSERT_EQ(copy.size(), 3 * i);
      }
    }
    EXPECT_EQ(text.size(), 3 * kPieces);
    EXPECT_EQ(text.substr(3 * kPieces - 3), u"abc");
    if (c.isReserved) {
      EXPECT_EQ(buffers, 1u) << "the reserved buffer takes every piece";
    } else if (!c.isShared) {
      EXPECT_LT(buffers, 40u) << "each new buffer is half as large again";
    }
  }
}

TEST(BasicString, AppendsTextOfItsOwnBufferWhateverTheRoom) {
  struct Case {
    const char* name;
    std::size_t reserve;
    bool isShared;
  };
  const Case cases[] = {{"no room", 0, false}, {"room", 64, false}, {"shared", 64, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WString a;
    a.reserve(c.reserve);
    a.append(u"xyz");
    WString b = c.isShared ? a : WString();
    a.append(a.view().substr(1));
    a.append(2, u'!');
    EXPECT_EQ(a, u"xyzyz!!");
    if (c.isShared) {
      EXPECT_EQ(b, u"xyz");
    }
  }
  WString tooLong(u"a");
  EXPECT_THROW(tooLong.append(std::size_t{1} << 40, u'b'), std::length_error);
  EXPECT_EQ(tooLong, u"a");
}
