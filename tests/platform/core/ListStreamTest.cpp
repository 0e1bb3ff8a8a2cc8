/*
 * Checks a binary stream of tagged items: what the writer produces, what the reader accepts, and
 * how both behave at their limits. An item is a tag byte followed by its payload, and lists are
 * marked by begin and end tags that have to balance and may nest only to a fixed depth. Helpers
 * write a sample or a versioned record into a byte vector, and readers then take the items back in
 * the same order. Damaged, truncated or mistyped input must raise core::Exception, and a read that
 * fails leaves position and depth where they were. The last tests cover matching of whole encoded
 * items, agreement between two families of getters, and scoped limits on text length.
 */
#include "platform/core/ListStream.h"

#include "platform/core/Date.h"
#include "platform/core/ListTextBound.h"
#include "platform/core/Numeric.h"
#include "platform/memx/Memx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using core::Date;
using core::ListInStream;
using core::ListItemType;
using core::ListOutStream;
using core::ListTextBound;
using core::Numeric;

namespace {

// No two bytes of this value are alike, so any change of byte order shows in the encoded form.
constexpr GUID kSampleGuid = com::guid("{00112233-4455-6677-8899-AABBCCDDEEFF}");

// Runs the callback on a fresh writer and returns what it wrote.
std::vector<uint8_t> bytesOf(const std::function<void(ListOutStream&)>& write) {
  ListOutStream out;
  write(out);
  return out.takeBytes();
}

// Repeats the alphabet, so a shifted or dropped part changes the text: index 25 is z and index 26
// is a again.
tql::WString longText(std::size_t size) {
  tql::WString text;
  for (std::size_t i = 0; i < size; ++i) text += static_cast<char16_t>(u'a' + i % 26);
  return text;
}

// Compares representations, because == calls a NaN unequal to itself and 0.0 equal to -0.0.
bool sameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// One of every item kind inside a list, with a nested list in the middle; used by the truncation,
// skipping and fuzz tests.
std::vector<uint8_t> sampleStream() {
  ListOutStream out;
  // One list encloses the whole sample, so any shorter prefix lacks at least the closing tag and
  // counts as truncated.
  out.putBeginOfList();
  out.put(true);
  out.put(int32_t{-7});
  out.put(uint32_t{7});
  out.put(int64_t{-70000000000});
  out.put(uint64_t{70000000000});
  out.put(2.5);
  out.put(Numeric::fromString(u"-123.4567"));
  out.put(std::u16string_view(u"text"));
  out.putBeginOfList();
  out.put(std::string_view("narrow"));
  out.put(kSampleGuid);
  out.putEndOfList();
  out.put(Date(2024, 2, 29, 12, 30, 0));
  const uint8_t raw[] = {1, 2, 3};
  out.putBytes(raw, sizeof raw);
  // This end tag is the last byte of the sample; the skip test relies on that when it checks the
  // position.
  out.putEndOfList();
  return out.takeBytes();
}

// The values of one sample, in the order sampleStream writes them. The two have to change
// together, because a getter refuses a tag of another type.
struct SampleValues {
  bool flag = false;
  int32_t int32 = 0;
  uint32_t uint32 = 0;
  int64_t int64 = 0;
  uint64_t uint64 = 0;
  double real = 0;
  Numeric decimal;
  tql::WString wide;
  tql::String narrow;
  GUID id;
  Date date;
  std::vector<uint8_t> raw;
};

// Reads the sample the way its own reader would.
SampleValues readSample(ListInStream& in) {
  SampleValues v;
  in.getBeginOfList();
  in.get(v.flag);
  in.get(v.int32);
  in.get(v.uint32);
  in.get(v.int64);
  in.get(v.uint64);
  in.get(v.real);
  in.get(v.decimal);
  in.get(v.wide);
  in.getBeginOfList();
  in.get(v.narrow);
  in.get(v.id);
  in.getEndOfList();
  in.get(v.date);
  v.raw = in.getBytes();
  in.getEndOfList();
  return v;
}

// Reads whatever the stream holds, item by item, as a reader that trusts the tags would.
void walkAll(ListInStream& in) {
  while (!in.atEnd()) {
    // A tag added to ListItemType needs a case here. Without one nothing would be consumed, and
    // the loop would look at the same item forever. An unknown tag ends the walk through the
    // exception from peekType.
    switch (in.peekType()) {
      case ListItemType::Bool:
        in.getBool();
        break;
      case ListItemType::Int32:
        in.getInt();
        break;
      case ListItemType::UInt32:
        in.getUInt();
        break;
      case ListItemType::Int64:
        in.getInt64();
        break;
      case ListItemType::UInt64:
        in.getUInt64();
        break;
      case ListItemType::Double:
        in.getDouble();
        break;
      case ListItemType::Numeric:
        in.getNumeric();
        break;
      case ListItemType::WString:
        in.getWString();
        break;
      case ListItemType::String:
        in.getString();
        break;
      case ListItemType::Guid:
        in.getGUID();
        break;
      case ListItemType::Date:
        in.getDate();
        break;
      // Lists are entered and left as their tags come, without recursion; the stream itself keeps
      // the depth.
      case ListItemType::BeginList:
        in.getBeginOfList();
        break;
      case ListItemType::EndList:
        in.getEndOfList();
        break;
      case ListItemType::Bytes:
        in.getBytes();
        break;
    }
  }
}

// A writer paired with the reader that checks it. The reader has to consume exactly what the
// writer wrote, because the test reads another item right after it.
struct RoundTripCase {
  const char* name;
  std::function<void(ListOutStream&)> write;
  std::function<void(ListInStream&)> readAndCheck;
};

// The type of the argument picks the put and get overloads, so callers spell it out, as in
// int32_t{-1}. The value is captured by copy because the case outlives this call.
template <class T>
RoundTripCase scalarCase(const char* name, T value) {
  return {name, [value](ListOutStream& out) { out.put(value); },
          [value](ListInStream& in) {
            T read{};
            in.get(read);
            EXPECT_EQ(read, value);
          }};
}

// Compares bits, so that NaN payloads and the sign of zero are covered too.
RoundTripCase doubleCase(const char* name, double value) {
  return {name, [value](ListOutStream& out) { out.put(value); },
          [value](ListInStream& in) { EXPECT_TRUE(sameBits(in.getDouble(), value)); }};
}

// Scale and sign are checked besides equality, so a failure tells which part of the number was
// lost.
RoundTripCase numericCase(const char* name, const char16_t* text) {
  Numeric value = Numeric::fromString(text);
  return {name, [value](ListOutStream& out) { out.put(value); },
          [value](ListInStream& in) {
            Numeric read = in.getNumeric();
            EXPECT_EQ(read, value);
            EXPECT_EQ(read.scale(), value.scale());
            EXPECT_EQ(read.isNegative(), value.isNegative());
          }};
}

RoundTripCase wideCase(const char* name, tql::WString value) {
  return {name, [value](ListOutStream& out) { out.put(value); },
          [value](ListInStream& in) { EXPECT_EQ(in.getWString(), value); }};
}

// The view carries its length, so a zero inside the text does not end it, and its type selects the
// narrow string item.
RoundTripCase narrowCase(const char* name, std::string value) {
  return {name, [value](ListOutStream& out) { out.put(std::string_view(value)); },
          [value](ListInStream& in) { EXPECT_EQ(in.getString().view(), value); }};
}

// For the empty vector the data pointer may be null, which the writer accepts with size 0.
RoundTripCase bytesCase(const char* name, std::vector<uint8_t> value) {
  return {name, [value](ListOutStream& out) { out.putBytes(value.data(), value.size()); },
          [value](ListInStream& in) { EXPECT_EQ(in.getBytes(), value); }};
}

}  // namespace

