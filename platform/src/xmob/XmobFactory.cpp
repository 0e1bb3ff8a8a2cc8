// The type factory that bindings reach through the serializer: type references by name, and the
// language of multi-language texts.
#include "TypeRegistry.h"
#include "platform/com/Creator.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

class XmobFactory : public com::ObjectRoot<XmobFactory>, public IXmobFactory {
 public:
  XmobFactory(std::shared_ptr<TypeTable> table, std::u16string_view languageCode)
      : m_table(std::move(table)), m_language(languageCode) {}

  static constexpr com::InterfaceEntry<XmobFactory> kInterfaceMap[] = {
      com::entry<XmobFactory, IXmobFactory>()};

  tql::WString languageCode() override { return m_language; }
  IXmobTypeRef* findType(std::u16string_view namespaceUri, std::u16string_view name) override {
    return m_table->typeRef(m_table, namespaceUri, name);
  }

 private:
  std::shared_ptr<TypeTable> m_table;
  tql::WString m_language;
};

}  // namespace

com::ComPtr<IXmobFactory> createXmobFactory(IXmobTypeRegistry* registry,
                                            std::u16string_view languageCode) {
  return com::makeObject<XmobFactory, IXmobFactory>(tableOf(registry), languageCode);
}

}  // namespace xmob
