// The choice between the chart's own connection point and those of its host extension, on its own.
#include "engine/ChartConnectionPoint.h"

#include <gtest/gtest.h>

#include "platform/com/ids/HostIds.h"

namespace chart {
namespace {

/// Stands for the chart: counts the references its point takes.
struct Owner final : IUnknown {
  // Refuses every interface, so the connection points can use their owner for nothing but its
  // reference count.
  HRESULT QueryInterface(const IID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  uint32_t references = 1;
};

/// A host extension that offers a container of connection points, or offers none.
struct Extension final : IConnectionPointContainer {
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    // The switch lets one object play both kinds of host, with and without a container.
    if (iid != IConnectionPointContainer::iid || !offersContainer) return E_NOINTERFACE;
    *out = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
  }
  // Fixed counts are enough here: the object lives on the stack and is never deleted through
  // Release.
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return kAnswer; }
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint**) override {
    asked = iid;
    return kAnswer;
  }
  // A success code other than S_OK, so a result that carries it can only have come from this
  // extension.
  static constexpr HRESULT kAnswer = 0x12;
  bool offersContainer = true;
  IID asked{};
};

TEST(ChartConnectionPointsTest, TheHostExtensionsContainerAnswersInPlaceOfTheOwnPoint) {
  Owner owner;
  ChartConnectionPoints points(owner);
  Extension extension;
  IConnectionPoint* point = nullptr;
  // The own point does not serve IUnknown, as the loop below shows, so getting the extension's
  // answer proves that the question was passed on.
  EXPECT_EQ(points.find(&extension, IUnknown::iid, &point), Extension::kAnswer);
  EXPECT_EQ(extension.asked, IUnknown::iid);
  IEnumConnectionPoints* all = nullptr;
  EXPECT_EQ(points.enumerate(&extension, &all), Extension::kAnswer);

  extension.offersContainer = false;
  // A host without a container and no host at all must behave alike: both fall back to the chart's
  // own point.
  for (IUnknown* host : {static_cast<IUnknown*>(&extension), static_cast<IUnknown*>(nullptr)}) {
    SCOPED_TRACE(host ? "an extension without a container" : "no extension");
    EXPECT_EQ(points.find(host, IUnknown::iid, &point), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point, nullptr);
    ASSERT_EQ(points.find(host, ids::kIID_ChartChangeListener, &point), S_OK);
    ASSERT_TRUE(point);
    // A reference to the point is held on its owner: 1 of its own plus this one makes 2.
    EXPECT_EQ(owner.references, 2u);
    // Gives that reference back. From here on the pointer serves only for comparing addresses.
    point->Release();
    com::ComPtr<IEnumConnectionPoints> enumerator;
    ASSERT_EQ(points.enumerate(host, enumerator.put()), S_OK);
    IConnectionPoint* listed[2] = {};
    uint32_t fetched = 0;
    // Asks for two so that a second, unexpected point would be noticed.
    enumerator->Next(2, listed, &fetched);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(listed[0], point);
    // Next handed out a reference with the element, which is the caller's to release.
    listed[0]->Release();
    EXPECT_EQ(points.find(host, ids::kIID_ChartChangeListener, nullptr), E_POINTER);
  }
  // Both passes have returned what they took, the enumerator included, as it goes out of scope
  // with each pass.
  EXPECT_EQ(owner.references, 1u);
}

}  // namespace
}  // namespace chart