TEST(ListStream, EveryItemKindRoundTrips) {
  // The quiet bit is clear and the low bits carry a payload, so code that replaced NaNs by a
  // standard one would be caught.
  const double nanWithPayload = std::bit_cast<double>(uint64_t{0x7FF4000000000123});
  const double negativeNan = std::bit_cast<double>(uint64_t{0xFFF8000000000001});
  // The length is given because construction from the literal alone would stop at the zero after
  // a.
  const std::string zeroInside("a\0b", 3);
  // Limits and odd values of the item kinds. The wide string with surrogates has length 5: one
  // unit for the accented letter, two for the surrogate pair, one for the zero and one for x.
  const RoundTripCase cases[] = {
      scalarCase("bool true", true),
      scalarCase("bool false", false),
      scalarCase("int32 min", std::numeric_limits<int32_t>::min()),
      scalarCase("int32 max", std::numeric_limits<int32_t>::max()),
      scalarCase("int32 minus one", int32_t{-1}),
      scalarCase("uint32 max", std::numeric_limits<uint32_t>::max()),
      scalarCase("int64 min", std::numeric_limits<int64_t>::min()),
      scalarCase("int64 max", std::numeric_limits<int64_t>::max()),
      scalarCase("uint64 max", std::numeric_limits<uint64_t>::max()),
      doubleCase("double zero", 0.0),
      doubleCase("double negative zero", -0.0),
      doubleCase("double NaN payload", nanWithPayload),
      doubleCase("double negative NaN", negativeNan),
      doubleCase("double infinity", std::numeric_limits<double>::infinity()),
      doubleCase("double minus infinity", -std::numeric_limits<double>::infinity()),
      doubleCase("double smallest subnormal", std::numeric_limits<double>::denorm_min()),
      doubleCase("double max", std::numeric_limits<double>::max()),
      numericCase("Numeric zero", u"0"),
      numericCase("Numeric negative fraction", u"-0.000001"),
      numericCase("Numeric negative scale", u"1000"),
      numericCase("Numeric 100 digits",
                  u"9999999999999999999999999999999999999999999999999999999999999999999999999999"
                  u"999999999999999999999999"),
      scalarCase("GUID", kSampleGuid),
      scalarCase("GUID null", GUID{}),
      scalarCase("Date empty", Date()),
      scalarCase("Date last tick", Date::fromTicks(Date::kMaxTicks)),
      wideCase("wide string empty", tql::WString()),
      wideCase("wide string with surrogates and zero", tql::WString(u"\u00e9\U0001F600\0x", 5)),
      wideCase("wide string long", longText(100000)),
      narrowCase("narrow string empty", ""),
      narrowCase("narrow string with zero", zeroInside),
      narrowCase("narrow string long", std::string(70000, 'q')),
      bytesCase("bytes empty", {}),
      bytesCase("bytes", {0, 255, 13, 10}),
      {"nested lists",
       [](ListOutStream& out) {
         out.putBeginOfList();
         out.putBeginOfList();
         out.putEndOfList();
         out.put(int32_t{5});
         out.putBeginOfList();
         out.put(true);
         out.putEndOfList();
         out.putEndOfList();
       },
       [](ListInStream& in) {
         in.getBeginOfList();
         in.getBeginOfList();
         // Nothing was written between the begin and end tags, so the end is next at once.
         EXPECT_TRUE(in.atEndOfList());
         in.getEndOfList();
         EXPECT_EQ(in.getInt(), 5);
         in.getBeginOfList();
         // The first inner list is closed by now, so the depth counts the outer list and the
         // second inner one.
         EXPECT_EQ(in.depth(), 2);
         EXPECT_TRUE(in.getBool());
         in.getEndOfList();
         in.getEndOfList();
         EXPECT_EQ(in.depth(), 0);
       }},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A trailing item proves that the reader consumed exactly the item's bytes.
    ListInStream in(bytesOf([&](ListOutStream& out) {
      c.write(out);
      out.put(int32_t{0x5A5A5A5A});
    }));
    c.readAndCheck(in);
    EXPECT_EQ(in.getInt(), 0x5A5A5A5A);
    EXPECT_TRUE(in.atEnd());
  }
}

