/*
 * Draws small scenes through the markup graphics object and checks the SVG text it hands back,
 * along with the result codes of refused calls. A scene follows a fixed order: create the object,
 * begin a document, set options, draw or open groups, close the groups, then take the document as
 * UTF-16, UTF-8 or bytes. Taking ends the document, so comparing two routes means drawing the
 * scene again. Many tests therefore build one document by each route and require equal text, and
 * refused calls are judged against an empty document made the same way.
 */
#include "platform/grphcs/MarkupGraphics.h"

#include "GraphicsTestSupport.h"
#include "SvgWriter.h"
#include "platform/grphcs/MarkupDocumentBytes.h"
#include "platform/grphcs/MarkupGroupWriter.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace grphcs;

// Ends the document and returns it as UTF-8, so a test can call it once for each document it
// begins. The check inside is an EXPECT because a fatal ASSERT may only stand in a function
// returning void; after a failure the caller goes on with whatever text there is.
std::string take(IMarkupGraphics& markup, int32_t flag = 0) {
  tql::WString text;
  EXPECT_EQ(markup.takeDocumentText(&text, flag, 0), S_OK);
  return tql::toUtf8(text);
}

TEST(MarkupGraphicsTest, DocumentLifecycle) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  BrushSpec brush(0xFF336699u);
  tql::WString text;
  EXPECT_EQ(markup->fillRectangle(&brush, core::Rect(0, 0, 5, 5), nullptr), E_UNEXPECTED)
      << "no document yet";
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 0), E_UNEXPECTED);
  // A page of width 0 is refused, and so is the flag value 2 in the next call. Neither refusal may
  // spoil the object, as the third beginDocument on it has to succeed.
  EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 0, 10), 0),
            E_INVALIDARG);
  EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 2),
            E_INVALIDARG);
  ASSERT_EQ(markup->beginDocument(nullptr, u"Q&A <chart>", core::Rect(0, 0, 40, 30),
                                  kMarkupDocumentWhiteBackground),
            S_OK);
  ASSERT_EQ(markup->setMarkupOption(kMarkupWriteGroups), S_OK);
  // The refused option must leave the one set just before in force, since the group opened next is
  // expected in the text.
  EXPECT_EQ(markup->setMarkupOption(4), E_INVALIDARG);
  ASSERT_EQ(markup->beginGroup(u"class=chc"), S_OK);
  markup->fillRectangle(&brush, core::Rect(0, 0, 5, 5), nullptr);
  // Refusing to hand over the document must not end it: after endGroup the same document is still
  // taken below, with the group and the fill in it.
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 0), E_UNEXPECTED) << "a group is open";
  ASSERT_EQ(markup->endGroup(), S_OK);
  EXPECT_EQ(markup->endGroup(), E_UNEXPECTED);
  // By now the group is closed and the document could be taken, so the last argument alone causes
  // this refusal.
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 1), E_INVALIDARG) << "reserved must be 0";

  std::string document = take(*markup);
  EXPECT_TRUE(gfxtest::isWellFormedXml(document)) << document;
  EXPECT_EQ(document.rfind("<svg ", 0), 0u) << "no declaration without the flag";
  EXPECT_NE(document.find("<title>Q&amp;A &lt;chart&gt;</title>"), std::string::npos);
  EXPECT_NE(document.find("fill=\"#FFFFFF\""), std::string::npos) << "the white background";
  // The rectangle from 0,0 to 5,5 is written with absolute horizontal and vertical steps, and the
  // colour 0xFF336699 loses its opaque alpha and becomes #336699. The group has to hold this path
  // and nothing else.
  EXPECT_NE(document.find("<g class=\"chc\">\n<path d=\"M0 0H5V5H0Z\" fill=\"#336699\"/>\n</g>"),
            std::string::npos)
      << document;
  EXPECT_EQ(markup->takeDocumentText(&text, 0, 0), E_UNEXPECTED) << "the document was handed over";
}

TEST(MarkupGraphicsTest, GroupsAreCheckedButOnlyWrittenWithTheOption) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0), S_OK);
  // The write option is not set here. The group is still counted, so its end is accepted once and
  // a second end is refused, while its class never reaches the text.
  ASSERT_EQ(markup->beginGroup(u"class=chs_1"), S_OK);
  ASSERT_EQ(markup->endGroup(), S_OK);
  EXPECT_EQ(markup->endGroup(), E_UNEXPECTED);
  EXPECT_EQ(take(*markup).find("chs_1"), std::string::npos);
}

TEST(MarkupGraphicsTest, AttributeValuesAndTextAreEscaped) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 200, 40), 0), S_OK);
  markup->setMarkupOption(kMarkupWriteGroups);
  BrushSpec black(0xFF000000u);
  // One value is quoted and the other is bare. Both have to come out in double quotes with their
  // special characters escaped.
  ASSERT_EQ(markup->beginGroup(u"title=\"a<b&c>d\" data-x=it's"), S_OK);
  // XML 1.0 does not allow U+0001 even as a character reference, so escaping cannot carry it and a
  // replacement character has to stand in.
  ASSERT_EQ(markup->drawTextAt(u"1 < 2 && 3 > 2\u0001", -1, 0, 0, gfxtest::font(10), &black,
                               TextOptions{}, 0),
            S_OK);
  markup->endGroup();
  std::string document = take(*markup);
  EXPECT_TRUE(gfxtest::isWellFormedXml(document)) << document;
  EXPECT_NE(document.find("<g title=\"a&lt;b&amp;c&gt;d\" data-x=\"it&apos;s\">"),
            std::string::npos)
      << document;
  EXPECT_NE(document.find(">1 &lt; 2 &amp;&amp; 3 &gt; 2\xEF\xBF\xBD</text>"), std::string::npos)
      << "the control character becomes U+FFFD";
}

