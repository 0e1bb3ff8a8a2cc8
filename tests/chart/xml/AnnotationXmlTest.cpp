// The XML forms of the annotations: reference lines and bands and their collections, gauge
// quality bands and their collection, trend lines and their collection. What a new item writes,
// round trips of items with every setting changed (compared through their binary forms), the
// compatibility switch of the gauge bands, and the readers' errors.
#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "platform/com/Identifiers.h"

namespace chart::test {
namespace {

// Builds annotation objects by class identifier, changes them through their setters and checks the
// XML they write by the names and order of its top-level elements. Documents written by hand go
// the other way: read() and queryObject() give a typed interface to inspect, and readErrorCode()
// gives the code where reading has to fail. The fixture's full builders and the element lists
// expected of them belong together, so a property added to one needs its name in the other. The
// tests share no objects, and only the gauge bounds test changes a setting of the host, the
// compatibility version.
core::Numeric decimal(const char* text) {
  return core::Numeric::fromString(std::string_view(text));
}

// The English string goes in through the constructor and the Russian one through setString(), so
// the text holds two entries and a round trip that kept only the first would be noticed. The
// Cyrillic letters also take characters beyond ASCII through the writer and the reader.
core::LocalWString texts(const char16_t* english, const char16_t* russian) {
  core::LocalWString text(u"en", tql::WString(english));
  text.setString(u"ru", tql::WString(russian));
  return text;
}

// The new...() methods give items in their default state, the full...() methods items with their
// settings moved away from it. The difference matters because a property at its default is mostly
// left out of the XML: only a changed one shows that it is written and read.
class AnnotationXmlTest : public XmlFormTest {
 protected:
  com::ComPtr<IReferenceLine> newLine() { return make<IReferenceLine>(ids::kCLSID_ReferenceLine); }
  com::ComPtr<IReferenceBand> newBand() { return make<IReferenceBand>(ids::kCLSID_ReferenceBand); }
  com::ComPtr<IGaugeQualityBand> newGaugeBand() {
    return make<IGaugeQualityBand>(ids::kCLSID_GaugeQualityBand);
  }
  com::ComPtr<ITrendline> newTrendline() { return make<ITrendline>(ids::kCLSID_ChartTrendline); }

  // Changes the area in place through a pointer it does not keep, so the caller's item has to stay
  // alive during the call. Reference lines, reference bands and the equation area of a trend line
  // all go through it.
  static void changeLabelArea(IChartLabelArea* area) {
    area->setLocation(1);
    area->setAngle(core::Numeric(15));
    area->setTextColor(core::Color(0x00FF00u));
  }

  // The value is a parameter so that a test with several full lines can tell them apart; the other
  // settings are the same in each line.
  com::ComPtr<IReferenceLine> fullLine(int32_t value) {
    com::ComPtr<IReferenceLine> line = newLine();
    line->setValue(core::Value(value));
    line->setValueIsPoint(true);
    line->setLabelText(texts(u"Goal", u"Цель"));
    line->setToolTip(texts(u"The goal", u"Цель года"));
    changeLabelArea(line->labelArea());
    line->setLine(core::KyLine(2, 3, ids::kCLSID_ChartLineStyleClass));
    line->setColor(core::Color(0x0000FFu));
    line->setSemitransparency(core::Value(40));
    line->setDetails(core::Value(u"details"));
    line->setPosition(2);
    return line;
  }

