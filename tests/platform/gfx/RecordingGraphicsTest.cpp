/*
 * Drives a RecordingGraphics target and checks the two things it keeps: the recording, which can
 * be replayed and exported, and the log, which also shows queries and refused calls.
 * paintEveryOperation is the shared scene behind the golden log, the coverage check against the
 * operation lists and the replay test. Further tests cover refused arguments, unbalanced state,
 * full recordings and the fixed text metrics used for measuring. The last two tests compare the
 * number writers with std::to_chars.
 */
#include "platform/grphcs/RecordingGraphics.h"

#include "GraphicsTestSupport.h"
#include "platform/grphcs/CairoGraphics.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace grphcs;

// Every operation of the drawing target and of its path objects, at least once.
void paintEveryOperation(IGraphics& g, IGraphics& picture) {
  // The results of the calls are ignored, so a call that gets refused does not stop the scene; it
  // shows up in the log instead. An operation added to the lists needs a call here too, or the
  // coverage test fails, and a change to any call here changes the golden log.
  const core::KyLogFont font = gfxtest::font(12);
  PenSpec pen(0xFF102030u, 2);
  // A custom dash style needs a pattern, and the two end caps have to be equal, otherwise the pen
  // is refused. The remaining fields are set so that the log has to show a pen with its full
  // detail.
  PenSpec dashed(0x80FF0000u, 3, kDashCustom);
  dashed.dashPattern = {2.0f, 1.5f};
  dashed.dashOffset = 0.5f;
  dashed.lineJoin = kJoinRound;
  dashed.startCap = dashed.endCap = kCapRound;
  dashed.dashCap = kCapRound;
  dashed.alignment = kPenInset;
  BrushSpec solid(0xFF00FF00u);
  HatchBrushSpec hatch(17, 0xFFFFFFFFu, 0xFF000000u);
  TextOptions options;
  options.anchorMode = 1;
  options.lineMode = 1;
  const core::Point triangle[] = {{10, 10}, {40, 10}, {25, 30}};

  int32_t height = 0;
  core::KyLogFont logical;
  g.createLogicalFont(core::Font::logical(u"DejaVu Sans", 10, true), &logical, 96, nullptr,
                      core::kInvalidKyStyleEntryId, 150, 90.0, 1);
  g.getFontHeight(font, &height);
  g.setDrawingMode(kDrawingModePicture);
  // Queries have log lines of their own, so they are called although nobody uses their answers.
  g.getDrawingMode();
  g.setTextRenderingMode(4);
  g.getTextRenderingMode();

  g.drawLineXY(&pen, 0, 0, 10, 10);
  g.drawLine(&dashed, core::Point(1, 2), core::Point(3, 4));
  g.drawArc(&pen, 0, 0, 20, 20, 0.0, 90.0);
  g.drawPolyline(&pen, triangle, 3);
  g.drawPolygon(&pen, triangle, 3);
  g.drawRectangle(&dashed, core::Rect(5, 5, 15, 15));
  g.drawEllipse(&pen, 2, 3, 4, 5);
  g.drawEllipseRect(&pen, core::Rect(0, 0, 8, 6));
  g.fillRectangle(&solid, core::Rect(0, 0, 10, 10), &pen);
  g.fillRectangleFramed(core::Rect(0, 0, 10, 20), 0xFF336699u, kShadeAcrossX, nullptr);
  g.fillPolygon(&hatch, triangle, 3, kFillModeWinding, nullptr);
  g.fillEllipse(&solid, 1, 1, 8, 8, nullptr);
  g.fillEllipseRect(&hatch, core::Rect(0, 0, 6, 6), &pen);
  g.fillPie(&solid, core::Rect(0, 0, 40, 40), 30.0, -120.5, nullptr);

  // Quotes, a line break and markup characters in one string show how the log writes text that
  // would otherwise disturb its one line per call.
  g.drawText(u"Sales \"Q1\"\n<&>", -1, core::Rect(0, 0, 100, 40), font, &solid, options);
  g.drawTextAt(u"At", -1, 5, 6, font, &solid, TextOptions{}, 0);
  // The count is smaller than the string, so only the first 4 of its 7 characters belong to the
  // call.
  g.drawTextAtN(u"Counted", 4, 7, 8, font, &solid, 1);
  core::Rect box(0, 0, 50, 0);
  g.drawTextEx(u"two words", -1, &box, font, &solid, TextOptions{}, kDrawTextExDraw);
  core::Rect measured;
  g.measureTextBlock(u"wrap these words", -1, core::Rect(0, 0, 60, 0), font, TextOptions{},
                     &measured);
  g.measureTextEx(u"centre", -1, 50, 50, font, options, &measured, 2);
  g.measureText(u"Total", -1, 0, 0, font, 1, &measured);
  g.measureTextCell(u"X", 1, 0, 0, font, 1, &measured);

  // Attached, read back and detached again, so that the picture is no longer attached when it is
  // drawn further down.
  g.attachObject(&picture);
  g.attachedObject();
  g.attachObject(nullptr);

  com::ComPtr<GraphicsPath> path;
  // The path comes from the target. Its building calls show in the log inside braces, separated by
  // semicolons, which is the form the coverage test searches for.
  g.createPath(path.put());
  path->setFillMode(kFillModeWinding);
  path->addLine(0, 0, 10, 0);
  path->addLinePoints(core::Point(10, 0), core::Point(10, 10));
  path->addLineF(10.0f, 10.0f, 0.5f, 10.25f);
  path->addLinePointsF(PointF(0.5f, 10.25f), PointF(0.0f, 0.0f));
  path->closeFigure();
  path->startFigure();
  path->addArc(20, 20, 10, 10, 0.0, 180.0);
  path->addArcRect(core::Rect(20, 20, 30, 30), 180.0, 90.0);
  path->addArcF(1.5f, 2.5f, 3.0f, 4.0f, -45.0, 45.0);
  path->addBezier(core::Point(0, 0), core::Point(1, 5), core::Point(4, 5), core::Point(5, 0));
  path->addBezierF(PointF(5, 0), PointF(6, -1), PointF(7, -1), PointF(8, 0));
  path->addPie(core::Rect(0, 0, 10, 10), 0.0, 45.0);
  path->transform(1.0f, 0.0f, 0.0f, 1.0f, 2.0f, 3.0f);
  com::ComPtr<GraphicsPath> other;
  g.createPath(other.put());
  // A single line is enough here: this path serves as the source for addPath, as the shape of the
  // gradient fill and as the clip path.
  other->addLineF(0, 0, 1, 1);
  path->addPath(other.get());
  g.drawPath(&pen, path.get());
  g.fillPath(&solid, path.get(), &pen);
  DrawBuffers ball;
  ball.kind = kGradientRadial;
  ball.centerX = ball.centerY = ball.focusX = ball.focusY = 0.35f;
  ball.scale = 1.0f;
  // Positions and colours belong together by index, so both lists need the same length. Position
  // 0.31, for example, has the translucent 0xB4FF0000.
  ball.stopPositions = {0.0f, 0.31f, 0.68f, 1.0f};
  ball.stopColors = {0xFFFFFFFFu, 0xB4FF0000u, 0xFFB30000u, 0xFF990000u};
  ball.opacity = 0.5f;
  g.fillPathGradient(other.get(), ball, Matrix{});

  // The clips and transforms up to restoreState are undone by it, so the groups at the end start
  // from the state before. setTransform replaces the matrix, while multiplyTransform combines with
  // the one in place.
  g.saveState();
  g.setClip(core::Rect(1, 2, 30, 40));
  g.setClipPath(other.get(), kClipIntersect);
  g.setTransform(Matrix{2.0f, 0.0f, 0.0f, 2.0f, 5.0f, 6.0f});
  g.multiplyTransform(Matrix::translation(1.5f, 2.5f));
  Matrix current;
  g.getTransform(&current);
  g.drawPicture(&picture);
  g.restoreState();

  g.beginGroup(u"class=chpa");
  g.beginRectGroup(core::Rect(0, 0, 30, 20), u"class=\"chv_1_2 chs_1\"");
  // One end for each group. The recorder refuses an end without an open group, so a missing or
  // extra one would alter the log.
  g.endGroup();
  g.endGroup();
}