// A group handed over as attributes writes what the text that names them writes, and is refused
// where that text would be, leaving the document as it was.
TEST(MarkupGraphicsTest, AttributedGroupsWriteWhatTheirTextWrites) {
  struct Case {
    const char* what;
    std::vector<MarkupGroupAttribute> attributes;
    const char16_t* text;  // the text of the same group; null: one that no text can name
    const char* written;   // the group as written; null: refused
  };
  // With 5000 chars the value is past the 4096 that the class group tests below take as the limit
  // of a group's text, so its length alone gets it refused.
  const std::string longValue(5000, 'v');
  // Characters XML does not allow are replaced, not refused: the bytes EF BF BF are U+FFFF and
  // come out as EF BF BD, which is U+FFFD. Broken UTF-8 is refused instead: C3 starts a sequence
  // of two bytes, and the bracket after it cannot continue one. The event handler row is written
  // OnClick, so the check of such names must not depend on the case of letters.
  const Case cases[] = {
      {"no attributes", {}, u"", "<g>"},
      {"a class",
       {{"class", "chv_1_2 chs_1"}},
       u"class=\"chv_1_2 chs_1\"",
       "<g class=\"chv_1_2 chs_1\">"},
      {"escaped values",
       {{"title", "a<b&c>d"}, {"data-x", "it's\x01"}},
       u"title=\"a<b&c>d\" data-x=it's\u0001",
       "<g title=\"a&lt;b&amp;c&gt;d\" data-x=\"it&apos;s\xEF\xBF\xBD\">"},
      {"text beyond ASCII",
       {{"data-x", "\xC3\xA9\xEF\xBF\xBF\xEF\xBC\xA1"}},
       u"data-x=\u00E9\uFFFF\uFF21",
       "<g data-x=\"\xC3\xA9\xEF\xBF\xBD\xEF\xBC\xA1\">"},
      {"names of every kind",
       {{"_a:b.c-9", "1"}, {"Z", ""}},
       u"_a:b.c-9=1 Z=\"\"",
       "<g _a:b.c-9=\"1\" Z=\"\">"},
      {"quotes and blanks in a value", {{"a", "\"q\" r"}}, nullptr, "<g a=\"&quot;q&quot; r\">"},
      {"an empty name", {{"", "1"}}, nullptr, nullptr},
      {"a name starting with a digit", {{"9a", "1"}}, nullptr, nullptr},
      {"a blank in a name", {{"a b", "1"}}, nullptr, nullptr},
      {"an event handler", {{"OnClick", "x"}}, nullptr, nullptr},
      {"a namespace", {{"xmlns:q", "x"}}, nullptr, nullptr},
      {"a name given twice", {{"a", "1"}, {"b", "2"}, {"a", "3"}}, nullptr, nullptr},
      {"a value that is not UTF-8", {{"a", "\xC3("}}, nullptr, nullptr},
      {"too long", {{"a", longValue}}, nullptr, nullptr},
  };
  // The reference for refused groups. It is made without the group option, so the comparison also
  // needs that setting the option writes nothing by itself.
  const std::string empty = [] {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    return take(*markup);
  }();
  // Builds a document around one call that opens a group and checks that call's result. The group
  // is ended only where opening it should succeed: after a refusal there is no group to end, and a
  // group left open would make take fail.
  auto document = [](auto&& open, HRESULT expected) {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    markup->setMarkupOption(kMarkupWriteGroups);
    EXPECT_EQ(open(*markup), expected);
    if (SUCCEEDED(expected)) {
      EXPECT_EQ(markup->endGroup(), S_OK);
    }
    return take(*markup);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This object has no document. Good attributes get as far as that and give E_UNEXPECTED, while
    // bad ones must already have failed with E_INVALIDARG, which shows the order of the two
    // checks.
    com::ComPtr<MarkupGroupWriter> unbegun = MarkupGraphics::create().as<MarkupGroupWriter>();
    ASSERT_TRUE(unbegun);
    EXPECT_EQ(unbegun->beginAttributedGroup(c.attributes), c.written ? E_UNEXPECTED : E_INVALIDARG)
        << "the attributes are checked before the document is looked for";
    const std::string attributed = document(
        [&](IMarkupGraphics& markup) {
          return com::queryInterface<MarkupGroupWriter>(&markup)->beginAttributedGroup(
              c.attributes);
        },
        c.written ? S_OK : E_INVALIDARG);
    if (!c.written) {
      EXPECT_EQ(attributed, empty) << "a refused group leaves the document as it was";
      continue;
    }
    EXPECT_TRUE(gfxtest::isWellFormedXml(attributed)) << attributed;
    // Matching on through the closing tag shows that the group is empty and that no further
    // attribute follows the expected ones.
    EXPECT_NE(attributed.find(std::string(c.written) + "\n</g>\n"), std::string::npos)
        << attributed;
    // Where a text can name the same group, the whole documents have to be equal, not just the
    // group.
    if (c.text) {
      EXPECT_EQ(attributed,
                document([&](IMarkupGraphics& markup) { return markup.beginGroup(c.text); }, S_OK));
    }
  }
}