  // The two bounds hold different kinds of value on purpose, a date and a fractional number: a
  // round trip has to keep the kind of each bound as well as its amount.
  com::ComPtr<IReferenceBand> fullBand() {
    com::ComPtr<IReferenceBand> band = newBand();
    // The product is a whole number of days in ticks, 738000 of them from the tick origin.
    band->setBegin(core::Value(core::Date::fromTicks(core::Date::kTicksPerDay * 738000)));
    band->setBeginIsPoint(true);
    band->setEnd(core::Value(decimal("7.25")));
    band->setEndIsPoint(true);
    band->setLabelText(texts(u"Band", u"Полоса"));
    band->setToolTip(texts(u"Tip", u"Подсказка"));
    changeLabelArea(band->labelArea());
    band->setColor(core::Color(0x102030u));
    band->setSemitransparency(core::Value(10));
    band->setBorder(core::KyLine(3, 2, ids::kCLSID_ChartLineStyleClass));
    band->setBorderColor(core::Color(0x405060u));
    band->setBorderSemitransparency(core::Value(20));
    band->setDetails(core::Value(true));
    band->setPosition(1);
    // Both display bounds lie below 1, so reading the band back leaves them as they are; a bound
    // of 1.5 would come back as 1 and spoil the comparison.
    band->setDisplayAreaBegin(decimal("0.1"));
    band->setDisplayAreaEnd(decimal("0.9"));
    return band;
  }
};

// Guards the smallest form of each class. An element that appears here without need would be added
// to every stored item, and one that disappears would change what existing readers get. An empty
// gauge band collection, for instance, still writes its two flags.
TEST_F(AnnotationXmlTest, NewItemsWriteOnlyWhatTheirFormsAlwaysCarry) {
  struct Case {
    const char* name;
    CLSID clsid;
    // The names of the root's child elements in document order, separated by single spaces. The
    // comparison is by text, so a changed order fails as well as a changed set.
    const char* elements;
  } cases[] = {
      {"reference line", ids::kCLSID_ReferenceLine, "LabelArea"},
      {"reference band", ids::kCLSID_ReferenceBand, "LabelArea"},
      {"trend line", ids::kCLSID_ChartTrendline, "EquationArea Details"},
      {"gauge quality band", ids::kCLSID_GaugeQualityBand, "Begin End BackColor Text ToolTip"},
      {"reference lines", ids::kCLSID_ReferenceLineCollection, ""},
      {"reference bands", ids::kCLSID_ReferenceBandCollection, ""},
      {"trend lines", ids::kCLSID_ChartTrendlines, ""},
      {"gauge quality bands", ids::kCLSID_GaugeQualityBandCollection,
       "TextsArePlain ToolTipsArePlain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The classes in the table have different interfaces, so the object is held by IUnknown, which
    // is enough for the round trip.
    com::ComPtr<IUnknown> object = make<IUnknown>(c.clsid);
    // expectRoundTrip() returns the XML it wrote, so one call checks both the way back and the
    // list of elements.
    EXPECT_EQ(topLevelElements(expectRoundTrip(object.get())), c.elements);
  }
}

// First items with one or two changes, then full ones. LabelArea appears in the short lists
// although nothing touched it, and it keeps its place between the properties around it.
TEST_F(AnnotationXmlTest, ReferenceItemsWriteWhatDiffersAndRoundTrip) {
  com::ComPtr<IReferenceLine> line = newLine();
  line->setValue(core::Value(5));
  line->setLabelText(core::LocalWString(u"en", tql::WString(u"A")));
  EXPECT_EQ(topLevelElements(write(valueOf(line.get()))), "Value LabelText LabelArea");

  com::ComPtr<IReferenceBand> band = newBand();
  band->setDisplayAreaEnd(decimal("0.5"));
  // Each display bound is judged by itself: the end at 0.5 is written, while the beginning, still
  // at its default, is left out.
  EXPECT_EQ(topLevelElements(write(valueOf(band.get()))), "LabelArea DisplayAreaEnd");

  // The temporary that fullLine() returns lives until the end of the whole expression, so the raw
  // pointer from get() stays valid during the round trip.
  EXPECT_EQ(
      topLevelElements(expectRoundTrip(fullLine(5).get())),
      "Value ValueIsPoint LabelText ToolTip LabelArea Line Color Semitransparency Details Position");
  EXPECT_EQ(
      topLevelElements(expectRoundTrip(fullBand().get())),
      "Begin BeginIsPoint End EndIsPoint LabelText ToolTip LabelArea Color Semitransparency Border "
      "BorderColor BorderSemitransparency Details Position DisplayAreaBegin DisplayAreaEnd");
}

// Separates two rules of the readers: a semitransparency of 250 is stored unchanged, while a
// display area beginning of 1.5 is brought down to 1.
TEST_F(AnnotationXmlTest, ReferenceReadersStoreAsReadAndOnlyTheDisplayAreaIsClamped) {
  com::ComPtr<IReferenceLine> line =
      read(
          document("ChartReferenceLine",
                   "<chm:Semitransparency xsi:type=\"xs:decimal\">250</chm:Semitransparency>"
                   "<chm:Position>OnValue</chm:Position><chm:ValueIsPoint>true</chm:ValueIsPoint>"))
          .queryObject<IReferenceLine>();
  // The query gives an empty pointer if the document was read as something else, and the test has
  // to stop before calling through it.
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->semitransparency().equals(core::Value(250)));
  EXPECT_EQ(line->position(), 1);
  EXPECT_TRUE(line->valueIsPoint()) << "properties in another order still read";
  com::ComPtr<IReferenceBand> band =
      read(document("ChartReferenceBand", "<chm:DisplayAreaBegin>1.5</chm:DisplayAreaBegin>"))
          .queryObject<IReferenceBand>();
  ASSERT_TRUE(band);
  EXPECT_EQ(band->displayAreaBegin(), core::Numeric(1));
}

TEST_F(AnnotationXmlTest, ReferenceCollectionsKeepTheirItemsInOrder) {
  com::ComPtr<IReferenceItemCollection> lines =
      make<IReferenceItemCollection>(ids::kCLSID_ReferenceLineCollection);
  // The order 3, 1, 2 is neither rising nor falling, so a collection that sorted or reversed its
  // items would fail. append() takes the common item interface, hence the query. The temporaries
  // are released after each statement, and from then on the collection's own reference keeps the
  // line alive.
  for (int32_t value : {3, 1, 2})
    lines->append(com::queryInterface<IReferenceItem>(fullLine(value).get()).get());
  std::string xml = expectRoundTrip(lines.get());
  EXPECT_EQ(topLevelElements(xml), "Item Item Item");
  com::ComPtr<IReferenceItemCollection> back = read(xml).queryObject<IReferenceItemCollection>();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->count(), 3u);
  EXPECT_EQ(back->chart(), nullptr) << "a collection read on its own belongs to no chart";
  const int32_t expected[] = {3, 1, 2};
  for (int32_t i = 0; i < 3; ++i) {
    com::ComPtr<IReferenceLine> item = com::queryInterface<IReferenceLine>(back->item(i));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->value().equals(core::Value(expected[i])));
    // Compares addresses: the owner has to be the collection that was just read, not the one the
    // XML was written from.
    EXPECT_EQ(back->item(i)->owner(), back.get());
  }

