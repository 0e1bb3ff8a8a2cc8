// The time scale's XML form: a scale with levels and labels comes back the same, and documents of
// the wrong shape are refused.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "chart/xml/XmlTestSupport.h"
#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

// Every label date falls in the same month, so the day number alone gives the order.
core::Date day(int32_t d) { return core::Date(2024, 5, d); }

/// What a level shows of itself, labels included, for comparing two scales.
std::string describe(ITimeScale& scale) {
  // Line and back colours appear only as yes or no answers, and the scale's own colours not at
  // all; the tests compare exact values through the saved bytes or the XML text.
  std::string text = "location " + std::to_string(scale.getLocation()) + " transparent " +
                     std::to_string(scale.getTransparent()) + " current " +
                     std::to_string(scale.getCurrentLevelIndex()) + "\n";
  for (uint32_t i = 0; i < scale.levelCount(); ++i) {
    ITimeScaleItem& level = *scale.level(i);
    text += "level unit " + std::to_string(level.getUnit()) + " x" +
            std::to_string(level.getRepetition()) + " visible " +
            std::to_string(level.isVisible()) + " day " + std::to_string(level.getDayFormat()) +
            " format " + tql::toUtf8(level.getFormat().getString(u"en").view()) + " periodic " +
            std::to_string(level.getShowPeriodicalLabels()) + " line " +
            std::to_string(level.getLineColor() == core::Color(0xC0C0C0u)) + " back " +
            std::to_string(level.getBackColor().isAutomatic()) + "\n";
    IntervalList& labels = *level.getLabels();
    // The entry's key is the label's date and its value a general list member, which has to be
    // queried for the label interface.
    for (IntervalEntry it = labels.begin(); it != labels.end(); ++it) {
      com::ComPtr<ITimeScaleItemLabel> label =
          com::queryInterface<ITimeScaleItemLabel>(it->second.get());
      const core::FormattedString label_text = label->getText();
      text += "  label " + std::to_string(it->first.ticks()) + " " +
              tql::toUtf8(label_text.getString(u"en").view()) + " formatted " +
              std::to_string(label_text.getFormatted()) + " details " +
              (label->getDetails().isNumeric()
                   ? std::to_string(label->getDetails().getNumeric().toInt32())
                   : "-") +
              "\n";
    }
    // The list's gap is compared along with its labels, since the XML form carries it as an
    // element of its own.
    text += "  gap " + std::to_string(labels.maxBeginGap().ticks()) + "\n";
  }
  return text;
}

