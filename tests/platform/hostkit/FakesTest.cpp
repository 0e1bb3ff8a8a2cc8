// The fakes of the host's services: their answers, their knobs and what they record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HostTestSupport.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/FakeDiagnostics.h"
#include "platform/host/FakeLineStyleRegistry.h"
#include "platform/host/FakeSettingsStorage.h"
#include "platform/host/ManualElementFactory.h"

namespace {

using hosttest::Outer;

// The version is set through the fake and read through the service, so both must share one state.
// A refused number raises an exception and leaves 80309 in force.
TEST(FakeAppEnvironmentTest, AnswersTheVersionThatATestSets) {
  host::TestProcess process;
  auto* environment = process.getServiceAs<host::AppEnvironment>(ids::kSID_AppEnvironment);
  ASSERT_NE(environment, nullptr);
  EXPECT_EQ(environment->compatibilityVersion(), 80324);
  process.appEnvironment().setCompatibilityVersion(80309);
  EXPECT_EQ(environment->compatibilityVersion(), 80309);
  EXPECT_THROW(process.appEnvironment().setCompatibilityVersion(9999), core::Exception);
  EXPECT_THROW(process.appEnvironment().setCompatibilityVersion(1000000), core::Exception);
  EXPECT_EQ(environment->compatibilityVersion(), 80309);
}

// Shows which source of a colour wins. A given entry goes before the colour: accent with 0x00FF00
// yields 0x332211. Without an entry, a style colour is looked up in the table, an absolute one is
// returned as it is, and an automatic one gives the fallback. An entry that the table lacks also
// gives the fallback, but counts as a miss.
TEST(FakeAppEnvironmentTest, ResolvesStyleColoursFromItsTable) {
  host::TestProcess process;
  host::FakeAppEnvironment& environment = process.appEnvironment();
  const core::CompositeID accent = core::CompositeID::predefined(-44);
  const core::CompositeID unknown = core::CompositeID::predefined(-999);
  environment.setStyleColor(accent, 0x332211);
  environment.setFallbackColor(0x0000FF);
  struct Case {
    const char* name;
    core::Color color;
    core::CompositeID entry;
    uint32_t expected;
    int32_t misses;
  };
  const Case cases[] = {
      {"entry given", core::Color(0x00FF00u), accent, 0x332211, 0},
      {"style colour", core::Color(accent), core::kInvalidKyStyleEntryId, 0x332211, 0},
      {"absolute colour", core::Color(0x00FF00u), core::kInvalidKyStyleEntryId, 0x00FF00, 0},
      {"automatic colour", core::Color(), core::kInvalidKyStyleEntryId, 0x0000FF, 0},
      {"unknown entry", core::Color(), unknown, 0x0000FF, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The miss counter runs on over the rows, so each row compares the difference and not the
    // total.
    int32_t before = environment.missCount();
    EXPECT_EQ(environment.styleColor(c.color, nullptr, c.entry), c.expected);
    EXPECT_EQ(environment.missCount() - before, c.misses);
  }
  EXPECT_THROW(environment.setStyleColor(core::kInvalidKyStyleEntryId, 0), core::Exception);
  // 0x01000000 is the first number that needs more than 24 bits, and the table refuses it.
  EXPECT_THROW(environment.setStyleColor(accent, 0x01000000), core::Exception);
  environment.reset();
  // accent had its own colour until reset, so a different answer shows that the entry is gone.
  EXPECT_NE(environment.styleColor(core::Color(), nullptr, accent), 0x332211u);
}

/// Writes every step of its timeline.
class StepLog final : public host::TimelineListener {
 public:
  bool onTick(double progress, double elapsedSeconds) override {
    steps.push_back({progress, elapsedSeconds});
    return true;
  }
  // Pairs of progress and elapsed seconds, in the order in which the steps came.
  std::vector<std::pair<double, double>> steps;
};

// advances and progress run in parallel, one expected progress for each move of the clock. In the
// delayed row the clock stands at 0.25, 0.75 and 1.5 seconds. With a delay of 0.5 and a duration
// of 1 this gives 0, then 0.25, then 1.0, as progress stops at the end. In the plain row the
// fourth move comes after the end and changes nothing.
TEST(ManualElementFactoryTest, TimelinesRunOnTheClockThatTheTestMoves) {
  struct Case {
    const char* name;
    double duration;
    double delay;
    std::vector<double> advances;
    std::vector<double> progress;  // after each advance
    bool runningAtEnd;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"plain", 1.0, 0.0, {0.25, 0.25, 0.5, 0.5}, {0.25, 0.5, 1.0, 1.0}, false},
      {"delayed", 1.0, 0.5, {0.25, 0.5, 0.75}, {0.0, 0.25, 1.0}, false},
      {"zero duration", 0.0, 0.0, {0.0}, {1.0}, false},
      {"bad duration counts as zero", nan, -3.0, {0.1}, {1.0}, false},
      {"still running", 2.0, 0.0, {0.5}, {0.25}, true},
  };
  host::TestProcess process;
  host::ManualElementFactory& factory = process.timelines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is declared before the timeline and so outlives it, since the timeline holds a
    // pointer to its listener.
    StepLog log;
    com::ComPtr<host::Timeline> timeline = factory.createTimeline(&log);
    EXPECT_FALSE(timeline->isRunning());
    timeline->start(c.duration, c.delay);
    for (std::size_t i = 0; i < c.advances.size(); ++i) {
      factory.advance(c.advances[i]);
      EXPECT_DOUBLE_EQ(timeline->progress(), c.progress[i]) << "after step " << i;
    }
    EXPECT_EQ(timeline->isRunning(), c.runningAtEnd);
    // Steps are made only while the timeline runs and its delay has passed.
    for (const auto& [progress, elapsed] : log.steps) EXPECT_GE(elapsed, 0.0);
    // The last row ends with its timeline still running, so it is finished here before its
    // listener goes away.
    timeline->finish(true);
  }
  // The clock does not run backwards, and steps of zero length would never bring a timeline to its
  // end, so both calls raise an exception.
  EXPECT_THROW(factory.advance(-1.0), core::Exception);
  EXPECT_THROW(factory.runToEnd(0.0), core::Exception);
}