// A class group writes what the same class handed over as an attribute writes, and is refused
// for a char that would need escaping or a text too long, leaving the document as it was.
TEST(MarkupGraphicsTest, ClassGroupsWriteWhatTheirAttributeWrites) {
  // The expected text is not listed here: a name that is accepted is compared with the same class
  // handed over as an attribute.
  struct Case {
    const char* what;
    std::string className;
    bool written;
  };
  // The limit of 4096 counts the whole attribute text, and the word class, the equals sign and two
  // quotes take 8 of it. A name of 4088 chars therefore just fits and one of 4089 does not. The
  // row with the zero byte gives its length of 3, as the string would otherwise end after the
  // first letter.
  const Case cases[] = {
      {"a value of a series", "chv_1_2 chs_1", true},
      {"every char allowed", "azAZ09_- x", true},
      {"an unknown series", "chs_-2", true},
      {"a name as long as the text may be", std::string(4096 - 8, 'c'), true},
      {"one char longer", std::string(4096 - 7, 'c'), false},
      {"a quote", "a\"b", false},
      {"markup", "a<b", false},
      {"an ampersand", "a&b", false},
      {"a tab", "a\tb", false},
      {"a control char", std::string("a\0b", 3), false},
      {"beyond ASCII", "\xC3\xA9", false},
  };
  // Works like the helper of the test before, but hands the opening call the group writer
  // interface of the same object. The group is still ended through the markup interface, so both
  // have to share one count of open groups.
  auto document = [](auto&& open, HRESULT expected) {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    markup->setMarkupOption(kMarkupWriteGroups);
    EXPECT_EQ(open(*com::queryInterface<MarkupGroupWriter>(markup.get())), expected);
    if (SUCCEEDED(expected)) {
      EXPECT_EQ(markup->endGroup(), S_OK);
    }
    return take(*markup);
  };
  const std::string empty = [] {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    return take(*markup);
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    com::ComPtr<MarkupGroupWriter> unbegun = MarkupGraphics::create().as<MarkupGroupWriter>();
    // A name that is accepted fails here only for want of a document, and a bad name fails first
    // for itself.
    EXPECT_EQ(unbegun->beginClassGroup(c.className), c.written ? E_UNEXPECTED : E_INVALIDARG)
        << "the name is checked before the document is looked for";
    const std::string written =
        document([&](MarkupGroupWriter& w) { return w.beginClassGroup(c.className); },
                 c.written ? S_OK : E_INVALIDARG);
    if (!c.written) {
      EXPECT_EQ(written, empty) << "a refused group leaves the document as it was";
      continue;
    }
    // The class name goes in as a single attribute, and the two whole documents must match.
    const MarkupGroupAttribute attribute{"class", c.className};
    EXPECT_EQ(written, document(
                           [&](MarkupGroupWriter& w) {
                             return w.beginAttributedGroup(
                                 std::span<const MarkupGroupAttribute>(&attribute, 1));
                           },
                           S_OK));
  }
  // Without groups written, a class group writes nothing and still pairs with its end.
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  // The group option is left out on purpose for this part. The call still reports success and
  // opens a group, which has to be ended before the document can be taken.
  markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
  EXPECT_EQ(com::queryInterface<MarkupGroupWriter>(markup.get())->beginClassGroup("chc"), S_OK);
  EXPECT_EQ(markup->endGroup(), S_OK);
  EXPECT_EQ(take(*markup), empty);
}