TEST(RecordingGraphicsTest, GoldenLogOfEveryOperation) {
  com::ComPtr<IGraphics> picture = CairoGraphics::create(core::Size(30, 20));
  std::string first, second;
  // Painting twice on fresh targets and comparing the logs catches text that differs from run to
  // run, such as an address or a counter that is not reset. Without that check the golden
  // comparison could fail at random.
  for (std::string* log : {&first, &second}) {
    com::ComPtr<IGraphics> target = RecordingGraphics::create(core::Size(200, 100), true);
    paintEveryOperation(*target, *picture);
    RecordingGraphics* recorder = RecordingGraphics::from(target.get());
    ASSERT_NE(recorder, nullptr);
    // These calls come after the scene, so their lines close the golden log; moving them changes
    // the file's expected order.
    recorder->isOffscreen();
    recorder->setRenderVersion(80315);
    recorder->renderVersion();
    *log = recorder->logText();
  }
  EXPECT_TRUE(gfxtest::sameLines(first, second));
  EXPECT_TRUE(gfxtest::matchesGolden("recording_every_operation.txt", first));
}

TEST(RecordingGraphicsTest, TheGoldenSceneUsesEveryOperationOfTheLists) {
// Turns each entry of an operation list into its name as a string with a comma after it, and drops
// the other columns. The arrays below therefore follow the lists by themselves, with no second set
// of names to maintain.
#define GRPHCS_TEST_NAME(Type, name, ...) #name,
  const char* const drawing[] = {GRPHCS_DRAW_OPERATIONS(GRPHCS_TEST_NAME)};
  const char* const building[] = {GRPHCS_PATH_CALLS(GRPHCS_TEST_NAME)};
#undef GRPHCS_TEST_NAME
  com::ComPtr<IGraphics> picture = CairoGraphics::create(core::Size(30, 20));
  com::ComPtr<IGraphics> target = RecordingGraphics::create(core::Size(200, 100));
  paintEveryOperation(*target, *picture);
  // The added line break lets the first line be found like the others, by a break before the name.
  // Requiring a space or a break after the name keeps drawLine from being satisfied by drawLineXY.
  const std::string log = "\n" + RecordingGraphics::from(target.get())->logText();
  for (const char* name : drawing) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(log.find("\n" + std::string(name) + ' ') != std::string::npos ||
                log.find("\n" + std::string(name) + '\n') != std::string::npos);
  }
  for (const char* name : building) {
    SCOPED_TRACE(name);
    // A building call is either the first one in its path, right after the brace, or a later one,
    // after a semicolon.
    EXPECT_TRUE(log.find(std::string("{") + name) != std::string::npos ||
                log.find(std::string("; ") + name) != std::string::npos);
  }
}

