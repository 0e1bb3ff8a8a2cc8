// The style entries and pictures that Gantt points and series report to a host's visitors, and
// how they take the visitor's conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GanttItemTestSupport.h"
#include "platform/core/StyleResources.h"

namespace chart {
namespace {

// An item that reads this colour back has stored what the visitor wrote.
const core::Color kConverted(0x123456u);

/// Logs what it is shown ("color", "font", "picture") and, when converting, the kind of the
/// default it was given ("color<kind>", "font<kind>", "picture"); every converted colour becomes
/// kConverted.
class RecordingVisitor : public com::ObjectRoot<RecordingVisitor>,
                         public core::IStyleEntryVisitor,
                         public core::IPictureVisitor {
 public:
  // One object answers for both visitor interfaces, because a holder is given a single visitor
  // pointer and learns from the IID passed with it which kind of resource to report.
  static constexpr com::InterfaceEntry<RecordingVisitor> kInterfaceMap[] = {
      com::entry<RecordingVisitor, core::IStyleEntryVisitor>(),
      com::entry<RecordingVisitor, core::IPictureVisitor>()};
  void visitColor(const core::Color&) override { log.push_back("color"); }
  void visitFont(const core::Font&) override { log.push_back("font"); }
  void convertColor(core::Color& color, const core::Color& defaultColor) override {
    // The kind of the default is logged as its number, so "color4" means that the holder offered a
    // default colour of kind 4.
    log.push_back("color" + std::to_string(static_cast<int>(defaultColor.kind())));
    color = kConverted;
  }
  // The font itself is left alone; only the default that came with it is logged.
  void convertFont(core::Font&, const core::Font& defaultFont) override {
    log.push_back("font" + std::to_string(static_cast<int>(defaultFont.kind())));
  }
  void visitPicture(const core::KyPicture&) override { log.push_back("picture"); }
  void convertPicture(core::KyPicture& picture, const core::KyPicture&) override {
    log.push_back("picture");
    // Emptying the picture lets a test see that the holder takes the converted picture back.
    picture.clear();
  }
  std::vector<std::string> log;
};

// Shows one RecordingVisitor to any resource holder. The helpers clear its log before each call,
// so the returned copy holds the entries of that call alone.
class GanttItemResourcesTest : public test::GanttItemTest {
 protected:
  void SetUp() override {
    GanttItemTest::SetUp();
    m_visitorObject = com::makeObject<RecordingVisitor, core::IStyleEntryVisitor>();
  }
  std::vector<std::string> enumerate(IUnknown* holder, const IID& kind) {
    visitor().log.clear();
    com::queryInterface<core::IStyleResourceHolder>(holder)->enumerateResources(
        m_visitorObject.get(), kind);
    return visitor().log;
  }
  std::vector<std::string> replace(IUnknown* holder, const IID& kind) {
    visitor().log.clear();
    // Unlike enumerateResources, this call lets the visitor write to the holder's colours and
    // pictures.
    com::queryInterface<core::IStyleResourceHolder>(holder)->replaceResources(m_visitorObject.get(),
                                                                              kind);
    return visitor().log;
  }
  // The downcast holds because SetUp puts nothing but a RecordingVisitor into m_visitorObject.
  RecordingVisitor& visitor() { return *static_cast<RecordingVisitor*>(m_visitorObject.get()); }

  com::ComPtr<core::IStyleEntryVisitor> m_visitorObject;
};

using Log = std::vector<std::string>;

// The order of the entries is part of what is checked: a point shows four colours and then its
// font, a series three colours and no picture.
TEST_F(GanttItemResourcesTest, ItemsReportTheirColoursFontAndPictureInOrder) {
  com::ComPtr<IChartItem> point = m_points->addItem(0);
  com::ComPtr<IChartItem> series = m_series->addItem(0);
  EXPECT_EQ(enumerate(point.get(), ids::kIID_StyleEntryVisitor),
            (Log{"color", "color", "color", "color", "font"}));
  EXPECT_EQ(enumerate(point.get(), ids::kIID_PictureVisitor), (Log{"picture"}));
  EXPECT_EQ(enumerate(series.get(), ids::kIID_StyleEntryVisitor), (Log{"color", "color", "color"}));
  EXPECT_EQ(enumerate(series.get(), ids::kIID_PictureVisitor), Log{});
  // An IID that names neither visitor interface reports nothing, and is not an error.
  EXPECT_EQ(enumerate(point.get(), ids::kIID_IChartItem), Log{});
  // The series store passes the visitor to its root and its one series.
  EXPECT_EQ(enumerate(m_series.get(), ids::kIID_StyleEntryVisitor).size(), 6u);
}

TEST_F(GanttItemResourcesTest, WithoutAStoreOnlyThePointsPictureIsReported) {
  // This point is not attached to a store. Its colours live in a store's table, so there are none
  // to show, and the font is left out with them; the picture is still reported.
  com::ComPtr<IChartItem> point = com::makeObject<GanttChartPoint, IChartItem>();
  EXPECT_EQ(enumerate(point.get(), ids::kIID_StyleEntryVisitor), Log{});
  EXPECT_EQ(enumerate(point.get(), ids::kIID_PictureVisitor), (Log{"picture"}));
}

// A second point stands beside the converted one because points with equal colours share a record
// in the store. A conversion written straight into a shared record would change the other point
// too.
TEST_F(GanttItemResourcesTest, ConversionsGetTheirDefaultsAndReplaceTheColours) {
  com::ComPtr<IChartItem> point = m_points->addItem(0);
  com::ComPtr<IChartItem> other = m_points->addItem(0);
  const core::Color otherColor = other->getColor();
  // The first two colours come with defaults of kind 0, the last two with defaults of kind 4.
  EXPECT_EQ(replace(point.get(), ids::kIID_StyleEntryVisitor),
            (Log{"color0", "color0", "color4", "color4", "font3"}));
  EXPECT_EQ(point->getColor(), kConverted);
  EXPECT_EQ(point->getSecondColor(), kConverted);
  EXPECT_EQ(pointOf(point.get())->getBackColor(), kConverted);
  EXPECT_EQ(pointOf(point.get())->getTextColor(), kConverted);
  // The other point keeps its colour, so the conversion reached only the point it was asked for.
  EXPECT_EQ(other->getColor(), otherColor);

  com::ComPtr<IChartItem> series = m_series->addItem(0);
  EXPECT_EQ(replace(series.get(), ids::kIID_StyleEntryVisitor),
            (Log{"color0", "color0", "color0"}));
  EXPECT_EQ(seriesOf(series.get())->getBetweenIntervalsHatchColor(), kConverted);

  core::KyPicture picture;
  // The point needs a picture first; otherwise the empty picture at the end would prove nothing.
  picture.setData({1, 2}, core::kPictureFormatPng);
  pointOf(point.get())->setPicture(picture);
  EXPECT_EQ(replace(point.get(), ids::kIID_PictureVisitor), (Log{"picture"}));
  EXPECT_TRUE(pointOf(point.get())->getPicture().isEmpty());
}

}  // namespace
}  // namespace chart