// A run of empty class groups writes what each group opened and closed in turn writes, wherever
// the run comes: at the top, in a class group, and after fills under a clip shared by value
// groups, which the run must neither repeat nor break. What a run refuses leaves the document
// as it was.
TEST(MarkupGraphicsTest, ARunOfEmptyClassGroupsWritesWhatEachGroupOpenedAndClosedWrites) {
  const BrushSpec brush(0xFF336699u);
  // The numbers include zero, a negative one and both ends of the range. INT32_MIN is the longest
  // in text, 11 chars with its sign.
  const std::vector<int32_t> numbers = {0, 7, -1, 123456, INT32_MIN, INT32_MAX};
  struct Case {
    const char* what;
    // Sets the scene before the groups and may leave a group open or a state saved, which the
    // document helper closes again. It is a plain function pointer, so its lambdas cannot capture
    // and get the brush as an argument.
    void (*before)(IMarkupGraphics&, const BrushSpec&);
    // Each number is appended to this in decimal to form a class name, so chv_0_ with -1 gives
    // chv_0_-1.
    std::string prefix;
  };
  const Case cases[] = {
      {"at the top", [](IMarkupGraphics&, const BrushSpec&) {}, "chv_0_"},
      {"in a series group",
       [](IMarkupGraphics& m, const BrushSpec&) { m.beginGroup(u"class=chs_-2"); }, "chv_-2_"},
      {"after values under a shared clip",
       [](IMarkupGraphics& m, const BrushSpec& b) {
         // The two value groups share one clip, and the clip is still set when the empty groups
         // are written. The run then has to cope with a clip that is already defined, and the fill
         // after it is drawn under that clip too.
         m.saveState();
         m.setClip(core::Rect(0, 0, 8, 8));
         for (const char16_t* group : {u"class=chv_1_0", u"class=chv_1_1"}) {
           m.beginGroup(group);
           m.fillRectangle(&b, core::Rect(1, 1, 3, 3), nullptr);
           m.endGroup();
         }
       },
       "chv_1_"},
      {"every char a name may hold", [](IMarkupGraphics&, const BrushSpec&) {}, "azAZ09_- x"},
  };
  // Draws the same scene twice over the life of a row: with asRun the empty groups are written by
  // one call, without it each is opened and closed by a pair of calls. Setup and ending are
  // shared, so a difference in the text can only come from the run.
  auto document = [&](const Case& c, bool asRun) {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    markup->setMarkupOption(kMarkupWriteGroups);
    c.before(*markup, brush);
    if (asRun) {
      EXPECT_EQ(com::queryInterface<MarkupGroupWriter>(markup.get())
                    ->writeEmptyClassGroups(c.prefix, numbers),
                S_OK);
    } else {
      for (const int32_t n : numbers) {
        EXPECT_EQ(com::queryInterface<MarkupGroupWriter>(markup.get())
                      ->beginClassGroup(c.prefix + std::to_string(n)),
                  S_OK);
        EXPECT_EQ(markup->endGroup(), S_OK);
      }
    }
    // What follows still draws as it would have.
    markup->fillRectangle(&brush, core::Rect(2, 2, 4, 4), nullptr);
    // Ends whatever groups the scene left open, one in the series row and none in the others,
    // until endGroup refuses. This has to come before take, which fails while a group is open.
    while (markup->endGroup() == S_OK) {
    }
    // Undoes the saved state of the clip row. The other rows saved nothing, and the result is not
    // looked at.
    markup->restoreState();
    return take(*markup);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string run = document(c, true);
    EXPECT_EQ(run, document(c, false));
    // Equal documents alone would also come out if both routes wrote no groups, so one group is
    // looked for by its text. It is the one for INT32_MIN, whose digits are the easiest to get
    // wrong because its positive value does not fit in 32 bits.
    EXPECT_NE(run.find("<g class=\"" + c.prefix + "-2147483648\">\n</g>\n"), std::string::npos)
        << run;
  }

  // Refusals, each before anything is written.
  const int32_t one[] = {1};
  // A call that must be refused, with the state of the object before it: begun tells whether there
  // is a document, and depth how many groups are open.
  struct Refusal {
    const char* what;
    std::string prefix;
    bool begun;
    int32_t depth;
    HRESULT expected;
  };
  // The attribute text holds class="" and the name: a prefix with room for 11 digits at most.
  const std::size_t longest = 4096 - 8 - 11;
  // Here longest is 4077, and the row one over it gives 4078 + 11 + 8 = 4097. It is refused
  // although the only number passed is 1, which would fit: room is asked for the longest number
  // there is, not for those given. The row with a bad prefix and no document expects E_INVALIDARG,
  // so the prefix is checked first.
  const Refusal refusals[] = {
      {"a quote in the prefix", "chv\"", true, 0, E_INVALIDARG},
      {"markup in the prefix", "a<b", true, 0, E_INVALIDARG},
      {"beyond ASCII", "\xC3\xA9", true, 0, E_INVALIDARG},
      {"a prefix without room for the longest number", std::string(longest + 1, 'c'), true, 0,
       E_INVALIDARG},
      {"a prefix checked before the document", "a&b", false, 0, E_INVALIDARG},
      {"no document", "chv_0_", false, 0, E_UNEXPECTED},
      {"as deep as groups go", "chv_0_", true, IGraphics::kMaxGroupDepth, E_FAIL},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    if (r.begun) {
      markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
      markup->setMarkupOption(kMarkupWriteGroups);
    }
    // Opening exactly kMaxGroupDepth groups has to work. The run fails at that depth although its
    // groups are empty, as each would be one level deeper.
    for (int32_t d = 0; d < r.depth; ++d) ASSERT_EQ(markup->beginGroup(u"class=d"), S_OK);
    std::string before;
    if (r.begun) {
      // The document so far, from a copy of the calls: taking it would end it.
      com::ComPtr<IMarkupGraphics> copy = MarkupGraphics::create();
      copy->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
      copy->setMarkupOption(kMarkupWriteGroups);
      // The copy opens and closes the same groups without the refused call between, so its text is
      // what the tested document must still come to once its own groups are closed.
      for (int32_t d = 0; d < r.depth; ++d) copy->beginGroup(u"class=d");
      for (int32_t d = 0; d < r.depth; ++d) copy->endGroup();
      before = take(*copy);
    }
    EXPECT_EQ(
        com::queryInterface<MarkupGroupWriter>(markup.get())->writeEmptyClassGroups(r.prefix, one),
        r.expected);
    // Without a document there is nothing to end or take.
    if (!r.begun) continue;
    // Exactly as many groups as were opened can be closed. One more success would mean that the
    // refused run had left its own group open.
    for (int32_t d = 0; d < r.depth; ++d) EXPECT_EQ(markup->endGroup(), S_OK);
    EXPECT_EQ(markup->endGroup(), E_UNEXPECTED) << "a refused run leaves no group open";
    EXPECT_EQ(take(*markup), before);
  }
  // The longest prefix with room for every number is taken.
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
  markup->setMarkupOption(kMarkupWriteGroups);
  // The prefix of 4077 chars with the 11 of INT32_MIN and the 8 around them makes exactly 4096, so
  // the limit itself is still allowed.
  EXPECT_EQ(com::queryInterface<MarkupGroupWriter>(markup.get())
                ->writeEmptyClassGroups(std::string(longest, 'c'), numbers),
            S_OK);
  // Without groups written, a run writes nothing.
  com::ComPtr<IMarkupGraphics> silent = MarkupGraphics::create();
  // The group option is not set on this object, and the run has to report success all the same.
  silent->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
  const std::string empty = [] {
    com::ComPtr<IMarkupGraphics> m = MarkupGraphics::create();
    m->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    return take(*m);
  }();
  EXPECT_EQ(com::queryInterface<MarkupGroupWriter>(silent.get())
                ->writeEmptyClassGroups("chv_0_", numbers),
            S_OK);
  EXPECT_EQ(take(*silent), empty);
}

// Text is escaped on its way from UTF-16, in pieces when it is ASCII: the same text as its UTF-8.
TEST(MarkupGraphicsTest, TextLinesAreEscapedAsTheirUtf8) {
  // A line of 603 chars, long on both sides of the three that need escaping.
  const std::u16string longLine = std::u16string(300, u'x') + u"<&>" + std::u16string(300, u'y');
  struct Case {
    const char* what;
    std::u16string text;
    std::string written;
  };
  // ASCII takes one byte per char, so the three special chars of the long line sit at offset 300
  // in UTF-8 too and can be replaced there by their escaped form. The unpaired surrogate is added
  // as a number because a universal character name in a literal may not name a surrogate. It
  // becomes U+FFFD, as does the noncharacter U+FFFE, while U+1F600 is a proper pair and keeps its
  // four bytes.
  const Case cases[] = {
      {"ASCII across pieces", longLine, tql::toUtf8(longLine).replace(300, 3, "&lt;&amp;&gt;")},
      {"beyond ASCII", u"\u00E9\"\uFFFE\U0001F600", "\xC3\xA9&quot;\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"an unpaired surrogate", std::u16string(u"a") + char16_t(0xD800) + u"'",
       "a\xEF\xBF\xBD&apos;"},
  };
  const BrushSpec black(0xFF000000u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 200, 40), 0), S_OK);
    // The length is passed in UTF-16 units, so the character outside the basic plane counts as
    // two.
    ASSERT_EQ(markup->drawTextAtN(c.text.data(), static_cast<int32_t>(c.text.size()), 0, 20,
                                  gfxtest::font(10), &black, 0),
              S_OK);
    const std::string document = take(*markup);
    EXPECT_TRUE(gfxtest::isWellFormedXml(document)) << document;
    // The match runs from the end of the opening tag to the closing tag, so text lost, doubled or
    // added at either end of the line would fail it.
    EXPECT_NE(document.find("preserve\">" + c.written + "</text>"), std::string::npos) << document;
  }
}

