#include "platform/core/Coding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/tql/Utf.h"

namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::string messageOf(std::u16string_view text) {
  try {
    core::decode_base64(text);
  } catch (const core::Exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace

TEST(Coding, Base64KnownVectors) {
  struct Case {
    std::string_view bytes;
    std::u16string_view text;
  };
  // The vectors of RFC 4648, section 10.
  const Case cases[] = {
      {"", u""},
      {"f", u"Zg=="},
      {"fo", u"Zm8="},
      {"foo", u"Zm9v"},
      {"foob", u"Zm9vYg=="},
      {"fooba", u"Zm9vYmE="},
      {"foobar", u"Zm9vYmFy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bytes));
    std::vector<uint8_t> bytes = bytesOf(c.bytes);
    EXPECT_EQ(core::encode_base64(bytes), c.text);
    EXPECT_EQ(core::decode_base64(c.text), bytes);
    EXPECT_EQ(core::decode_base64(tql::toUtf8(c.text)), bytes);
  }
}

TEST(Coding, Base64RoundTripsEveryByteAndLength) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
  for (std::size_t length = 0; length <= all.size(); length += 37) {
    std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(core::decode_base64(core::encode_base64(part)), part) << length;
  }
  EXPECT_EQ(core::decode_base64(core::encode_base64(all)), all);
  EXPECT_EQ(core::encode_base64(std::vector<uint8_t>{0xFB, 0xFF}), u"+/8=");
}

TEST(Coding, Base64RejectsWhatIsNotCanonical) {
  struct Case {
    const char* name;
    std::u16string_view text;
  };
  const Case cases[] = {
      {"length not a multiple of 4", u"Zm9"},
      {"missing padding", u"Zg"},
      {"too much padding", u"Z==="},
      {"only padding", u"===="},
      {"padding inside", u"Zg==Zm9v"},
      {"padding then data", u"Zm=v"},
      {"unused bits set, one pad", u"Zm9="},
      {"unused bits set, two pads", u"Zh=="},
      {"url-safe alphabet", u"Zm-v"},
      {"line break", u"Zm9v\nZm9v"},
      {"space", u"Zm 9"},
      {"non-ascii", u"Zm9ё"},
      {"zero character", std::u16string_view(u"Zm\0v", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(core::decode_base64(c.text), core::Exception);
    EXPECT_THROW(core::decode_base64(tql::toUtf8(c.text)), core::Exception);
  }
  // A byte above 0x7F in 8-bit text is no digit, whatever it would be read as.
  EXPECT_THROW(core::decode_base64(std::string_view("Zm9\xC1")), core::Exception);
  EXPECT_NE(messageOf(u"Zm 9").find("position 2"), std::string::npos) << messageOf(u"Zm 9");
}

TEST(Coding, HexRoundTripAndRejects) {
  std::vector<uint8_t> bytes{0x00, 0x0F, 0xA5, 0xFF, 0x10};
  EXPECT_EQ(core::encode_hex(bytes), u"000FA5FF10");
  EXPECT_EQ(core::decode_hex(u"000FA5FF10"), bytes);
  EXPECT_EQ(core::decode_hex(std::string_view("000fa5ff10")), bytes);
  EXPECT_EQ(core::encode_hex({}), u"");
  EXPECT_TRUE(core::decode_hex(u"").empty());

  struct Case {
    const char* name;
    std::u16string_view text;
  };
  const Case cases[] = {
      {"odd length", u"ABC"},
      {"letter beyond F", u"0G"},
      {"space", u"0 "},
      {"sign", u"-1"},
      {"fullwidth digit",
       u"\xFF10"
       u"0"},
      {"prefix", u"0x10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(core::decode_hex(c.text), core::Exception);
  }
}
