#pragma once
// The fake Gantt chart with its own data-column collection, for the tests of the data table.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "chart/gantt/GanttDataTestSupport.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/RecordValues.h"

namespace chart::test {

class GanttDataTableTest : public GanttDataTest {
 protected:
  void SetUp() override {
    GanttDataTest::SetUp();
    chart().columns =
        createProcessObject<IGanttChartDataColumns>(ids::kCLSID_GanttChartDataColumns);
    ASSERT_TRUE(chart().columns);
    chart().columns->setOwner(&chart());
  }
  void TearDown() override {
    if (chart().columns) chart().columns->detachAll();
    GanttDataTest::TearDown();
  }

  IGanttChartDataColumns& columns() { return *chart().columns; }
  /// A column appended with the same name in both languages and an automatic id.
  com::ComPtr<IGanttChartDataColumn> addColumn(std::u16string_view name,
                                               const GUID& type = ids::kTYPE_Number) {
    return columns().append(name, name, core::TypeDomainPattern(type), core::LocalWString(),
                            kNullColumnId);
  }
  /// The names of the columns in language 0, in order.
  std::vector<std::string> columnNames() {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < columns().count(); ++i)
      names.push_back(utf8(columns().getAt(i)->getName(0)));
    return names;
  }
  static core::Value typeDescription(const GUID& type) {
    return core::Value(core::create_type_domain_val(core::TypeDomainPattern(type)));
  }
};

}  // namespace chart::test