  com::ComPtr<IReferenceItemCollection> bands =
      make<IReferenceItemCollection>(ids::kCLSID_ReferenceBandCollection);
  bands->append(com::queryInterface<IReferenceItem>(fullBand().get()).get());
  expectRoundTrip(bands.get());
  // A root element without children has to give a usable collection with no items, not an empty
  // pointer.
  com::ComPtr<IReferenceItemCollection> empty =
      read(document("ChartReferenceBands", "")).queryObject<IReferenceItemCollection>();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->count(), 0u);
}

TEST_F(AnnotationXmlTest, GaugeBandsWriteOneFormOfEachTextAndRoundTrip) {
  com::ComPtr<IGaugeQualityBand> band = newGaugeBand();
  band->setBegin(decimal("2.5"));
  band->setEnd(decimal("7.75"));
  band->setBackColor(core::Color(0x0000FFu));
  // Makes the text plain: PlainText then stands where a new band writes Text, and Text itself is
  // left out. The tool tip set next is multi-language and keeps its own element.
  band->setPlainText(tql::WString(u"plain"));
  band->setToolTip(texts(u"tip", u"подсказка"));
  EXPECT_EQ(topLevelElements(expectRoundTrip(band.get())), "Begin End BackColor PlainText ToolTip");

  com::ComPtr<IGaugeQualityBandCollection> bands =
      make<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
  // Only the collection's flag is set. The second band gets no tool tip of its own, yet after
  // reading it answers that its tool tip is plain.
  bands->setToolTipsArePlain(true);
  // add() creates the band inside the collection and returns it, so the change is made on the
  // stored item itself.
  bands->add()->setText(texts(u"low", u"низко"));
  bands->add()->setEnd(core::Numeric(30));
  std::string xml = expectRoundTrip(bands.get());
  EXPECT_EQ(topLevelElements(xml), "TextsArePlain ToolTipsArePlain Band Band");
  com::ComPtr<IGaugeQualityBandCollection> back =
      read(xml).queryObject<IGaugeQualityBandCollection>();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->count(), 2u);
  EXPECT_EQ(back->item(0)->owner(), back.get());
  EXPECT_TRUE(back->item(1)->isToolTipPlain());
}