// The encoding is what stored files hold: these bytes must never change.
TEST(ListStream, EncodingIsFixed) {
  ListOutStream out;
  out.put(true);
  out.put(int32_t{-2});
  out.put(1.0);
  // Stored as scale 1, sign 1 and the coefficient 15, which is the 0x0F at the end of its row
  // below: -15 / 10 is -1.5.
  out.put(Numeric::fromString(u"-1.5"));
  out.put(std::u16string_view(u"A\u00e9"));
  out.put(std::string_view("z"));
  out.put(kSampleGuid);
  // 864000000 is 0x337F9800, so its eight bytes start with 00 98 7F 33.
  out.put(Date::fromTicks(864000000));
  out.putBeginOfList();
  out.putEndOfList();
  const uint8_t one = 9;
  out.putBytes(&one, 1);
  // Multi-byte numbers are little-endian: -2 is FE FF FF FF. Strings and byte blocks have a
  // four-byte length first, counted in UTF-16 units for wide strings, so the two letters take four
  // bytes after the length 2. The first three parts of the GUID are stored with their bytes
  // reversed and the last eight bytes in written order. Lists have no length, just a begin and an
  // end tag.
  const std::vector<uint8_t> expected = {
      0x01, 0x01,                                                        // bool
      0x02, 0xFE, 0xFF, 0xFF, 0xFF,                                      // int32
      0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,              // double
      0x07, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x0F,  // Numeric
      0x08, 0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0xE9, 0x00,              // wide string
      0x09, 0x01, 0x00, 0x00, 0x00, 0x7A,                                // narrow string
      0x0A, 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,              // GUID
      0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF,                    //
      0x0B, 0x00, 0x98, 0x7F, 0x33, 0x00, 0x00, 0x00, 0x00,              // Date
      0x0C, 0x0D,                                                        // list
      0x0E, 0x01, 0x00, 0x00, 0x00, 0x09,                                // bytes
  };
  EXPECT_EQ(out.bytes(), expected);
}