// Two ways to stop a timeline: finish(true), and letting go of the last reference. Neither may
// reach the listener again, though both logs are still alive to show it if one did.
TEST(ManualElementFactoryTest, FinishingAndReleasingEndTheSteps) {
  host::TestProcess process;
  host::ManualElementFactory& factory = process.timelines();
  StepLog finished;
  StepLog released;
  com::ComPtr<host::Timeline> first = factory.createTimeline(&finished);
  com::ComPtr<host::Timeline> second = factory.createTimeline(&released);
  first->start(1.0, 0.0);
  second->start(1.0, 0.0);
  EXPECT_EQ(factory.runningCount(), 2);
  first->finish(true);
  // finish moves the progress to the end without a step, which is why the log of this timeline
  // stays empty.
  EXPECT_DOUBLE_EQ(first->progress(), 1.0);
  // The test holds the sole reference it was given, and the factory must not keep the timeline
  // running without it.
  second.reset();
  EXPECT_EQ(factory.advance(0.5), 0);
  EXPECT_TRUE(finished.steps.empty());
  EXPECT_TRUE(released.steps.empty());

  StepLog log;
  com::ComPtr<host::Timeline> third = factory.createTimeline(&log);
  third->start(0.1, 0.0);
  // The duration of 0.1 is covered in steps of 0.01. The last step must report 1.0, so a listener
  // sees the end state.
  EXPECT_GT(factory.runToEnd(0.01), 0);
  EXPECT_FALSE(third->isRunning());
  EXPECT_DOUBLE_EQ(log.steps.back().first, 1.0);
}