TEST(RecordingGraphicsTest, RecordingReplaysToTheSameLog) {
  com::ComPtr<IGraphics> picture = CairoGraphics::create(core::Size(30, 20));
  com::ComPtr<IGraphics> source = RecordingGraphics::create(core::Size(200, 100));
  paintEveryOperation(*source, *picture);
  // This is a reference into the recorder, so source has to outlive its use below.
  const Recording& recorded = RecordingGraphics::from(source.get())->recording();

  com::ComPtr<IGraphics> copy = RecordingGraphics::create(core::Size(200, 100));
  EXPECT_EQ(replay(recorded, *copy), S_OK);
  // Compares the recordings and not the logs: queries such as getDrawingMode are logged but not
  // recorded, so a replay cannot bring them back.
  EXPECT_TRUE(
      gfxtest::sameLines(recorded.text(), RecordingGraphics::from(copy.get())->recording().text()));
}

TEST(RecordingGraphicsTest, RefusesUnbalancedStateAndGroupsWithoutRecordingThem) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  RecordingGraphics* recorder = RecordingGraphics::from(target.get());
  EXPECT_EQ(target->restoreState(), E_UNEXPECTED);
  EXPECT_EQ(target->endGroup(), E_UNEXPECTED);
  EXPECT_EQ(target->saveState(), S_OK);
  EXPECT_EQ(target->restoreState(), S_OK);
  EXPECT_EQ(target->restoreState(), E_UNEXPECTED);
  // Five calls were made, but only the successful save and restore are recorded. The log keeps all
  // five, the refused ones with their result; 0x8000FFFF is E_UNEXPECTED.
  EXPECT_EQ(recorder->recording().size(), 2u);
  EXPECT_TRUE(
      gfxtest::sameLines("restoreState -> failed 0x8000FFFF\n"
                         "endGroup -> failed 0x8000FFFF\n"
                         "saveState\n"
                         "restoreState\n"
                         "restoreState -> failed 0x8000FFFF\n",
                         recorder->logText()));
}

TEST(RecordingGraphicsTest, AFullRecordingKeepsItsFirstCallsAndRefusesThePictureAsTooManyCalls) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create(core::Size(20, 10));
  RecordingGraphics* recorder = RecordingGraphics::from(target.get());
  // The limit counts recorded calls and log lines separately. isOffscreen uses up a log line but
  // no place in the recording, so after restoreState the log has four lines while the recording
  // has three calls and room for one more.
  recorder->setOperationLimit(4);
  const BrushSpec solid(0xFF00FF00u);
  EXPECT_EQ(target->saveState(), S_OK);
  EXPECT_FALSE(recorder->isOffscreen());
  EXPECT_EQ(target->fillRectangle(&solid, core::Rect(0, 0, 5, 5), nullptr), S_OK);
  EXPECT_EQ(target->restoreState(), S_OK);
  // Kept, but the log of four lines is full.
  EXPECT_EQ(target->drawLineXY(nullptr, 0, 0, 1, 1), S_OK);
  EXPECT_FALSE(recorder->isLogComplete());
  EXPECT_EQ(target->drawLineXY(nullptr, 0, 0, 2, 2), E_OUTOFMEMORY);
  EXPECT_EQ(recorder->recording().size(), 4u);
  EXPECT_TRUE(recorder->recording().isTruncated());
  // Once a call has been lost there is no recording to hand out as the content, even though the
  // first four calls can still be read through recording().
  EXPECT_EQ(recorder->contentRecording(), nullptr);
  core::KyPicture picture;
  EXPECT_EQ(target->getPicture(&picture, core::kPictureFormatPng), kErrorTooManyDrawingCalls);
  EXPECT_TRUE(picture.isEmpty());
  EXPECT_TRUE(
      gfxtest::sameLines("saveState\n"
                         "isOffscreen -> 0\n"
                         "fillRectangle solid(#FF00FF00) rect(0,0,5,5) pen(null)\n"
                         "restoreState\n",
                         recorder->logText()));
}

