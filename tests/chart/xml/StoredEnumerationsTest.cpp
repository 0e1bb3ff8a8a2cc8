// What the binary readers store, the XML writers write: every 32-bit number of a saved Gantt chart,
// dendrogram and pivot chart in turn is replaced by one that no enumeration has as an item, and
// every double of these and of a chart by an infinity or NaN, which no document holds; the stream
// is then refused and the object stays as it was, its saved forms byte for byte, or it loads and
// writes as XML.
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

  /// The object's saved form once it has written its XML: the XML writer compacts the colour
  /// tables of the item stores, which renumbers their colours in the binary form.
  std::vector<uint8_t> settledBytes(IUnknown* object) {
    EXPECT_NO_THROW(write(core::Value(com::queryInterface<core::IValue>(object))));
    return saveBytes(object);
  }

  /// Each payload of the object's settled saved form in turn takes each replacement (its bytes): the
  /// object refuses the stream and keeps both saved forms byte for byte, or it loads and writes as
  /// XML. Answers how many were refused.
  int expectRefusedOrWritten(IUnknown* object, const std::vector<std::size_t>& payloads,
                             const std::vector<std::vector<uint8_t>>& replacements) {
    const core::Value value(com::queryInterface<core::IValue>(object));
    std::string xml;
    EXPECT_NO_THROW(xml = write(value));
    const std::vector<uint8_t> bytes = saveBytes(object);
    int refused = 0;
    for (std::size_t at : payloads) {
      for (std::size_t k = 0; k < replacements.size(); ++k) {
        SCOPED_TRACE("item at " + std::to_string(at) + ", replacement " + std::to_string(k));
        if (at + replacements[k].size() > bytes.size()) {
          ADD_FAILURE() << "the payload lies outside the saved form";
          continue;
        }
        std::vector<uint8_t> damaged = bytes;
        std::copy(replacements[k].begin(), replacements[k].end(), damaged.begin() + at);
        if (FAILED(loadBytes(object, damaged))) {
          ++refused;
          EXPECT_EQ(saveBytes(object), bytes) << "a refused stream changed the object";
          EXPECT_EQ(write(value), xml) << "a refused stream changed the object's XML";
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
        listItemPayloads(settledBytes(c.object.get()), core::ListItemType::Int32, c.skipChart);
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
        listItemPayloads(settledBytes(object), core::ListItemType::Double, c.skipChart);
    ASSERT_FALSE(payloads.empty());
    EXPECT_GT(expectRefusedOrWritten(object, payloads, numbers), 0);
  }
}

/// A Gantt chart or a dendrogram, filled or never loaded, that refuses a stream damaged part way
/// through its own list keeps its saved forms, binary and XML, byte for byte. (Its XML writer
/// compacts the colour tables, so the binary form to compare is the one saved after it.)
TEST_F(StoredEnumerationsTest, ARefusedStreamLeavesTheSavedFormsOfTheObjectAsTheyWere) {
  com::ComPtr<IGanttChart> filledGantt = GanttChart::create();
  fillFullGanttChart(static_cast<GanttChart&>(*filledGantt));
  host::ScriptDriver driver(process());
  const core::Value filledDendrogram = scriptBuiltDendrogram(driver);
  const std::vector<uint8_t> ganttBytes = settledBytes(filledGantt.get());
  const std::vector<uint8_t> dendrogramBytes =
      settledBytes(filledDendrogram.queryObject<IUnknown>().get());
  using Damage = std::vector<uint8_t> (*)(std::vector<uint8_t>);
  struct DamageCase {
    const char* name;
    Damage damage;
  };
  const DamageCase damages[] = {
      {"cut in the middle",
       [](std::vector<uint8_t> bytes) {
         bytes.resize(bytes.size() / 2);
         return bytes;
       }},
      {"cut before its last end of list",
       [](std::vector<uint8_t> bytes) {
         bytes.pop_back();
         return bytes;
       }},
      {"its own last double infinite",
       [](std::vector<uint8_t> bytes) {
         const std::vector<std::size_t> doubles =
             listItemPayloads(bytes, core::ListItemType::Double, true);
         const std::vector<uint8_t> infinite = bytesOf(std::numeric_limits<double>::infinity());
         if (!doubles.empty())
           std::copy(infinite.begin(), infinite.end(), bytes.begin() + doubles.back());
         return bytes;
       }},
      {"its own last double of an unknown kind",
       [](std::vector<uint8_t> bytes) {
         const std::vector<std::size_t> doubles =
             listItemPayloads(bytes, core::ListItemType::Double, true);
         // The tag stands just before the payload.
         if (!doubles.empty()) bytes[doubles.back() - 1] = 0x7F;
         return bytes;
       }},
  };
  struct ObjectCase {
    const char* name;
    com::ComPtr<IUnknown> object;
    const std::vector<uint8_t>* source;
  };
  const ObjectCase objects[] = {
      {"filled Gantt chart", com::ComPtr<IUnknown>(filledGantt.get()), &ganttBytes},
      {"never loaded Gantt chart", com::ComPtr<IUnknown>(GanttChart::create().get()), &ganttBytes},
      {"filled dendrogram", filledDendrogram.queryObject<IUnknown>(), &dendrogramBytes},
      {"new dendrogram", com::ComPtr<IUnknown>(Dendrogram::create().get()), &dendrogramBytes},
  };
  for (const ObjectCase& o : objects) {
    SCOPED_TRACE(o.name);
    {
      // The binary form alone, before the object ever writes its XML.
      const std::vector<uint8_t> unwritten = saveBytes(o.object.get());
      EXPECT_TRUE(FAILED(loadBytes(o.object.get(), damages[0].damage(*o.source))));
      EXPECT_EQ(saveBytes(o.object.get()), unwritten);
    }
    const core::Value value(com::queryInterface<core::IValue>(o.object.get()));
    for (const DamageCase& d : damages) {
      SCOPED_TRACE(d.name);
      const std::string xml = write(value);
      const std::vector<uint8_t> before = saveBytes(o.object.get());
      const std::vector<uint8_t> damaged = d.damage(*o.source);
      ASSERT_NE(damaged, *o.source);
      EXPECT_TRUE(FAILED(loadBytes(o.object.get(), damaged)));
      EXPECT_EQ(saveBytes(o.object.get()), before);
      EXPECT_EQ(write(value), xml);
    }
  }
}

}  // namespace
}  // namespace chart::test