// Makes the extension as part of an outer object, as COM aggregation does. The outer object comes
// first because the inner one needs it at creation, and the interface is then asked of the outer
// object, not of the inner one.
class FakeChartHostExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_outer = Outer::make();
    m_outer->setInner(
        m_process.instantiateAggregated(ids::kCLSID_HostChartExtension, m_outer.get()));
    m_extension = com::queryInterface<host::ChartHostExtension>(m_outer.get());
    ASSERT_TRUE(m_extension);
  }
  void TearDown() override {
    // The interface pointer goes before the object that it was obtained from.
    m_extension.reset();
    m_outer.reset();
  }

  // Declared first, so the process is built before the two pointers and destroyed after them.
  host::TestProcess m_process;
  com::ComPtr<Outer> m_outer;
  com::ComPtr<host::ChartHostExtension> m_extension;
};

TEST_F(FakeChartHostExtensionTest, ChartsFindItByItsCategory) {
  std::vector<CLSID> extensions;
  m_process.findClassesImplementing(extensions, ids::kCATID_ChartHostExtension);
  EXPECT_EQ(extensions, std::vector<CLSID>{ids::kCLSID_HostChartExtension});
  // An aggregated object has no identity of its own: asked through its interface, it answers with
  // the IUnknown of the outer object.
  EXPECT_EQ(hosttest::identity(m_extension.get()), static_cast<IUnknown*>(m_outer.get()));
  ASSERT_EQ(m_process.hostExtensions().size(), 1u);
  // A test that needs charts without a host extension takes the class away.
  EXPECT_TRUE(m_process.withdrawClass(ids::kCLSID_HostChartExtension));
  // The vector still holds the class from the first search, so the call must replace what is in it
  // and not add to it.
  m_process.findClassesImplementing(extensions, ids::kCATID_ChartHostExtension);
  EXPECT_TRUE(extensions.empty());
}

// Calls go in through the interface and are read back from the fake. The expected list keeps their
// order and has no isScrollBarShown in it, though that was called three times before: questions
// are not recorded.
TEST_F(FakeChartHostExtensionTest, RecordsUndoStepsAndChangeNotices) {
  host::FakeChartHostExtension& fake = *m_process.hostExtensions().front();
  m_extension->attach(m_outer.get());
  m_extension->recordUndo();
  m_extension->chartChanged();
  m_extension->recordUndo();
  m_extension->invalidateView();
  m_extension->showScrollBar(host::kScrollBarVertical, core::Rect(0, 0, 10, 100));
  m_extension->setTransparent(true);
  EXPECT_EQ(fake.chart(), static_cast<IUnknown*>(m_outer.get()));
  EXPECT_EQ(fake.count("recordUndo"), 2);
  EXPECT_EQ(fake.count("chartChanged"), 1);
  // count goes by the name of the call, although the recorded text also carries its arguments.
  EXPECT_EQ(fake.count("showScrollBar"), 1);
  EXPECT_TRUE(m_extension->isScrollBarShown(host::kScrollBarVertical));
  EXPECT_FALSE(m_extension->isScrollBarShown(host::kScrollBarHorizontal));
  // 7 stands for neither of the two bars, and the answer is false, not an error.
  EXPECT_FALSE(m_extension->isScrollBarShown(7));
  EXPECT_EQ(fake.calls(),
            (std::vector<std::string>{"attach", "recordUndo", "chartChanged", "recordUndo",
                                      "invalidateView", "showScrollBar 1 (0,0,10,100)",
                                      "setTransparent 1"}));
}

// The extension was made in SetUp, before the settings change, and still answers with the new
// numbers. It must therefore read the settings at each call and not keep a copy from its creation.
TEST_F(FakeChartHostExtensionTest, AnswersFromTheSettingsOfTheProcess) {
  EXPECT_EQ(m_extension->getDpi(), 96);
  EXPECT_EQ(m_extension->getHorizontalScrollBarHeight(), 17);
  m_process.hostExtensionSettings().dpi = 144;
  m_process.hostExtensionSettings().verticalScrollBarWidth = 20;
  EXPECT_EQ(m_extension->getDpi(), 144);
  EXPECT_EQ(m_extension->getVerticalScrollBarWidth(), 20);
  ASSERT_TRUE(m_extension->getElementFactory());
  m_process.hostExtensionSettings().animates = false;
  // Without animation there is no element factory, so callers must be ready for an empty pointer.
  EXPECT_FALSE(m_extension->getElementFactory());
}

