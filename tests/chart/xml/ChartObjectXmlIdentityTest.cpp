// The chart of a chart object (Gantt chart, dendrogram, pivot chart) read from XML is the object's
// own aggregated chart, as for a new or a binary-loaded object: it answers the object's interfaces
// and shares its identity.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/xml/XmlTestSupport.h"
#include "dendrogram/Dendrogram.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "pivot/PivotChart.h"

namespace chart::test {
namespace {

class ChartObjectXmlIdentityTest : public XmlFormTest {};

struct Kind {
  const char* name;
  std::function<com::ComPtr<IUnknown>()> make;
  /// The kind's main interface, which its chart must answer too.
  IID mainInterface;
};

com::ComPtr<IUnknown> identityOf(IUnknown* object) { return com::queryInterface<IUnknown>(object); }

void expectChartOfItsObject(IUnknown* object, const IID& mainInterface) {
  com::ComPtr<IChartObject> owner = com::queryInterface<IChartObject>(object);
  ASSERT_TRUE(owner);
  IChart* chart = owner->getChart();
  ASSERT_TRUE(chart);
  EXPECT_EQ(com::queryInterface<IChart>(owner->getChartUnknown()).get(), chart);
  com::ComPtr<IChartObject> chartOwner = com::queryInterface<IChartObject>(chart);
  EXPECT_EQ(chartOwner.get(), owner.get()) << "the chart answers its object's IChartObject";
  void* main = nullptr;
  EXPECT_EQ(chart->QueryInterface(mainInterface, &main), S_OK) << "and its main interface";
  if (main) static_cast<IUnknown*>(main)->Release();
  EXPECT_EQ(identityOf(chart).get(), identityOf(object).get()) << "one identity";
}

TEST_F(ChartObjectXmlIdentityTest, TheChartOfAnObjectReadFromXmlIsTheObjectsOwn) {
  for (const bool runtime : {false, true}) {
    process().hostExtensionSettings().runtimeMode = runtime;
    const Kind kinds[] = {
        {"Gantt chart", [] { return com::ComPtr<IUnknown>(GanttChart::create().get()); },
         IGanttChart::iid},
        {"dendrogram", [] { return com::ComPtr<IUnknown>(Dendrogram::create().get()); },
         IDendrogram::iid},
        {"pivot chart", [] { return com::ComPtr<IUnknown>(PivotChart::create().get()); },
         IPivotChart::iid},
    };
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(kind.name) + (runtime ? " at run time" : " at design time"));
      const com::ComPtr<IUnknown> original = kind.make();
      ASSERT_TRUE(original);
      {
        SCOPED_TRACE("new");
        expectChartOfItsObject(original.get(), kind.mainInterface);
      }
      {
        SCOPED_TRACE("binary-loaded");
        const com::ComPtr<IUnknown> loaded = kind.make();
        ASSERT_TRUE(SUCCEEDED(loadBytes(loaded.get(), saveBytes(original.get()))));
        expectChartOfItsObject(loaded.get(), kind.mainInterface);
      }
      // A new chart object shows what it shows until its first recalculation chooses its data
      // set (a Gantt chart at run time its designer's sample), and every read ends with that
      // choice: the forms are compared once the new object has made it too.
      com::queryInterface<IChartObject>(original.get())->recalculate();
      {
        SCOPED_TRACE("read from XML");
        const std::string xml = write(valueOf(original.get()));
        const core::Value copy = read(xml);
        ASSERT_TRUE(copy.getIValue());
        expectChartOfItsObject(copy.getIValue(), kind.mainInterface);
        EXPECT_EQ(write(copy), xml) << "the object writes the document it was read from";
        EXPECT_EQ(saveBytes(copy.getIValue()), saveBytes(original.get()));
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