TEST(ListStream, BadInputThrowsAndConsumesNothing) {
  using Step = std::function<void(ListInStream&)>;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Must throw. Position and depth are recorded just before it runs and compared afterwards.
    Step failingRead;
    Step before = [](ListInStream&) {};  // reads that succeed and lead up to the failing one
  };
  const Step enterList = [](ListInStream& in) { in.getBeginOfList(); };
  const Step skip = [](ListInStream& in) { in.skipListContent(); };
  // The streams are written by hand as tag and payload. Some lengths are a little too large, some
  // enormous, and both must be refused against the bytes that are left. A wide length of 2 needs
  // four bytes, so the odd payload of three is cut short. In the nesting cases kMaxListDepth + 1
  // begin tags stand in a row, so the last of them is one too deep.
  const Case cases[] = {
      {"wrong type", {0x02, 1, 0, 0, 0}, [](ListInStream& in) { in.getBool(); }},
      {"signed for unsigned", {0x02, 1, 0, 0, 0}, [](ListInStream& in) { in.getUInt(); }},
      {"past the end", {}, [](ListInStream& in) { in.getInt(); }},
      {"past the end after an item",
       {0x01, 0x00},
       [](ListInStream& in) { in.getBool(); },
       [](ListInStream& in) { in.getBool(); }},
      {"payload cut short", {0x04, 1, 2, 3}, [](ListInStream& in) { in.getInt64(); }},
      {"GUID cut short",
       {0x0A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       [](ListInStream& in) { in.getGUID(); }},
      {"length field cut short", {0x08, 1, 0}, [](ListInStream& in) { in.getWString(); }},
      {"wide length beyond what is left",
       {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00},
       [](ListInStream& in) { in.getWString(); }},
      {"odd wide payload",
       {0x08, 0x02, 0, 0, 0, 0x41, 0x00, 0x42},
       [](ListInStream& in) { in.getWString(); }},
      {"narrow length beyond what is left",
       {0x09, 0x00, 0x00, 0x00, 0x80, 0x41},
       [](ListInStream& in) { in.getString(); }},
      {"bytes length beyond what is left",
       {0x0E, 0x05, 0, 0, 0, 1, 2},
       [](ListInStream& in) { in.getBytes(); }},
      {"Numeric length beyond what is left",
       {0x07, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1},
       [](ListInStream& in) { in.getNumeric(); }},
      {"Numeric head cut short",
       {0x07, 0, 0, 0, 0, 0, 1, 0},
       [](ListInStream& in) { in.getNumeric(); }},
      {"Numeric sign byte",
       {0x07, 0, 0, 0, 0, 2, 1, 0, 0, 0, 5},
       [](ListInStream& in) { in.getNumeric(); }},
      {"Numeric scale out of range",
       {0x07, 0xFF, 0xFF, 0xFF, 0x7F, 0, 1, 0, 0, 0, 5},
       [](ListInStream& in) { in.getNumeric(); }},
      {"bool byte", {0x01, 0x02}, [](ListInStream& in) { in.getBool(); }},
      {"Date beyond the last day",
       {0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](ListInStream& in) { in.getDate(); }},
      {"unknown tag zero", {0x00}, [](ListInStream& in) { in.getInt(); }},
      {"unknown tag above the last", {0x0F}, [](ListInStream& in) { in.getBool(); }},
      {"unknown tag peeked", {0xFF}, [](ListInStream& in) { in.peekType(); }},
      {"peek at the end", {}, [](ListInStream& in) { in.peekType(); }},
      {"end of list where an item stands",
       {0x0C, 0x02, 0, 0, 0, 0, 0x0D},
       [](ListInStream& in) { in.getEndOfList(); },
       enterList},
      {"end of list at the end of the stream",
       {0x0C},
       [](ListInStream& in) { in.getEndOfList(); },
       enterList},
      {"end of list with no list open", {0x0D}, [](ListInStream& in) { in.getEndOfList(); }},
      {"begin where an end stands", {0x0D}, [](ListInStream& in) { in.getBeginOfList(); }},
      {"nesting deeper than the limit", std::vector<uint8_t>(core::kMaxListDepth + 1, 0x0C),
       [](ListInStream& in) { in.getBeginOfList(); },
       [](ListInStream& in) {
         // Opens as many lists as are allowed, which leaves a single begin tag for the failing
         // read.
         for (int i = 0; i < core::kMaxListDepth; ++i) in.getBeginOfList();
       }},
      {"skip with no list open", {0x02, 0, 0, 0, 0}, skip},
      {"skip into a truncated list", {0x0C, 0x0C, 0x01, 0x01, 0x0D}, skip, enterList},
      {"skip over a truncated item", {0x0C, 0x01, 0x01, 0x04, 0x00}, skip, enterList},
      {"skip over an unknown tag", {0x0C, 0x01, 0x01, 0x42, 0x0D}, skip, enterList},
      {"skip over a length beyond what is left",
       {0x0C, 0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x0D},
       skip,
       enterList},
      {"skip over nesting deeper than the limit",
       std::vector<uint8_t>(core::kMaxListDepth + 1, 0x0C), skip, enterList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListInStream in(c.bytes);
    c.before(in);
    const std::size_t position = in.position();
    const int depth = in.depth();
    // Taken after the reader exists and the leading reads are done, so any difference later is
    // memory that the failed read did not give back.
    const int64_t liveBytes = memx_live_bytes();
    EXPECT_THROW(c.failingRead(in), core::Exception);
    // This holds for a skip that fails halfway too. In the truncated item case it first passes a
    // bool, then meets a cut int64, and must be back at position 1, just after the begin tag.
    EXPECT_EQ(in.position(), position);
    EXPECT_EQ(in.depth(), depth);
    EXPECT_EQ(memx_live_bytes(), liveBytes);
  }
}

TEST(ListStream, WrongTypeMessageNamesBothTypes) {
  ListInStream in(bytesOf([](ListOutStream& out) { out.put(std::u16string_view(u"x")); }));
  try {
    in.getInt();
    FAIL() << "no exception";
  } catch (const core::Exception& e) {
    std::string message = e.what();
    // One name is the type that was asked for, the other the type that was found.
    EXPECT_NE(message.find("int32"), std::string::npos) << message;
    EXPECT_NE(message.find("wide string"), std::string::npos) << message;
  }
}

// Every proper prefix of a valid stream is a truncated stream: reading it in full, or skipping
// over it, must fail cleanly at every cut.
TEST(ListStream, TruncatedAtEveryByteThrows) {
  const std::vector<uint8_t> full = sampleStream();
  {
    // The uncut sample is read first. If it were invalid itself, the cuts below would throw for
    // the wrong reason and prove nothing.
    ListInStream in(full);
    SampleValues v = readSample(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(v.flag);
    EXPECT_EQ(v.int32, -7);
    EXPECT_EQ(v.uint32, 7u);
    EXPECT_EQ(v.int64, -70000000000);
    EXPECT_EQ(v.uint64, 70000000000u);
    EXPECT_EQ(v.real, 2.5);
    EXPECT_EQ(v.decimal, Numeric::fromString(u"-123.4567"));
    EXPECT_EQ(v.wide, u"text");
    EXPECT_EQ(v.narrow, "narrow");
    EXPECT_EQ(v.id, kSampleGuid);
    EXPECT_EQ(v.date, Date(2024, 2, 29, 12, 30, 0));
    EXPECT_EQ(v.raw, (std::vector<uint8_t>{1, 2, 3}));
  }
  // Runs from the empty stream up to one byte short of the full one, where just the closing tag is
  // gone.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    std::vector<uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    {
      ListInStream in(prefix);
      EXPECT_THROW(readSample(in), core::Exception);
    }
    // With no bytes at all, opening the list would throw by itself, outside the expectation below.
    if (cut > 0) {
      ListInStream in(prefix);
      in.getBeginOfList();
      EXPECT_THROW(in.skipListContent(), core::Exception);
    }
  }
}

