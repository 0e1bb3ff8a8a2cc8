// The dendrogram's XML form: a dendrogram built by script comes back drawing the same, and a
// document whose stores do not form one tree is refused without a result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/xml/XmlTestSupport.h"
#include "common/GoldenFile.h"
#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "engine/ChartCollectionLimits.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {
namespace {

// Writes a script-built dendrogram to XML, reads the text back, whole or altered, and compares the
// result by its XML and by the log of its drawing. Most tests start from scriptBuilt and change
// one spot of the written text with replaced, where an anchor selects the entry or store that is
// meant. The script driver is made anew for each test on top of the base fixture's process, in
// run-time mode. Refused documents are judged by error code, accepted ones by what they draw and
// write.
class DendrogramXmlTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_driver = std::make_unique<host::ScriptDriver>(process());
  }
  void TearDown() override {
    // The driver was built over process(), so it goes first, before the base fixture tears down.
    m_driver.reset();
    XmlFormTest::TearDown();
  }
  host::ScriptDriver& driver() { return *m_driver; }

  /// The dendrogram of the script-built golden log: four leaves joined at 2, 1 and 3, seen from
  /// the bottom, and a fifth item set by the dendrogram's own method.
  core::Value scriptBuilt() {
    const core::Value dendrogram = test::scriptBuiltDendrogram(driver());
    driver().call(dendrogram, u"SetItem", {core::Value(tql::WString(u"Centre"))});
    return dendrogram;
  }

  static std::string plotLog(const core::Value& value) {
    com::ComPtr<IDendrogram> dendrogram = value.queryObject<IDendrogram>();
    EXPECT_TRUE(dendrogram);
    // plotLogOf needs the concrete class, so the cast relies on the interface being implemented by
    // Dendrogram. A value of another kind fails the expectation above and yields an empty log.
    return dendrogram ? plotLogOf(*static_cast<Dendrogram*>(dendrogram.get())) : std::string();
  }

 private:
  std::unique_ptr<host::ScriptDriver> m_driver;
};

TEST_F(DendrogramXmlTest, AScriptBuiltDendrogramReadBackDrawsTheSameGoldenLog) {
  const core::Value dendrogram = scriptBuilt();
  const std::string xml = write(dendrogram);
  EXPECT_EQ(write(dendrogram), xml) << "a second write gives the same text";
  const core::Value copy = read(xml);
  ASSERT_TRUE(copy.queryObject<IDendrogram>());
  // A different pointer shows that reading built a new object, so the comparisons below are not
  // made between the original and itself.
  EXPECT_NE(copy.getIValue(), dendrogram.getIValue());
  EXPECT_TRUE(golden::matchesGolden("dendrogram", "script_built_bottom.txt", plotLog(copy)));
  EXPECT_EQ(write(copy), xml);
}

TEST_F(DendrogramXmlTest, AnItemTextAtTheTextLimitReadsBackAndOneLongerIsTheReadError) {
  const std::string xml = write(scriptBuilt());
  for (const uint32_t length : {kMaxTextLength, kMaxTextLength + 1}) {
    SCOPED_TRACE(length);
    // The text North of the first item is swapped for a run of x of the wanted length. At
    // kMaxTextLength the document reads; with one more character it is refused with code 11.
    const std::string document =
        replaced(xml, "<chm:Dendrogram ", ">North<", ">" + std::string(length, 'x') + "<");
    if (length > kMaxTextLength) {
      EXPECT_EQ(readErrorCode(document), 11);
      continue;
    }
    const core::Value copy = read(document);
    const core::Value north = driver().call(driver().get(copy, u"Items"), u"Get", {core::Value(0)});
    EXPECT_EQ(driver().get(north, u"Text").getString().size(), kMaxTextLength);
  }
}

/// The content of a document's root element.
std::string rootContent(const std::string& document) {
  // The start tag is searched with a trailing space because the root carries attributes, and the
  // content begins after the next closing bracket. The end tag is taken from the back. The
  // document must hold a root with both tags; the result can then be put under another element
  // name.
  const std::size_t open = document.find("<chm:Dendrogram ");
  const std::size_t begin = document.find('>', open) + 1;
  return document.substr(begin, document.rfind("</chm:Dendrogram>") - begin);
}