// Checks both sides of the switch, in writing and in reading: at 80309 a bound of 2.5 is written
// and read as 2, at 80310 it stays 2.5. Writing the shortened bound leaves the band alone, as the
// second pass writes 2.5 from the same object.
TEST_F(AnnotationXmlTest, GaugeBandBoundsAreIntegersForHostsUpTo80309) {
  com::ComPtr<IGaugeQualityBand> band = newGaugeBand();
  band->setBegin(decimal("2.5"));
  struct Case {
    int32_t compatibility;
    const char* written;
    core::Numeric readBack;
  } cases[] = {{80309, ":Begin>2</", core::Numeric(2)}, {80310, ":Begin>2.5</", decimal("2.5")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compatibility);
    // Has to come before both the write and the read below, which depend on the version in force
    // when they run.
    setCompatibilityVersion(c.compatibility);
    // The closing "</" in the searched text matters: without it, ":Begin>2" would also be found in
    // ":Begin>2.5". The leading colon makes the check independent of the namespace prefix.
    EXPECT_NE(write(valueOf(band.get())).find(c.written), std::string::npos);
    // The document holds 2.5 for both versions instead of the text just written, so the reader's
    // own conversion is tested and not only the writer's.
    com::ComPtr<IGaugeQualityBand> back =
        read(document("GaugeChartQualityBand", "<ui:Begin>2.5</ui:Begin>", "ui", kUiNamespace))
            .queryObject<IGaugeQualityBand>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->begin(), c.readBack);
  }
}

// An element that is absent leaves the default in place: 0 and 10 for the bounds. Of Text and
// PlainText, the one that comes later in the document decides whether the text is plain.
TEST_F(AnnotationXmlTest, GaugeBandReaderKeepsDefaultsAndTakesTheTextFormReadLast) {
  com::ComPtr<IGaugeQualityBand> empty =
      read(document("GaugeChartQualityBand", "", "ui", kUiNamespace))
          .queryObject<IGaugeQualityBand>();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->begin(), core::Numeric(0));
  EXPECT_EQ(empty->end(), core::Numeric(10));
  EXPECT_EQ(empty->backColor(), empty->defaultBackColor());
  EXPECT_EQ(empty->owner(), nullptr);

  struct Case {
    const char* name;
    const char* content;
    bool plain;
  } cases[] = {
      {"plain last",
       "<ui:Text><core:Item lang=\"en\">a</core:Item></ui:Text><ui:PlainText>b</ui:PlainText>",
       true},
      {"multi-language last",
       "<ui:PlainText>b</ui:PlainText><ui:Text><core:Item lang=\"en\">a</core:Item></ui:Text>",
       false},
      {"a bound that is no number is passed over", "<ui:End xsi:type=\"xs:string\">x</ui:End>",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGaugeQualityBand> band =
        read(document("GaugeChartQualityBand", c.content, "ui", kUiNamespace))
            .queryObject<IGaugeQualityBand>();
    ASSERT_TRUE(band);
    EXPECT_EQ(band->isTextPlain(), c.plain);
    // Holds for every case: two documents name no end, and the third gives it as a string, which
    // is skipped without an error. The default of 10 therefore remains.
    EXPECT_EQ(band->end(), core::Numeric(10));
  }
}

