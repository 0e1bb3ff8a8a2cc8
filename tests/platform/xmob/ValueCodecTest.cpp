/*
 * Sends values through the xmob serializer and back, and checks both the XML that is written and
 * the value that is read. A case puts an entry into a Sample object, writes the document, looks
 * for an expected fragment, then reads the text into a new Sample and compares. Damaged input goes
 * in as handwritten elements, for which the error code and position are checked. The last tests
 * drive the reader step by step, without building a Sample. The fixture's registry must hold the
 * test types before a document is written or read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "XmobTestSupport.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "platform/tql/Utf.h"

namespace xmob::test {
namespace {

// Property numbers of Sample, in the order that the test package numbers them, from 0 for kFlag to
// 18 for kList. A name inserted in the middle shifts those after it, and entries would then land
// in the wrong properties.
enum : int32_t {
  kFlag = 0,
  kSmall,
  kBig,
  kWide,
  kAmount,
  kRatio,
  kText,
  kWhen,
  kChild,
  kAnything,
  kKind,
  kItems,
  kCaption,
  kBack,
  kFace,
  kFrame,
  kStroke,
  kTypes,
  kList
};

// These overloads wrap a platform value for use in an entry. The static type of the pointer that a
// make function returns picks the overload, so a new kind of value needs its own.
core::Value value(com::ComPtr<core::IColorValue> v) { return core::Value(v.as<core::IValue>()); }
core::Value value(com::ComPtr<core::IFontValue> v) { return core::Value(v.as<core::IValue>()); }
core::Value value(com::ComPtr<core::IBorderValue> v) { return core::Value(v.as<core::IValue>()); }
core::Value value(com::ComPtr<core::ILineValue> v) { return core::Value(v.as<core::IValue>()); }
core::Value value(com::ComPtr<core::ILocalString> v) { return core::Value(v.as<core::IValue>()); }
core::Value value(com::ComPtr<core::ITypeDomainPatternValue> v) {
  return core::Value(v.as<core::IValue>());
}
core::Value value(com::ComPtr<core::IPictureValue> v) { return core::Value(v.as<core::IValue>()); }

// The picture carries a frame besides its bytes, so a round trip that restored the bytes alone
// would not give an equal value.
core::KyPicture dataPicture() {
  core::KyPicture picture;
  picture.setData({0x89, 0x50, 0x4E, 0x47}, 1);
  picture.setFrame(2, 1);
  return picture;
}

core::LocalWString twoLanguages() {
  core::LocalWString text(u"en", tql::WString(u"Sales"));
  text.setString(u"ru", tql::WString(u"Продажи"));
  // A language with an empty text is still an entry. It is written as an Item without content and
  // must come back, not be dropped.
  text.setString(u"de", tql::WString());
  return text;
}

core::Value arrayOf(std::initializer_list<core::Value> items) {
  com::ComPtr<core::IPlatformArray> array = core::makePlatformArray();
  // Arrays are built from ready values, so an item may itself come from arrayOf; that is how the
  // nested cases are made.
  for (const core::Value& item : items) array->add(item);
  return core::Value(array.as<core::IValue>());
}

/// Values compare as values; toys by their fields and arrays by their items (their objects equal
/// only themselves).
bool sameValue(const core::Value& a, const core::Value& b) {
  // Both sides must be toys for this comparison. A toy beside anything else drops through to
  // equals at the end and counts as different there.
  if (a.queryObject<IToy>() && b.queryObject<IToy>()) return toyOf(a) == toyOf(b);
  com::ComPtr<core::IPlatformArray> x = a.queryObject<core::IPlatformArray>();
  com::ComPtr<core::IPlatformArray> y = b.queryObject<core::IPlatformArray>();
  if (x && y) {
    if (x->getCount() != y->getCount()) return false;
    // Goes down into nested arrays, so it must not be given an array that contains itself: the
    // recursion would not end.
    for (int32_t i = 0; i < x->getCount(); ++i)
      if (!sameValue(x->getAt(i), y->getAt(i))) return false;
    return true;
  }
  return a.equals(b);
}

// expectedXml is searched for anywhere in the document, so it may stop in the middle of an
// element. Long or opaque content, such as the digits of the largest double, is then checked by
// the round trip.
struct CodecCase {
  const char* name;
  SampleEntry entry;
  const char* expectedXml;  // a fragment of the compact document
};

struct BadTextCase {
  const char* name;
  const char* element;
};

// GoogleTest creates a new fixture object for each test, so a registry is never shared between two
// tests.
class ValueCodecTest : public ::testing::Test {
 protected:
  /// Writes entries as a Sample and reads the document back.
  std::vector<SampleEntry> roundTrip(std::vector<SampleEntry> entries, std::string* xml = nullptr) {
    // The flag turns indentation off. Fragments with neighbouring elements, like the Items of a
    // Caption, match only because nothing is put between them.
    std::string text = writeDocument(m_registry.get(), makeSample(std::move(entries)), false);
    if (xml) *xml = text;
    core::Value read;
    readDocument(m_registry.get(), text, read);
    return sampleOf(read);
  }

  // Taking the array by reference lets N be deduced from the case list. The body stands further
  // down, after the first calls, which is allowed because it is in the same translation unit.
  template <std::size_t N>
  void runCases(const CodecCase (&cases)[N]);

  /// A Sample document holding element on its line 2.
  static std::string sampleDocument(const std::string& element) {
    return "<chm:Sample xmlns:chm=\"urn:test:8.2/data/chart\" xmlns:core=\"urn:platform:xmob:core\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n" +
           element + "\n</chm:Sample>";
  }
  /// The error that reading xml raises; none when it reads (into read, when given).
  std::optional<XMOBException> readError(const std::string& xml, core::Value* read = nullptr) {
    // The local name hides the value overloads inside this method. The result is copied to read
    // only after a document has been read without an error, so on failure the caller's value stays
    // as it was.
    core::Value value;
    try {
      readDocument(m_registry.get(), xml, value);
    } catch (const XMOBException& e) {
      return e;
    }
    if (read) *read = value;
    return std::nullopt;
  }

  com::ComPtr<IXmobTypeRegistry> m_registry = makeTestRegistry();
};

TEST_F(ValueCodecTest, EveryKindRoundTripsInItsWrittenForm) {
  // The constructor stops at whole seconds, so the fraction is added in ticks. A second has 10,000
  // of them: 1234 ticks are written as .1234.
  const core::Date leapDay =
      core::Date::fromTicks(core::Date(2024, 2, 29, 23, 59, 59).ticks() + 1234);
  // Text without a type tag is read as the property's declared type, so a value that does not fit
  // must bring its own type. For instance 1 << 40 is 1099511627776, beyond an int32, and goes out
  // as xs:decimal. A carriage return is written as &#13; because an XML parser turns a plain CR LF
  // into LF. Control characters and lone surrogates cannot stand in XML text, hence base64. Those
  // two strings pass their length, as a literal read up to its first zero would lose the "b".
  const CodecCase cases[] = {
      {"bool", {kFlag, core::Value(true)}, "<chm:Flag>true</chm:Flag>"},
      {"int", {kSmall, core::Value(int32_t{-7})}, "<chm:Small>-7</chm:Small>"},
      {"largest uint64 stays a number",
       {kBig, core::Value(std::numeric_limits<uint64_t>::max())},
       "<chm:Big>18446744073709551615</chm:Big>"},
      {"smallest int64",
       {kWide, core::Value(std::numeric_limits<int64_t>::min())},
       "<chm:Wide>-9223372036854775808</chm:Wide>"},
      {"exact decimal",
       {kAmount, core::Value(core::Numeric(0.1) + core::Numeric(0.2))},
       "<chm:Amount>0.3</chm:Amount>"},
      {"double", {kRatio, core::Value(1e-7)}, "<chm:Ratio>0.0000001</chm:Ratio>"},
      {"largest double",
       {kRatio, core::Value(core::Numeric(1.7976931348623157e308))},
       "<chm:Ratio>17976931348623157"},
      {"number beyond a double in a double property is tagged",
       {kRatio, core::Value(core::Numeric::fromString(std::string_view("1e400")))},
       "<chm:Ratio xsi:type=\"xs:decimal\">1000"},
      {"fraction in an int property is tagged",
       {kSmall, core::Value(core::Numeric::fromString(std::string_view("2.5")))},
       "<chm:Small xsi:type=\"xs:decimal\">2.5</chm:Small>"},
      {"int out of its range is tagged",
       {kSmall, core::Value(int64_t{1} << 40)},
       "<chm:Small xsi:type=\"xs:decimal\">1099511627776</chm:Small>"},
      {"string in an int property is tagged",
       {kSmall, core::Value(u"seven")},
       "xsi:type=\"xs:string\">seven<"},
      {"markup in a string",
       {kText, core::Value(u"a<b & \"c\"\r\n")},
       "<chm:Text>a&lt;b &amp; &quot;c&quot;&#13;\n</chm:Text>"},
      {"white space only", {kText, core::Value(u"  \t ")}, "<chm:Text>  \t </chm:Text>"},
      {"empty string", {kText, core::Value(u"")}, "<chm:Text/>"},
      {"controls travel as base64",
       {kText, core::Value(std::u16string_view(u"a\u0001\0b", 4))},
       "core:encoding=\"base64\""},
      {"lone surrogate travels as base64",
       {kText, core::Value(std::u16string_view(u"x\xD800y", 3))},
       "core:encoding=\"base64\""},
      {"date with ticks",
       {kWhen, core::Value(leapDay)},
       "<chm:When>2024-02-29T23:59:59.1234</chm:When>"},
      {"empty date",
       {kWhen, core::Value(core::Date())},
       "<chm:When>0001-01-01T00:00:00</chm:When>"},
      {"null", {kText, core::Value::null()}, "<chm:Text xsi:nil=\"true\"/>"},
      {"undefined in an any property",
       {kAnything, core::Value()},
       "<chm:Anything xsi:type=\"core:Undefined\"/>"},
      {"nested bound object",
       {kChild, makeToy({3, u"in", true})},
       "<chm:Child><chm:Title>in</chm:Title>"},
      {"bound object in an any property",
       {kAnything, makeToy({4, u"any", false})},
       "<chm:Anything xsi:type=\"chm:Toy\">"},
      {"any-type mode tags a declared kind",
       {kFlag, core::Value(false), kWriteAnyType},
       "<chm:Flag xsi:type=\"xs:boolean\">false</chm:Flag>"},
      {"number in an any property",
       {kAnything, core::Value(int32_t{12})},
       "<chm:Anything xsi:type=\"xs:decimal\">12</chm:Anything>"},
  };
  // Null and undefined must stay apart on the way back: null is marked by xsi:nil, while undefined
  // is a type of its own.
  runCases(cases);
}

TEST_F(ValueCodecTest, PlatformValuesRoundTripInReadableForms) {
  // Three written forms occur. Colours and type descriptions are text, borders and lines are
  // attributes, and fonts and pictures use the list encoding. A local string normally has one Item
  // per language, but a single control character in one of its texts moves the whole value to the
  // list encoding. In an any property the tag names the platform type, since the property itself
  // does not tell it.
  const CodecCase cases[] = {
      {"local string",
       {kCaption, value(core::makeLocalStringValue(twoLanguages()))},
       "<chm:Caption><core:Item lang=\"en\">Sales</core:Item><core:Item lang=\"ru\">Продажи</core:Item>"
       "<core:Item lang=\"de\"/></chm:Caption>"},
      {"empty local string",
       {kCaption, value(core::makeLocalStringValue(core::LocalWString()))},
       "<chm:Caption/>"},
      {"local string with a control",
       {kCaption,
        value(core::makeLocalStringValue(core::LocalWString(u"en", tql::WString(u"a\u0002"))))},
       "<chm:Caption core:encoding=\"list\">"},
      {"absolute colour",
       {kBack, value(core::makeColorValue(core::Color::fromRgb({255, 128, 1})))},
       "<chm:Back>#FF8001</chm:Back>"},
      {"automatic colour",
       {kBack, value(core::makeColorValue(core::Color()))},
       "<chm:Back>auto</chm:Back>"},
      {"style colour",
       {kBack, value(core::makeColorValue(core::Color(core::CompositeID::predefined(-44))))},
       "<chm:Back>style:-44</chm:Back>"},
      {"user style colour",
       {kBack, value(core::makeColorValue(core::Color(
                   core::CompositeID(com::guid("{3CB1BE8C-FBE5-426B-876C-549CDAD33EF5}")))))},
       "<chm:Back>style:{3CB1BE8C-FBE5-426B-876C-549CDAD33EF5}</chm:Back>"},
      {"font",
       {kFace, value(core::makeFontValue(core::Font::logical(tql::WString(u"Arial"), 12, true)))},
       "<chm:Face core:encoding=\"list\">"},
      {"explicit border",
       {kFrame, value(core::makeBorderValue(core::KyBorder(3, 2)))},
       "<chm:Frame style=\"3\" width=\"2\"/>"},
      {"style border",
       {kFrame, value(core::makeBorderValue(
                    core::KyBorder(core::BorderKind::Style, core::CompositeID::predefined(-7),
                                   core::KyBorderDescription{1, 1, GUID{}})))},
       "entry=\"-7\""},
      {"line",
       {kStroke, value(core::makeLineValue(core::KyLine(3, 2)))},
       "<chm:Stroke kind=\"3\" width=\"2\"/>"},
      {"line of a class",
       {kStroke, value(core::makeLineValue(
                     core::KyLine(0, 5, com::guid("{3CB1BE8C-FBE5-426B-876C-549CDAD33EF5}"))))},
       "class=\"{3CB1BE8C-FBE5-426B-876C-549CDAD33EF5}\""},
      {"type description",
       {kTypes, value(core::makeTypeDescriptionValue(
                    core::TypeDomainPattern{ids::kTYPE_Number, ids::kTYPE_String}))},
       "<chm:Types>{"},
      {"colour in an any property",
       {kAnything, value(core::makeColorValue(core::Color(0x000000FFu)))},
       "<chm:Anything xsi:type=\"core:Color\">#FF0000</chm:Anything>"},
      {"picture in an any property",
       {kAnything, value(core::makePictureValue(dataPicture()))},
       "xsi:type=\"core:Picture\" core:encoding=\"list\">"},
  };
  runCases(cases);
}

TEST_F(ValueCodecTest, ArraysRoundTripWithEachItemNamingItsType) {
  // The lowest byte of the number is red, so 0x000000FF is written as #FF0000 and 0x00FF0000 as
  // #0000FF.
  const core::Value red = value(core::makeColorValue(core::Color(0x000000FFu)));
  // The array property does not say what its items are, so an item names its type or is marked
  // nil. An empty array is an element without content and must come back as an array, not as null.
  // The fragment for "items of every kind" covers just the null and undefined neighbours; the
  // other items are checked by sameValue.
  const CodecCase cases[] = {
      {"colours in an array property",
       {kList, arrayOf({red, value(core::makeColorValue(core::Color(0x00FF0000u)))})},
       "<chm:List><core:Item xsi:type=\"core:Color\">#FF0000</core:Item>"
       "<core:Item xsi:type=\"core:Color\">#0000FF</core:Item></chm:List>"},
      {"empty array", {kList, arrayOf({})}, "<chm:List/>"},
      {"array in an any property",
       {kAnything, arrayOf({red})},
       "<chm:Anything xsi:type=\"core:Array\">"},
      {"items of every kind",
       {kList,
        arrayOf({core::Value(int32_t{7}), core::Value(u"seven"), core::Value::null(), core::Value(),
                 core::Value(true), core::Value(core::Date(2024, 2, 29, 1, 2, 3)),
                 makeToy({5, u"toy", true}), arrayOf({red, arrayOf({})})})},
       "<core:Item xsi:nil=\"true\"/><core:Item xsi:type=\"core:Undefined\"/>"},
  };
  runCases(cases);
}

TEST_F(ValueCodecTest, AnArrayThatHoldsItselfIsRefusedOnWriting) {
  com::ComPtr<core::IPlatformArray> outer = core::makePlatformArray();
  com::ComPtr<core::IPlatformArray> inner = core::makePlatformArray();
  // The value refers to the array object itself, so items added to inner afterwards are seen
  // through outer. That is what lets the loop close: outer holds inner, and inner holds 1 and
  // outer.
  outer->add(core::Value(inner.as<core::IValue>()));
  inner->add(core::Value(int32_t{1}));
  inner->add(core::Value(outer.as<core::IValue>()));
  try {
    writeDocument(m_registry.get(), makeSample({{kList, core::Value(outer.as<core::IValue>())}}));
    ADD_FAILURE() << "no exception";
  } catch (const XMOBException& e) {
    EXPECT_EQ(e.code(), toInt(ErrorCode::InvalidValue)) << e.what();
  }
  // The same array twice side by side is no cycle.
  inner->setAt(1, value(core::makeColorValue(core::Color(0x000000FFu))));
  // With item 1 of inner replaced, outer no longer reaches itself and now holds inner twice. A
  // writer that remembered every array it had met, instead of those it is still inside, would
  // refuse this. The replacement also ends the reference cycle between the two objects and lets
  // sameValue finish.
  outer->add(core::Value(inner.as<core::IValue>()));
  std::vector<SampleEntry> read = roundTrip({{kList, core::Value(outer.as<core::IValue>())}});
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(sameValue(read[0].value, core::Value(outer.as<core::IValue>())));
}

TEST_F(ValueCodecTest, DamagedArraysAreRefusedAtTheirItem) {
  struct Case {
    const char* name;
    const char* element;
    int32_t code;
  };
  // The code depends on the kind of damage. A missing type or stray text is a ReadError. An
  // element with another name is a TypeMismatch even though its own tag and text are valid, so the
  // name Item counts as well as the type.
  const Case cases[] = {
      {"an item without its type", "<chm:List><core:Item>1</core:Item></chm:List>",
       toInt(ErrorCode::ReadError)},
      {"an element that is no item",
       "<chm:List><chm:Back xsi:type=\"core:Color\">auto</chm:Back></chm:List>",
       toInt(ErrorCode::TypeMismatch)},
      {"text beside the items", "<chm:List>1</chm:List>", toInt(ErrorCode::ReadError)},
      {"a damaged colour item",
       "<chm:List><core:Item xsi:type=\"core:Color\">#12345G</core:Item></chm:List>",
       toInt(ErrorCode::TypeMismatch)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<XMOBException> e = readError(sampleDocument(c.element));
    ASSERT_TRUE(e) << "no exception";
    EXPECT_EQ(e->code(), c.code) << e->what();
    // Only the line is compared, because the fault may lie inside the element and its column then
    // differs from case to case.
    EXPECT_EQ(e->position().line, 2) << e->what();
  }
}

TEST_F(ValueCodecTest, ALocalStringOfManyLanguagesKeepsItsOrder) {
  std::vector<core::LocalWStringItem> items;
  // Codes run from l4000 down to l1, so a reader that sorted them or stored them by key would
  // return another order.
  for (int32_t i = 4000; i > 0; --i)
    items.push_back(
        {tql::fromUtf8("l" + std::to_string(i)), tql::fromUtf8("text " + std::to_string(i))});
  const core::LocalWString written(items);
  std::vector<SampleEntry> read =
      roundTrip({{kCaption, value(core::makeLocalStringValue(written))}});
  ASSERT_EQ(read.size(), 1u);
  core::LocalWString text;
  read[0].value.queryObject<core::ILocalString>()->get(text);
  // Stops the test on a wrong count, since the loop below uses the same index for both lists.
  ASSERT_EQ(text.content().size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(text.content()[i].code, items[i].code);
    EXPECT_EQ(text.content()[i].text, items[i].text);
  }
}

TEST_F(ValueCodecTest, ALanguageGivenTwiceIsReportedAtItsSecondItem) {
  std::string xml =
      "<chm:Sample xmlns:chm=\"urn:test:8.2/data/chart\" xmlns:core=\"urn:platform:xmob:core\">\n<chm:Caption>\n"
      "  <core:Item lang=\"en\">a</core:Item>\n  <core:Item lang=\"ru\">b</core:Item>\n"
      "  <core:Item lang=\"en\">c</core:Item>\n</chm:Caption>\n</chm:Sample>";
  std::optional<XMOBException> e = readError(xml);
  ASSERT_TRUE(e) << "no exception";
  EXPECT_EQ(e->code(), 6) << e->what();
  EXPECT_EQ(e->position(), (xml2::Position{5, 3})) << e->what();
}

TEST_F(ValueCodecTest, DamagedPlatformValuesAreTypeErrors) {
  // These elements are well-formed XML with known names; what fails is turning their content or
  // attributes into the platform value.
  const BadTextCase cases[] = {
      {"colour", "<chm:Back>#12345G</chm:Back>"},
      {"colour style", "<chm:Back>style:x</chm:Back>"},
      {"negative line width", "<chm:Stroke kind=\"1\" width=\"-1\"/>"},
      {"line without kind", "<chm:Stroke width=\"1\"/>"},
      {"font without list form", "<chm:Face>Arial</chm:Face>"},
      {"picture without list form",
       "<chm:Anything xsi:type=\"core:Picture\">icon.png</chm:Anything>"},
      {"damaged list form", "<chm:Face core:encoding=\"list\">AAAA</chm:Face>"},
      {"language twice",
       "<chm:Caption><core:Item lang=\"en\">a</core:Item><core:Item lang=\"en\">b</core:Item></chm:Caption>"},
      {"foreign item", "<chm:Caption><chm:Flag>true</chm:Flag></chm:Caption>"},
      {"type description", "<chm:Types>{1} x</chm:Types>"},
  };
  for (const BadTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<XMOBException> e = readError(sampleDocument(c.element));
    ASSERT_TRUE(e) << "no exception";
    // The code is compared as a bare number, so renumbering the error codes fails here even if
    // their names stay the same.
    EXPECT_EQ(e->code(), 6) << e->what();
    EXPECT_EQ(e->position().line, 2) << e->what();
  }
}

TEST_F(ValueCodecTest, IndentedDocumentReadsBackTheSameValues) {
  // Indentation puts white space between the elements of nested values; none of it is content.
  core::LocalWString caption = twoLanguages();
  // The toy's title and the Text value have white space of their own at both ends. It has to
  // survive, while the white space that indentation adds between elements must not turn into text
  // or items.
  std::vector<SampleEntry> written = {
      {kCaption, value(core::makeLocalStringValue(caption))},
      {kChild, makeToy({9, u"  spaced  ", true})},
      {kText, core::Value(u"\n  line\n")},
      {kAnything, value(core::makeLineValue(core::KyLine(2, 3)))},
  };
  // Writes directly instead of calling roundTrip, which asks for the compact form. makeSample gets
  // a copy, so written can still be compared afterwards.
  std::string xml = writeDocument(m_registry.get(), makeSample(written), true);
  core::Value read;
  readDocument(m_registry.get(), xml, read);
  std::vector<SampleEntry> entries = sampleOf(read);
  ASSERT_EQ(entries.size(), written.size()) << xml;
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(sameValue(entries[i].value, written[i].value)) << xml;
  }
}

// Each case gets a document with one entry. The fragment check does not stop the case, so the
// value is compared even when the written form is wrong. A wrong number of entries does end the
// whole run, because ASSERT_EQ returns from this method and read[0] might not exist.
template <std::size_t N>
void ValueCodecTest::runCases(const CodecCase (&cases)[N]) {
  for (const CodecCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string xml;
    std::vector<SampleEntry> read = roundTrip({c.entry}, &xml);
    EXPECT_NE(xml.find(c.expectedXml), std::string::npos) << xml;
    ASSERT_EQ(read.size(), 1u) << xml;
    EXPECT_EQ(read[0].number, c.entry.number);
    EXPECT_TRUE(sameValue(read[0].value, c.entry.value)) << xml;
  }
}

TEST_F(ValueCodecTest, ListPropertyRepeatsInOrder) {
  std::vector<SampleEntry> written;
  // A list property is given as repeated entries with the same number. The count field holds the
  // position, so a lost or swapped item shows up as a wrong count.
  for (int32_t i = 0; i < 3; ++i) written.push_back({kItems, makeToy({i, u"item", i % 2 == 0})});
  std::vector<SampleEntry> read = roundTrip(written);
  ASSERT_EQ(read.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(toyOf(read[i].value).count, i);
}

TEST_F(ValueCodecTest, TextThatIsNotOfTheDeclaredKindIsATypeError) {
  // The overflow case is 2^64, one more than the largest value that round-trips in kBig. 1e400 is
  // refused here although it round-trips elsewhere: there an xs:decimal tag takes it out of the
  // double range, here the declared type applies. Five fraction digits are finer than a tick, and
  // an odd number of bytes cannot be whole UTF-16 units.
  const BadTextCase cases[] = {
      {"bool", "<chm:Flag>yes</chm:Flag>"},
      {"negative unsigned", "<chm:Big>-1</chm:Big>"},
      {"uint64 overflow", "<chm:Big>18446744073709551616</chm:Big>"},
      {"number with spaces", "<chm:Amount> 1</chm:Amount>"},
      {"infinite double", "<chm:Ratio>INF</chm:Ratio>"},
      {"double beyond the largest", "<chm:Ratio>1e400</chm:Ratio>"},
      {"negative double beyond the largest", "<chm:Ratio>-1.8e308</chm:Ratio>"},
      {"february 30", "<chm:When>2023-02-30T00:00:00</chm:When>"},
      {"five fraction digits", "<chm:When>2023-01-01T00:00:00.12345</chm:When>"},
      {"bad base64", "<chm:Text core:encoding=\"base64\">@@@@</chm:Text>"},
      {"odd UTF-16 bytes", "<chm:Text core:encoding=\"base64\">YQ==</chm:Text>"},
  };
  for (const BadTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<XMOBException> e = readError(sampleDocument(c.element));
    ASSERT_TRUE(e) << "no exception";
    EXPECT_EQ(e->code(), 6) << e->what();
    // The position is that of the element's start tag, not of the character in its text that
    // cannot be converted.
    EXPECT_EQ(e->position(), (xml2::Position{2, 1})) << e->what();
  }
}

TEST_F(ValueCodecTest, NilElementsHaveNoContent) {
  struct Case {
    const char* name;
    const char* element;
    int32_t code;  // 0: reads as null
  };
  // White space inside a nil element is ignored, and "1" counts as true just like "true". Real
  // content is refused rather than silently lost; text and a child element give different codes.
  const Case cases[] = {
      {"empty", "<chm:Text xsi:nil=\"true\"/>", 0},
      {"white space", "<chm:Text xsi:nil=\"1\">\n  </chm:Text>", 0},
      {"text", "<chm:Text xsi:nil=\"true\">lost</chm:Text>", toInt(ErrorCode::InvalidValue)},
      {"a number", "<chm:Small xsi:nil=\"true\">7</chm:Small>", toInt(ErrorCode::InvalidValue)},
      {"an element", "<chm:Child xsi:nil=\"true\"><chm:Count>1</chm:Count></chm:Child>",
       toInt(ErrorCode::TypeMismatch)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value read;
    std::optional<XMOBException> e = readError(sampleDocument(c.element), &read);
    if (c.code != 0) {
      ASSERT_TRUE(e) << "no exception";
      EXPECT_EQ(e->code(), c.code) << e->what();
      EXPECT_EQ(e->position().line, 2) << e->what();
      continue;
    }
    // The message is evaluated only when the assertion fails, and e then holds an error to print.
    // On success read has been filled and can be unpacked.
    ASSERT_FALSE(e) << e->what();
    std::vector<SampleEntry> entries = sampleOf(read);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].value.isNull());
  }
}

TEST_F(ValueCodecTest, ReaderEntersLeavesAndSkipsElements) {
  std::string xml =
      "<chm:Sample xmlns:chm=\"urn:test:8.2/data/chart\">\n"
      "  <chm:Child><chm:Count>1</chm:Count><chm:Title>t</chm:Title></chm:Child>\n"
      "  <chm:Items><chm:Count>2</chm:Count></chm:Items>\n"
      "  <chm:Flag>true</chm:Flag>\n"
      "</chm:Sample>";
  com::ComPtr<IXmobSerializer> serializer = createXmobSerializer(m_registry.get());
  com::ComPtr<IXmobReader> reader = createXmobReader(m_registry.get(), xml);
  ASSERT_EQ(reader->nodeKind(), kNodeElement);
  EXPECT_EQ(reader->currentPropertyDescriptor()->name(), u"Sample");
  // Entering moves from the root to its first child element, Child. The reader reports the number
  // of a property, not its position among the elements.
  reader->moveNext(kMoveEnter, 0);
  ASSERT_EQ(reader->propertyIndex(), kChild);
  EXPECT_EQ(reader->currentPropertyDescriptor()->name(), u"Toy");
  reader->moveNext(kMoveEnter, 0);  // into the record: its properties are the Toy's
  EXPECT_EQ(reader->propertyIndex(), 7);
  core::Value v;
  // readValue consumes the element and leaves the reader on the next one, so no moveNext is needed
  // before Title, number 2, is current.
  serializer->readValue(reader.get(), nullptr, v);
  EXPECT_EQ(v.getNumeric().toInt32(), 1);
  EXPECT_EQ(reader->propertyIndex(), 2);
  reader->moveNext(kMoveSkip, 0);
  EXPECT_EQ(reader->nodeKind(), kNodeEnd);
  // On an end node the same move leaves the record and arrives at the element after it.
  reader->moveNext(kMoveEnter, 0);  // out of the record
  EXPECT_EQ(reader->propertyIndex(), kItems);
  reader->moveNext(kMoveSkip, 0);  // a whole record passed over
  EXPECT_EQ(reader->propertyIndex(), kFlag);
  EXPECT_EQ(reader->position(), (xml2::Position{4, 3}));
  // Flag is the last child, so reading it leads to the end of the root. One more move gives
  // kNodeNone, and from there a further move throws.
  serializer->readValue(reader.get(), nullptr, v);
  EXPECT_EQ(reader->nodeKind(), kNodeEnd);
  reader->moveNext(kMoveEnter, 0);
  EXPECT_EQ(reader->nodeKind(), kNodeNone);
  EXPECT_THROW(reader->moveNext(kMoveEnter, 0), XMOBException);
  EXPECT_THROW(reader->moveNext(7, 0), XMOBException);
}

TEST_F(ValueCodecTest, UnknownElementsAreNotProperties) {
  // A type tag gives an unknown element a value type, but does not make it a property.
  std::string xml =
      "<chm:Sample xmlns:chm=\"urn:test:8.2/data/chart\" xmlns:o=\"urn:other\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
      "<chm:Nope>1</chm:Nope><o:Flag>1</o:Flag><chm:Nope xsi:type=\"xs:decimal\">2</chm:Nope></chm:Sample>";
  com::ComPtr<IXmobReader> reader = createXmobReader(m_registry.get(), xml);
  reader->moveNext(kMoveEnter, 0);
  // The three elements are an unknown name in the known namespace, a known name in a foreign one,
  // and an unknown name with a type tag. The index for none is -1, because 0 is the number of a
  // real property.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reader->nodeKind(), kNodeElement);
    EXPECT_FALSE(reader->isProperty());
    EXPECT_EQ(reader->propertyIndex(), -1);
    EXPECT_EQ(reader->currentProperty(), nullptr);
    reader->moveNext(kMoveSkip, 0);
  }
  EXPECT_EQ(reader->nodeKind(), kNodeEnd);
  // The reader alone merely reports such elements and can skip them; the error comes when the
  // document is read into a Sample.
  EXPECT_TRUE(readError(xml)) << "a Sample has no place for an element that is no property";
}

}  // namespace
}  // namespace xmob::test
