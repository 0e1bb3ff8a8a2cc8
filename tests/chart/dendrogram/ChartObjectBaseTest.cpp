// The chart-object base: the aggregated chart and the interfaces reached through the object, the
// absent extension and layout engine, the base list form, the plot frame and the owner calls the
// chart makes while it paints, lays out and recalculates.
#include <gtest/gtest.h>

#include "Chart.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartObjectBase.h"
#include "common/ChartBody.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {
namespace {

struct ITestKind : IUnknown {
  static constexpr IID iid = com::guid("{5B1C7E21-3A44-4D2B-9F0E-7C6A1D2E3F41}");

 protected:
  ~ITestKind() = default;
};

/// A kind that draws its plot when asked to and counts the chart's calls.
class TestKind : public com::ObjectRoot<TestKind>, public ChartObjectBase, public ITestKind {
 public:
  static constexpr auto kInterfaceMap = chartObjectInterfaceMap<TestKind, ITestKind>();

  HRESULT finalConstruct() { return init(); }
  void finalRelease() { releaseParts(); }
  HRESULT internalQueryInterface(const IID& iid, void** out) {
    HRESULT hr = ObjectRoot<TestKind>::internalQueryInterface(iid, out);
    return hr == E_NOINTERFACE ? queryAggregated(iid, out) : hr;
  }

  HRESULT recalculate() override { return S_OK; }
  bool drawsPlot() override { return drawsItsPlot; }
  void draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record, const core::Rect& rect,
            LayoutEngine* engine) override {
    if (!drawsItsPlot) return ChartObjectBase::draw(target, monochrome, record, rect, engine);
    draws.push_back(record);
  }
  void clearDrawnRegions() override { ++clears; }

  bool drawsItsPlot = false;
  std::vector<int32_t> draws;
  int clears = 0;

 protected:
  IUnknown* controllingUnknown() override { return asUnknown(); }
  IUnknown* mainInterface() override { return static_cast<ITestKind*>(this); }
  CLSID objectClsid() override { return com::guid("{5B1C7E22-3A44-4D2B-9F0E-7C6A1D2E3F42}"); }
  CLSID scriptTypeClsid() override { return com::guid("{5B1C7E23-3A44-4D2B-9F0E-7C6A1D2E3F43}"); }
  IID extensionInterface() override { return ids::kIID_DendrogramExtension; }
};

class ChartObjectBaseTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_object = com::makeObject<TestKind, IChartObject>();
  }
  void TearDown() override {
    m_object = nullptr;
    ValueTypeTest::TearDown();
  }
  IChartObject& object() { return *m_object; }
  TestKind& kind() { return *static_cast<TestKind*>(m_object.get()); }
  /// The aggregated chart engine itself, whose owner link and layout the tests look at.
  Chart& engine() { return test::chartBody(kind().chartInterface()); }

 private:
  com::ComPtr<IChartObject> m_object;
};

TEST_F(ChartObjectBaseTest, ChartInterfacesAreReachedButTheFourRefused) {
  ASSERT_TRUE(object().getChart());
  com::ComPtr<IChart> chart = com::queryInterface<IChart>(&object());
  EXPECT_EQ(chart.get(), object().getChart());
  for (const IID* iid : {&ids::kIID_ChartHostBinding, &ids::kIID_ChartHostBindingSecondary,
                         &ids::kIID_ChartChangeTransfer, &ids::kIID_ChartContextAttach}) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(object().QueryInterface(*iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
  }
  // The chart's interfaces lead back to the object.
  com::ComPtr<ITestKind> main = com::queryInterface<ITestKind>(chart.get());
  EXPECT_EQ(main.get(), static_cast<ITestKind*>(&kind()));
  EXPECT_EQ(engine().getOwnerObject(), &object());
  // A layout engine other than the object's own reads the displayed interval as it is.
  EXPECT_FALSE(static_cast<const OwnedChart&>(engine()).recomputesAreaRects());
}

TEST_F(ChartObjectBaseTest, AbsentPiecesAreSkipped) {
  EXPECT_EQ(object().getLayoutEngine(), nullptr);
  EXPECT_FALSE(object().createLayoutEngine());
  EXPECT_FALSE(object().siteQuery());
  object().siteCallA(1);
  object().siteCallB(2);
  EXPECT_FALSE(kind().getAreaContext(ChartObjectBase::kLegendArea));
  kind().requestRedraw();
  kind().notifySiteChanged();
  int32_t width = 7;
  EXPECT_EQ(object().measureSeriesFieldArea(false, &width), &width);
  EXPECT_EQ(width, 0);
  EXPECT_TRUE(object().usesAreaMargins());
}

TEST_F(ChartObjectBaseTest, BaseListOfANewerWriterLoads) {
  engine().setShowTitleNotify(true);
  engine().setTitleTextNotify(core::LocalWString(u"en", tql::WString(u"Tree")));
  const std::vector<uint8_t> saved = saveBytes(&object());
  // Version 5 with three extra items after the chart's form.
  core::ListInStream in(saved);
  in.getBeginOfList();
  EXPECT_EQ(in.getInt(), 0);
  std::vector<uint8_t> newer = withTrailingItems(saved);
  newer[1 + 1] = 5;  // the version's first payload byte, after the list tag and the int tag

  com::ComPtr<IChartObject> other = com::makeObject<TestKind, IChartObject>();
  ASSERT_EQ(loadBytes(other.get(), newer), S_OK);
  IChart* otherChart = static_cast<TestKind*>(other.get())->chartInterface();
  EXPECT_EQ(test::utf8(otherChart->getTitleText()), "Tree");
  EXPECT_EQ(saveBytes(other.get()), saved);
}

TEST_F(ChartObjectBaseTest, MonochromePlotFrameIsWhiteAndBlack) {
  engine().setPlotAreaBackColorNotify(core::Color(0x0000FFu));
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(200, 100));
  const core::Rect rect(0, 0, 200, 100);
  object().draw(target.get(), 1, 0, rect, nullptr);
  const std::vector<std::string>& log = grphcs::RecordingGraphics::from(target.get())->log();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.front().find("fillRectangle"), std::string::npos) << log.front();
  EXPECT_NE(log.front().find("FFFFFFFF"), std::string::npos) << log.front();
  engine().setPlotAreaTransparentNotify(true);
  com::ComPtr<grphcs::IGraphics> second = grphcs::RecordingGraphics::create(core::Size(200, 100));
  object().draw(second.get(), 1, 0, rect, nullptr);
  for (const std::string& line : grphcs::RecordingGraphics::from(second.get())->log())
    EXPECT_EQ(line.find("FFFFFFFF"), std::string::npos) << line;
}

TEST_F(ChartObjectBaseTest, ChartCallsItsOwner) {
  kind().drawsItsPlot = true;
  const int clearsBefore = kind().clears;
  engine().recalculateAndRefresh(false, nullptr);
  EXPECT_GT(kind().clears, clearsBefore);
  engine().setLayoutPassPending(true);
  engine().ensureLaidOut();
  ASSERT_FALSE(kind().draws.empty());
  EXPECT_EQ(kind().draws.back(), 1);
  // The body layer is the owner's drawing, not the chart type's.
  kind().draws.clear();
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(300, 200));
  const core::Rect rect(0, 0, 300, 200);
  engine().paintFrame(target.get(), &rect, nullptr);
  EXPECT_FALSE(kind().draws.empty());
}

}  // namespace
}  // namespace chart::test
