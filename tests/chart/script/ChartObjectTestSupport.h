#pragma once
// The fixture of the "Chart" script object tests: the chart engine fixture with a script driver,
// and helpers that make platform values and compare what scripts read back.
#include <gtest/gtest.h>

#include <memory>

#include "Chart.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "common/ChartBody.h"
#include "platform/core/RecordValues.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {

class ChartObjectFixture : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    m_driver = std::make_unique<host::ScriptDriver>(process());
  }
  void TearDown() override {
    m_driver.reset();
    ChartEngineTest::TearDown();
  }

  host::ScriptDriver& driver() { return *m_driver; }
  core::Value newChart() { return driver().create(u"Chart"); }
  core::Value enumValue(std::u16string_view type, std::u16string_view item) {
    return driver().enumValue(type, item);
  }

  /// The chart engine object behind a "Chart" value (the value keeps it alive).
  static Chart& chartOf(const core::Value& value) {
    com::ComPtr<IChart> chart = value.queryObject<IChart>();
    EXPECT_TRUE(chart) << "the value reaches no chart";
    return test::chartBody(chart.get());
  }

  template <class I>
  static core::Value objectValue(const com::ComPtr<I>& object) {
    return core::Value(object.template as<core::IValue>());
  }
  static core::Value colorValue(const core::Color& color) {
    return objectValue(core::makeColorValue(color));
  }
  static core::Value fontValue(const core::Font& font) {
    return objectValue(core::makeFontValue(font));
  }
  static core::Value borderValue(const core::KyBorder& border) {
    return objectValue(core::makeBorderValue(border));
  }
  static core::Value lineValue(const core::KyLine& line) {
    return objectValue(core::makeLineValue(line));
  }

 private:
  std::unique_ptr<host::ScriptDriver> m_driver;
};

/// The item number an enumeration value carries; -1000 for anything else.
inline int32_t itemNumberOf(const core::Value& value) {
  core::IValue* object = value.getIValue();
  const void* data = object ? object->getDataPtr() : nullptr;
  return data ? *static_cast<const int32_t*>(data) : -1000;
}

template <class Record, class Interface>
bool sameRecord(const core::Value& a, const core::Value& b, bool& known) {
  com::ComPtr<Interface> left = a.queryObject<Interface>();
  com::ComPtr<Interface> right = b.queryObject<Interface>();
  if (!left || !right) return false;
  known = true;
  Record first;
  Record second;
  left->get(first);
  right->get(second);
  return first == second;
}

/// Equality as a script sees it: simple values by value, enumeration values by item, colour,
/// font, border and line values by the record they hold, other objects by identity.
inline bool sameValue(const core::Value& a, const core::Value& b) {
  if (!a.isObject() || !b.isObject()) return a.equals(b);
  bool known = false;
  if (a.getIValue()->getDataPtr() && b.getIValue()->getDataPtr())
    return itemNumberOf(a) == itemNumberOf(b);
  if (bool same = sameRecord<core::Color, core::IColorValue>(a, b, known); known) return same;
  if (bool same = sameRecord<core::Font, core::IFontValue>(a, b, known); known) return same;
  if (bool same = sameRecord<core::KyBorder, core::IBorderValue>(a, b, known); known) return same;
  if (bool same = sameRecord<core::KyLine, core::ILineValue>(a, b, known); known) return same;
  return a.queryObject<IUnknown>() == b.queryObject<IUnknown>();
}

}  // namespace chart::test