TEST(ListStream, SkipStopsAtTheEndOfTheCurrentList) {
  std::vector<uint8_t> bytes = sampleStream();
  ListInStream in(bytes);
  in.getBeginOfList();
  // One item is read first, so the skip starts in the middle of the list.
  in.getBool();
  // The skip passes the nested list together with its end tag and must not take that tag for the
  // end of the outer list.
  in.skipListContent();
  EXPECT_TRUE(in.atEndOfList());
  EXPECT_TRUE(in.nextIs(ListItemType::EndList));
  EXPECT_EQ(in.position(), bytes.size() - 1);
  in.getEndOfList();
  EXPECT_TRUE(in.atEnd());
  // At the end of the stream nextIs answers false, whereas peekType throws there.
  EXPECT_FALSE(in.nextIs(ListItemType::EndList));
}

namespace {

// A record is a list that starts with its version number. Later versions append items behind the
// known ones, so older readers still find theirs in place.
void writeRecordV1(ListOutStream& out) {
  out.putBeginOfList();
  out.put(int32_t{1});
  out.put(int32_t{42});
  out.put(std::u16string_view(u"name"));
  out.putEndOfList();
}

// Version 2 lengthens the record with a value and a nested list of its own.
void writeRecordV2(ListOutStream& out) {
  out.putBeginOfList();
  out.put(int32_t{2});
  out.put(int32_t{42});
  out.put(std::u16string_view(u"name"));
  // What follows is unknown to a version 1 reader: a number, a list with another list inside it,
  // and one more item behind them.
  out.put(2.75);
  out.putBeginOfList();
  out.put(kSampleGuid);
  out.putBeginOfList();
  out.put(std::string_view("deep"));
  out.putEndOfList();
  out.putEndOfList();
  out.put(Numeric::fromString(u"3.14"));
  out.putEndOfList();
}

struct RecordV1 {
  int32_t number = 0;
  tql::WString name;
};

// What a version-1 reader does: read the items it knows, skip the rest, end the list.
RecordV1 readRecordV1(ListInStream& in) {
  RecordV1 record;
  in.getBeginOfList();
  int32_t version = in.getInt();
  // Later versions are accepted as well, because the known items keep their order.
  EXPECT_GE(version, 1);
  record.number = in.getInt();
  record.name = in.getWString();
  // For a version 1 record there is nothing left to skip. For a later one this call is needed,
  // because getEndOfList refuses to pass over items.
  in.skipListContent();
  in.getEndOfList();
  return record;
}

}  // namespace

