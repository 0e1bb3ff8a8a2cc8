#pragma once
// The fixtures of the value-type tests: a test process in which every class of the module is
// registered as the module registers it (enumerations, value types, the platform's values), a
// script driver over it, a chart site that counts what its sub-objects ask of it, and helpers for
// list-stream round trips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChartModule.h"
#include "ClassTable.h"
#include "chart/enums/EnumTestSupport.h"
#include "common/ChartModuleProcess.h"
#include "common/PersistedBytes.h"
#include "engine/ChartLink.h"
#include "platform/com/ComPtr.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/RecordValues.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace chart::test {

inline std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

/// A process with the module's classes, and a script driver over it.
class ValueTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_module = std::make_unique<ChartModuleProcess>();
    m_driver = std::make_unique<host::ScriptDriver>(process());
  }
  void TearDown() override {
    m_driver.reset();
    m_module.reset();
  }

  host::TestProcess& process() { return m_module->process(); }
  host::ScriptDriver& driver() { return *m_driver; }
  void setCompatibilityVersion(int32_t version) {
    process().appEnvironment().setCompatibilityVersion(version);
  }

  core::Value enumValue(std::u16string_view type, std::u16string_view item) {
    return driver().enumValue(type, item);
  }
  core::Value colorValue(const core::Color& color) {
    return objectValue(core::makeColorValue(color));
  }
  core::Value fontValue(const core::Font& font) { return objectValue(core::makeFontValue(font)); }
  core::Value borderValue(const core::KyBorder& border) {
    return objectValue(core::makeBorderValue(border));
  }
  core::Value lineValue(const core::KyLine& line) { return objectValue(core::makeLineValue(line)); }

  template <class I>
  static core::Value objectValue(const com::ComPtr<I>& object) {
    return core::Value(object.template as<core::IValue>());
  }

 private:
  std::unique_ptr<ChartModuleProcess> m_module;
  std::unique_ptr<host::ScriptDriver> m_driver;
};

/// The item number an enumeration value carries; -1000 for anything else.
inline int32_t itemOf(const core::Value& value) {
  core::IValue* object = value.getIValue();
  const void* data = object ? object->getDataPtr() : nullptr;
  return data ? *static_cast<const int32_t*>(data) : -1000;
}

/// The record held by a platform value object; fails the test when value holds none.
template <class Record, class Interface>
Record recordOf(const core::Value& value) {
  Record record;
  com::ComPtr<Interface> object = value.queryObject<Interface>();
  EXPECT_TRUE(object) << "the value holds no record object";
  if (object) object->get(record);
  return record;
}

/// A chart as its sub-objects see it: fixed answers that tests set and counters of the notices.
class FakeChartSite : public ChartSubObjectSite {
 public:
  void markPropertiesChanged() override { ++propertiesChanged; }
  void markChanged() override { ++changed; }
  void recalculateAndRefresh(bool refresh) override {
    ++recalculated;
    lastRefresh = refresh;
  }
  void beginHostChange() override { ++hostChangesBegun; }
  void endHostChange() override { ++hostChangesEnded; }
  void recordUndoAndMarkChanged() override { ++undoRecorded; }
  void notifyHostOfSubObjectEdit() override { ++subObjectEdits; }
  core::KyLine scaleLines() override { return chartScaleLines; }
  core::Color scaleColor() override { return chartScaleColor; }
  core::Color defaultGridColor() override { return core::Color(0xDDDDDDu); }
  core::Color defaultScaleColor() override { return core::Color(0xA9A9A9u); }
  core::Color plotAreaBackColor() override { return core::Color(0x102030u); }
  core::Color plotAreaBorderColor() override { return core::Color(0x405060u); }
  core::Color plotAreaTextColor() override { return chartTextColor; }
  core::Color defaultPlotAreaTextColor() override { return core::Color(0x0A0B0Cu); }
  core::Font plotAreaFont() override { return core::Font::logical(tql::WString(u"Plot"), 9); }
  tql::WString autoPointsScaleTitle() override { return pointsTitle; }
  tql::WString autoValuesScaleTitle() override { return tql::WString(); }
  tql::WString autoSeriesScaleTitle() override { return tql::WString(); }
  com::ComPtr<IUnknown> languageContext() override { return nullptr; }
  com::ComPtr<IUnknown> style() override { return nullptr; }
  int32_t paletteColorDemand(IChartColorPaletteDescription*) override { return demand; }
  ChartType chartType() override { return chartTypeOf(type); }
  bool isConnectedPointsType() override { return connectedPoints; }
  bool isClassicRendering() override { return classic; }

  int propertiesChanged = 0;
  int changed = 0;
  int recalculated = 0;
  bool lastRefresh = false;
  int hostChangesBegun = 0;
  int hostChangesEnded = 0;
  int undoRecorded = 0;
  int subObjectEdits = 0;
  core::KyLine chartScaleLines{3, 2};
  core::Color chartScaleColor;
  core::Color chartTextColor;
  tql::WString pointsTitle;
  int32_t demand = 5;
  int32_t type = 0;
  bool connectedPoints = true;
  bool classic = false;
};

}  // namespace chart::test
