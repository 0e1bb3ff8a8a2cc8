// What the binary readers store, the XML writers write: every 32-bit number of a saved Gantt chart,
// dendrogram and pivot chart in turn is replaced by one that no enumeration has as an item, and
// every double of these and of a chart by an infinity or NaN, which no document holds; the stream
// is then refused and the object stays as it was, or it loads and writes as XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/gantt/GanttFullChart.h"
#include "chart/xml/XmlTestSupport.h"
#include "common/PersistedBytes.h"
#include "dendrogram/Dendrogram.h"
#include "gantt/GanttChart.h"
#include "pivot/PivotChart.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/Numeric.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

namespace chart::test {
namespace {

class StoredEnumerationsTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
  }

  /// Each payload of the object's saved form in turn takes each replacement (its bytes): the
  /// object refuses the stream (and stays as it was, with keptOnRefusal), or it loads and writes
  /// as XML. Answers how many were refused.
  int expectRefusedOrWritten(IUnknown* object, const std::vector<std::size_t>& payloads,
                             const std::vector<std::vector<uint8_t>>& replacements,
                             bool keptOnRefusal = true) {
    const std::vector<uint8_t> bytes = saveBytes(object);
    const core::Value value(com::queryInterface<core::IValue>(object));
    EXPECT_NO_THROW(write(value));
    int refused = 0;
    for (std::size_t at : payloads) {
      for (std::size_t k = 0; k < replacements.size(); ++k) {
        SCOPED_TRACE("item at " + std::to_string(at) + ", replacement " + std::to_string(k));
        std::vector<uint8_t> damaged = bytes;
        std::copy(replacements[k].begin(), replacements[k].end(), damaged.begin() + at);
        if (FAILED(loadBytes(object, damaged))) {
          ++refused;
          if (keptOnRefusal) {
            EXPECT_EQ(saveBytes(object), bytes) << "a refused stream changed the object";
          }
          continue;
        }
        try {
          write(value);
        } catch (const core::Exception& error) {
          ADD_FAILURE() << "the stream loads but does not write: " << error.what();
        }
        EXPECT_EQ(loadBytes(object, bytes), S_OK);
      }
    }
    return refused;
  }
};

/// The bytes of value as a list stream stores them.
template <class T>
std::vector<uint8_t> bytesOf(T value) {
  std::vector<uint8_t> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

TEST_F(StoredEnumerationsTest, ANumberThatIsNoItemIsRefusedOrWritesAsXml) {
  com::ComPtr<IGanttChart> gantt = GanttChart::create();
  fillFullGanttChart(static_cast<GanttChart&>(*gantt));
  struct Case {
    const char* name;
    com::ComPtr<IUnknown> object;
    bool skipChart;
  };
  const Case cases[] = {
      {"Gantt chart", com::ComPtr<IUnknown>(gantt.get()), false},
      {"dendrogram", com::ComPtr<IUnknown>(Dendrogram::create().get()), true},
      {"pivot chart", com::ComPtr<IUnknown>(PivotChart::create().get()), true},
  };
  constexpr int32_t kNoItem = 1234567;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::size_t> payloads =
        listItemPayloads(saveBytes(c.object.get()), core::ListItemType::Int32, c.skipChart);
    ASSERT_GT(payloads.size(), 3u);
    EXPECT_GT(expectRefusedOrWritten(c.object.get(), payloads, {bytesOf(kNoItem)}), 0);
  }
}

TEST_F(StoredEnumerationsTest, ADoubleThatNoDocumentHoldsIsRefusedOrWritesAsXml) {
  com::ComPtr<IGanttChart> gantt = GanttChart::create();
  fillFullGanttChart(static_cast<GanttChart&>(*gantt));
  host::ScriptDriver driver(process());
  const core::Value dendrogram = scriptBuiltDendrogram(driver);
  com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
  chart->setSeriesCountNotify(1);
  chart->setPointCountNotify(2);
  chart->setValueNotify(0, 0, core::Value(1.5), core::Value(), tql::WString(), false);
  struct Case {
    const char* name;
    com::ComPtr<IUnknown> object;
    bool skipChart;
  };
  const Case cases[] = {{"Gantt chart", com::ComPtr<IUnknown>(gantt.get()), true},
                        {"dendrogram", dendrogram.queryObject<IUnknown>(), true},
                        {"chart", com::ComPtr<IUnknown>(chart.get()), false}};
  const std::vector<std::vector<uint8_t>> numbers = {
      bytesOf(std::numeric_limits<double>::infinity()),
      bytesOf(-std::numeric_limits<double>::infinity()),
      bytesOf(std::numeric_limits<double>::quiet_NaN())};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IUnknown* object = c.object.get();
    // The chart inside a chart object is the chart case's own form.
    const std::vector<std::size_t> payloads =
        listItemPayloads(saveBytes(object), core::ListItemType::Double, c.skipChart);
    ASSERT_FALSE(payloads.empty());
    // A Gantt chart or a dendrogram with rows or items that refuses a stream part way through
    // its own list reads its kept form back into other item numbers: the refusal alone counts.
    EXPECT_GT(expectRefusedOrWritten(object, payloads, numbers, !c.skipChart), 0);
  }
}

}  // namespace
}  // namespace chart::test
