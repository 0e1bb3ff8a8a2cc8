#pragma once
// The fixture of the tests that write extreme values through scripts: the "Chart" fixture on the
// compatibility version whose pictures the classic painters draw, with the chart's XML bindings,
// the objects reached from a chart by property names, the writable properties a script type
// describes, the extreme values they are given, and the check of a refused write.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/script/ChartObjectTestSupport.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart::test {

/// A path of property names from a chart to one of its objects (empty: the chart itself).
using ObjectPath = std::vector<std::u16string_view>;

/// The numbers every numeric property is given: beyond the double range, at and beyond the ends
/// of the integer widths, zero and below the smallest double.
inline constexpr const char* kExtremeNumbers[] = {
    "1e400",
    "-1e400",
    "9223372036854775808",
    "-9223372036854775808",
    "2147483648",
    "-2147483649",
    "0",
    "1e-400",
    "0.000000000000000000000000001",
};

/// The texts every text property is given: empty, one character over a million, lone halves of
/// a surrogate pair, and a NUL inside.
inline std::vector<tql::WString> extremeTexts() {
  return {tql::WString(), tql::WString(std::u16string(1048577, u'x')),
          tql::WString(std::u16string(u"a\xD800")), tql::WString(std::u16string(u"\xDC00z")),
          tql::WString(std::u16string(u"a\0b", 3))};
}

/// Item numbers that no enumeration has.
inline constexpr int32_t kForeignEnumItems[] = {-1, 1000, INT32_MIN, INT32_MAX};

/// A writable property as its type describes it.
struct WritableProperty {
  tql::WString name;
  /// Typed as a number.
  bool number = false;
  /// Typed as a string.
  bool text = false;
  /// Takes any value (described, with no type named).
  bool anyValue = false;
};

/// The writable properties of object's script type.
inline std::vector<WritableProperty> writableProperties(const core::Value& object) {
  std::vector<WritableProperty> properties;
  com::ComPtr<core::IContext> context = object.queryObject<core::IContext>();
  core::IContextDef* definition = context ? context->getIContextDef() : nullptr;
  com::ComPtr<core::IContextDefExt> extension =
      definition ? com::queryInterface<core::IContextDefExt>(definition) : nullptr;
  if (!extension) return properties;
  for (int32_t property = 0; property < definition->getNProps(); ++property) {
    if (!definition->isPropWritable(property)) continue;
    core::ContextValueInfo info;
    extension->getPropInfo(property, info);
    properties.push_back(
        {tql::WString(definition->getPropName(property, 0)), info.types.contains(ids::kTYPE_Number),
         info.types.contains(ids::kTYPE_String), info.types.empty() && !info.hasNoTypeInfo});
  }
  return properties;
}

/// An enumeration value of item, of the enumeration that model's value belongs to, whatever the
/// enumeration's items: what a host of another version could hand over.
class ForeignEnumValue : public com::ObjectRoot<ForeignEnumValue>, public core::ObjectValueCore {
 public:
  static constexpr com::InterfaceEntry<ForeignEnumValue> kInterfaceMap[] = {
      com::entry<ForeignEnumValue, core::IValue>()};
  ForeignEnumValue(core::IType* type, int32_t item) : m_item(item) { setIType(type); }
  static core::Value make(const core::Value& model, int32_t item) {
    return core::Value(
        com::makeObject<ForeignEnumValue, core::IValue>(model.getIValue()->getIType(), item));
  }
  const void* getDataPtr() override { return &m_item; }

 private:
  int32_t m_item;
};

class ScriptValueLimitsTest : public ChartObjectFixture {
 protected:
  void SetUp() override {
    ChartObjectFixture::SetUp();
    setCompatibilityVersion(kClassicVersion);
  }
  ChartModuleProcess::Options processOptions() override {
    return ChartModuleProcess::Options().withXmlBindings();
  }

  core::Value objectAt(const core::Value& chart, const ObjectPath& path) {
    core::Value object = chart;
    for (std::u16string_view name : path) object = driver().get(object, name);
    return object;
  }

  /// Expects writing value to raise core::property_value_mismatch and to leave the property, and
  /// the whole stream of chart, as they were.
  void expectValueRefused(const core::Value& chart, const core::Value& object,
                          std::u16string_view property, const core::Value& value) {
    const core::Value before = driver().get(object, property);
    const std::vector<uint8_t> bytes = writeChartBytes(chartOf(chart));
    EXPECT_THROW(driver().set(object, property, value), core::property_value_mismatch);
    EXPECT_TRUE(sameValue(driver().get(object, property), before));
    EXPECT_EQ(writeChartBytes(chartOf(chart)), bytes);
  }
};

}  // namespace chart::test
