// The chart's change transfer: the log's resets through the interface, and which peers are sent a
// delta instead of the whole chart.
#include <gtest/gtest.h>

#include "ChartEngineTestSupport.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Version.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace test {
namespace {

// A serialization context of the other side that reports a fixed platform version, or refuses.
class VersionContext : public com::ObjectRoot<VersionContext>, public xmob::IXmobWriteContext {
 public:
  // The write context is the only interface listed besides what ObjectRoot supplies, so a peer
  // check can reach the version through QueryInterface.
  static constexpr com::InterfaceEntry<VersionContext> kInterfaceMap[] = {
      com::entry<VersionContext, xmob::IXmobWriteContext>(),
  };
  VersionContext(core::Version version, HRESULT answer) : m_version(version), m_answer(answer) {}
  com::ComPtr<IUnknown> getExtension(const IID&) override { return {}; }
  // Answers for the platform version kind only. The out parameter is written on success alone, so
  // a refusing context leaves the caller's version as it was.
  HRESULT getTargetVersion(core::Version& version, int32_t kind) override {
    if (kind != xmob::kPlatformVersion) return E_INVALIDARG;
    if (SUCCEEDED(m_answer)) version = m_version;
    return m_answer;
  }

 private:
  core::Version m_version;
  HRESULT m_answer;
};

// Answers nothing but IUnknown.
class SilentContext : public com::ObjectRoot<SilentContext>, public IUnknown {
 public:
  // With no write context in the map, a query for one fails, which stands for a peer whose version
  // cannot be learned.
  static constexpr com::InterfaceEntry<SilentContext> kInterfaceMap[] = {
      com::entry<SilentContext, IUnknown>()};
};

class ChartChangeTransferTest : public ChartEngineTest {};

// The transfer interface and the engine's changeLog() must work on the same log: the calls go
// through the former and the results are read from the latter.
TEST_F(ChartChangeTransferTest, ResetsAndMarksTheLogThroughTheInterface) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<ChartChangeTransfer> transfer = com::queryInterface<ChartChangeTransfer>(chart.get());
  ASSERT_TRUE(transfer);
  ChartChangeLog& log = body(chart).changeLog();

  test::ChartBuilder(body(chart)).data(2, 2);
  // Data and a series change are recorded first, so that the reset has something to clear.
  chart->recordSeriesChanged(10);
  EXPECT_EQ(transfer->resetChanges(), S_OK);
  EXPECT_EQ(log.changeFlags(), 0u);
  EXPECT_TRUE(log.changedSeriesIds().empty());

  EXPECT_EQ(transfer->markAllChanged(), S_OK);
  // Exact equality, so marking everything sets these two flags and no others.
  EXPECT_EQ(log.changeFlags(),
            ChartChangeLog::kPropertiesChanged | ChartChangeLog::kAllDataChanged);
}

// A peer gets a delta only if its version is strictly above the transfer version, 8.3.14.435.
TEST_F(ChartChangeTransferTest, PeersAboveTheTransferVersionGetADelta) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<ChartChangeTransfer> transfer = com::queryInterface<ChartChangeTransfer>(chart.get());
  ASSERT_TRUE(transfer);
  struct Case {
    const char* name;
    core::Version version;
    HRESULT answer;
    bool supported;
  };
  const Case cases[] = {
      {"exactly the transfer version", {8, 3, 14, 435}, S_OK, false},
      {"one build later", {8, 3, 14, 436}, S_OK, true},
      {"a later release", {8, 3, 24, 1342}, S_OK, true},
      {"an older release", {8, 3, 9, 2000}, S_OK, false},
      {"a context that cannot tell", {9, 0, 0, 0}, E_FAIL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passed on as IUnknown, so the transfer has to query for the write context itself.
    com::ComPtr<IUnknown> context =
        com::makeObject<VersionContext, xmob::IXmobWriteContext>(c.version, c.answer);
    EXPECT_EQ(transfer->peerSupportsChanges(context.get()), c.supported);
  }
  // No context at all counts as supporting changes, unlike a context that is present but cannot
  // name its version.
  EXPECT_TRUE(transfer->peerSupportsChanges(nullptr));
  com::ComPtr<IUnknown> silent = com::makeObject<SilentContext, IUnknown>();
  EXPECT_FALSE(transfer->peerSupportsChanges(silent.get()));
}

TEST_F(ChartChangeTransferTest, TheDeltaNeedsTheHostsSerializerAndWriter) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<ChartChangeTransfer> transfer = com::queryInterface<ChartChangeTransfer>(chart.get());
  ASSERT_TRUE(transfer);
  // Both directions check their arguments before doing any work. The flags compared below are
  // those a new chart starts with, everything marked as changed, so they also show that the
  // refused calls cleared nothing.
  EXPECT_EQ(transfer->writeChartChanges(nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(transfer->readChartChanges(nullptr, nullptr, nullptr), E_INVALIDARG);
  // Refusing leaves the recorded changes for the whole-chart transfer.
  EXPECT_EQ(body(chart).changeLog().changeFlags(),
            ChartChangeLog::kPropertiesChanged | ChartChangeLog::kAllDataChanged);
}

}  // namespace
}  // namespace test
}  // namespace chart