// Elements mostly share a transform, and the document keeps the text of the last one; each element
// must still carry its own, whatever came before it. In the short form a stroke's pure move of
// whole and half pixels is written into its points instead, and the kept text must not leak into
// the next element either.
TEST(MarkupGraphicsTest, EachElementCarriesItsOwnTransform) {
  const Matrix identity;
  const Matrix moved = Matrix::translation(10, 20);
  const Matrix scaled{2, 0, 0, 2, 0, 0};
  // One element to draw and what its path must carry. The attribute is expected in the full form,
  // and in the short form too unless folded is set.
  struct Step {
    Matrix transform;
    int32_t penWidth;       // 0: a plain fill
    const char* attribute;  // nullptr: none
    const char* folded;     // the path's points with the move folded in, or nullptr: not folded
  };
  // A line of width 1 is moved by half a pixel, one of width 2 is not, and under the scale no half
  // is added. With the move by 10,20 the line from 1,1 to 5,5 gets 10.5 20.5, or in the short form
  // starts at 11.5 21.5 and goes on by 4 4. Fills keep their transform in both forms. The order
  // matters: identity comes after a move, the same move returns after identity, and a move follows
  // a scale, so text kept from an earlier element would show.
  const Step steps[] = {
      {identity, 0, nullptr, nullptr},
      {identity, 1, "matrix(1 0 0 1 0.5 0.5)", "M1.5 1.5l4 4"},
      {moved, 0, "matrix(1 0 0 1 10 20)", nullptr},
      {identity, 0, nullptr, nullptr},
      {moved, 0, "matrix(1 0 0 1 10 20)", nullptr},
      {identity, 1, "matrix(1 0 0 1 0.5 0.5)", "M1.5 1.5l4 4"},
      {identity, 2, nullptr, nullptr},
      {scaled, 0, "matrix(2 0 0 2 0 0)", nullptr},
      {scaled, 1, "matrix(2 0 0 2 0 0)", nullptr},
      {moved, 1, "matrix(1 0 0 1 10.5 20.5)", "M11.5 21.5l4 4"},
  };
  for (const bool isInFull : {true, false}) {
    SCOPED_TRACE(isInFull ? "in full" : "short");
    // The object works by being alive. It exists for the first round only and must be made before
    // the drawing starts; leaving the round destroys it, so the second round is written in the
    // short form.
    std::optional<MarkupWrittenInFull> inFull;
    if (isInFull) inFull.emplace();
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 100, 100), 0), S_OK);
    const BrushSpec brush(0xFF336699u);
    for (const Step& step : steps) {
      ASSERT_EQ(markup->setTransform(step.transform), S_OK);
      if (step.penWidth == 0) {
        ASSERT_EQ(markup->fillRectangle(&brush, core::Rect(1, 1, 5, 5), nullptr), S_OK);
      } else {
        // The pen is made anew for each step, as its width comes from the step.
        const PenSpec pen(0xFF000000u, step.penWidth);
        ASSERT_EQ(markup->drawLineXY(&pen, 1, 1, 5, 5), S_OK);
      }
    }
    const std::string document = take(*markup);
    std::vector<std::string> paths;
    // Cuts the document into its path elements, each from its start to the end of its line, in the
    // order they were drawn.
    for (std::size_t at = document.find("<path"); at != std::string::npos;
         at = document.find("<path", at + 1))
      paths.push_back(document.substr(at, document.find('\n', at) - at));
    // The loop below pairs path i with step i, so a missing or extra path has to stop the test
    // here.
    ASSERT_EQ(paths.size(), std::size(steps)) << document;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      SCOPED_TRACE(paths[i]);
      const std::size_t found = paths[i].find(" transform=");
      // Folding belongs to the short form only. In the full form the same step still needs its
      // attribute.
      const bool isFolded = !isInFull && steps[i].folded;
      // A step that was folded must not carry the move as an attribute as well, or the line would
      // be moved twice.
      if (!steps[i].attribute || isFolded) {
        EXPECT_EQ(found, std::string::npos);
      } else {
        EXPECT_NE(paths[i].find(std::string(" transform=\"") + steps[i].attribute + '"'),
                  std::string::npos);
        // The search goes on after the first transform, since a second attribute of the same name
        // would make the XML malformed.
        EXPECT_EQ(paths[i].find(" transform=", found + 1), std::string::npos)
            << "one transform only";
      }
      if (isFolded) {
        EXPECT_NE(paths[i].find(std::string("d=\"") + steps[i].folded + '"'), std::string::npos);
      }
    }
  }
}