// A call the store has no memory for is lost, so what was kept is not the drawing: the picture
// is refused as a full recording's is, never replayed as if whole. Drawing calls and pictures
// (whose log line is made before the call is stored) alike.
TEST(RecordingGraphicsTest, ACallTheStoreHasNoMemoryForRefusesThePictureAsTooManyCalls) {
  com::ComPtr<IGraphics> other = RecordingGraphics::create(core::Size(4, 4));
  const BrushSpec solid(0xFF00FF00u);
  struct Case {
    const char* name;
    // Kept as a function rather than a result, because each case must run on its own target after
    // that target has been filled.
    std::function<HRESULT(IGraphics&)> call;
  };
  const Case cases[] = {
      {"line", [](IGraphics& t) { return t.drawLineXY(nullptr, 0, 0, 1, 1); }},
      {"fill",
       [&](IGraphics& t) { return t.fillRectangle(&solid, core::Rect(0, 0, 5, 5), nullptr); }},
      {"picture", [&](IGraphics& t) { return t.drawPicture(other.get()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> target = RecordingGraphics::create(core::Size(20, 10));
    RecordingGraphics* recorder = RecordingGraphics::from(target.get());
    // One block holds kBlockSize calls, so the loop below uses up the budget exactly and the next
    // call finds no room.
    recorder->setBlockBudget(1);
    for (std::size_t i = 0; i < OperationList::kBlockSize; ++i) {
      ASSERT_EQ(target->drawLineXY(nullptr, 0, 0, 2, 2), S_OK);
    }
    core::KyPicture whole;
    // A store that is exactly full is still complete, so the export succeeds here. Only the call
    // that is lost afterwards makes the recording truncated.
    ASSERT_EQ(target->getPicture(&whole, core::kPictureFormatPng), S_OK);
    EXPECT_FALSE(whole.isEmpty());
    EXPECT_EQ(c.call(*target), E_OUTOFMEMORY);
    EXPECT_EQ(recorder->recording().size(), OperationList::kBlockSize);
    EXPECT_TRUE(recorder->recording().isTruncated());
    EXPECT_EQ(recorder->contentRecording(), nullptr);
    for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
      core::KyPicture picture;
      EXPECT_EQ(target->getPicture(&picture, format), kErrorTooManyDrawingCalls);
      EXPECT_TRUE(picture.isEmpty());
    }
  }
}

// Past the limit a call's own checks still answer first, a refused call changes no state, and
// once there is room again the target records as before.
TEST(RecordingGraphicsTest, CallsPastTheLimitAreRefusedAfterTheirChecksAndChangeNothing) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create(core::Size(20, 10));
  RecordingGraphics* recorder = RecordingGraphics::from(target.get());
  com::ComPtr<IGraphics> other = RecordingGraphics::create(core::Size(4, 4));
  recorder->setOperationLimit(1);
  const BrushSpec solid(0xFF00FF00u);
  ASSERT_EQ(target->fillRectangle(&solid, core::Rect(0, 0, 5, 5), nullptr), S_OK);
  // The four linear coefficients are 0, so the determinant is 0 and the matrix cannot be inverted;
  // the offsets of 1 do not change that.
  const Matrix singular{0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
  struct Case {
    const char* name;
    HRESULT expected;
    HRESULT actual;
  };
  // The calls run while the array is initialised, in the order written, and the loop afterwards
  // only compares results. The order matters: restoreState and endGroup come before saveState and
  // beginGroup, when nothing has been opened yet.
  const Case cases[] = {
      {"restore without a saved state", E_UNEXPECTED, target->restoreState()},
      {"group end without a group", E_UNEXPECTED, target->endGroup()},
      {"singular transform", E_INVALIDARG, target->setTransform(singular)},
      {"picture missing", E_POINTER, target->drawPicture(nullptr)},
      {"save", E_OUTOFMEMORY, target->saveState()},
      {"group", E_OUTOFMEMORY, target->beginGroup(u"class=chpa")},
      {"transform", E_OUTOFMEMORY,
       target->setTransform(Matrix{2.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f})},
      {"drawing mode", E_OUTOFMEMORY, target->setDrawingMode(kDrawingModePicture)},
      {"picture", E_OUTOFMEMORY, target->drawPicture(other.get())},
      {"line", E_OUTOFMEMORY, target->drawLineXY(nullptr, 0, 0, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
  EXPECT_EQ(recorder->recording().size(), 1u);
  EXPECT_TRUE(recorder->recording().isTruncated());
  // setDrawingMode and setTransform were refused above for want of room, so the mode and the
  // matrix must still be the defaults. A state changed by a call that is not in the recording
  // would make a replay draw something else.
  EXPECT_EQ(target->getDrawingMode(), kDrawingModeDefault);
  Matrix transform;
  ASSERT_EQ(target->getTransform(&transform), S_OK);
  EXPECT_EQ(transform, Matrix());
  // The log is as full as the recording: refusals add no line.
  EXPECT_TRUE(gfxtest::sameLines("fillRectangle solid(#FF00FF00) rect(0,0,5,5) pen(null)\n",
                                 recorder->logText()));
  // Room again: the refused save and group were not applied.
  recorder->setOperationLimit(0);
  EXPECT_EQ(target->restoreState(), E_UNEXPECTED);
  EXPECT_EQ(target->endGroup(), E_UNEXPECTED);
  // A limit of 0 means no limit, not room for zero calls, so this line is accepted and becomes the
  // second recorded call after the first fill.
  EXPECT_EQ(target->drawLineXY(nullptr, 0, 0, 1, 1), S_OK);
  EXPECT_EQ(recorder->recording().size(), 2u);
}

TEST(RecordingGraphicsTest, TheLogReadsAlikeBetweenCallsAndAfterItIsCleared) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create(core::Size(20, 10));
  RecordingGraphics* recorder = RecordingGraphics::from(target.get());
  EXPECT_EQ(target->saveState(), S_OK);
  EXPECT_TRUE(gfxtest::sameLines("saveState\n", recorder->logText()));
  EXPECT_EQ(target->getDrawingMode(), kDrawingModeDefault);
  EXPECT_EQ(target->setClip(core::Rect(1, 2, 3, 4)), S_OK);
  const std::string both = "saveState\ngetDrawingMode -> " + std::to_string(kDrawingModeDefault) +
                           "\nsetClip rect(1,2,3,4)\n";
  EXPECT_TRUE(gfxtest::sameLines(both, recorder->logText()));
  // Read a second time with no call in between: getting the text neither uses up the log nor adds
  // to it.
  EXPECT_TRUE(gfxtest::sameLines(both, recorder->logText()));
  recorder->clearLog();
  EXPECT_TRUE(recorder->log().empty());
  // Clearing the log leaves the saved state alone, so the save made before it can still be
  // restored, once. The recording is kept as well and ends with three calls: saveState, setClip
  // and restoreState.
  EXPECT_EQ(target->restoreState(), S_OK);
  EXPECT_EQ(target->restoreState(), E_UNEXPECTED);
  EXPECT_TRUE(
      gfxtest::sameLines("restoreState\nrestoreState -> failed 0x8000FFFF\n", recorder->logText()));
  EXPECT_EQ(recorder->recording().size(), 3u);
}

// A brush of the caller's own class that claims one of the known kinds.
class ForeignBrush final : public BrushBase {
 public:
  explicit ForeignBrush(uint32_t kind) : m_kind(kind) {}
  // The target has to check the actual class and not only this value. Treating the object as a
  // BrushSpec or HatchBrushSpec because of its kind would read fields that it does not have.
  uint32_t kind() const override { return m_kind; }

 private:
  uint32_t m_kind;
};

TEST(RecordingGraphicsTest, RefusesBadArguments) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  const core::KyLogFont font = gfxtest::font(12);
  BrushSpec brush;
  PenSpec negative;
  negative.width = -1.0f;
  PenSpec badDash(0xFF000000u, 1, 9);
  PenSpec customWithoutPattern(0xFF000000u, 1, kDashCustom);
  PenSpec unevenCaps;
  unevenCaps.startCap = kCapRound;
  HatchBrushSpec badHatch(2, 0xFFFFFFFFu, 0xFF000000u);
  ForeignBrush foreignSolid(kBrushSolid);
  ForeignBrush foreignHatch(kBrushHatch);
  TextOptions badAlignment;
  badAlignment.anchorMode = 3;
  // 1 * 4 - 2 * 2 = 0, so this matrix is singular although none of its linear coefficients is 0.
  Matrix singular{1.0f, 2.0f, 2.0f, 4.0f, 0.0f, 0.0f};
  const core::Point points[] = {{0, 0}, {1, 1}};
  struct Case {
    const char* name;
    HRESULT expected;
    HRESULT actual;
  };
  // The calls run on one target as the array is filled. Each has one thing wrong with it: a null
  // pen, for instance, is accepted by drawLineXY elsewhere, so in the path case the missing path
  // is what counts. A text length of -1 takes the whole string, which makes -2 the first length
  // refused.
  const Case cases[] = {
      {"negative pen width", E_INVALIDARG, target->drawLineXY(&negative, 0, 0, 1, 1)},
      {"unknown dash style", E_INVALIDARG, target->drawLineXY(&badDash, 0, 0, 1, 1)},
      {"custom dashes without a pattern", E_INVALIDARG,
       target->drawLineXY(&customWithoutPattern, 0, 0, 1, 1)},
      {"different end caps", E_NOTIMPL, target->drawLineXY(&unevenCaps, 0, 0, 1, 1)},
      {"hatch pattern below 3", E_INVALIDARG,
       target->fillRectangle(&badHatch, core::Rect(0, 0, 5, 5), nullptr)},
      {"foreign brush claiming the solid kind", E_INVALIDARG,
       target->fillRectangle(&foreignSolid, core::Rect(0, 0, 5, 5), nullptr)},
      {"foreign brush claiming the hatch kind", E_INVALIDARG,
       target->fillRectangle(&foreignHatch, core::Rect(0, 0, 5, 5), nullptr)},
      {"negative point count", E_INVALIDARG, target->drawPolyline(nullptr, points, -1)},
      {"points missing", E_POINTER, target->drawPolyline(nullptr, nullptr, 2)},
      {"text length below -1", E_INVALIDARG, target->drawTextAtN(u"x", -2, 0, 0, font, &brush, 1)},
      {"text missing", E_POINTER, target->drawTextAtN(nullptr, 3, 0, 0, font, &brush, 1)},
      {"unknown alignment", E_INVALIDARG,
       target->drawText(u"x", -1, core::Rect(0, 0, 9, 9), font, &brush, badAlignment)},
      {"flag outside 0..1", E_INVALIDARG,
       target->drawTextAt(u"x", -1, 0, 0, font, &brush, TextOptions{}, 2)},
      {"singular transform", E_INVALIDARG, target->setTransform(singular)},
      {"non-finite angle", E_INVALIDARG, target->drawArc(nullptr, 0, 0, 9, 9, 0.0, std::nan(""))},
      {"unknown drawing mode", E_INVALIDARG, target->setDrawingMode(3)},
      {"path missing", E_POINTER, target->drawPath(nullptr, nullptr)},
      {"picture missing", E_POINTER, target->drawPicture(nullptr)},
      {"target drawing itself", E_INVALIDARG, target->drawPicture(target.get())},
      {"attribute without value", E_INVALIDARG, target->beginGroup(u"class")},
      {"event handler attribute", E_INVALIDARG, target->beginGroup(u"onload=x")},
      {"unterminated quote", E_INVALIDARG, target->beginGroup(u"class=\"chs_1")},
      {"repeated attribute", E_INVALIDARG, target->beginGroup(u"a=1 a=2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
  // Not one of the refused calls may leave a trace in the recording, or a replay would repeat a
  // call that the caller was told had failed.
  EXPECT_EQ(RecordingGraphics::from(target.get())->recording().size(), 0u);
}

TEST(RecordingGraphicsTest, FixedMetricsComeFromTheLogicalFont) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  struct Case {
    const char* name;
    int32_t lfHeight;
    const char16_t* text;
    core::Rect expected;
  };
  // Character height 10: advance (3 * 10 + 2) / 5 = 6, ascent 10, descent 3.
  const Case cases[] = {
      {"character height", -10, u"abcd", core::Rect(0, 0, 24, 13)},
      {"cell height 20 is 16 pixels of character", 20, u"ab", core::Rect(0, 0, 20, 20)},
      {"a surrogate pair is one character", -10, u"a\U0001F600", core::Rect(0, 0, 12, 13)},
      {"a line break starts a second line", -10, u"ab\ncde", core::Rect(0, 0, 18, 26)},
      {"empty text", -10, u"", core::Rect(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The helper's font serves as the base and only the height is replaced, so the cases differ in
    // nothing but height and text.
    core::KyLogFont f = gfxtest::font(10);
    f.lfHeight = c.lfHeight;
    core::Rect box;
    ASSERT_EQ(target->measureText(c.text, -1, 0, 0, f, 1, &box), S_OK);
    EXPECT_EQ(box, c.expected);
  }
}

TEST(RecordingGraphicsTest, WrapsAlignsAndTrimsText) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  const core::KyLogFont f = gfxtest::font(10);  // 6 pixels a character, lines 13 high
  struct Case {
    const char* name;
    const char16_t* text;
    core::Rect bounds;
    TextOptions options;
    core::Rect expected;
  };
  // The default options wrap and align to the left and top. A bounds height of 0 in the cases
  // below does not limit the number of lines: both wrapped texts come out 26 high.
  TextOptions wrapLeft;
  TextOptions noWrap;
  noWrap.wordWrap = false;
  TextOptions centred;
  centred.anchorMode = 1;
  centred.lineMode = 1;
  TextOptions wholeLinesWithEllipsis;
  wholeLinesWithEllipsis.optionB = true;
  wholeLinesWithEllipsis.optionD = 4;
  // "aaa bbb" would be 42 wide, so in 30 it breaks at the space into two lines of 18. The centred
  // text is 12 x 13 in a box of 40 x 33, so it starts at (40 - 12) / 2 = 14 and (33 - 13) / 2 =
  // 10. In the last case two lines of 13 fit into 30 but a third does not, and the second line
  // ends in an ellipsis one character wide: 4 * 6 = 24.
  const Case cases[] = {
      {"wraps at a space", u"aaa bbb", core::Rect(0, 0, 30, 0), wrapLeft, core::Rect(0, 0, 18, 26)},
      {"breaks a word wider than the box", u"aaaaaaaaaa", core::Rect(0, 0, 30, 0), wrapLeft,
       core::Rect(0, 0, 30, 26)},
      {"no wrap keeps one long line", u"aaa bbb", core::Rect(0, 0, 30, 0), noWrap,
       core::Rect(0, 0, 42, 13)},
      {"centred in both directions", u"ab", core::Rect(0, 0, 40, 33), centred,
       core::Rect(14, 10, 26, 23)},
      {"whole lines only, with an ellipsis", u"aaa bbb ccc", core::Rect(0, 0, 30, 30),
       wholeLinesWithEllipsis, core::Rect(0, 0, 24, 26)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Rect box;
    ASSERT_EQ(target->measureTextBlock(c.text, -1, c.bounds, f, c.options, &box), S_OK);
    EXPECT_EQ(box, c.expected);
  }
}

TEST(RecordingGraphicsTest, LogicalFontsScaleByDpiZoomAndTheirOwnPercent) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  core::Font halfSize = core::Font::logical(u"DejaVu Serif", 10);
  // Half of 10 points gives 5 * 96 / 72 = 6.67 pixels, which rounds to the 7 expected below.
  halfSize.setScale(50);
  struct Case {
    const char* name;
    core::Font font;
    int32_t dpi, zoom;
    double angle;
    HRESULT expected;
    int32_t height, escapement;
  };
  // Points become pixels as points * DPI / 72 * zoom / 100: 10 points at 96 DPI are 13.33, so 13,
  // and at zoom 150 exactly 20. The height is negative because it is a character height. Angles
  // are stored in tenths of a degree: -30.05 becomes -300.5 and then -301.
  const Case cases[] = {
      {"10 points at 96 DPI", core::Font::logical(u"DejaVu Sans", 10), 96, 100, 0.0, S_OK, -13, 0},
      {"zoom 150", core::Font::logical(u"DejaVu Sans", 10), 96, 150, 0.0, S_OK, -20, 0},
      {"the font's own percent", halfSize, 96, 100, 0.0, S_OK, -7, 0},
      {"a style font takes the default font", core::Font(core::FontKind::Style, -31), 96, 100, 0.0,
       S_OK, -13, 0},
      {"the angle rounds half away from zero", core::Font::logical(u"DejaVu Sans", 10), 96, 100,
       -30.05, S_OK, -13, -301},
      {"DPI 0", core::Font::logical(u"DejaVu Sans", 10), 0, 100, 0.0, E_INVALIDARG, 0, 0},
      {"zoom beyond 10000", core::Font::logical(u"DejaVu Sans", 10), 96, 10001, 0.0, E_INVALIDARG,
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::KyLogFont out;
    ASSERT_EQ(target->createLogicalFont(c.font, &out, c.dpi, nullptr, core::kInvalidKyStyleEntryId,
                                        c.zoom, c.angle, 1),
              c.expected);
    // The output values of a refused call are not part of what is tested, so only the result is
    // compared for those cases.
    if (FAILED(c.expected)) continue;
    EXPECT_EQ(out.lfHeight, c.height);
    EXPECT_EQ(out.lfEscapement, c.escapement);
    EXPECT_EQ(out.lfOrientation, c.escapement);
  }
}

}  // namespace

namespace {

// The reference for both number tests. std::to_chars without a precision gives the shortest text
// that reads back to the same value of that type, so the type matters: 0.1f is 0.1 as a float but
// needs many more digits once widened to double.
template <class F>
std::string shortestOf(F value) {
  // Negative zero also compares equal to 0, so this replaces it with plain zero; otherwise
  // std::to_chars would write -0, while the writers are expected to write 0.
  if (value == 0) value = 0;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(DrawOperationsTextTest, NumbersAreWrittenInTheirShortestForm) {
  // Whole numbers around every length of digits, their neighbours and fractions, both signs.
  std::vector<double> values = {0.0,    -0.0, 0.5, -0.25, 1e-7,       123.456,
                                9999.5, 1e4,  1e5, 1e6,   12345678.0, 1e30};
  // Covers the places where the number of digits changes, such as 9 to 10 and 9999 to 10000, in
  // both signs and with the values on either side.
  for (int32_t k = -10001; k <= 10001; ++k) values.push_back(k);
  for (double value : values) {
    SCOPED_TRACE(value);
    std::string asFloat;
    std::string asDouble;
    grphcs::format::appendFloat(asFloat, static_cast<float>(value));
    grphcs::format::appendDouble(asDouble, value);
    // The expected text is made from the float and not from the double, since a value such as
    // 123.456 changes slightly when it is narrowed.
    ASSERT_EQ(asFloat, shortestOf(static_cast<float>(value)));
    ASSERT_EQ(asDouble, shortestOf(value));
  }
}

// Floats that are not whole are written by a path of their own below 10000 in magnitude; it must
// write what the general shortest form writes, digit for digit.
TEST(DrawOperationsTextTest, FractionalFloatsAreWrittenAsTheGeneralShortestForm) {
  std::vector<float> values = {1.5f,
                               -1.5f,
                               1.05f,
                               1.0000001f,
                               9999.999f,
                               -9999.999f,
                               9999.5f,
                               0.99999994f,
                               1.0e-3f,
                               0.1f,
                               9.96f,
                               99.95f,
                               1023.99994f,
                               1024.0001f,
                               3.14159265f,
                               448.575f,
                               2.675f,
                               8388607.5f,
                               33.333332f,
                               16777215.0f,
                               0.30000001f,
                               1e-30f,
                               std::nextafter(10000.0f, 0.0f)};
  // Two nearest 7-digit decimals, going to the even below or the even above; two nearest
  // 4-digit decimals, where 3 digits read back; the largest and the smallest ulp.
  values.insert(values.end(), {1.00390625f, -1.01171875f, 8192.03125f, 8192.001f, 1.9999999f});
  // For positive floats, adding 1 to the bits gives the next larger float, which is how the loops
  // below visit neighbours without a gap. The run from 9990 moves in steps of 1/1024 and so passes
  // 10000 after 10240 of its 20000 steps, covering the change of path from both sides.
  const auto bitsOf = [](float v) { return std::bit_cast<uint32_t>(v); };
  // Every float of a few runs: after 1, before 10000, about a power of two, about a power of ten.
  for (float start : {1.0f, 9990.0f, 1023.9f, 9.999f, 99.99f, 0.9999f})
    for (uint32_t bits = bitsOf(start), n = 0; n < 20000; ++bits, ++n)
      values.push_back(std::bit_cast<float>(bits));
  // The floats either side of every power of two that changes the ulp, 2 to 8192.
  for (float power = 2.0f; power <= 8192.0f; power *= 2)
    for (uint32_t bits = bitsOf(power) - 1000, n = 0; n < 2000; ++bits, ++n)
      values.push_back(std::bit_cast<float>(bits));
  // A large random sample of the whole range, both signs.
  std::mt19937 random(46);
  // Drawing from the bit patterns and not from the values gives each full power of two between the
  // ends the same share of samples. A uniform choice of values would fall mostly in the thousands.
  // The fixed seed makes a failure repeatable.
  std::uniform_int_distribution<uint32_t> pick(bitsOf(0.5f), bitsOf(10000.5f));
  for (int n = 0; n < 1000000; ++n) {
    const float v = std::bit_cast<float>(pick(random));
    values.push_back(n % 2 ? -v : v);
  }
  for (float value : values) {
    char buffer[grphcs::format::kNumberTextCapacity];
    // What writeFloat returns marks where the text stops, so the buffer needs no terminator.
    const std::string written(buffer, grphcs::format::writeFloat(buffer, value));
    // The plain comparison comes first so that the assertion and its message are only built for a
    // mismatch, not for more than a million matching values. The bits in the message identify the
    // exact float, which its printed value might not.
    if (written != shortestOf(value)) {
      ASSERT_EQ(written, shortestOf(value)) << "bits " << bitsOf(value);
    }
  }
}

}  // namespace
