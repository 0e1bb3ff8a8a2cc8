/*
 * Checks the state a chart keeps for painting: its registered type renderers, scale factor, paint
 * deadline, painters and markup tagger. Each test works on a ChartPaintState of its own, without a
 * chart, and reads back what the setters left. The last test follows that state into the
 * PaintContext handed to painters, which is a snapshot and has to be asked for again after a
 * change.
 */
#include "paint/ChartPaintState.h"

#include <gtest/gtest.h>

#include "chart/paint/ChartPaintTestSupport.h"

namespace chart {
namespace {

/// A renderer of type 30 whose acceptance of its type a test can withdraw after registration.
class SwitchableRenderer final : public TypeRenderer {
 public:
  int32_t getChartType() const override { return 30; }
  bool supportsChartType(int32_t type) const override { return accepts && type == 30; }
  bool supportsFeature() const override { return false; }
  bool isPieLike() const override { return false; }
  void paint(const PaintContext&) override {}
  void layout(const core::Rect&) override {}

  // Public so that a test can flip it while the registry holds the renderer. Type 31 is refused
  // even while this is true.
  bool accepts = true;
};

TEST(ChartPaintStateTest, KeepsOnlyRenderersThatAcceptTheirTypeAndAnswersThemWhileTheyStillDo) {
  ChartPaintState state;
  EXPECT_FALSE(state.registerTypeRenderer(30, TypeRendererRef()));
  auto* first = new SwitchableRenderer;
  // Keeps the first renderer alive after it is replaced, so that its reference count can still be
  // read through the raw pointer.
  TypeRendererRef firstRef(first);
  EXPECT_FALSE(state.registerTypeRenderer(31, firstRef));
  EXPECT_FALSE(state.typeRendererFor(31));

  ASSERT_TRUE(state.registerTypeRenderer(30, firstRef));
  EXPECT_EQ(state.typeRendererFor(30).get(), first);
  auto* second = new SwitchableRenderer;
  ASSERT_TRUE(state.registerTypeRenderer(30, TypeRendererRef(second)));
  EXPECT_EQ(state.typeRendererFor(30).get(), second);
  // The replaced renderer is released by the registry: only the test's reference is left.
  EXPECT_EQ(first->getRefCount(), 1);

  // The raw pointer is still valid because the registry holds the renderer. Acceptance is asked
  // again at lookup, so a registered renderer that no longer takes its type is not answered.
  second->accepts = false;
  EXPECT_FALSE(state.typeRendererFor(30));
}

// The factor is zoom / 100 times dpi / 96: 150 at 120 dpi gives 1.5 x 1.25 = 1.875. A zoom of -100
// read as unsigned 32-bit is 4294967296 - 100 = 4294967196, hence the very large factor.
TEST(ChartPaintStateTest, ScaleFactorFollowsZoomAndDpi) {
  struct Case {
    const char* name;
    int32_t zoom;
    double dpi;
    double expected;
  };
  const Case cases[] = {
      {"plain", 100, 96.0, 1.0},
      {"zoomed at 120 dpi", 150, 120.0, 1.875},
      {"zero zoom", 0, 96.0, 0.0},
      // A negative zoom was stored as an unsigned number and is read as one.
      {"negative zoom", -100, 96.0, 4294967196.0 / 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartPaintState state;
    state.zoom = c.zoom;
    state.refreshScaleFactor(c.dpi);
    EXPECT_DOUBLE_EQ(state.scaleFactor, c.expected);
  }
}

TEST(ChartPaintStateTest, DeadlineExpiresOnlyThroughAnInstalledDeadline) {
  ChartPaintState state;
  EXPECT_FALSE(state.hasPaintDeadline());
  EXPECT_FALSE(state.isPaintDeadlineExpired());

  // An object that is no deadline is held but never expires.
  com::ComPtr<grphcs::IGraphics> other = test::recordingTarget(4, 4);
  state.setPaintDeadline(other.get());
  EXPECT_TRUE(state.hasPaintDeadline());
  EXPECT_FALSE(state.isPaintDeadlineExpired());

  // Each query uses up one count: the first finds 1 and answers no, the second finds 0 and answers
  // yes. The order of the two checks below therefore matters, and an extra query would break them.
  test::CountdownDeadline deadline(1);
  state.setPaintDeadline(&deadline);
  EXPECT_FALSE(state.isPaintDeadlineExpired());
  EXPECT_TRUE(state.isPaintDeadlineExpired());
  // The deadline is on the stack and is destroyed before state, which was declared earlier, so it
  // is taken out here while it still exists.
  state.setPaintDeadline(nullptr);
  EXPECT_FALSE(state.hasPaintDeadline());
  EXPECT_FALSE(state.isPaintDeadlineExpired());
}

TEST(ChartPaintStateTest, ContextCarriesTheStateAndNoRecordsWhileAPictureRenders) {
  ChartPaintState state;
  PaintRecords records;
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(4, 4);
  PaintContext context = state.context(target.get(), true, nullptr, nullptr, &records);
  EXPECT_EQ(context.target, target.get());
  EXPECT_TRUE(context.monochrome);
  EXPECT_EQ(context.monochromeBrushes, &state.monochromeBrushes());
  EXPECT_EQ(context.painters, &builtInPainters());
  EXPECT_EQ(context.records, &records);
  EXPECT_EQ(context.tagger, nullptr);
  EXPECT_EQ(context.cornerLabelFlow, nullptr);

  // An installed object without the markup interface is kept but tags nothing.
  state.setMarkupTagger(target.get());
  EXPECT_EQ(state.markupTagger(), target.get());
  // Only the address of this empty table is compared; none of its entries is called.
  const ChartPainters spies{};
  state.setPainters(&spies);
  state.renderingPicture = true;
  // The same records are passed as before, but renderingPicture now makes the context leave them
  // out.
  context = state.context(target.get(), false, nullptr, nullptr, &records);
  EXPECT_EQ(context.painters, &spies);
  EXPECT_EQ(context.records, nullptr);
  EXPECT_EQ(context.tagger, nullptr);

  // Null stands for the built-in painters, so painters() always has a table to refer to.
  state.setPainters(nullptr);
  EXPECT_EQ(&state.painters(), &builtInPainters());
}

}  // namespace
}  // namespace chart