TEST(MarkupGraphicsTest, MeasuresWithTheMeasuringTarget) {
  com::ComPtr<IGraphics> recording = RecordingGraphics::create();
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  // The recording object is handed over as the measuring target, so the markup object has to give
  // the same measure as asking the target directly.
  ASSERT_EQ(markup->beginDocument(recording.get(), tql::WString(), core::Rect(0, 0, 10, 10), 0),
            S_OK);
  core::Rect fromMarkup, fromRecording;
  const core::KyLogFont font = gfxtest::font(10);
  markup->measureText(u"abc", -1, 0, 0, font, 1, &fromMarkup);
  recording->measureText(u"abc", -1, 0, 0, font, 1, &fromRecording);
  EXPECT_EQ(fromMarkup, fromRecording);
  // The fixed size is checked as well, because two rectangles that were both left untouched could
  // also be equal.
  EXPECT_EQ(fromMarkup, core::Rect(0, 0, 18, 13));
}

TEST(MarkupGraphicsTest, AnswersItsInterfacesAndTheDocumentHold) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  EXPECT_TRUE(markup.as<IGraphics>());
  com::ComPtr<IUnknown> hold;
  // The hold is asked for by its id and received as a plain IUnknown, so the test needs only that
  // the object answers for it.
  EXPECT_EQ(markup->QueryInterface(ids::kIID_MarkupDocumentHold, hold.putVoid()), S_OK);
  EXPECT_TRUE(hold);
  IUnknown* created = nullptr;
  IUnknown* outer = markup.get();
  // Passing an outer object asks for aggregation, which COM lets a class refuse with this code.
  // The refused call must not leave an object in the out pointer either.
  EXPECT_EQ(
      MarkupGraphics::createInstance(outer, IUnknown::iid, reinterpret_cast<void**>(&created)),
      CLASS_E_NOAGGREGATION);
  EXPECT_EQ(created, nullptr);
}

// Groups close the clip's group around what they hold, and what follows under the same clip opens
// it again without defining the clip again; no clip, no group.
TEST(MarkupGraphicsTest, AClipOutlivesTheGroupsThatCloseItsGroup) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0), S_OK);
  markup->setMarkupOption(kMarkupWriteGroups);
  const BrushSpec brush(0xFF336699u);
  // The same square is drawn in each place, so the texts differ only by the groups and the clip
  // around it.
  auto square = [&] { markup->fillRectangle(&brush, core::Rect(1, 1, 2, 2), nullptr); };
  markup->saveState();
  markup->setClip(core::Rect(0, 0, 8, 8));
  // The clip is set outside these groups. Its own group has to nest inside each of them and close
  // before they do, or the elements would overlap and the XML would be malformed.
  for (const char16_t* group : {u"class=v0", u"class=v1"}) {
    markup->beginGroup(group);
    square();
    markup->endGroup();
  }
  // Outside the groups but still under the clip, so the clip's group is opened a third time.
  square();
  markup->restoreState();
  // After restoreState there is no clip, so this square and the one in the last group are written
  // bare with their own colour.
  square();
  markup->beginGroup(u"class=v2");
  square();
  markup->endGroup();
  const std::string document = take(*markup);
  EXPECT_TRUE(gfxtest::isWellFormedXml(document)) << document;
  // A clip group carries the colour of its first fill, which the fills in it then leave out.
  const std::string path = "<path d=\"M1 1H2V2H1Z\" fill=\"#336699\"/>\n";
  const std::string clipped =
      "<g clip-path=\"url(#c1)\" fill=\"#336699\">\n<path d=\"M1 1H2V2H1Z\"/>\n</g>\n";
  // The text is matched as one piece from the first group to the end of the document. The
  // definition of c1 stands once, inside the first group where the clip is first used, and the
  // later clip groups only refer to it by its id.
  EXPECT_NE(document.find("<g class=\"v0\">\n<defs><clipPath id=\"c1\"><path d=\"M0 0H8V8H0"
                          "Z\" clip-rule=\"nonzero\"/></clipPath></defs>\n" +
                          clipped + "</g>\n<g class=\"v1\">\n" + clipped + "</g>\n" + clipped +
                          path + "<g class=\"v2\">\n" + path + "</g>\n</svg>"),
            std::string::npos)
      << document;
}