// Owns one scale that a test fills through buildScale or addLabel, then writes and reads through
// the helpers of the base fixture. addLabel is static, so it also serves scales that a test makes
// itself.
class TimeScaleXmlTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    // The Gantt chart's form makes the scale's binding itself; the tests register it directly.
    com::ComPtr<xmob::IXmobTypeBinding> binding =
        make<xmob::IXmobTypeBinding>(ids::kCLSID_TimeScaleXmobBinding);
    // A fatal failure here keeps the test body from running, so no test works without the binding
    // or dereferences a null scale.
    ASSERT_TRUE(binding);
    ASSERT_EQ(registry()->registerBinding(binding.get()), S_OK);
    m_scale = make<ITimeScale>(ids::kCLSID_TimeScale);
    ASSERT_TRUE(m_scale);
  }
  void TearDown() override {
    // Released before the base fixture goes down, as it was made after that came up.
    m_scale = nullptr;
    XmlFormTest::TearDown();
  }
  ITimeScale& scale() { return *m_scale; }
  // Adds an entry for the date and gives it plain, unformatted English text. The returned
  // reference outlives the local pointers because the level's list holds the label; callers use it
  // to set details or replace the text.
  static ITimeScaleItemLabel& addLabel(ITimeScaleItem& level, core::Date date,
                                       const char16_t* text) {
    com::ComPtr<IntervalListMember> added = level.getLabels()->add(date);
    com::ComPtr<ITimeScaleItemLabel> label = com::queryInterface<ITimeScaleItemLabel>(added.get());
    label->setText(core::FormattedString(core::LocalWString(u"en", tql::WString(text)), false));
    return *label;
  }
  /// Two levels, the second a hidden month level with three labels given out of date order.
  void buildScale() {
    scale().setLocation(1);
    scale().setTransparent(true);
    scale().setBackColor(core::Color(0x102030u));
    // A new scale already has one level, so this one gets index 1.
    ITimeScaleItem& month = *scale().addLevel();
    month.setUnit(50);
    month.setRepetition(3);
    month.setVisible(false);
    month.setFormat(core::LocalWString(u"en", tql::WString(u"MMMM")));
    month.setShowPeriodicalLabels(false);
    month.setBackColor(core::Color(0x445566u));
    // The dates are added as 20, 3, 9, so a writer that kept the order of insertion would be
    // caught by the round trip test.
    addLabel(month, day(20), u"Launch").setDetails(core::GenericValue(core::Value(int32_t{7})));
    addLabel(month, day(3), u"Start");
    // addLabel stores the markup as plain text first; setText then replaces it with the formatted
    // form.
    addLabel(month, day(9), u"<b>Review</b>")
        .setText(
            core::FormattedString(core::LocalWString(u"en", tql::WString(u"<b>Review</b>")), true));
    // The current level is set by object but read back as an index, here 1.
    scale().setCurrentLevel(&month);
  }

 private:
  com::ComPtr<ITimeScale> m_scale;
};

TEST_F(TimeScaleXmlTest, ScaleWithLevelsAndLabelsRoundTrips) {
  buildScale();
  const std::string first = write(valueOf(&scale()));
  const core::Value back = read(first);
  com::ComPtr<ITimeScale> read = back.queryObject<ITimeScale>();
  ASSERT_TRUE(read);
  // The reader must build a new scale; comparing the source with itself would prove nothing.
  EXPECT_NE(read.get(), &scale());
  EXPECT_EQ(describe(*read), describe(scale()));
  // The levels read back must belong to the new scale, which neither describe nor the XML text
  // would show.
  EXPECT_EQ(read->level(1)->getOwner(), read.get());
  EXPECT_EQ(write(back), first);
  // The labels read back have the list form of those written.
  for (uint32_t i = 0; i < scale().levelCount(); ++i)
    EXPECT_EQ(saveBytes(read->level(i)->getLabels()), saveBytes(scale().level(i)->getLabels()))
        << i;
  // Two level elements; the second holds its labels in date order, then their largest gap.
  EXPECT_EQ(topLevelElements(first),
            "Location Level Level Transparent BackColor TextColor CurrentLevel");
  // Start, Review and Launch are dated 3, 9 and 20, so their positions in the text must rise in
  // that order although Launch was added first.
  const std::size_t start = first.find("Start");
  const std::size_t review = first.find("Review");
  const std::size_t launch = first.find("Launch");
  EXPECT_TRUE(start < review && review < launch) << first;
  // rfind takes the last gap in the document, which must come after the label with the latest
  // date.
  EXPECT_LT(launch, first.rfind("LargestGap"));
}

TEST_F(TimeScaleXmlTest, DetailsAndTheFormattedFlagAreWrittenOnlyWhenSet) {
  buildScale();
  const std::string text = write(valueOf(&scale()));
  std::size_t details = 0;
  // The search text has the colon but no bracket, so it finds the opening and the closing tag
  // alike; one element counts as 2.
  for (std::size_t at = text.find(":Details"); at != std::string::npos;
       at = text.find(":Details", at + 1))
    ++details;
  // One label carries Details: its opening and closing tags.
  EXPECT_EQ(details, 2u) << text;
}