TEST_F(AnnotationXmlTest, TrendLinesWriteWhatDiffersAndRoundTrip) {
  com::ComPtr<ITrendline> polynomial = newTrendline();
  polynomial->setApproximationType(4);
  polynomial->setApproximationDegree(4);
  // ApproximationType and ApproximationDegree come first because the two were changed;
  // EquationArea and Details follow even in a new trend line.
  EXPECT_EQ(topLevelElements(write(valueOf(polynomial.get()))),
            "ApproximationType ApproximationDegree EquationArea Details");

  com::ComPtr<ITrendline> line = newTrendline();
  line->setApproximationType(1);
  // The degree is written with approximation type 1 too, so it is stored independently of the
  // type.
  line->setApproximationDegree(5);
  line->setLine(core::KyLine(3, 2, ids::kCLSID_ChartLineStyleClass));
  line->setFactor(1);
  line->setColor(core::Color(0x336699u));
  line->setTextStrings(texts(u"trend", u"тренд"));
  line->setShowInLegend(true);
  line->setShowEquation(true);
  line->setShowDeterminationFactor(true);
  line->setMarker(3);
  line->setStockValue(2);
  // equationArea() returns a counted pointer, unlike labelArea() of the reference items; the
  // temporary holds the area until the call ends. The change has to reach the trend line's own
  // area for the round trip to carry it.
  changeLabelArea(line->equationArea().get());
  line->setDetails(core::Value(42));
  EXPECT_EQ(
      topLevelElements(expectRoundTrip(line.get())),
      "ApproximationType ApproximationDegree Line Factor Color Text ShowInLegend ShowEquation "
      "ShowDeterminationFactor Marker StockValue EquationArea Details");

  com::ComPtr<ITrendlines> lines = make<ITrendlines>(ids::kCLSID_ChartTrendlines);
  lines->append(line.get());
  lines->append(polynomial.get());
  EXPECT_EQ(topLevelElements(expectRoundTrip(lines.get())), "Item Item");

  // The reader brings the degree into the range 1 to 6: 9 becomes 6, 0 becomes 1, and 2 stays. For
  // -3 the lower bound has to be applied while the number still has its sign; as an unsigned
  // 32-bit number it would be 4294967293 and end as 6 instead of 1.
  struct Degree {
    const char* text;
    uint32_t degree;
  } degrees[] = {{"9", 6}, {"0", 1}, {"-3", 1}, {"2", 2}};
  for (const Degree& d : degrees) {
    SCOPED_TRACE(d.text);
    // The variable hides the inherited read() from its own initializer on, so the call has to name
    // the base class.
    com::ComPtr<ITrendline> read =
        XmlFormTest::read(
            document("ChartTrendline",
                     std::string("<chm:ApproximationDegree xsi:type=\"xs:decimal\">") + d.text +
                         "</chm:ApproximationDegree>"))
            .queryObject<ITrendline>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->approximationDegree(), d.degree);
    EXPECT_EQ(read->owner(), nullptr);
  }
}

