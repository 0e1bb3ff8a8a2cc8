// The attribute list as one walk: every row changed alone (an enumeration setting to another of
// its items) is told apart by the comparison and survives the copy and the binary stream.
#include <string>
#include <string_view>
#include <vector>

#include "ChartStreamTestSupport.h"
#include "chart/xml/XmlTestSupport.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartChangeSteps.h"
#include "platform/xmob/XmobServices.h"

namespace chart::test {
namespace {

using Names = std::vector<std::string_view>;

// A value other than the current one, per stored type; a bounded integer takes an end of its
// range, so that the setters' clamps keep it.
template <class T>
T eitherOf(const T& current, T first, T second) {
  return current == first ? second : first;
}
bool otherValue(bool current, AttributeRange) { return !current; }
int32_t otherValue(int32_t current, AttributeRange range) {
  if (range.bounded) return current != range.low ? range.low : range.high;
  return current + 1;
}
int64_t otherValue(int64_t current, AttributeRange) { return current + 1; }
/// Another item of the enumeration the attribute holds: the stream takes no other number.
int32_t otherItem(const CLSID& enumeration, int32_t current) {
  for (int32_t candidate : {current + 1, current - 1})
    if (isEnumerationItem(enumeration, candidate)) return candidate;
  ADD_FAILURE() << "the enumeration has one item only";
  return current;
}
/// Whole percents, since the copy goes through the percent properties of the funnels.
double otherValue(double current, AttributeRange) { return current != 0.5 ? 0.5 : 0.25; }
std::optional<int32_t> otherValue(const std::optional<int32_t>& current, AttributeRange range) {
  if (range.bounded) return current != range.low ? range.low : range.high;
  return current ? *current + 1 : 1;
}
core::Color otherValue(const core::Color& current, AttributeRange) {
  return eitherOf(current, core::Color(0x123456u), core::Color(0x654321u));
}
core::Font otherValue(const core::Font& current, AttributeRange) {
  return eitherOf(current, core::Font(core::FontKind::Style, -13),
                  core::Font(core::FontKind::Style, -17));
}
core::KyBorder otherValue(const core::KyBorder& current, AttributeRange) {
  return eitherOf(current, core::KyBorder(2, 3), core::KyBorder(1, 4));
}
core::KyLine otherValue(const core::KyLine& current, AttributeRange) {
  return eitherOf(current, core::KyLine(3, 2), core::KyLine(4, 3));
}
core::LocalWString otherValue(const core::LocalWString& current, AttributeRange) {
  return eitherOf(current, localText(u"Other", u"Другой"), localText(u"Another", u"Иной"));
}
tql::WString otherValue(const tql::WString& current, AttributeRange) {
  return eitherOf(current, tql::WString(u" | "), tql::WString(u" ; "));
}
tql::String otherValue(const tql::String& current, AttributeRange) {
  return eitherOf(current, tql::String("other"), tql::String("another"));
}

/// Gives row of values another value (another item of an enumeration) and answers the row.
template <class Row>
auto& changeAlone(Row row, ChartAttributeValues& values) {
  auto& value = row.in(values);
  if constexpr (holdsEnumerationItem(Row::id))
    value = otherItem(*attributeEnumeration(row.id), value);
  else
    value = otherValue(value, row.range);
  return value;
}

class ChartAttributeListTest : public ChartEngineTest {
 protected:
  /// Three series and two points, the first of each current (a chart that does not hold its own
  /// series or points writes 0 for the current one).
  com::ComPtr<IChart> makeBase() {
    com::ComPtr<IChart> chart = createChart();
    chart->setSeriesCountNotify(3);
    chart->setPointCountNotify(2);
    chart->setCurrentSeriesNotify(0);
    chart->setCurrentPointWithUndo(0);
    return chart;
  }
  com::ComPtr<IChart> readChart(const std::vector<uint8_t>& bytes) {
    com::ComPtr<IChart> chart = createChart();
    readChartBytes(body(chart), bytes);
    return chart;
  }
  static Names differing(const com::ComPtr<IChart>& a, const com::ComPtr<IChart>& b) {
    return differingAttributes(body(a).storedAttributes(), body(b).storedAttributes());
  }
};

TEST_F(ChartAttributeListTest, EveryRowChangedAloneIsComparedCopiedAndStreamed) {
  com::ComPtr<IChart> base = makeBase();
  const ChartAttributeValues unchanged(body(base).storedAttributes());
  const com::ComPtr<IChart> reference = readChart(writeChartBytesWith(body(base), unchanged));
  std::size_t rows = 0;
  forEachChartAttribute([&](auto row) {
    SCOPED_TRACE(std::string(row.name));
    ++rows;
    ChartAttributeValues changed = unchanged;
    auto& value = changeAlone(row, changed);
    const com::ComPtr<IChart> read = readChart(writeChartBytesWith(body(base), changed));
    EXPECT_TRUE(sameSetting(row.in(body(read).storedAttributes()), value)) << "read as written";
    EXPECT_EQ(differing(read, reference), Names{row.name}) << "the comparison tells the row alone";

    com::ComPtr<IChart> copy = createChart();
    copy->copyFrom(read.get());
    EXPECT_EQ(differing(copy, read), Names{}) << "copied";

    const com::ComPtr<IChart> reread = readChart(writeChartBytes(body(read)));
    EXPECT_EQ(differing(reread, read), Names{}) << "written and read again";
  });
  EXPECT_EQ(rows, kChartAttributeCount);
}

class ChartAttributeFormsTest : public ChartAttributeListTest {
 protected:
  ChartModuleProcess::Options processOptions() override {
    return ChartModuleProcess::Options().withXmlBindings();
  }
  std::string xmlOf(const com::ComPtr<IChart>& chart) {
    return writeDocument(registry(), core::Value(com::queryInterface<core::IValue>(chart.get())),
                         xmob::createXmobContext(kCurrentVersion).get());
  }
  xmob::IXmobTypeRegistry* registry() {
    return process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  }
};

TEST_F(ChartAttributeFormsTest, EveryRowChangedAloneIsAFixedPointOfTheBinaryAndTheXmlForm) {
  // Each row at a value the binary reader takes (an end of a bounded range, another item of an
  // enumeration): both forms write, read and write the same.
  com::ComPtr<IChart> base = makeBase();
  const ChartAttributeValues unchanged(body(base).storedAttributes());
  forEachChartAttribute([&](auto row) {
    SCOPED_TRACE(std::string(row.name));
    ChartAttributeValues changed = unchanged;
    changeAlone(row, changed);
    const com::ComPtr<IChart> read = readChart(writeChartBytesWith(body(base), changed));
    const std::vector<uint8_t> bytes = writeChartBytes(body(read));
    EXPECT_EQ(writeChartBytes(body(readChart(bytes))), bytes) << "binary: write, read, write";

    const std::string xml = xmlOf(read);
    const com::ComPtr<IChart> back = readDocument(registry(), xml).queryObject<IChart>();
    ASSERT_TRUE(back);
    EXPECT_EQ(xmlOf(back), xml) << "XML: write, read, write";
  });
}

}  // namespace
}  // namespace chart::test
