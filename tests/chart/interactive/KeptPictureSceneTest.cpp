// A chart on the render model's route paints its next picture of the same kind from the scene of
// its last one: every change made after a picture must show in the next picture exactly as a chart
// in the same state that never painted draws it, in PNG and in markup.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Chart.h"
#include "ChartModule.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/script/ItemScriptTestSupport.h"
#include "chart/xml/XmlTestSupport.h"
#include "common/ChartBody.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/ChartSelectedObjects.h"
#include "interactive/ChartPresenter.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Picture.h"
#include "platform/core/RecordValues.h"
#include "platform/host/ScriptDriver.h"
#include "xml/ChartChangesXml.h"
#include "xml/CompactChartXml.h"

namespace chart::test {
namespace {

constexpr int32_t kWidth = 360;
constexpr int32_t kHeight = 240;
// Every test starts at this version; the "host version" row switches to the classic one below
// after the first picture.
constexpr int32_t kDefaultVersion = 80324;
constexpr int32_t kClassicVersion = 80315;

/// A presenter extension that counts the presenters made: a picture drawn from the kept scene
/// makes none.
class CountingExtension : public com::ObjectRoot<CountingExtension>, public PresenterExtension {
 public:
  static constexpr com::InterfaceEntry<CountingExtension> kInterfaceMap[] = {
      com::entry<CountingExtension, PresenterExtension>()};
  // Being attached to a presenter is what counts as one presenter made.
  void attach(ChartPresenter*) override { ++made; }
  void unused() override {}
  void setSite(ChartPresenterSite*) override {}
  // Shared by all instances and not reset between tests, so a test must compare it with a value it
  // read earlier, not with a fixed number.
  static inline int32_t made = 0;
};

HRESULT createCountingExtension(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<CountingExtension, com::Aggregation::Supported>::create(outer, iid, out);
}

// Puts the class into the presenter extension category, by which it is registered as such an
// extension. The map is static because callers get a bare pointer to it, and its last entry marks
// the end.
const core::CategoryMapEntry* countingExtensionCategories() {
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kCATID_PresenterExtension},
      {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_CountingExtension = com::guid("{3C1F7A52-9B0E-4D6A-8E21-5A7D0C4B9F13}");
// Constant-initialised, so it is complete before any test runs. SetUp and TearDown pass this same
// record to register and revoke the class.
constinit core::ModuleClassRecord g_countingExtensionRecord =
    core::makeClassRecord(kCLSID_CountingExtension, &createCountingExtension,
                          core::ClassKind::Object, "chart", &countingExtensionCategories);

// Script properties such as BackColor and Color take the colour as an object, so it is wrapped in
// a value that holds its IValue interface.
core::Value objectValue(const core::Color& color) {
  return core::Value(core::makeColorValue(color).as<core::IValue>());
}
core::Value fontValue(const core::Font& font) {
  return core::Value(core::makeFontValue(font).as<core::IValue>());
}

// Members are public because the change functions take the fixture as a KeptPictureSceneTest&. A
// test body belongs to a derived class, and C++ does not let that reach protected members through
// a reference to the base.
class KeptPictureSceneTest : public XmlFormTest {
 public:
  using XmlFormTest::process;
  using XmlFormTest::setCompatibilityVersion;
  // The base sets up first, since the rest works on its process. A failed registration stops the
  // test: the presenter count would stand still and a picture would look as if it came from the
  // kept scene.
  void SetUp() override {
    XmlFormTest::SetUp();
    setCompatibilityVersion(kDefaultVersion);
    process().hostExtensionSettings().runtimeMode = true;
    m_driver = std::make_unique<host::ScriptDriver>(process());
    m_language = com::makeObject<ItemTestLanguageContext, xmob::IXmobFactory>();
    ASSERT_EQ(process().registerClass(g_countingExtensionRecord, chartModule()), S_OK);
  }
  // Goes backwards through SetUp: the class is revoked and the language context and driver are
  // released while the base's process still stands.
  void TearDown() override {
    process().revokeClass(g_countingExtensionRecord, chartModule());
    m_language.reset();
    m_driver.reset();
    XmlFormTest::TearDown();
  }

  host::ScriptDriver& driver() { return *m_driver; }
  // The reference does not keep the chart alive; the value does. A temporary such as newChart() or
  // changedSource() is therefore good to the end of the full expression it stands in and no
  // longer.
  static Chart& chartOf(const core::Value& value) {
    return test::chartBody(value.queryObject<IChart>().get());
  }
  // The cast relies on SetUp having made m_language as exactly this class.
  ItemTestLanguageContext& language() {
    return *static_cast<ItemTestLanguageContext*>(m_language.get());
  }

  /// A line chart of 3 series x 5 points with a title and a legend, every value set by a script.
  core::Value newChart() {
    core::Value chart = driver().create(u"Chart");
    chartOf(chart).setService(m_language.get(), xmob::IXmobFactory::iid);
    driver().set(chart, u"ChartType", driver().enumValue(u"ChartType", u"Line"));
    driver().set(chart, u"SeriesCount", core::Value(3));
    driver().set(chart, u"PointCount", core::Value(5));
    // SetValue takes the point before the series. The values are 3 + 2s + (7p mod 5): point 2 of
    // series 1 gets 3 + 2 + 4 = 9, and the highest is 3 + 4 + 4 = 11. The rows below write values
    // that differ from these, so that their changes can be seen.
    for (int32_t p = 0; p < 5; ++p)
      for (int32_t s = 0; s < 3; ++s)
        driver().call(chart, u"SetValue",
                      {core::Value(p), core::Value(s), core::Value(3 + 2 * s + (p * 7) % 5)});
    driver().set(chart, u"ShowTitle", core::Value(true));
    return chart;
  }

  core::Value series(const core::Value& chart, int32_t index) {
    return driver().call(driver().get(chart, u"Series"), u"Get", {core::Value(index)});
  }
  core::Value point(const core::Value& chart, int32_t index) {
    return driver().call(driver().get(chart, u"Points"), u"Get", {core::Value(index)});
  }

  // Makes one picture through getPicture. Calling it twice on the same chart is how the tests
  // reach the kept scene, so the helper must not touch the chart in any other way.
  static core::KyPicture picture(Chart& chart, int32_t format, int32_t width = kWidth,
                                 int32_t height = kHeight) {
    core::KyPicture out;
    chart.getPicture(out, width, height, format, false, nullptr, nullptr, nullptr);
    return out;
  }
  static std::vector<uint8_t> png(Chart& chart, int32_t width = kWidth, int32_t height = kHeight) {
    return picture(chart, core::kPictureFormatPng, width, height).data();
  }
  // The markup as text, for searching it and comparing two documents.
  static std::string svg(Chart& chart, int32_t width = kWidth, int32_t height = kHeight) {
    const std::vector<uint8_t> bytes =
        picture(chart, core::kPictureFormatMarkup, width, height).data();
    return std::string(bytes.begin(), bytes.end());
  }

  /// The delta of source's changes since its log was reset, applied to target.
  void applyDelta(Chart& source, Chart& target) {
    com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
    com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
    com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(kCurrentVersion);
    com::ComPtr<ChartChangeTransfer> transfer =
        com::queryInterface<ChartChangeTransfer>(static_cast<IChart*>(&source));
    ASSERT_EQ(transfer->writeChartChanges(serializer.as<xmob::IXmobFactory>().get(), writer.get(),
                                          context.get(), nullptr),
              S_OK);
    const std::string delta = writer->takeDocument();
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(registry(), delta);
    readChartChangesXml(
        target.xmlParts(), serializer.get(), reader.get(),
        xmob::createXmobContext(kCurrentVersion).as<xmob::IXmobReadContext>().get());
  }

  /// A chart that another chart's state reaches through a load: the same chart with a value and
  /// the legend changed.
  core::Value changedSource() {
    // Two visible differences from newChart: point 2 of series 1 goes from 9 to 19, and the legend
    // disappears. A load that leaves the old scene in place thus cannot pass for a correct one.
    core::Value source = newChart();
    driver().call(source, u"SetValue", {core::Value(2), core::Value(1), core::Value(19)});
    driver().set(source, u"ShowLegend", core::Value(false));
    return source;
  }

  using Change = std::function<void(KeptPictureSceneTest&, const core::Value&)>;
  // One row of the table. The change is a function of fixture and chart because it runs more than
  // once, on charts made separately; it must do the same each time and keep nothing from an
  // earlier run.
  struct Case {
    const char* name;
    Change change;
    /// The change shows in the picture: the row would not catch a stale scene otherwise.
    bool visible = true;
    /// The sample values differ from chart to chart: the same chart, its layers dropped, draws
    /// what a chart that never painted would.
    bool sameChart = false;
  };

  /// For each format: a chart painted, changed and painted again draws what a chart that made the
  /// same steps without the first picture draws.
  void expectChangesShow(const std::vector<Case>& cases) {
    // The formats are run apart, each with charts of its own, so a change is tested against a
    // scene made for that same format.
    for (const Case& c : cases)
      for (const int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
        SCOPED_TRACE(std::string(c.name) + (format == core::kPictureFormatPng ? " png" : " svg"));
        // A row may have changed the language, the dpi, the version or the sample data mode, so
        // the host goes back to its start before the chart is made.
        resetHost();
        const core::Value painted = newChart();
        const std::vector<uint8_t> first = picture(chartOf(painted), format).data();
        const std::vector<uint8_t> again = picture(chartOf(painted), format).data();
        // Without this the later comparison would mean little: if two pictures of an unchanged
        // chart differed, a difference after the change would prove nothing.
        ASSERT_EQ(again, first) << "an unchanged chart paints the same picture";
        c.change(*this, painted);
        const std::vector<uint8_t> second = picture(chartOf(painted), format).data();

        std::vector<uint8_t> expected;
        // The host is not reset on this branch: the change lies in the host's mode and must still
        // hold when the same chart draws again without its layers.
        if (c.sameChart) {
          chartOf(painted).dropPaintLayers();
          expected = picture(chartOf(painted), format).data();
        } else {
          // The first run of the change may have altered the host. Resetting it lets the fresh
          // chart begin where the painted one began, and the change is then made again.
          resetHost();
          const core::Value fresh = newChart();
          c.change(*this, fresh);
          expected = picture(chartOf(fresh), format).data();
        }
        // Compared inside EXPECT_TRUE, so a failure does not print two whole pictures byte by
        // byte.
        EXPECT_TRUE(second == expected) << "the picture after the change is a fresh chart's";
        // A change that leaves the picture alone would match even a stale scene, so rows must show
        // a difference unless they are marked as not visible.
        if (c.visible) {
          EXPECT_FALSE(second == first) << "the change shows";
        }
      }
    resetHost();
  }

  /// What the rows change around the chart, as a new chart starts from it.
  void resetHost() {
    setCompatibilityVersion(kDefaultVersion);
    process().hostExtensionSettings().dpi = 96;
    process().hostExtensionSettings().sampleDataShown = false;
    language().code = u"en";
  }

  std::unique_ptr<host::ScriptDriver> m_driver;
  com::ComPtr<xmob::IXmobFactory> m_language;
  // The chart is given the address of this deadline, so it is a fixture member, which outlives the
  // charts a test holds in local variables.
  CountdownDeadline m_expired{0};
};

TEST_F(KeptPictureSceneTest, AnUnchangedChartPaintsItsNextPicturesFromTheKeptScene) {
  const core::Value chart = newChart();
  for (const int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
    SCOPED_TRACE(format);
    const std::vector<uint8_t> first = picture(chartOf(chart), format).data();
    // Read after the first picture, so what that one cost is left out and any further presenter
    // shows as a rise.
    const int32_t made = CountingExtension::made;
    EXPECT_EQ(picture(chartOf(chart), format).data(), first);
    EXPECT_EQ(picture(chartOf(chart), format).data(), first);
    // The two repeats above were drawn without attaching the extension once more.
    EXPECT_EQ(CountingExtension::made, made) << "no presenter for an unchanged chart";
    // A picture of another size is laid out anew, and so is the one of the first size after it.
    EXPECT_EQ(picture(chartOf(chart), format, kWidth / 2, kHeight).data(),
              picture(chartOf(newChart()), format, kWidth / 2, kHeight).data());
    // Equal bytes although the scene of this size was given up for the narrower one in between.
    EXPECT_EQ(picture(chartOf(chart), format).data(), first);
    // Three presenters: the narrow picture of this chart, the same picture of the new chart, and
    // the return to the first size.
    EXPECT_EQ(CountingExtension::made, made + 3);
  }
  // The markup picture is a document of its own each time: tagged, with its items named.
  const std::string document = svg(chartOf(chart));
  EXPECT_EQ(svg(chartOf(chart)), document);
  EXPECT_NE(document.find("class=\"chv_2_4 chs_2\""), std::string::npos);
}

TEST_F(KeptPictureSceneTest, EveryKindOfChangeAfterAPictureShowsInTheNext) {
  const std::vector<Case> cases = {
      // Attributes of each group, through the script.
      {"chart type",
       [](auto& t, const auto& c) {
         t.driver().set(c, u"ChartType", t.driver().enumValue(u"ChartType", u"Column"));
       }},
      {"legend hidden",
       [](auto& t, const auto& c) { t.driver().set(c, u"ShowLegend", core::Value(false)); }},
      {"back colour",
       [](auto& t, const auto& c) {
         t.driver().set(c, u"BackColor", objectValue(core::Color(0x204060u)));
       }},
      {"label type",
       [](auto& t, const auto& c) {
         t.driver().set(c, u"LabelType", t.driver().enumValue(u"ChartLabelType", u"Value"));
       }},
      {"plot area colour",
       [](auto& t, const auto& c) {
         t.driver().set(t.driver().get(c, u"PlotArea"), u"BackColor",
                        objectValue(core::Color(0x80F0F0u)));
       }},
      {"legend font",
       [](auto& t, const auto& c) {
         t.driver().set(t.driver().get(c, u"LegendArea"), u"Font",
                        fontValue(core::Font::logical(tql::WString(u"Serif"), 15, true)));
       }},
      {"value axis bound",
       [](auto& t, const auto& c) {
         // The fixed bound of 40 is far above the highest value, 11, so the lines move visibly
         // once the automatic maximum is off.
         t.driver().set(c, u"AutoMaxValue", core::Value(false));
         t.driver().set(c, u"MaxValue", core::Value(40));
       }},
      {"series colour",
       [](auto& t, const auto& c) {
         t.driver().set(t.series(c, 1), u"Color", objectValue(core::Color(0xFF0000u)));
       }},
      {"series text",
       [](auto& t, const auto& c) {
         t.driver().set(t.series(c, 0), u"Text", core::Value(u"North"));
       }},
      {"point text",
       [](auto& t, const auto& c) {
         t.driver().set(t.point(c, 2), u"Text", core::Value(u"March"));
       }},
      {"palette",
       [](auto& t, const auto& c) {
         t.driver().set(c, u"ColorPalette",
                        t.driver().enumValue(u"ChartColorPalette", u"Gradient"));
       }},
      // Data.
      {"cell value",
       [](auto& t, const auto& c) {
         // Point 1 of series 2 goes from 3 + 4 + 2 = 9 to 30.
         t.driver().call(c, u"SetValue", {core::Value(1), core::Value(2), core::Value(30)});
       }},
      {"series added",
       [](auto& t, const auto& c) {
         t.driver().call(t.driver().get(c, u"Series"), u"Add", {core::Value(u"West")});
       }},
      {"series deleted",
       [](auto& t, const auto& c) {
         t.driver().call(t.driver().get(c, u"Series"), u"Delete", {core::Value(1)});
       }},
      {"series moved",
       [](auto& t, const auto& c) {
         // Move takes the item itself, not its index, followed by the new place.
         t.driver().call(t.driver().get(c, u"Series"), u"Move", {t.series(c, 0), core::Value(2)});
       }},
      {"point inserted",
       [](auto& t, const auto& c) {
         t.driver().call(t.driver().get(c, u"Points"), u"Insert",
                         {core::Value(1), core::Value(u"Feb")});
       }},
      {"point deleted",
       [](auto& t, const auto& c) {
         t.driver().call(t.driver().get(c, u"Points"), u"Delete", {core::Value(0)});
       }},
      {"point moved",
       [](auto& t, const auto& c) {
         t.driver().call(t.driver().get(c, u"Points"), u"Move", {t.point(c, 0), core::Value(3)});
       }},
      {"point count",
       [](auto& t, const auto& c) { t.driver().set(c, u"PointCount", core::Value(3)); }},
      {"transposed", [](auto& t, const auto& c) { t.driver().call(c, u"Transpose"); }},
      {"series in rows",
       [](auto& t, const auto& c) { t.driver().set(c, u"SeriesInRows", core::Value(true)); },
       false},
      {"cleared", [](auto& t, const auto& c) { t.driver().call(c, u"Clear"); }},
      // Loads of each form and the copy.
      {"copy",
       [](auto& t, const auto& c) {
         // The source is a temporary that lives until the end of this statement, so the whole copy
         // has to happen within it.
         chartOf(c).copyFrom(static_cast<IChart*>(&chartOf(t.changedSource())));
       }},
      {"stream load",
       [](auto& t, const auto& c) {
         readChartBytes(chartOf(c), writeChartBytes(chartOf(t.changedSource())));
       }},
      {"persistent load",
       [](auto& t, const auto& c) {
         // Saves through the persistence interface into memory and loads the same bytes into the
         // painted chart. The storage stays in a local variable because the input below is made
         // from its bytes.
         com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
         com::queryInterface<core::PersistentObject>(
             static_cast<IChart*>(&chartOf(t.changedSource())))
             ->save(out.get());
         com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->bytes());
         com::queryInterface<core::PersistentObject>(static_cast<IChart*>(&chartOf(c)))
             ->load(in.get());
       }},
      {"compact XML form",
       [](auto& t, const auto& c) {
         readChartStreamBytes(chartOf(c), chartStreamBytes(chartOf(t.changedSource())));
       }},
      {"delta",
       [](auto& t, const auto& c) {
         // A copy of the chart takes the script's changes, then hands them over as a delta.
         const core::Value source = t.newChart();
         // Forgets the writes that built the chart, so that the delta holds just the two below.
         // Since c was built by newChart too, the delta fits it: point 3 of series 0 goes from 4
         // to 25 and point 1 gets a text.
         chartOf(source).changeLog().resetChanges();
         t.driver().call(source, u"SetValue", {core::Value(3), core::Value(0), core::Value(25)});
         t.driver().set(t.point(source, 1), u"Text", core::Value(u"Second"));
         t.applyDelta(chartOf(source), chartOf(c));
       }},
      // The protocol around changes.
      {"suspended",
       [](auto& t, const auto& c) {
         // Updates are still suspended when the next picture is made, and the write, 3 to 28, must
         // show all the same.
         chartOf(c).suspendUpdates(true);
         t.driver().call(c, u"SetValue", {core::Value(0), core::Value(0), core::Value(28)});
       }},
      {"suspended and resumed",
       [](auto& t, const auto& c) {
         // Here the change falls between suspending and resuming, so the picture is made with
         // updates running again.
         chartOf(c).suspendUpdates(true);
         t.driver().set(c, u"ShowLegend", core::Value(false));
         chartOf(c).suspendUpdates(false);
       }},
      {"refresh off",
       [](auto& t, const auto& c) {
         // With refreshing off, the write that follows, 8 to 1 at point 4 of series 1, must still
         // reach the next picture.
         t.driver().set(c, u"RefreshEnabled", core::Value(false));
         t.driver().call(c, u"SetValue", {core::Value(4), core::Value(1), core::Value(1)});
       }},
      {"selection",
       [](auto&, const auto& c) {
         // The selection takes a series id, so the index 1 is translated first. The row demands a
         // match with a fresh chart, not a visible difference.
         Chart& chart = chartOf(c);
         static_cast<ChartSelectedObjects*>(chart.getSelectedObjects())
             ->addSeries(chart.getSeriesIdAt(1));
       },
       false},
      {"animation",
       [](auto& t, const auto& c) {
         t.driver().set(c, u"Animation", t.driver().enumValue(u"ChartAnimation", u"DontUse"));
       },
       false},
      {"paint deadline", [](auto& t, const auto& c) { chartOf(c).setPaintDeadline(&t.m_expired); },
       false},
      // What the chart is painted in, beside its own state.
      {"language",
       [](auto& t, const auto& c) {
         // Changes the language and hands the service to the chart again. The next row changes the
         // same code without any call to the chart, so the two cover both ways.
         t.language().code = u"ru";
         chartOf(c).setService(t.m_language.get(), xmob::IXmobFactory::iid);
       },
       false},
      {"language in place", [](auto& t, const auto&) { t.language().code = u"ru"; }, false},
      {"style source",
       [](auto&, const auto& c) { chartOf(c).setService(nullptr, ids::kIID_Style); }, false},
      {"dpi", [](auto& t, const auto&) { t.process().hostExtensionSettings().dpi = 144; }, false},
      {"host version", [](auto& t, const auto&) { t.setCompatibilityVersion(kClassicVersion); }},
      // The host's mode changes which data set the chart shows, without a word to the chart.
      {"sample data shown",
       [](auto& t, const auto&) { t.process().hostExtensionSettings().sampleDataShown = true; },
       true, true},
  };
  expectChangesShow(cases);
}

TEST_F(KeptPictureSceneTest, ASeededRunOfScriptWritesAndPicturesMatchesFreshCharts) {
  using Step = std::function<void(KeptPictureSceneTest&, const core::Value&)>;
  // Twelve writes that can run in any order and any number of times. Their point and series
  // indices stay at 2 or below, so they fit 3 series by 5 points and also 5 by 3 after a
  // transposition.
  const std::vector<Step> writes = {
      [](auto& t, const auto& c) {
        t.driver().call(c, u"SetValue", {core::Value(1), core::Value(0), core::Value(12)});
      },
      [](auto& t, const auto& c) {
        t.driver().call(c, u"SetValue", {core::Value(2), core::Value(1), core::Value(-4)});
      },
      [](auto& t, const auto& c) { t.driver().set(c, u"ShowLegend", core::Value(false)); },
      [](auto& t, const auto& c) { t.driver().set(c, u"ShowLegend", core::Value(true)); },
      [](auto& t, const auto& c) { t.driver().set(c, u"ShowTitle", core::Value(false)); },
      [](auto& t, const auto& c) {
        t.driver().set(c, u"ChartType", t.driver().enumValue(u"ChartType", u"Column"));
      },
      [](auto& t, const auto& c) {
        t.driver().set(c, u"ChartType", t.driver().enumValue(u"ChartType", u"Line"));
      },
      [](auto& t, const auto& c) {
        t.driver().set(c, u"ChartType", t.driver().enumValue(u"ChartType", u"Pie"));
      },
      [](auto& t, const auto& c) {
        t.driver().set(t.series(c, 2), u"Color", objectValue(core::Color(0x00A000u)));
      },
      [](auto& t, const auto& c) { t.driver().set(t.point(c, 0), u"Text", core::Value(u"First")); },
      [](auto& t, const auto& c) {
        t.driver().set(c, u"LabelType", t.driver().enumValue(u"ChartLabelType", u"Value"));
      },
      [](auto& t, const auto& c) { t.driver().call(c, u"Transpose"); },
  };
  // A fixed seed repeats the same run each time, as the standard defines the output of mt19937.
  // Taking the remainder directly keeps it so; the library's distributions may differ between
  // implementations.
  std::mt19937 random(4631);
  const core::Value painted = newChart();
  // Keeps order and repeats, since both count: two transpositions undo each other, and the last
  // chart type written wins.
  std::vector<std::size_t> done;
  for (int32_t step = 0; step < 40; ++step) {
    // With 12 writes the pick runs from 0 to 13: 0 to 11 choose a write, 12 a PNG picture and 13 a
    // markup picture. Several writes can thus gather before a picture, or two pictures follow each
    // other with no write between.
    const std::size_t pick = random() % (writes.size() + 2);
    if (pick < writes.size()) {
      writes[pick](*this, painted);
      done.push_back(pick);
      continue;
    }
    const int32_t format =
        pick == writes.size() ? core::kPictureFormatPng : core::kPictureFormatMarkup;
    SCOPED_TRACE(testing::Message() << "step " << step << " format " << format);
    const std::vector<uint8_t> drawn = picture(chartOf(painted), format).data();
    // The fresh chart gets all writes so far and has not painted before, so its picture cannot
    // depend on a kept scene. The painted chart carries on with its own scenes from step to step.
    const core::Value fresh = newChart();
    for (std::size_t write : done) writes[write](*this, fresh);
    // A mismatch is reported with its step and format, and the run goes on to the later steps.
    EXPECT_TRUE(drawn == picture(chartOf(fresh), format).data());
  }
}

}  // namespace
}  // namespace chart::test
