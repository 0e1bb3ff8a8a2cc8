/*
 * Checks through the COM interfaces how drawing targets come into being: which kind a factory
 * builds, what the flags change, which requests it refuses and how a class factory hands factories
 * out. The tests get a factory either straight from GraphicsFactory or through IClassFactory, then
 * judge the target by returned HRESULTs, by the interfaces it can be queried for and by the from()
 * casts. They share no state, so they can run in any order.
 */
#include "platform/grphcs/GraphicsFactory.h"

#include "platform/core/Picture.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsContentSource.h"
#include "platform/grphcs/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

using namespace grphcs;

TEST(GraphicsFactoryTest, MakesTargetsOfItsKindWithTheOffscreenFlag) {
  struct Case {
    const char* name;
    GraphicsTargetKind kind;
    bool isCairo;
  };
  const Case cases[] = {{"cairo", GraphicsTargetKind::Cairo, true},
                        {"recording", GraphicsTargetKind::Recording, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphicsFactory> factory = GraphicsFactory::create(c.kind);
    // Starts at -1 so that a call which returned S_OK without writing the kind would not pass as
    // one of the enum's values.
    int32_t kind = -1;
    ASSERT_EQ(factory->getTargetKind(&kind), S_OK);
    EXPECT_EQ(kind, static_cast<int32_t>(c.kind));
    for (int32_t flag : {0, 1}) {
      com::ComPtr<IGraphics> target;
      ASSERT_EQ(factory->createTarget(target.put(), 30, 20, flag), S_OK);
      // The two casts are checked as a pair: a target has to be recognised by its own class and
      // turned down by the other.
      EXPECT_EQ(CairoGraphics::from(target.get()) != nullptr, c.isCairo);
      EXPECT_EQ(RecordingGraphics::from(target.get()) != nullptr, !c.isCairo);
      com::ComPtr<GraphicsOffscreenFlag> offscreen = target.as<GraphicsOffscreenFlag>();
      ASSERT_TRUE(offscreen);
      EXPECT_EQ(offscreen->isOffscreen(), flag == 1);
      com::ComPtr<GraphicsRenderVersion> version = target.as<GraphicsRenderVersion>();
      ASSERT_TRUE(version);
      version->setRenderVersion(80315);
      EXPECT_EQ(version->renderVersion(), 80315);
    }
  }
}

TEST(GraphicsFactoryTest, APixelsOnlyCairoTargetExportsPngButNoSvg) {
  com::ComPtr<IGraphicsFactory> factory = GraphicsFactory::create(GraphicsTargetKind::Cairo);
  // The pixels-only flag is combined with bit 1 to show that the offscreen setting still gets
  // through beside it.
  for (int32_t flag : {kGraphicsTargetPixelsOnly, kGraphicsTargetPixelsOnly | 1}) {
    SCOPED_TRACE(flag);
    com::ComPtr<IGraphics> target;
    ASSERT_EQ(factory->createTarget(target.put(), 30, 20, flag), S_OK);
    EXPECT_EQ(target.as<GraphicsOffscreenFlag>()->isOffscreen(), (flag & 1) != 0);
    const BrushSpec red(0xFFFF0000u);
    // Something is drawn first, so the missing content recording is checked on a target that has
    // taken a drawing call.
    ASSERT_EQ(target->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr), S_OK);
    EXPECT_EQ(target.as<GraphicsContentSource>()->contentRecording(), nullptr);
    core::KyPicture png;
    EXPECT_EQ(target->getPicture(&png, core::kPictureFormatPng), S_OK);
    EXPECT_FALSE(png.isEmpty());
    core::KyPicture svg;
    EXPECT_EQ(target->getPicture(&svg, core::kPictureFormatMarkup), E_NOTIMPL);
  }
}

TEST(GraphicsFactoryTest, RefusesSizesWithoutMakingATarget) {
  com::ComPtr<IGraphicsFactory> factory = GraphicsFactory::create(GraphicsTargetKind::Cairo);
  struct Case {
    const char* name;
    int32_t width, height, flag;
    HRESULT expected;
  };
  const Case cases[] = {
      {"zero width", 0, 10, 0, E_INVALIDARG},
      {"negative height", 10, -1, 0, E_INVALIDARG},
      {"huge", 1 << 30, 1 << 30, 0, E_OUTOFMEMORY},
      {"unknown flag", 10, 10, 4, E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A non-null marker that is never dereferenced: the later null check then proves that
    // createTarget itself cleared the out pointer on refusal.
    IGraphics* target = reinterpret_cast<IGraphics*>(0x1);
    EXPECT_EQ(factory->createTarget(&target, c.width, c.height, c.flag), c.expected);
    EXPECT_EQ(target, nullptr);
  }
  EXPECT_EQ(factory->createTarget(nullptr, 10, 10, 0), E_POINTER);
}

TEST(GraphicsFactoryTest, ClassFactoryMakesFactoriesAndRefusesAggregation) {
  com::ComPtr<IClassFactory> classFactory;
  ASSERT_EQ(GraphicsFactory::createClassFactory(GraphicsTargetKind::Recording, IClassFactory::iid,
                                                classFactory.putVoid()),
            S_OK);
  com::ComPtr<IGraphicsFactory> factory;
  ASSERT_EQ(classFactory->CreateInstance(nullptr, IGraphicsFactory::iid, factory.putVoid()), S_OK);
  int32_t kind = -1;
  factory->getTargetKind(&kind);
  EXPECT_EQ(kind, static_cast<int32_t>(GraphicsTargetKind::Recording));

  // Any non-null outer object asks for aggregation, so the factory made above serves as one.
  com::ComPtr<IUnknown> aggregated;
  EXPECT_EQ(classFactory->CreateInstance(factory.get(), IUnknown::iid, aggregated.putVoid()),
            CLASS_E_NOAGGREGATION);
  EXPECT_FALSE(aggregated);
  // The cast makes an enum value outside the two kinds used here; the lookup has to answer null
  // for it.
  EXPECT_EQ(GraphicsFactory::creatorFor(static_cast<GraphicsTargetKind>(7)), nullptr);
}

}  // namespace
