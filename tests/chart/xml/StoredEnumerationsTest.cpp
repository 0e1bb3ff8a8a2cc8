// What the binary readers store, the XML writers write: every 32-bit number of a saved Gantt chart,
// dendrogram and pivot chart in turn is replaced by one that no enumeration has as an item; the
// stream is then refused and the object stays as it was, or it loads and writes as XML.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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


/// Where the payload of each 32-bit signed number of a list stream starts; with skipFirstInner,
/// none of the first list inside the outermost one (the chart of a chart object, which the Gantt
/// chart's case walks already).
std::vector<std::size_t> intPayloads(const std::vector<uint8_t>& bytes, bool skipFirstInner) {
  core::ListInStream in(bytes);
  std::vector<std::size_t> found;
  bool innerSeen = false;
  while (!in.atEnd()) {
    switch (in.peekType()) {
      case core::ListItemType::BeginList:
        in.getBeginOfList();
        if (in.depth() == 2 && !innerSeen && skipFirstInner) {
          innerSeen = true;
          in.skipListContent();
        }
        break;
      case core::ListItemType::EndList:
        in.getEndOfList();
        break;
      case core::ListItemType::Int32:
        found.push_back(in.position() + 1);
        in.getInt();
        break;
      case core::ListItemType::Bool:
        in.getBool();
        break;
      case core::ListItemType::UInt32:
        in.getUInt();
        break;
      case core::ListItemType::Int64:
        in.getInt64();
        break;
      case core::ListItemType::UInt64:
        in.getUInt64();
        break;
      case core::ListItemType::Double:
        in.getDouble();
        break;
      case core::ListItemType::Numeric:
        in.getNumeric();
        break;
      case core::ListItemType::WString:
        in.getWString();
        break;
      case core::ListItemType::String:
        in.getString();
        break;
      case core::ListItemType::Guid:
        in.getGUID();
        break;
      case core::ListItemType::Date:
        in.getDate();
        break;
      case core::ListItemType::Bytes:
        in.getBytes();
        break;
    }
  }
  return found;
}

class StoredEnumerationsTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
  }
};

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
    IUnknown* object = c.object.get();
    const std::vector<uint8_t> bytes = saveBytes(object);
    const core::Value value(com::queryInterface<core::IValue>(object));
    ASSERT_NO_THROW(write(value));
    const std::vector<std::size_t> payloads = intPayloads(bytes, c.skipChart);
    ASSERT_GT(payloads.size(), 3u);
    int refused = 0;
    for (std::size_t at : payloads) {
      std::vector<uint8_t> damaged = bytes;
      std::memcpy(&damaged[at], &kNoItem, sizeof kNoItem);
      if (FAILED(loadBytes(object, damaged))) {
        ++refused;
        EXPECT_EQ(saveBytes(object), bytes)
            << "a refused stream changed the object (number at " << at << ")";
        continue;
      }
      try {
        write(value);
      } catch (const core::Exception& error) {
        ADD_FAILURE() << "the number at " << at << " loads but does not write: " << error.what();
      }
      ASSERT_EQ(loadBytes(object, bytes), S_OK);
    }
    EXPECT_GT(refused, 0);
  }
}

}  // namespace
}  // namespace chart::test
