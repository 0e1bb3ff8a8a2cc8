#pragma once
// A language context whose current language a test sets.
#include "platform/com/ObjectRoot.h"
#include "platform/tql/BasicString.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {

/// A language context whose current language a test sets.
class ItemTestLanguageContext : public com::ObjectRoot<ItemTestLanguageContext>,
                                public xmob::IXmobFactory {
 public:
  static constexpr com::InterfaceEntry<ItemTestLanguageContext> kInterfaceMap[] = {
      com::entry<ItemTestLanguageContext, xmob::IXmobFactory>()};
  tql::WString languageCode() override { return code; }
  xmob::IXmobTypeRef* findType(std::u16string_view, std::u16string_view) override {
    return nullptr;
  }
  tql::WString code{u"en"};
};

}  // namespace chart::test