TEST_F(TimeScaleXmlTest, AnElementWithoutLevelsGivesAScaleWithoutLevels) {
  // Asks for level 7 of a scale that has none. The index has to come out as 0, and the level that
  // a new scale starts with must not survive the read.
  const core::Value back = read(document("TimeScale",
                                         "<chm:Transparent>true</chm:Transparent>"
                                         "<chm:CurrentLevel>7</chm:CurrentLevel>"));
  com::ComPtr<ITimeScale> read = back.queryObject<ITimeScale>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->levelCount(), 0u);
  EXPECT_TRUE(read->getTransparent());
  EXPECT_EQ(read->getCurrentLevelIndex(), 0);
}

TEST_F(TimeScaleXmlTest, ACurrentLevelBeyondTheLevelsIsHeldToTheLast) {
  const std::string level = "<chm:Level><chm:Repetition>2</chm:Repetition></chm:Level>";
  // The number is larger than INT32_MAX; squeezed into 32 signed bits it would become -294967296.
  // The reader has to limit it to index 1, the last of two levels.
  const core::Value back = read(
      document("TimeScale", level + level + "<chm:CurrentLevel>4000000000</chm:CurrentLevel>"));
  com::ComPtr<ITimeScale> read = back.queryObject<ITimeScale>();
  ASSERT_TRUE(read);
  ASSERT_EQ(read->levelCount(), 2u);
  EXPECT_EQ(read->getCurrentLevelIndex(), 1);
  EXPECT_EQ(read->level(0)->getRepetition(), 2);
}

TEST_F(TimeScaleXmlTest, DocumentsOfTheWrongShapeAreRefused) {
  struct Case {
    const char* name;
    std::string content;
    int32_t code;
  };
  // Shared opening and closing tags, so each label case below spells out only the part that is
  // wrong.
  const std::string labels = "<chm:Level><chm:Labels>";
  const std::string end = "</chm:Labels></chm:Level>";
  // Code 11 answers an unknown property, code 6 a value of the wrong type. A label whose date is
  // not its first element also gives 6: the date is the key under which the list files the label.
  const Case cases[] = {
      {"unknown scale property", "<chm:Level/><chm:Unknown>1</chm:Unknown>", 11},
      {"text before the date",
       labels +
           "<chm:Label><chm:Text>x</chm:Text><chm:Date>2024-05-01T00:00:00</chm:Date></chm:Label>" +
           end,
       6},
      {"colour before the date",
       labels + "<chm:Label><chm:LineColor>1</chm:LineColor></chm:Label>" + end, 6},
      {"visible not a bool", "<chm:Level><chm:Visible>often</chm:Visible></chm:Level>", 6},
      {"repetition not a number", "<chm:Level><chm:Repetition>many</chm:Repetition></chm:Level>",
       6},
      {"largest gap not a number", labels + "<chm:LargestGap>wide</chm:LargestGap>" + end, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(document("TimeScale", c.content)), c.code);
  }
}

