// The aggregated host extension alone, without a chart: what an empty holder answers, what it
// answers with the test host's extension inside, and that it holds one reference to the object.
#include "engine/AggregatedHostExtension.h"

#include <gtest/gtest.h>

#include "common/CountedObject.h"
#include "engine/IChart.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart {
namespace {

using test::CountedObject;

TEST(AggregatedHostExtensionTest, AnEmptyHolderAnswersNothing) {
  const AggregatedHostExtension holder;
  EXPECT_EQ(holder.object(), nullptr);
  EXPECT_FALSE(holder.extension());
  void* out = &out;
  EXPECT_EQ(holder.query(host::ChartHostExtension::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(holder.query(host::ChartHostExtension::iid, nullptr), E_POINTER);
}

TEST(AggregatedHostExtensionTest, TheHeldExtensionAnswersItsInterfacesAndNoOther) {
  IUnknown* inner = nullptr;
  ASSERT_EQ(host::FakeChartHostExtension::create(nullptr, IUnknown::iid,
                                                 reinterpret_cast<void**>(&inner)),
            S_OK);
  AggregatedHostExtension holder;
  holder.adopt(inner);
  EXPECT_EQ(holder.object(), inner);
  com::ComPtr<host::ChartHostExtension> extension = holder.extension();
  ASSERT_TRUE(extension);
  // Asked anew, the same interface of the same object.
  EXPECT_EQ(holder.extension().get(), extension.get());

  void* out = nullptr;
  ASSERT_EQ(holder.query(host::ChartHostExtension::iid, &out), S_OK);
  EXPECT_EQ(out, static_cast<void*>(extension.get()));
  static_cast<IUnknown*>(out)->Release();
  out = &out;
  // The extension is no chart.
  EXPECT_EQ(holder.query(IChart::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST(AggregatedHostExtensionTest, HoldsTheAdoptedReferenceAndReleasesItWhenItGoes) {
  CountedObject object;
  object.AddRef();
  {
    AggregatedHostExtension holder;
    holder.adopt(&object);
    EXPECT_EQ(object.references(), 1);
    // An object without the extension's interface is held but answers no extension.
    EXPECT_FALSE(holder.extension());
    EXPECT_EQ(object.references(), 1);
  }
  EXPECT_EQ(object.references(), 0);

  object.AddRef();
  AggregatedHostExtension holder;
  holder.adopt(&object);
  holder.adopt(nullptr);
  EXPECT_EQ(object.references(), 0);
  EXPECT_EQ(holder.object(), nullptr);
}

}  // namespace
}  // namespace chart