TEST(ListStream, OlderReaderSkipsWhatANewerWriterAdded) {
  const struct {
    const char* name;
    void (*write)(ListOutStream&);
  } cases[] = {{"same version", writeRecordV1}, {"newer version", writeRecordV2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListInStream in(bytesOf([&](ListOutStream& out) {
      // Two records in a row and a bool behind them: a skip that stops early or runs too far makes
      // the next read fail.
      c.write(out);
      c.write(out);
      out.put(true);
    }));
    for (int i = 0; i < 2; ++i) {
      RecordV1 record = readRecordV1(in);
      EXPECT_EQ(record.number, 42);
      EXPECT_EQ(record.name, u"name");
    }
    EXPECT_EQ(in.depth(), 0);
    EXPECT_TRUE(in.getBool());
    EXPECT_TRUE(in.atEnd());
  }
}

TEST(ListStream, WriterRejectsUnbalancedAndTooDeepLists) {
  ListOutStream out;
  EXPECT_THROW(out.putEndOfList(), core::Exception);
  // The refused call left no stray end tag behind.
  EXPECT_TRUE(out.bytes().empty());
  for (int i = 0; i < core::kMaxListDepth; ++i) out.putBeginOfList();
  const std::size_t size = out.bytes().size();
  // One list beyond the limit: the call throws, and the checks after it show that neither a byte
  // nor a level was added.
  EXPECT_THROW(out.putBeginOfList(), core::Exception);
  EXPECT_EQ(out.bytes().size(), size);
  EXPECT_EQ(out.depth(), core::kMaxListDepth);
  // The bytes can be taken while lists are still open. That also clears the depth, so the writer
  // starts from nothing again.
  std::vector<uint8_t> taken = out.takeBytes();
  EXPECT_EQ(taken.size(), size);
  EXPECT_TRUE(out.bytes().empty());
  EXPECT_EQ(out.depth(), 0);
}

// Room made ahead changes no byte written, and it at least doubles when it grows, so that writers
// that each reserve a little more in one stream do not copy it each time.
TEST(ListStream, ReservedRoomChangesNoByteAndGrowsGeometrically) {
  ListOutStream plain;
  ListOutStream reserved;
  reserved.reserve(1000);
  EXPECT_TRUE(reserved.bytes().empty());
  EXPECT_GE(reserved.bytes().capacity(), 1000u);
  // A record takes 20 bytes: 1 for the begin tag, 5 for the number, 13 for the text and 1 for the
  // end tag. The 300 records make 6000 bytes, so the writes outgrow the 1000 reserved as well.
  for (int32_t i = 0; i < 300; ++i) {
    for (ListOutStream* out : {&plain, &reserved}) {
      out->putBeginOfList();
      out->put(i);
      out->put(std::u16string_view(u"text"));
      out->putEndOfList();
    }
  }
  EXPECT_EQ(reserved.bytes(), plain.bytes());

  for (int round = 0; round < 4; ++round) {
    const std::size_t capacity = reserved.bytes().capacity();
    // Asks for one byte more than the free room, the smallest request that forces growth. Growing
    // by just what is needed would add one byte, and the check below would fail.
    reserved.reserve(capacity - reserved.bytes().size() + 1);
    EXPECT_GE(reserved.bytes().capacity(), 2 * capacity) << round;
  }
  // Room that is there already is kept as it is.
  const std::size_t capacity = reserved.bytes().capacity();
  // The last round at least doubled the capacity, so one more byte fits without growth.
  reserved.reserve(1);
  EXPECT_EQ(reserved.bytes().capacity(), capacity);
  EXPECT_EQ(reserved.bytes(), plain.bytes());
}

// Room large enough to be advised large pages changes no byte written either, nor what reads it.
TEST(ListStream, LargeReservedRoomChangesNoByte) {
  ListOutStream plain;
  ListOutStream reserved;
  // This is 24 MiB. The records take 40 bytes apiece, 800,000 in all, so the writes stay within
  // the reserved room.
  reserved.reserve(std::size_t{24} << 20);
  for (int32_t i = 0; i < 20000; ++i) {
    for (ListOutStream* out : {&plain, &reserved}) {
      out->putBeginOfList();
      out->put(i);
      out->put(std::u16string_view(u"a series title"));
      out->putEndOfList();
    }
  }
  EXPECT_EQ(reserved.bytes(), plain.bytes());
  ListInStream in(reserved.takeBytes());
  for (int32_t i = 0; i < 20000; ++i) {
    in.getBeginOfList();
    // ASSERT stops at the first wrong record, which avoids thousands of follow-up failures.
    ASSERT_EQ(in.getInt(), i);
    ASSERT_EQ(in.getWString(), tql::WString(u"a series title"));
    in.getEndOfList();
  }
  EXPECT_TRUE(in.atEnd());
}

TEST(ListStream, NullDataIsRejected) {
  ListOutStream out;
  EXPECT_THROW(out.putBytes(nullptr, 3), core::Exception);
  EXPECT_TRUE(out.bytes().empty());
  // A null pointer is accepted when the size is 0; the refusal above comes from the size of 3.
  out.putBytes(nullptr, 0);
  EXPECT_THROW(ListInStream(nullptr, 1), core::Exception);
  ListInStream empty(nullptr, 0);
  EXPECT_TRUE(empty.atEnd());
}

TEST(ListStream, ReadStagedLeavesTheTargetOnFailure) {
  RecordV1 target{7, tql::WString(u"kept")};
  std::vector<uint8_t> bytes = bytesOf(writeRecordV2);
  bytes.pop_back();  // the record's end of list is gone
  ListInStream broken(bytes);
  // The read fails while skipping to the end of the list, after number and name were already taken
  // from the stream. The target must still hold its old values, because the staged object replaces
  // it only on success.
  EXPECT_THROW(core::readStaged(target, [&](RecordV1& staged) { staged = readRecordV1(broken); }),
               core::Exception);
  EXPECT_EQ(target.number, 7);
  EXPECT_EQ(target.name, u"kept");

  ListInStream good(bytesOf(writeRecordV2));
  core::readStaged(target, [&](RecordV1& staged) { staged = readRecordV1(good); });
  EXPECT_EQ(target.number, 42);
  EXPECT_EQ(target.name, u"name");
}

// Damaged streams must end in core::Exception or in success, never in anything else; ASan and
// UBSan watch the reads.
TEST(ListStream, BitFlipFuzzEndsInExceptionOrSuccess) {
  const std::vector<uint8_t> sample = sampleStream();
  // The seed is fixed and the generator's sequence is defined by the standard, so a failing round
  // can be repeated.
  std::mt19937 random(20240229);
  int failures = 0;
  for (int round = 0; round < 4000; ++round) {
    std::vector<uint8_t> bytes = sample;
    // One to three flips. Two of them can hit the same bit and cancel out, so a round may leave
    // the sample intact, which is fine because success is allowed.
    const int flips = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < flips; ++i) {
      // Picks a bit of the whole stream: bit 19, for example, is bit 3 of byte 2.
      std::size_t bit = random() % (bytes.size() * 8);
      bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] ^ (1u << (bit % 8)));
    }
    // About one round in eight also cuts the stream. The new length is below the old one and may
    // be 0.
    if (random() % 8 == 0) bytes.resize(random() % bytes.size());
    // Three ways to read the same damage: in the expected order, guided by the tags found, and by
    // skipping the contents.
    const std::function<void(ListInStream&)> readers[] = {
        [](ListInStream& in) { readSample(in); },
        walkAll,
        [](ListInStream& in) {
          in.getBeginOfList();
          in.skipListContent();
          in.getEndOfList();
        },
    };
    for (const auto& read : readers) {
      ListInStream in(bytes);
      try {
        read(in);
      } catch (const core::Exception&) {
        ++failures;
      }
    }
  }
  // Shows that the damage reached the readers; with no failure at all the test would have checked
  // nothing.
  EXPECT_GT(failures, 0);
}

