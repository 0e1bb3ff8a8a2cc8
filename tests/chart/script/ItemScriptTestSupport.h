#pragma once
// The fixture of the item script object tests: a loaded module with a chart made by its class,
// a script driver, the chart's item objects as the chart hands them out, and area and collection
// objects made by their classes and bound to the chart as the chart's script object binds them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Chart.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/script/ItemTestLanguageContext.h"
#include "engine/ChartChangeLog.h"
#include "module/ChartBindings.h"
#include "module/ChartStrings.h"
#include "platform/com/Object.h"
#include "platform/core/RecordValues.h"
#include "platform/host/ScriptDriver.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {

class ItemScriptTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    setDesignMode(false);
    m_driver = std::make_unique<host::ScriptDriver>(process());
    m_chart = createChart();
    ASSERT_TRUE(m_chart);
    m_language = com::makeObject<ItemTestLanguageContext, xmob::IXmobFactory>();
    chartBody().setService(m_language.get(), xmob::IXmobFactory::iid);
  }
  void TearDown() override {
    m_language = nullptr;
    m_chart = nullptr;
    m_driver.reset();
    ChartEngineTest::TearDown();
  }

 public:
  host::ScriptDriver& driver() { return *m_driver; }
  Chart& chartBody() { return body(m_chart); }
  IChart* chart() { return m_chart.get(); }
  ChartChangeLog& changeLog() { return chartBody().changeLog(); }
  /// Ends the chart: objects handed out before then must report it as gone.
  void releaseChart() { m_chart = nullptr; }
  void setLanguage(std::u16string_view code) {
    static_cast<ItemTestLanguageContext*>(m_language.get())->code = tql::WString(code);
  }

  /// Own data of series x points made by the chart's own count operations.
  void makeData(int32_t series, int32_t points) {
    chartBody().setSeriesCount(series, SetOptions::silent());
    chartBody().setPointCount(points, SetOptions::silent());
    changeLog().resetChanges();
  }

  static core::Value asValue(const com::ComPtr<core::IContext>& context) {
    return core::Value(context.as<core::IValue>());
  }
  core::Value seriesObject(int32_t index) { return asValue(chartBody().makeSeriesObject(index)); }
  core::Value pointObject(int32_t index) { return asValue(chartBody().makePointObject(index)); }
  core::Value valueObject(int32_t point, int32_t series) {
    com::ComPtr<IUnknown> out;
    chartBody().getValueObject(out, point, series);
    return core::Value(com::queryInterface<core::IValue>(out.get()));
  }

  /// The chart's own area or collection object of part (0 title, 1 legend, 2 plot area, 3
  /// points, 4 series), made by its class and bound through its binding interface on first use.
  core::Value part(int32_t index) {
    com::ComPtr<IUnknown> object = chartBody().partScriptObject(index);
    return core::Value(com::queryInterface<core::IValue>(object.get()));
  }
  core::Value titleArea() { return part(0); }
  core::Value legendArea() { return part(1); }
  core::Value plotArea() { return part(2); }
  core::Value points() { return part(3); }
  core::Value seriesCollection() { return part(4); }

  core::Value enumValue(std::u16string_view type, std::u16string_view item) {
    return driver().enumValue(type, item);
  }
  static core::Value colorValue(const core::Color& color) {
    return core::Value(core::makeColorValue(color).as<core::IValue>());
  }
  static core::Value fontValue(const core::Font& font) {
    return core::Value(core::makeFontValue(font).as<core::IValue>());
  }
  static core::Value borderValue(const core::KyBorder& border) {
    return core::Value(core::makeBorderValue(border).as<core::IValue>());
  }
  static core::Value lineValue(const core::KyLine& line) {
    return core::Value(core::makeLineValue(line).as<core::IValue>());
  }

 private:
  std::unique_ptr<host::ScriptDriver> m_driver;
  com::ComPtr<IChart> m_chart;
  com::ComPtr<xmob::IXmobFactory> m_language;
};

/// The item number an enumeration value carries; -1000 for anything else.
inline int32_t itemNumber(const core::Value& value) {
  core::IValue* object = value.getIValue();
  const void* data = object ? object->getDataPtr() : nullptr;
  return data ? *static_cast<const int32_t*>(data) : -1000;
}

/// The record a platform value object holds (default record when it holds none).
template <class Record, class Interface>
Record recordIn(const core::Value& value) {
  Record record;
  com::ComPtr<Interface> object = value.queryObject<Interface>();
  EXPECT_TRUE(object) << "the value holds no record object";
  if (object) object->get(record);
  return record;
}

/// Runs action and expects the component's error with the UI text of key.
inline void expectChartError(const std::function<void()>& action, std::string_view key) {
  try {
    action();
    ADD_FAILURE() << "no error raised; expected " << key;
  } catch (const core::property_type_mismatch&) {
    ADD_FAILURE() << "property_type_mismatch raised; expected " << key;
  } catch (const core::Exception& error) {
    EXPECT_EQ(utf8(error.message()), utf8(loadChartString(key)));
    EXPECT_TRUE(error.hasCategory(6));
  }
}

}  // namespace chart::test