// A picture takes the document as bytes: the same document as the text, under the same checks,
// and a refused call keeps the document.
TEST(MarkupGraphicsTest, HandsTheDocumentOverAsBytes) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  // A second interface of the same object: drawing goes through markup and the bytes are taken
  // through direct.
  com::ComPtr<MarkupDocumentBytes> direct = markup.as<MarkupDocumentBytes>();
  ASSERT_TRUE(direct);
  BrushSpec brush(0xFF336699u);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(direct->takeDocumentBytes(&bytes, 0, 0), E_UNEXPECTED) << "no document yet";
  // Each flag is tried in two rounds over the same drawing, the first ending in a take as text and
  // the second in a take as bytes.
  for (int32_t flag : {0, kMarkupTextWithDeclaration}) {
    std::string texts[2];
    for (int bytesFirst = 0; bytesFirst < 2; ++bytesFirst) {
      ASSERT_EQ(markup->beginDocument(nullptr, u"T", core::Rect(0, 0, 40, 30), 0), S_OK);
      markup->fillRectangle(&brush, core::Rect(0, 0, 5, 5), nullptr);
      if (bytesFirst == 0) {
        texts[0] = take(*markup, flag);
        continue;
      }
      // This round opens a group that the first one lacks. The texts can still be equal, because
      // groups are not written without the option, and the open group is what makes the next call
      // fail.
      ASSERT_EQ(markup->beginGroup(u"class=chc"), S_OK);
      EXPECT_EQ(direct->takeDocumentBytes(&bytes, flag, 0), E_UNEXPECTED) << "a group is open";
      // The group is still open during these three calls, yet each reports its bad argument, so
      // the arguments are checked before the state of the document.
      EXPECT_EQ(direct->takeDocumentBytes(nullptr, flag, 0), E_POINTER);
      EXPECT_EQ(direct->takeDocumentBytes(&bytes, flag, 1), E_INVALIDARG) << "reserved must be 0";
      EXPECT_EQ(direct->takeDocumentBytes(&bytes, 2, 0), E_INVALIDARG) << "an unknown flag";
      ASSERT_EQ(markup->endGroup(), S_OK);
      // Succeeds only if the four refused calls above kept the document.
      ASSERT_EQ(direct->takeDocumentBytes(&bytes, flag, 0), S_OK);
      texts[1].assign(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(texts[1], texts[0]) << "flag " << flag;
    // The XML declaration stands at the very start when the flag asks for it and is missing
    // otherwise.
    EXPECT_EQ(texts[1].rfind("<?xml ", 0) == 0, flag == kMarkupTextWithDeclaration) << texts[1];
    EXPECT_NE(texts[1].find("<path d=\"M0 0H5V5H0Z\" fill=\"#336699\"/>"), std::string::npos)
        << texts[1];
  }
  EXPECT_EQ(direct->takeDocumentBytes(&bytes, 0, 0), E_UNEXPECTED)
      << "the document was handed over";
}

// The length a document is expected to have is room only: shorter or longer, the document is the
// same.
TEST(MarkupGraphicsTest, AnExpectedLengthLeavesTheDocumentAsItIs) {
  // Draws the same 5000 groups each time, so that the expected length is the only thing that
  // changes between two calls.
  auto documentAfter = [](std::size_t expected) {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    // The length is told before the document begins.
    markup.as<MarkupDocumentBytes>()->expectDocumentSize(expected);
    markup->beginDocument(nullptr, u"T", core::Rect(0, 0, 400, 300), 0);
    markup->setMarkupOption(kMarkupWriteGroups);
    const BrushSpec brush(0xFF336699u);
    for (int32_t i = 0; i < 5000; ++i) {
      markup->beginGroup(u"class=chv_0_" + tql::WString(tql::fromUtf8(std::to_string(i))));
      // The remainders keep the corner of each rectangle within the page of 400 by 300 while the
      // coordinates vary from group to group.
      markup->fillRectangle(&brush, core::Rect(i % 400, i % 300, i % 400 + 3, i % 300 + 3),
                            nullptr);
      markup->endGroup();
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(markup.as<MarkupDocumentBytes>()->takeDocumentBytes(&bytes, 0, 0), S_OK);
    return std::string(bytes.begin(), bytes.end());
  };
  // An expected length of 0 gives the reference, and its real size then sets the lengths to try:
  // far too short, a third, exact, and four times too long.
  const std::string unexpected = documentAfter(0);
  ASSERT_GT(unexpected.size(), 100000u) << "long enough to grow more than once";
  for (std::size_t expected :
       {std::size_t{1}, unexpected.size() / 3, unexpected.size(), unexpected.size() * 4}) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(documentAfter(expected), unexpected);
  }
}

// The pages of a document's block past its text that are in memory.
std::size_t residentPagesPastText(const std::vector<uint8_t>& bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // The end of the text is rounded up to a page and the end of the block is rounded down. With
  // pages of 4096 bytes and a block starting on a page, text of 10000 bytes in a capacity of 20000
  // gives 12288 and 16384, which is one page to look at. The masks rely on the page size being a
  // power of two.
  const auto first =
      (reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size()) + page - 1) & ~(page - 1);
  const auto last = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.capacity()) & ~(page - 1);
  // The room can be smaller than a page or lie across a single page border, and then the rounded
  // ends meet or cross and their difference must not be used as a length.
  if (last <= first) return 0;
  std::vector<unsigned char> resident((last - first) / page);
  // mincore wants a start on a page border, which the rounding gives, and fills in one byte for
  // each page.
  if (::mincore(reinterpret_cast<void*>(first), last - first, resident.data()) != 0) {
    ADD_FAILURE() << "mincore failed";
    return 0;
  }
  // Only the lowest bit tells whether a page is resident; the others are not defined for use, so
  // the byte is not compared as a whole.
  return static_cast<std::size_t>(
      std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }));
}

// A document shorter than expected (the same chart with fewer values) hands over its text without
// the room it had: a picture is kept long after it is drawn, and it kept every page of that room.
TEST(MarkupGraphicsTest, AHandedOverDocumentKeepsNoRoomPastItsText) {
  std::string unexpected;
  // The first round expects nothing and supplies the reference text. The second expects 32 MiB,
  // far more than the 5000 small rectangles need.
  for (std::size_t expected : {std::size_t{0}, std::size_t{32} << 20}) {
    SCOPED_TRACE(expected);
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup.as<MarkupDocumentBytes>()->expectDocumentSize(expected);
    ASSERT_EQ(markup->beginDocument(nullptr, u"T", core::Rect(0, 0, 400, 300), 0), S_OK);
    const BrushSpec brush(0xFF336699u);
    for (int32_t i = 0; i < 5000; ++i)
      markup->fillRectangle(&brush, core::Rect(i % 400, i % 300, i % 400 + 3, i % 300 + 3),
                            nullptr);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(markup.as<MarkupDocumentBytes>()->takeDocumentBytes(&bytes, 0, 0), S_OK);
    // The capacity itself may stay large. What must be gone is the memory behind it, so the pages
    // are counted and the capacity is only shown on failure.
    EXPECT_EQ(residentPagesPastText(bytes), 0u)
        << bytes.capacity() - bytes.size() << " bytes of room";
    const std::string text(bytes.begin(), bytes.end());
    // The text has to be complete to its last line, so giving back the room must not cut into it.
    ASSERT_TRUE(text.ends_with("</svg>\n"));
    if (expected == 0) {
      unexpected = text;
    } else {
      EXPECT_EQ(text, unexpected);
    }
  }
}