// Writes the text to a storage in memory and reads it back from the bytes through the same
// extension.
TEST_F(FakeChartHostExtensionTest, KeepsItsStreamDataInOneList) {
  host::FakeChartHostExtension& fake = *m_process.hostExtensions().front();
  fake.setStreamText(u"host data");
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  m_extension->writeStreamData(*out);
  fake.setStreamText(u"");
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->bytes());
  m_extension->readStreamData(*in);
  EXPECT_EQ(fake.streamText(), u"host data");
  // A damaged stream is refused and changes nothing.
  const uint8_t garbage[] = {0x01};
  com::ComPtr<core::MemoryInStorage> damaged =
      core::MemoryInStorage::create(garbage, sizeof garbage);
  EXPECT_THROW(m_extension->readStreamData(*damaged), core::Exception);
  EXPECT_EQ(fake.streamText(), u"host data");
}

// The two knobs differ. An unavailable storage answers false to load but raises an exception on
// save, while a load failure makes load itself raise one.
TEST(FakeSettingsStorageTest, KeepsValuesByPathAndFailsOnRequest) {
  host::TestProcess process;
  auto* storage = process.getServiceAs<host::SettingsStorage>(ids::kSID_SettingsStorage);
  ASSERT_NE(storage, nullptr);
  storage->save(u"Common/ChartsAnimation", core::Value(2));
  core::Value value;
  EXPECT_TRUE(storage->load(0, u"Common/ChartsAnimation", u"", u"", value, com::kNullGuid, true));
  EXPECT_EQ(value, core::Value(2));
  EXPECT_FALSE(storage->load(0, u"Common/Other", u"", u"", value, com::kNullGuid, true));
  process.settingsStorage().setAvailable(false);
  EXPECT_FALSE(storage->available());
  EXPECT_FALSE(storage->load(0, u"Common/ChartsAnimation", u"", u"", value, com::kNullGuid, true));
  EXPECT_THROW(storage->save(u"Common/ChartsAnimation", core::Value(1)), core::Exception);
  // The storage is made available again first, so the exception below comes from the load failure
  // and not from the earlier setting.
  process.settingsStorage().setAvailable(true);
  process.settingsStorage().setLoadFailure(true, u"disk gone");
  EXPECT_THROW(storage->load(0, u"Common/ChartsAnimation", u"", u"", value, com::kNullGuid, true),
               core::Exception);
  // Each of the four loads counts: the one that found its value, the one that did not, the one on
  // an unavailable storage and the one that raised an exception.
  EXPECT_EQ(process.settingsStorage().loadCount(), 4);
}

TEST(FakeDiagnosticsTest, KeepsEveryReport) {
  host::TestProcess process;
  auto* diagnostics = process.getServiceAs<host::Diagnostics>(ids::kSID_Diagnostics);
  ASSERT_NE(diagnostics, nullptr);
  diagnostics->report(core::Exception(core::kPlatformExceptionKind, tql::WString(u"lost")), 12,
                      "a/b.cpp", 0);
  // An empty exception and a null file name are accepted too. The report keeps the missing name as
  // an empty string, so its readers need no null check.
  diagnostics->report(core::Exception(), 0, nullptr, 0);
  std::vector<host::DiagnosticReport> reports = process.diagnostics().reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].message, u"lost");
  EXPECT_EQ(reports[0].file, "a/b.cpp");
  EXPECT_EQ(reports[0].line, 12);
  EXPECT_EQ(reports[1].file, "");
}

}  // namespace