TEST_F(DendrogramXmlTest, TheChartsScalesKeepAnAutomaticLabelFontWithAScaleOfItsOwn) {
  expectChartScalesKeepTheirLabelFont(
      [] { return com::ComPtr<IUnknown>(Dendrogram::create().get()); });
}

TEST_F(DendrogramXmlTest, ABrokenDocumentIsRefusedAndLeavesTheHeldDendrogramAsItWas) {
  const core::Value original = scriptBuilt();
  const std::string xml = write(original);
  const std::string drawn = plotLog(original);
  // Both strings are named locals because the table below keeps only their c_str() pointers, which
  // must stay valid until the loop over the cases ends.
  const std::string beyondDoubleWidth = "<chm:ItemMinWidth>1" + std::string(309, '0');
  const std::string beyondDoubleDistance = "<chm:Distance>1" + std::string(309, '0');
  const struct {
    const char* name;
    const char* anchor;
    const char* from;
    const char* to;
    int32_t code;
  } cases[] = {
      {"an item that is its own next sibling", "<chm:Key>1</chm:Key>", "<chm:NextSiblingId>2<",
       "<chm:NextSiblingId>1<", 11},
      {"a sibling chain that comes back to an earlier item", "<chm:Key>4</chm:Key>",
       "<chm:NextSiblingId>5<", "<chm:NextSiblingId>2<", 11},
      {"a child id naming no entry", "<chm:Elements>", "<chm:FirstChildId>1<",
       "<chm:FirstChildId>99<", 11},
      {"a cycle among the links", "<chm:Links>", "<chm:NextSiblingId>2<", "<chm:NextSiblingId>1<",
       11},
      {"an item without its key", "<chm:Elements>", "<chm:Key>3</chm:Key>", "", 11},
      {"a link without its key, which would replace the root", "<chm:Links>",
       "<chm:Key>2</chm:Key>", "", 11},
      {"a key that is not the entry's id", "<chm:Elements>", "<chm:Key>3<", "<chm:Key>7<", 11},
      {"a root entry that is gone", "<chm:Elements>", "<chm:Key>0<", "<chm:Key>9<", 11},
      {"an entry property the type does not have", "<chm:Key>2</chm:Key>", "<chm:Flags>",
       "<chm:Width>1</chm:Width><chm:Flags>", 11},
      {"a scale item count that is no number", "<chm:Dendrogram", "<chm:ScaleItemCount>6<",
       "<chm:ScaleItemCount xsi:type=\"xs:string\">six<", 6},
      // Digits put before the value: a number of more than 309 digits, beyond the double range.
      {"an item minimum width beyond the double range", "<chm:Dendrogram", "<chm:ItemMinWidth>",
       beyondDoubleWidth.c_str(), 6},
      {"a link distance beyond the double range", "<chm:Links>", "<chm:Distance>",
       beyondDoubleDistance.c_str(), 6},
      {"an item text that is no string", "<chm:Key>1</chm:Key>", "<chm:ColorId>",
       "<chm:Text xsi:type=\"xs:boolean\">true</chm:Text><chm:ColorId>", 6},
  };
  core::Value held = original;
  // Stands in for a holder with a single property, number 0; other numbers are declined. The
  // assignment runs only once readValue has returned, so a read that throws leaves held pointing
  // at its earlier dendrogram.
  onRead([&](XmlObjectReader& in, int32_t number) {
    if (number != 0) return false;
    held = in.readValue();
    return true;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string broken = replaced(xml, c.anchor, c.from, c.to);
    EXPECT_EQ(readErrorCode(broken), c.code);
    // The same damage is read a second time as a nested value: the root's content moves into a
    // holder's element that names its type by xsi:type. The code must be the same by both routes.
    const std::string wrapped =
        "<t:Any xsi:type=\"chm:Dendrogram\">" + rootContent(broken) + "</t:Any>";
    EXPECT_EQ(readErrorCode(document("Holder", wrapped, "t", kHolderNamespace)), c.code);
    EXPECT_EQ(held.getIValue(), original.getIValue());
  }
  EXPECT_EQ(write(original), xml);
  EXPECT_TRUE(golden::sameLines(drawn, plotLog(original)));
  // The holder itself reads the untouched document.
  readHolder(document("Holder",
                      "<t:Any xsi:type=\"chm:Dendrogram\">" + rootContent(xml) + "</t:Any>", "t",
                      kHolderNamespace));
  // After a good read the holder does change: it now has a new dendrogram, which draws the same
  // lines.
  EXPECT_NE(held.getIValue(), original.getIValue());
  EXPECT_TRUE(golden::sameLines(drawn, plotLog(held)));
}

TEST_F(DendrogramXmlTest, AnEntryWithoutItsKeyIsFiledUnderKeyZero) {
  const core::Value original = scriptBuilt();
  const std::string xml = write(original);
  // Without its key the root entry of either store is still filed as the root.
  for (const char* store : {"<chm:Elements>", "<chm:Links>"}) {
    SCOPED_TRACE(store);
    // A missing key counts as 0, which is right for the root entry alone. The same omission on
    // item 3 or link 2 is refused in the test above. Writing the copy puts the key back, hence the
    // comparison with the untouched text.
    const core::Value copy = read(replaced(xml, store, "<chm:Key>0</chm:Key>", ""));
    ASSERT_TRUE(copy.queryObject<IDendrogram>());
    EXPECT_EQ(write(copy), xml);
    EXPECT_TRUE(golden::sameLines(plotLog(copy), plotLog(original)));
  }
}

TEST_F(DendrogramXmlTest, ALinkNamingAnUnknownItemKeepsTheLinksAfterIt) {
  const std::string xml = write(scriptBuilt());
  // The first link joins items 1 and 2; its first end now names item 42, which does not exist.
  // Unlike a broken chain of entries, this does not make the document unreadable.
  const core::Value copy =
      read(replaced(xml, "<chm:Links>", "<chm:FirstItem>1<", "<chm:FirstItem>42<"));
  const core::Value links = driver().get(copy, u"Links");
  EXPECT_EQ(driver().call(links, u"Count").getNumeric(), core::Numeric(3));
  com::ComPtr<IDendrogram> dendrogram = copy.queryObject<IDendrogram>();
  ASSERT_TRUE(dendrogram);
  com::ComPtr<ChartItemStoreAccess> store =
      com::queryInterface<ChartItemStoreAccess>(dendrogram->getLinkStore());
  ASSERT_TRUE(store);
  std::vector<std::pair<uint32_t, uint32_t>> ends;
  // Entry 0 is the root of the store and no real link, so it is skipped; that leaves the three
  // links that Count reports. The pairs are compared in the order of the item map, with 42 kept as
  // it was read.
  for (const auto& [id, item] : store->itemMap())
    if (com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(item.get());
        link && id != 0)
      ends.emplace_back(link->getFirstItem(), link->getSecondItem());
  EXPECT_EQ(ends, (std::vector<std::pair<uint32_t, uint32_t>>{{42, 2}, {3, 4}, {1, 3}}));
}

TEST_F(DendrogramXmlTest, DamagedDocumentsAreRefusedOrReadIntoADendrogramThatDraws) {
  const std::string valid = write(scriptBuilt());
  // The seed is a constant, so the damage does not depend on the moment of the run, and a failing
  // document can be met again.
  Mutator mutator(20261227u);
  int refused = 0;
  constexpr int kMutations = 150;
  for (int i = 0; i < kMutations; ++i) {
    const std::string damaged = mutator.mutate(valid);
    try {
      // What reads must lay out, draw and write again.
      const core::Value copy = read(damaged);
      plotLog(copy);
      write(copy);
    } catch (const xmob::XMOBException&) {
      // Only the XML exception counts as a refusal, whether it comes from reading, drawing or
      // writing. Another standard exception fails the test, prints the document and stops the
      // loop.
      ++refused;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not an XML error: " << e.what() << "\n" << damaged;
      return;
    }
  }
  // With 150 mutations at least 76 must be refused. Without this bound the test would also pass if
  // damage went unnoticed.
  EXPECT_GT(refused, kMutations / 2) << "most damage is noticed";
}

}  // namespace
}  // namespace chart::test