// A long document is handed over as text a piece at a time: as UTF-8 and as UTF-16 it reads as its
// bytes, with characters of two, three and four bytes at every place a piece could end.
TEST(MarkupGraphicsTest, ALongDocumentHandedOverAsTextReadsAsItsBytes) {
  // Mostly bytes inside characters, so that a piece cut at a length would split one.
  std::u16string value;
  // Each round adds characters of 3, 4 and 2 bytes in UTF-8, 9 bytes of which 6 lie inside a
  // character. The 300 rounds make 2700 bytes, or 1200 units of UTF-16, which keeps the group's
  // text under its limit.
  for (int i = 0; i < 300; ++i) value += u"\u20AC\U0001F600\u00E9";
  const tql::WString attributes(u"data-v=\"" + value + u"\"");
  // Begins a document and fills it with the same groups each time. An ASSERT that fails in here
  // leaves only this lambda, and the test goes on after the call.
  auto draw = [&attributes](IMarkupGraphics& markup) {
    ASSERT_EQ(markup.beginDocument(nullptr, u"T", core::Rect(0, 0, 40, 30), 0), S_OK);
    ASSERT_EQ(markup.setMarkupOption(kMarkupWriteGroups), S_OK);
    for (int i = 0; i < 4000; ++i) {
      ASSERT_EQ(markup.beginGroup(attributes), S_OK);
      ASSERT_EQ(markup.endGroup(), S_OK);
    }
  };
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  draw(*markup);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(markup.as<MarkupDocumentBytes>()->takeDocumentBytes(&bytes, 0, 0), S_OK);
  const std::string document(bytes.begin(), bytes.end());
  // The values alone come to 4000 times 2700, or 10,800,000 bytes, just above the 10,485,760 asked
  // for, so fewer rounds or a shorter value would fail here.
  ASSERT_GT(document.size(), 10u << 20) << "long enough for many pieces";
  // The characters are written as they are, neither escaped nor replaced, so the comparisons below
  // do cover characters of several bytes.
  ASSERT_NE(document.find(tql::toUtf8(value)), std::string::npos);

  // Each take ends the document, so the same object draws it again for each form it is handed over
  // in.
  draw(*markup);
  std::string utf8;
  ASSERT_EQ(markup->takeDocumentUtf8(&utf8, 0, 0), S_OK);
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of ten megabytes.
  EXPECT_TRUE(utf8 == document);
  draw(*markup);
  tql::WString text;
  ASSERT_EQ(markup->takeDocumentText(&text, 0, 0), S_OK);
  EXPECT_TRUE(text == tql::fromUtf8(document));
}

// An outline without a frame is written from the caller's points: bad calls are still told and
// leave the document as it was.
TEST(MarkupGraphicsTest, UnframedPolygonsAreCheckedAsEveryCall) {
  const BrushSpec brush(0xFF336699u);
  const core::Point triangle[] = {{0, 0}, {5, 0}, {5, 5}};
  // One call of fillPolygon, its result once a document is begun, and the path it should add.
  struct Case {
    const char* what;
    const BrushBase* brush;
    const core::Point* points;
    int32_t count;
    int32_t fillMode;
    HRESULT expected;
    const char* written;  // null: nothing
  };
  // Too little to fill is no error: two points or a missing brush give S_OK, one point gives
  // S_FALSE, and none of them writes anything. The row with too many points has to be refused on
  // the count alone, as the array behind it holds only three. The corners 0,0, 5,0 and 5,5 become
  // one horizontal and one vertical step, and the closing Z draws the third side.
  const Case cases[] = {
      {"a triangle", &brush, triangle, 3, kFillModeWinding, S_OK,
       "<path d=\"M0 0H5V5Z\" fill=\"#336699\"/>"},
      {"the other rule", &brush, triangle, 3, kFillModeAlternate, S_OK,
       "<path d=\"M0 0H5V5Z\" fill=\"#336699\" fill-rule=\"evenodd\"/>"},
      {"two points", &brush, triangle, 2, kFillModeWinding, S_OK, nullptr},
      {"one point", &brush, triangle, 1, kFillModeWinding, S_FALSE, nullptr},
      {"no brush", nullptr, triangle, 3, kFillModeWinding, S_OK, nullptr},
      {"a negative count", &brush, triangle, -1, kFillModeWinding, E_INVALIDARG, nullptr},
      {"too many points", &brush, triangle, ops::kMaxPoints + 1, kFillModeWinding, E_INVALIDARG,
       nullptr},
      {"no points", &brush, nullptr, 3, kFillModeWinding, E_POINTER, nullptr},
      {"an unknown rule", &brush, triangle, 3, 2, E_INVALIDARG, nullptr},
  };
  const std::string empty = [] {
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0);
    return take(*markup);
  }();
  for (const Case& c : cases) {
    // The first call on this object comes before beginDocument. FAILED is false for S_FALSE as
    // well as S_OK, so rows with either code expect E_UNEXPECTED there, and the rest already get
    // their own error.
    com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
    // The arguments are checked before the document is looked for.
    EXPECT_EQ(markup->fillPolygon(c.brush, c.points, c.count, c.fillMode, nullptr),
              FAILED(c.expected) ? c.expected : E_UNEXPECTED)
        << c.what << ": no document yet";
    ASSERT_EQ(markup->beginDocument(nullptr, tql::WString(), core::Rect(0, 0, 10, 10), 0), S_OK);
    EXPECT_EQ(markup->fillPolygon(c.brush, c.points, c.count, c.fillMode, nullptr), c.expected)
        << c.what;
    const std::string document = take(*markup);
    // The closing tag right after the path shows that nothing else was written behind it. Rows
    // that write nothing, refused or not, must equal the empty document in full.
    if (c.written)
      EXPECT_NE(document.find(std::string(c.written) + "\n</svg>"), std::string::npos)
          << c.what << "\n"
          << document;
    else
      EXPECT_EQ(document, empty) << c.what;
  }
}

}  // namespace