// takeIfNext moves past whole items only where every byte is theirs and the lists they open fit.
TEST(ListStream, TakeIfNextTakesOnlyTheSameItemsWhole) {
  // A complete list of 9 bytes: begin tag, five for the number, two for the bool, end tag. It
  // opens one level, which is the 1 passed to takeIfNext below.
  const std::vector<uint8_t> items = bytesOf([](ListOutStream& out) {
    out.putBeginOfList();
    out.put(int32_t{5});
    out.put(true);
    out.putEndOfList();
  });
  const std::vector<uint8_t> other = bytesOf([](ListOutStream& out) {
    out.putBeginOfList();
    out.put(int32_t{6});
    out.put(true);
    out.putEndOfList();
  });
  std::vector<uint8_t> followed = items;
  const std::vector<uint8_t> nine = bytesOf([](ListOutStream& out) { out.put(int32_t{9}); });
  followed.insert(followed.end(), nine.begin(), nine.end());
  const struct {
    const char* name;
    std::vector<uint8_t> stream;
    int openLists;
    bool taken;
  } cases[] = {
      {"the same items, then more", followed, 0, true},
      {"one byte differs", other, 0, false},
      {"the stream ends within them", std::vector<uint8_t>(items.begin(), items.end() - 1), 0,
       false},
      {"their list is the deepest one allowed", items, core::kMaxListDepth - 1, true},
      {"their list is one too deep", items, core::kMaxListDepth, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Begin tags go in front, so that the reader really stands at the wanted depth when the items
    // are compared.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(c.openLists),
                               static_cast<uint8_t>(ListItemType::BeginList));
    bytes.insert(bytes.end(), c.stream.begin(), c.stream.end());
    ListInStream in(bytes);
    for (int k = 0; k < c.openLists; ++k) in.getBeginOfList();
    const std::size_t start = in.position();
    // The depth counts as well as the bytes: from kMaxListDepth - 1 the list still fits, from
    // kMaxListDepth the same bytes are refused.
    EXPECT_EQ(in.takeIfNext(items, 1), c.taken);
    EXPECT_EQ(in.position(), start + (c.taken ? items.size() : 0));
    // The items close the list they open, so the depth is the same whether or not they were taken.
    EXPECT_EQ(in.depth(), c.openLists);
  }
  ListInStream in(followed);
  ASSERT_TRUE(in.takeIfNext(items, 1));
  // Reading resumes right behind the items that were taken.
  EXPECT_EQ(in.getInt(), 9);
}