// Here code 6 goes with a line, border or position given as another type, and code 11 with the
// other faults, such as unknown elements, simple values of the wrong kind and foreign items in a
// collection. Several rows use names that are valid elsewhere: Begin, for example, belongs to
// bands and not to lines.
TEST_F(AnnotationXmlTest, ReaderErrorsCarryTheirCodes) {
  struct Case {
    const char* name;
    std::string document;
    int32_t code;
  } cases[] = {
      {"line: unknown element", document("ChartReferenceLine", "<chm:Begin>1</chm:Begin>"), 11},
      {"line: a flag that is a number",
       document("ChartReferenceLine",
                "<chm:ValueIsPoint xsi:type=\"xs:decimal\">1</chm:ValueIsPoint>"),
       11},
      {"line: a line that is a colour",
       document("ChartReferenceLine", "<chm:Line xsi:type=\"core:Color\">auto</chm:Line>"), 6},
      {"line: a label area that is a number",
       document("ChartReferenceLine", "<chm:LabelArea xsi:type=\"xs:decimal\">1</chm:LabelArea>"),
       11},
      {"line: a semitransparency that is a string",
       document("ChartReferenceLine",
                "<chm:Semitransparency xsi:type=\"xs:string\">half</chm:Semitransparency>"),
       11},
      {"band: a border that is a number",
       document("ChartReferenceBand", "<chm:Border xsi:type=\"xs:decimal\">1</chm:Border>"), 6},
      {"band: a display area that is a string",
       document("ChartReferenceBand",
                "<chm:DisplayAreaEnd xsi:type=\"xs:string\">x</chm:DisplayAreaEnd>"),
       11},
      {"band: a position of the lines",
       document("ChartReferenceBand",
                "<chm:Position xsi:type=\"chm:ChartReferenceLinePosition\">Auto</chm:Position>"),
       6},
      {"lines holding a band",
       document("ChartReferenceLines", "<chm:Item xsi:type=\"chm:ChartReferenceBand\"/>"), 11},
      {"bands: unknown element", document("ChartReferenceBands", "<chm:Band/>"), 11},
      {"gauge band: a colour that is a string",
       document("GaugeChartQualityBand", "<ui:BackColor xsi:type=\"xs:string\">red</ui:BackColor>",
                "ui", kUiNamespace),
       11},
      {"gauge band: a plain text that is a number",
       document("GaugeChartQualityBand", "<ui:PlainText xsi:type=\"xs:decimal\">1</ui:PlainText>",
                "ui", kUiNamespace),
       11},
      {"gauge bands: a flag that is a string",
       document("GaugeChartQualityBands",
                "<ui:TextsArePlain xsi:type=\"xs:string\">y</ui:TextsArePlain>", "ui",
                kUiNamespace),
       11},
      {"gauge bands: an item that is a reference line",
       document("GaugeChartQualityBands", "<ui:Band xsi:type=\"chm:ChartReferenceLine\"/>", "ui",
                kUiNamespace),
       11},
      {"trend line: a line that is a number",
       document("ChartTrendline", "<chm:Line xsi:type=\"xs:decimal\">1</chm:Line>"), 6},
      {"trend line: a degree that is a string",
       document("ChartTrendline",
                "<chm:ApproximationDegree xsi:type=\"xs:string\">4</chm:ApproximationDegree>"),
       11},
      {"trend lines: an element of another number",
       document("ChartTrendlines", "<chm:ApproximationDegree>4</chm:ApproximationDegree>"), 11},
      {"trend lines: an item that is a label area",
       document("ChartTrendlines", "<chm:Item xsi:type=\"chm:ChartLabelArea\"/>"), 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(c.document), c.code);
  }
}

// Looks up a binding by its type identifier and calls it directly with an object of another class.
// Each writer has to check what it is given and raise the error itself.
TEST_F(AnnotationXmlTest, CollectionWritersRefuseAnotherCollectionWithCode6) {
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
  com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(kCurrentVersion);
  struct Case {
    const char* name;
    // The type whose binding does the writing; the next field is the class of the object handed to
    // it.
    CLSID binding;
    CLSID value;
  } cases[] = {
      {"lines given bands", ids::kTYPE_ChartReferenceLines, ids::kCLSID_ReferenceBandCollection},
      {"bands given lines", ids::kTYPE_ChartReferenceBands, ids::kCLSID_ReferenceLineCollection},
      {"trend lines given bands", ids::kTYPE_ChartTrendlines,
       ids::kCLSID_GaugeQualityBandCollection},
      {"gauge bands given trend lines", ids::kTYPE_GaugeChartQualityBands,
       ids::kCLSID_ChartTrendlines},
      {"trend line given a band", ids::kTYPE_ChartTrendline, ids::kCLSID_GaugeQualityBand},
      {"gauge band given a line", ids::kTYPE_GaugeChartQualityBand, ids::kCLSID_ReferenceLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    xmob::IXmobTypeBinding* binding = registry()->findBinding(c.binding);
    ASSERT_TRUE(binding);
    // A new writer for each case, since the failed write leaves a started root element behind. The
    // serializer and the context serve all cases.
    com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
    // The binding writes into an element that is already open, so the root is started first, under
    // the binding's own namespace and type name.
    writer->startRootElement(binding->getNamespaceUri().view(), binding->getTypeName().view(),
                             nullptr);
    // The exception is caught by hand because its code is checked as well as its type.
    // ADD_FAILURE() records the failure without throwing, so the handler does not see it, and an
    // exception of another type leaves the test and fails it.
    try {
      binding->write(serializer.get(), writer.get(), context.get(),
                     valueOf(make<IUnknown>(c.value).get()));
      ADD_FAILURE() << "no exception";
    } catch (const xmob::XMOBException& e) {
      EXPECT_EQ(e.code(), 6) << e.what();
    }
  }
}

}  // namespace
}  // namespace chart::test
