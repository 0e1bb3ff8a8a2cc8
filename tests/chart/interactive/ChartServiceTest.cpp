// The chart service as a process service: its creation inside an outer object, its interfaces,
// the client flag and its fixed tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ChartService.h"
#include "chart/enums/EnumTestSupport.h"
#include "chart/interactive/ChartServiceTestSupport.h"
#include "module/ChartRuntime.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ModuleLock.h"
#include "platform/core/Exception.h"
#include "platform/core/Url.h"

namespace chart {
namespace {

using ServiceCreator = com::Creator<ChartServiceObject, com::Aggregation::Only>;

// The service can live only inside an outer object. Creation without one fails, and a successful
// creation is balanced by one Release of the inner IUnknown.
TEST(ChartServiceCreation, ExistsOnlyAggregated) {
  struct Case {
    const char* name;
    bool withOuter;
    const IID* iid;
    bool withOut;
    HRESULT expected;
  };
  // The missing out pointer is reported ahead of the missing outer object: without either, the
  // result is E_POINTER, not E_FAIL.
  const Case cases[] = {
      {"alone", false, &IUnknown::iid, true, E_FAIL},
      {"alone for the service", false, &ChartService::iid, true, E_FAIL},
      {"alone without out pointer", false, &IUnknown::iid, false, E_POINTER},
      {"aggregated without out pointer", true, &IUnknown::iid, false, E_POINTER},
      // An outer object must hold the inner IUnknown, or it could never release the service.
      {"aggregated asking for the service", true, &ChartService::iid, true, CLASS_E_NOAGGREGATION},
      {"aggregated", true, &IUnknown::iid, true, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::OuterObject outer;
    // Any non-null address will do: it lets the test see that a failed creation really writes null
    // instead of leaving the pointer untouched.
    void* sentinel = &outer;
    void* out = sentinel;
    // Taken as a baseline because the count belongs to the whole module; only the change caused by
    // this case matters.
    const int32_t locks = com::ModuleLock::count();
    const HRESULT hr =
        ServiceCreator::create(c.withOuter ? &outer : nullptr, *c.iid, c.withOut ? &out : nullptr);
    EXPECT_EQ(hr, c.expected);
    if (FAILED(hr)) {
      if (c.withOut) {
        EXPECT_EQ(out, nullptr) << "a failure clears the out pointer";
      }
      EXPECT_EQ(com::ModuleLock::count(), locks);
      continue;
    }
    EXPECT_EQ(com::ModuleLock::count(), locks + 1) << "an aggregated object holds one module lock";
    // This is the inner object's own IUnknown, which does not forward to the outer object.
    // Releasing it destroys the service and gives the module lock back.
    static_cast<IUnknown*>(out)->Release();
    EXPECT_EQ(com::ModuleLock::count(), locks);
  }
}

// The inner IUnknown decides which interfaces the service offers, while the service interface
// leaves its own IUnknown calls to the outer object.
TEST(ChartServiceCreation, InnerUnknownAnswersOnlyItsInterfaces) {
  test::OuterObject outer;
  // Declared after the outer object and therefore destroyed before it, so the service never
  // outlives the object it forwards to.
  com::ComPtr<IUnknown> inner;
  ASSERT_EQ(ServiceCreator::create(&outer, IUnknown::iid, inner.putVoid()), S_OK);

  struct Case {
    const char* name;
    const IID* iid;
    HRESULT expected;
  };
  const Case cases[] = {
      {"IUnknown", &IUnknown::iid, S_OK},
      {"the service", &ChartService::iid, S_OK},
      {"an unrelated interface", &ids::kIID_IValue, E_NOINTERFACE},
      {"the application environment", &ids::kIID_AppEnvironment, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts non-null, so that the null expected after E_NOINTERFACE has to be written by the
    // call.
    void* out = &outer;
    EXPECT_EQ(inner->QueryInterface(*c.iid, &out), c.expected);
    if (FAILED(c.expected)) {
      EXPECT_EQ(out, nullptr);
      continue;
    }
    // A successful query hands over a reference, which has to be returned.
    static_cast<IUnknown*>(out)->Release();
  }

  // The service interface's own IUnknown is the outer object's.
  ChartService* service = nullptr;
  ASSERT_EQ(inner->QueryInterface(ChartService::iid, reinterpret_cast<void**>(&service)), S_OK);
  // Counted on the outer object: a reference taken through the service interface must appear
  // there, since the aggregate has one shared lifetime.
  const int32_t before = outer.count();
  service->AddRef();
  EXPECT_EQ(outer.count(), before + 1);
  service->Release();
  void* unknown = nullptr;
  ASSERT_EQ(service->QueryInterface(IUnknown::iid, &unknown), S_OK);
  EXPECT_EQ(unknown, static_cast<IUnknown*>(&outer)) << "identity is the outer object's";
  // Both references are counted by the outer object, the one from this query and the one from the
  // query for the service, so each gets its own Release.
  static_cast<IUnknown*>(unknown)->Release();
  service->Release();
}

using ChartServiceProcess = test::ServiceProcessTest;

// The fixture provides a process that hosts the service. The getter and repeated lookups must all
// lead to one object, whose identity is that of the outer object.
TEST_F(ChartServiceProcess, ComesUpAsProcessServiceInsideTheHostsOuterObject) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(getRuntimeEnvironment(), service) << "the component reaches it through its getter";
  EXPECT_EQ(this->service(), service) << "one object per process";
  EXPECT_TRUE(process().problems().empty());

  // Its identity is the host's outer object, which is not the service interface itself.
  void* unknown = nullptr;
  ASSERT_EQ(service->QueryInterface(IUnknown::iid, &unknown), S_OK);
  // Compared as raw addresses: asking for IUnknown has to leave the service interface and arrive
  // at the outer object.
  EXPECT_NE(unknown, static_cast<void*>(service));
  static_cast<IUnknown*>(unknown)->Release();

  EXPECT_FALSE(service->getFlag()) << "a new service runs outside a client";
  service->setFlag(true);
  EXPECT_TRUE(service->getFlag());
  // Checks the way back as well, and leaves the flag as it was found.
  service->setFlag(false);
  EXPECT_FALSE(service->getFlag());
}

// The layers below the façade ask the service through its runtime interface: the process's one
// service, at the same address, answering as the service does.
TEST_F(ChartServiceProcess, LayersReachItThroughItsRuntimeInterface) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  ChartRuntime* runtime = getChartRuntime();
  ASSERT_EQ(runtime, static_cast<ChartRuntime*>(service));
  // The comparison above lets the cast adjust the pointer to its base class. This one compares the
  // bare addresses, so it also requires that ChartRuntime lies at the very start of ChartService.
  EXPECT_EQ(static_cast<void*>(runtime), static_cast<void*>(service))
      << "the process hands out one pointer for both interfaces";
  // Small, larger and negative indices, so that the two interfaces are also compared where the
  // tables wrap round.
  for (int32_t index : {0, 1, 2, 7, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(runtime->cycleCode(index), service->cycleCode(index));
    EXPECT_EQ(runtime->paletteColor(index), service->paletteColor(index));
    EXPECT_EQ(runtime->paletteColor2(index), service->paletteColor2(index));
  }
  // The addresses are compared because both interfaces must give out the same governor, not two
  // equal ones.
  EXPECT_EQ(&runtime->animationGovernor(), &service->animationGovernor());
  service->setFlag(true);
  EXPECT_TRUE(runtime->getFlag());
  service->setFlag(false);
  EXPECT_FALSE(runtime->getFlag());
}

// A plain test without the fixture, since it needs a state in which no process exists. The lookup
// answers null both then and when a process has no such service.
TEST(ChartRuntimeLookup, NoneWithoutAProcess) {
  // A precondition: with a process already running, the first lookup would prove nothing.
  ASSERT_EQ(core::current_process(), nullptr);
  EXPECT_EQ(getChartRuntime(), nullptr);
  host::TestProcess process;
  EXPECT_EQ(getChartRuntime(), nullptr) << "a process without the service has none";
}

TEST_F(ChartServiceProcess, PaletteColourPairs) {
  struct Case {
    const char* name;
    int32_t index;
    uint32_t first;
    uint32_t second;
  };
  // The entry is the index plus 4, wrapped round, and indices 16 apart share an entry: 0 and 16
  // both give entry 4, and 12 + 4 = 16 gives entry 0. Adding 4 to 2147483647 would overflow 32
  // bits; the expected result is entry 3, the same as for -1.
  const Case cases[] = {
      {"index 0 is entry 4", 0, 0x0000CC, 0x669900},
      {"index 11 is the last entry", 11, 0x66CCCC, 0xFFCC99},
      {"index 12 is entry 0", 12, 0x0000FF, 0x33FF00},
      {"index -4 is entry 0", -4, 0x0000FF, 0x33FF00},
      {"index 16 is entry 4 again", 16, 0x0000CC, 0x669900},
      {"index 1 is entry 5", 1, 0x996600, 0x00CCFF},
      {"index -1 is entry 3", -1, 0x0099CC, 0xFFCC66},
      {"the largest index does not overflow", 2147483647, 0x0099CC, 0xFFCC66},
      {"the smallest index", -2147483647 - 1, 0x0000CC, 0x669900},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Color first = service->paletteColor(c.index);
    const core::Color second = service->paletteColor2(c.index);
    EXPECT_TRUE(first.isAbsolute());
    EXPECT_EQ(first.colorRef(), c.first);
    EXPECT_EQ(second.colorRef(), c.second);
  }
}

TEST_F(ChartServiceProcess, AutomaticMarkersCycle) {
  struct Case {
    int32_t index;
    int32_t expected;
  };
  // Not a plain cycle of three: index 8 gives 3 like index 0, not 2 like index 2. Negative indices
  // give what their positive counterparts give, as -1 and 1 or -8 and 8 show.
  const Case cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {6, 3}, {7, 1}, {8, 3}, {-1, 1}, {-8, 3}};
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(service->cycleCode(c.index), c.expected);
  }
}

TEST_F(ChartServiceProcess, ChartTypeGroups) {
  const std::vector<int32_t> lineFamily = {0, 1, 2, 3, 17, 18, 20, 26, 27, 33, 34, 35, 36, 37};
  const std::vector<int32_t> pieFamily = {12, 13, 38, 39, 40, 41, 42, 45, 46};
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  // Runs past both ends of the listed types, so negative and too large numbers are covered too.
  // Whatever is in neither list belongs to group 2; the lists share no type, so the order of the
  // two checks does not matter.
  for (int32_t type = -2; type <= 48; ++type) {
    SCOPED_TRACE(type);
    int32_t expected = 2;
    if (std::find(lineFamily.begin(), lineFamily.end(), type) != lineFamily.end()) expected = 0;
    if (std::find(pieFamily.begin(), pieFamily.end(), type) != pieFamily.end()) expected = 1;
    EXPECT_EQ(service->chartTypeGroup(type), expected);
  }
}

// The version is switched while the same service is in use, so the font has to be chosen at each
// call and not remembered from the first one.
TEST_F(ChartServiceProcess, DefaultFontFollowsTheCompatibilityVersion) {
  struct Case {
    const char* name;
    int32_t version;
    core::FontKind kind;
  };
  const Case cases[] = {
      {"before 80310 the automatic font", 80309, core::FontKind::Automatic},
      {"from 80310 the style font", 80310, core::FontKind::Style},
      {"the newest version", 80324, core::FontKind::Style},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    const core::Font& font = service->defaultFont();
    EXPECT_EQ(font.kind(), c.kind);
    // Comparing addresses shows that the reference points to the lasting font of that version, not
    // to a temporary.
    EXPECT_EQ(&font, &defaultChartFont(c.version)) << "the static value, not a copy";
  }
}

// Types 0 to 46 name their own frame. For other numbers the picture is still set up, but its frame
// is left as it was.
TEST_F(ChartServiceProcess, ChartTypePictureNamesAFrameOfTheIconStrip) {
  struct Case {
    const char* name;
    int32_t chartType;
    int32_t expectedFrame;
  };
  const Case cases[] = {
      {"line", 0, 0},
      {"donut 3-D, the last frame", 46, 46},
      {"beyond the chart types", 47, 9},
      {"negative", -1, 9},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::KyPicture picture;
    // Recognisable values that no valid case expects: finding 9 and 3 afterwards shows that the
    // frame was not touched.
    picture.setFrame(9, 3);
    service->chartTypePicture(c.chartType, picture);
    EXPECT_EQ(picture.kind(), core::PictureKind::Resource);
    EXPECT_EQ(picture.location(),
              core::URL(core::URL::kResourceScheme, u"chart/charttypes.png", false));
    EXPECT_EQ(picture.transparentPixel(), core::kLastPixel);
    EXPECT_EQ(picture.options(), 257u);
    EXPECT_EQ(picture.frameIndex(), c.expectedFrame);
    // Type and expected frame are equal only in the valid cases, where the row is reset to 0; for
    // 47 and -1 the preset row 3 remains.
    EXPECT_EQ(picture.frameRow(), c.chartType == c.expectedFrame ? 0 : 3);
  }
}

TEST_F(ChartServiceProcess, OperationsOfMissingSubsystemsSaySo) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  // A null chart is a permitted argument and gets a definite answer.
  EXPECT_TRUE(service->isClassicRendering(nullptr))
      << "without a chart the classic presenter answers";
}

}  // namespace
}  // namespace chart