// The getters of bool, int32, uint32 and Numeric check inline and leave the rest to the general
// get: at every position of streams cut and damaged in every way, both give the same value and
// position, or the same error.
TEST(ListStream, InlineGettersAgreeWithTheGeneralOnes) {
  std::vector<uint8_t> sample = bytesOf([](ListOutStream& out) {
    out.put(true);
    out.put(int32_t{-7});
    out.put(Numeric::fromString("-12.5"));
    out.put(uint32_t{0xFFFFFFFEu});
    out.put(Numeric::fromString("18446744073709551615e-3"));  // a full limb
    out.put(false);
    out.putBeginOfList();
    out.put(int32_t{1} << 30);
    out.put(Numeric());
    out.put(Numeric::fromString("123456789012345678901234567890"));  // two limbs
    out.putEndOfList();
  });
  // A Numeric written with a trailing zero in its coefficient: read, it is normalized.
  const uint8_t unnormalized[] = {0x07, 2, 0, 0, 0, 0, 1, 0, 0, 0, 120};
  // Scale 2 with coefficient 120 is 1.20, which normalizes to 1.2, that is coefficient 12 with
  // scale 1. The bytes are appended raw, not written through a Numeric.
  sample.insert(sample.end(), std::begin(unnormalized), std::end(unnormalized));
  sample.push_back(0x01);
  sample.push_back(0x02);  // a bool byte other than 0 or 1
  sample.push_back(0x42);  // an unknown tag
  std::mt19937 random(20261228);
  // What a read led to, compared member by member, so two failures must agree in message and
  // position too.
  struct Outcome {
    bool failed = false;
    std::string message;
    std::string value;
    std::size_t position = 0;
    bool operator==(const Outcome&) const = default;
  };
  // Takes the reader by value, so a read works on its own stream and cannot disturb the one it is
  // compared with.
  auto outcomeOf = [](ListInStream in, const std::function<std::string(ListInStream&)>& read) {
    Outcome outcome;
    try {
      outcome.value = read(in);
    } catch (const core::Exception& e) {
      outcome.failed = true;
      outcome.message = e.what();
    }
    // Recorded after a failure as well, so both getters must also leave the stream in the same
    // place.
    outcome.position = in.position();
    return outcome;
  };
  // A Numeric as its members: equal values are equal members, so this tells any two apart.
  auto numericText = [](const Numeric& value) {
    return value.toStdString() + " " + std::to_string(value.scale());
  };
  using Read = std::function<std::string(ListInStream&)>;
  // In a pair the first function uses the getter that returns the value and the second the
  // overload that fills a variable. Both turn the result into text, so one loop can compare all
  // types.
  const std::pair<Read, Read> getters[] = {
      {[](ListInStream& in) { return std::to_string(in.getBool()); },
       [](ListInStream& in) {
         bool value = false;
         in.get(value);
         return std::to_string(value);
       }},
      {[](ListInStream& in) { return std::to_string(in.getInt()); },
       [](ListInStream& in) {
         int32_t value = 0;
         in.get(value);
         return std::to_string(value);
       }},
      {[](ListInStream& in) { return std::to_string(in.getUInt()); },
       [](ListInStream& in) {
         uint32_t value = 0;
         in.get(value);
         return std::to_string(value);
       }},
      {[&](ListInStream& in) { return numericText(in.getNumeric()); },
       [&](ListInStream& in) {
         Numeric value;
         in.get(value);
         return numericText(value);
       }},
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> bytes = sample;
    // Round 0 reads the undamaged sample; later rounds flip one bit, and those divisible by 3 also
    // cut the stream.
    if (round > 0) {
      const std::size_t bit = random() % (bytes.size() * 8);
      bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] ^ (1u << (bit % 8)));
      if (round % 3 == 0) bytes.resize(random() % bytes.size());
    }
    // Every start, item starts and payload bytes alike.
    for (std::size_t start = 0; start <= bytes.size(); ++start) {
      // A start inside a payload makes data bytes be read as tags, and the start at the very end
      // gives an empty stream.
      const std::vector<uint8_t> tail(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                      bytes.end());
      for (const auto& [inlineRead, generalRead] : getters) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", byte " << start);
        EXPECT_EQ(outcomeOf(ListInStream(tail), inlineRead),
                  outcomeOf(ListInStream(tail), generalRead));
      }
    }
  }
}

TEST(ListStream, ATextBoundRefusesLongerStringsBeforeReadingThemAndNests) {
  ListOutStream out;
  // Both texts are five characters long. The wide one takes ten bytes, yet a bound of 5 lets it
  // pass, so the bound counts characters and not bytes.
  out.put(tql::WString(u"abcde"));
  out.put(tql::String("abcde"));
  out.putBytes("abcdefgh", 8);
  const std::vector<uint8_t> bytes = out.takeBytes();
  struct Case {
    uint32_t outer;
    uint32_t inner;
    bool refused;
  };
  // The tighter bound holds while both live; bytes are no text and are never bounded.
  const Case cases[] = {{5, 5, false}, {4, 5, true}, {5, 4, true}, {6, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer << " then " << c.inner);
    ListInStream in(bytes);
    // A bound applies from construction to the end of its scope, so the two objects here nest by
    // block.
    const ListTextBound outer(c.outer);
    {
      const ListTextBound inner(c.inner);
      // The smaller of the two applies whichever was set first: 4 then 5 and 5 then 4 both give 4.
      EXPECT_EQ(ListTextBound::current(), std::min(c.outer, c.inner));
      tql::WString wide;
      tql::String narrow;
      if (c.refused) {
        EXPECT_THROW(in.get(wide), core::Exception);
        EXPECT_EQ(in.position(), 0u) << "a refused string consumes nothing";
        // Leaves both scopes and so lifts both bounds; the check after the inner block is not
        // reached for refused cases.
        continue;
      }
      in.get(wide);
      in.get(narrow);
      EXPECT_EQ(wide, tql::WString(u"abcde"));
      EXPECT_EQ(narrow, tql::String("abcde"));
      // Eight bytes are more than a bound of 5 or 6 allows for text, and they are still read.
      EXPECT_EQ(in.getBytes().size(), 8u);
    }
    EXPECT_EQ(ListTextBound::current(), c.outer) << "the inner bound is lifted";
  }
  // With no bound alive the limit is the largest uint32. This also shows that the refused cases
  // gave theirs back.
  EXPECT_EQ(ListTextBound::current(), std::numeric_limits<uint32_t>::max());
}
