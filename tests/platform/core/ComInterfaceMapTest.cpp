/*
 * Checks how an interface map turns an interface id into a pointer: a row answers with the address
 * of its base, the first row also answers for IUnknown, and a successful answer carries a
 * reference. The objects start with a count of 0, so a test either calls AddRef first or lets a
 * successful query take the first reference; the last Release destroys the object.
 */
#include "platform/com/InterfaceMap.h"

#include <gtest/gtest.h>

#include "ComTestObjects.h"
#include "platform/com/Object.h"

namespace {

using namespace comtest;
using ComInterfaceMap = ComLeakCheck;

TEST_F(ComInterfaceMap, InterfaceMapAnswersItsRowsAndTheFirstForIUnknown) {
  com::Object<Widget>* widget = memx_new<com::Object<Widget>>();
  // The two interface bases sit at different addresses within one object, so these casts give the
  // exact pointers that the rows must return.
  void* const alpha = static_cast<IAlpha*>(widget);
  void* const beta = static_cast<IBeta*>(widget);
  struct Case {
    const char* name;
    IID iid;
    HRESULT expected;
    void* answer;
  };
  const Case cases[] = {
      {"IUnknown is the first row", IUnknown::iid, S_OK, alpha},
      {"first row", IAlpha::iid, S_OK, alpha},
      {"second row", IBeta::iid, S_OK, beta},
      {"alias row", kAlphaAliasIid, S_OK, alpha},
      {"not in the map", kUnknownIid, E_NOINTERFACE, nullptr},
      {"IClassFactory is not in the map", IClassFactory::iid, E_NOINTERFACE, nullptr},
  };
  // Without this reference, the Release after the first successful query would bring the count to
  // 0 and destroy the widget in the middle of the loop.
  widget->AddRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* out = widget;  // stale content must be overwritten
    EXPECT_EQ(widget->QueryInterface(c.iid, &out), c.expected);
    EXPECT_EQ(out, c.answer);
    if (out) {
      // The answer carries a reference: two now, one after releasing it.
      EXPECT_EQ(widget->refCount().value(), 2);
      // Released through the widget and not through out, whose interface differs from row to row;
      // the reference count belongs to the whole object.
      static_cast<IUnknown*>(static_cast<IAlpha*>(widget))->Release();
    }
    EXPECT_EQ(widget->refCount().value(), 1);
  }
  EXPECT_EQ(widget->QueryInterface(IAlpha::iid, nullptr), E_POINTER);
  widget->Release();
}

struct IShared : IUnknown {
  static constexpr IID iid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0010}");
};
struct ILeft : IShared {
  static constexpr IID iid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0011}");
};
struct IRight : IShared {
  static constexpr IID iid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0012}");
};

// IShared is a base twice over; the map says which copy answers.
class TwoSided : public com::ObjectRoot<TwoSided>, public ILeft, public IRight {
 public:
  // A plain conversion from TwoSided to IShared is ambiguous, so its row has to name the base to
  // go through, here IRight.
  static constexpr com::InterfaceEntry<TwoSided> kInterfaceMap[] = {
      com::entry<TwoSided, ILeft>(), com::entry<TwoSided, IRight>(),
      com::entryVia<TwoSided, IShared, IRight>()};
};

TEST_F(ComInterfaceMap, InterfaceMapReachesARepeatedBaseThroughTheNamedPath) {
  com::Object<TwoSided>* twoSided = memx_new<com::Object<TwoSided>>();
  void* out = nullptr;
  ASSERT_EQ(twoSided->QueryInterface(IShared::iid, &out), S_OK);
  EXPECT_EQ(out, static_cast<IShared*>(static_cast<IRight*>(twoSided)));
  // The two copies of IShared have different addresses, so this rules out an answer through the
  // left side.
  EXPECT_NE(out, static_cast<IShared*>(static_cast<ILeft*>(twoSided)));
  static_cast<IShared*>(out)->Release();  // the only reference: destroys the object
}

TEST_F(ComInterfaceMap, EmptyMapAnswersNothing) {
  com::Object<Widget>* widget = memx_new<com::Object<Widget>>();
  widget->AddRef();
  void* out = widget;
  // The empty list takes the place of Widget's own map. Even IUnknown is refused, because it is
  // answered from the first row and there is none.
  EXPECT_EQ(com::queryInterfaceFromMap<Widget>(widget, {}, IUnknown::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  widget->Release();
}

}  // namespace