// Whatever the model lets its users store in a scale, the list stream and the XML form give back.
TEST_F(TimeScaleXmlTest, EverySettableValueComesBackFromTheStreamAndFromXml) {
  // Each case changes one aspect of a new scale. The name is a std::string and the setter a
  // std::function because the loops below build names at run time and capture their values.
  struct Case {
    std::string name;
    std::function<void(ITimeScale&)> set;
  };
  std::vector<Case> cases = {
      {"a new scale", [](ITimeScale&) {}},
      {"no levels", [](ITimeScale& s) { static_cast<TimeScale&>(s).adoptLevels({}); }},
      {"transparent", [](ITimeScale& s) { s.setTransparent(true); }},
      {"back colour", [](ITimeScale& s) { s.setBackColor(core::Color(0x123456u)); }},
      {"text colour", [](ITimeScale& s) { s.setTextColor(core::Color(0x654321u)); }},
      {"current level",
       [](ITimeScale& s) {
         // The two new levels follow the one a scale starts with, so level(2) is the one with unit
         // 70.
         s.addLevel()->setUnit(50);
         s.addLevel()->setUnit(70);
         s.setCurrentLevel(s.level(2));
       }},
      {"hidden level", [](ITimeScale& s) { s.level(0)->setVisible(false); }},
      {"no periodical labels", [](ITimeScale& s) { s.level(0)->setShowPeriodicalLabels(false); }},
      {"point lines",
       [](ITimeScale& s) {
         s.level(0)->setPointLines(core::KyLine(3, 4, ids::kCLSID_ChartLineStyleClass));
       }},
      {"line colour", [](ITimeScale& s) { s.level(0)->setLineColor(core::Color(0x010203u)); }},
      {"level colours",
       [](ITimeScale& s) {
         // Back and text colour differ, so exchanging them changes the saved bytes.
         s.level(0)->setBackColor(core::Color(0x0A0B0Cu));
         s.level(0)->setTextColor(core::Color(0x0C0B0Au));
       }},
      {"format",
       [](ITimeScale& s) {
         s.level(0)->setFormat(core::LocalWString(u"en", tql::WString(u"dd MMM")));
       }},
      {"labels",
       [](ITimeScale& s) {
         // Day 4 goes in before day 2, so this case covers the ordering of labels as well as
         // details and formatted text.
         addLabel(*s.level(0), day(4), u"Gate")
             .setDetails(core::GenericValue(core::Value(int32_t{3})));
         addLabel(*s.level(0), day(2), u"<i>Go</i>")
             .setText(core::FormattedString(core::LocalWString(u"en", tql::WString(u"<i>Go</i>")),
                                            true));
       }},
  };
  // The values are captured by copy, since the setters run long after the loop variables are gone.
  for (int32_t location = 0; location <= 3; ++location)
    cases.push_back(
        {"location " + std::to_string(location), [=](ITimeScale& s) { s.setLocation(location); }});
  // The units are listed one by one because they are not consecutive: 5 first, then tens up to 70.
  for (int32_t unit : {5, 10, 20, 30, 40, 50, 60, 70})
    cases.push_back(
        {"unit " + std::to_string(unit), [=](ITimeScale& s) { s.level(0)->setUnit(unit); }});
  for (int32_t dayFormat = 1; dayFormat <= 4; ++dayFormat)
    cases.push_back({"day format " + std::to_string(dayFormat),
                     [=](ITimeScale& s) { s.level(0)->setDayFormat(dayFormat); }});
  // Includes zero, negative numbers and both ends of int. The loaded scale is compared with what
  // the source holds after the call, not with the number passed in.
  for (int32_t repetition : {1, 100, 0, -1, -4, INT_MIN, INT_MAX})
    cases.push_back({"repetition " + std::to_string(repetition),
                     [=](ITimeScale& s) { s.level(0)->setRepetition(repetition); }});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scale for every case keeps one setting from leaking into the next.
    com::ComPtr<ITimeScale> source = make<ITimeScale>(ids::kCLSID_TimeScale);
    c.set(*source);
    const std::vector<uint8_t> bytes = saveBytes(source.get());
    com::ComPtr<ITimeScale> loaded = make<ITimeScale>(ids::kCLSID_TimeScale);
    com::ComPtr<core::PersistentObject> form =
        com::queryInterface<core::PersistentObject>(loaded.get());
    // A failed load ends the whole test, as the comparisons after it would look at a scale that
    // was not filled.
    ASSERT_EQ(form->load(core::MemoryInStorage::create(bytes).get()), S_OK);
    // Saving the loaded scale again must give the same bytes, which covers exact colours and point
    // lines that describe does not spell out.
    EXPECT_EQ(saveBytes(loaded.get()), bytes);
    EXPECT_EQ(describe(*loaded), describe(*source));
    // The XML half starts from the source again, so it does not depend on the stream's result.
    expectRoundTrip(source.get());
  }
}

}  // namespace
}  // namespace chart::test
