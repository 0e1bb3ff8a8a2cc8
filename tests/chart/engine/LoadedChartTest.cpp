// A chart made by its class identifier after the host loaded the component library, as a real
// host makes it: plain and inside an aggregating outer object; and errors raised inside the loaded
// library reaching the host's catcher, which the optimised and linked library must keep doing.
#include <gtest/gtest.h>

#include <memory>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "dendrogram/IDendrogram.h"
#include "engine/BinarySerializable.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {
namespace {

// Each test gets its own process object and its own loader for the component library, so settings
// changed through process() do not carry over to the next test's object.
class LoadedChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_process = std::make_unique<host::TestProcess>();
    m_loader = std::make_unique<host::ModuleLoader>(*m_process,
                                                    host::ModuleLoader::componentLibraryPath());
  }
  void TearDown() override {
    // The loader was built on the process object and goes first. The member order gives the same
    // sequence should the fixture be destroyed without this call.
    m_loader.reset();
    m_process.reset();
  }
  host::TestProcess& process() { return *m_process; }

 private:
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ModuleLoader> m_loader;
};

TEST_F(LoadedChartTest, ChartsOfTheLoadedLibraryHaveTheirDefaults) {
  // Both settings are made before any chart exists, so the plain and the aggregated chart start
  // from the same environment.
  process().appEnvironment().setCompatibilityVersion(80309);
  process().hostExtensionSettings().runtimeMode = false;
  for (bool aggregated : {false, true}) {
    SCOPED_TRACE(aggregated ? "aggregated" : "plain");
    // Stays null in the plain pass, which the cleanup at the end of the loop uses to tell the two
    // apart.
    AggregatingOuter* outer = nullptr;
    com::ComPtr<IChart> chart;
    if (aggregated) {
      outer = new AggregatingOuter();
      outer->setInner(process().instantiateAggregated(ids::kCLSID_Chart, outer));
      // The chart is asked for through the outer object, as a host would do, which shows that the
      // outer passes the query on to its inner object.
      ASSERT_EQ(outer->QueryInterface(IChart::iid, chart.putVoid()), S_OK);
    } else {
      chart = process().create<IChart>(ids::kCLSID_Chart);
    }
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->getChartType(), 6);
    EXPECT_TRUE(chart->getOutline());
    EXPECT_EQ(chart->getScaleColor(), core::Color(0xA9A9A9u));
    EXPECT_EQ(chart->getLabelLocation(), 0);
    EXPECT_EQ(chart->getSplineStrain(), 95);
    EXPECT_EQ(utf8(chart->getLabelDelimiter()), ", ");
    EXPECT_TRUE(chart->isShowingSampleData());
    EXPECT_EQ(chart->getSeriesIdAt(0), -1);
    // The order matters: the chart's interface belongs to the inner object, so it is given up
    // before the outer drops that object, and the outer's own first reference is released last.
    chart = nullptr;
    if (outer) {
      outer->setInner(nullptr);
      outer->Release();
    }
  }
}

TEST_F(LoadedChartTest, ErrorsRaisedInTheLoadedLibraryReachTheCaller) {
  host::ScriptDriver driver(process());
  {
    SCOPED_TRACE("a time scale's level list given a bad index by a script");
    const core::Value gantt = driver.create(u"GanttChart");
    const core::Value plot = driver.get(gantt, u"PlotArea");
    const core::Value items = driver.get(driver.get(plot, u"TimeScale"), u"Items");
    // Index -1 is bad for all three methods. The catch matches by type, so the exception type must
    // be recognised as the same one on both sides of the library border.
    for (const char16_t* method : {u"Get", u"Insert", u"Delete"})
      EXPECT_THROW(driver.call(items, method, {core::Value(int32_t{-1})}), core::Exception)
          << utf8(tql::WString(method));
  }
  {
    SCOPED_TRACE("a chart getter given a bad index");
    com::ComPtr<IChart> chart = process().create<IChart>(ids::kCLSID_Chart);
    ASSERT_TRUE(chart);
    // These getters raise a standard library exception instead of core::Exception, so the border
    // is checked for both families.
    EXPECT_THROW(chart->getSeriesIdAt(-5), std::out_of_range);
    EXPECT_THROW(chart->getPointIdAt(-5), std::out_of_range);
  }
  {
    SCOPED_TRACE("a dendrogram's stream cut at every byte");
    process().hostExtensionSettings().runtimeMode = true;
    const core::Value made = driver.create(u"Dendrogram");
    com::ComPtr<IDendrogram> dendrogram = com::queryInterface<IDendrogram>(made.getIValue());
    ASSERT_TRUE(dendrogram);
    std::vector<uint32_t> ids;
    // Links refer to items by id and not by position, so the ids given by the store are collected
    // first.
    for (int i = 0; i < 3; ++i) ids.push_back(dendrogram->getItemStore()->addItem(0)->getId());
    // Three items make two links, first to second and second to third, with distances 1.5 and 3.0.
    for (int i = 0; i + 1 < 3; ++i) {
      com::ComPtr<IDendrogramLink> link =
          com::queryInterface<IDendrogramLink>(dendrogram->getLinkStore()->addItem(0).get());
      link->setFirstItem(ids[i]);
      link->setSecondItem(ids[i + 1]);
      link->setDistance(1.5 * (i + 1));
    }
    com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
    com::queryInterface<BinarySerializable>(dendrogram.get())->toStream(out.get(), 0);
    const std::vector<uint8_t> whole = out->bytes();
    // Every cut inside the two stores and the settings after them, where the link part is, and
    // cuts at a stride through the chart part before them.
    auto sizeOf = [](IUnknown* part) {
      // Measures a part by writing it alone to a fresh storage.
      com::ComPtr<core::MemoryOutStorage> written = core::MemoryOutStorage::create();
      com::queryInterface<BinarySerializable>(part)->toStream(written.get(), 0);
      return written->bytes().size();
    };
    // Counts back from the end of the stream: the sizes of both stores and 64 bytes more. From
    // here on, cuts are made byte by byte.
    const size_t storesFrom =
        whole.size() - sizeOf(dendrogram->getItemStore()) - sizeOf(dendrogram->getLinkStore()) - 64;
    // The subtraction is unsigned, so if the parts were larger than the whole it would wrap to a
    // huge number, which this check catches.
    ASSERT_LT(storesFrom, whole.size());
    // A refused stream leaves the reader as it was, so one reader serves every cut.
    const core::Value readerValue = driver.create(u"Dendrogram");
    com::ComPtr<IDendrogram> reader = com::queryInterface<IDendrogram>(readerValue.getIValue());
    size_t cuts = 0;
    size_t refused = 0;
    // Steps by 61 below storesFrom and by 1 from there on: were it 122, the lengths would be 0,
    // 61, 122, 123 and so on. The full length is left out, as that stream is not cut.
    for (size_t length = 0; length < whole.size(); length += length < storesFrom ? 61 : 1) {
      ++cuts;
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      // Only core::Exception counts as a refusal; another type would leave the loop and fail the
      // test. A cut that is accepted raises nothing, so refused falls behind cuts.
      try {
        com::queryInterface<BinarySerializable>(reader.get())
            ->fromStream(core::MemoryInStorage::create(std::move(cut)).get(), 0);
      } catch (const core::Exception&) {
        ++refused;
      }
    }
    EXPECT_EQ(refused, cuts) << "every cut stream is refused";
  }
}

}  // namespace
}  // namespace chart::test
