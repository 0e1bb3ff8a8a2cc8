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
