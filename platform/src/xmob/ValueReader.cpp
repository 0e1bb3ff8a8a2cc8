// The value reader: reads an element as a value of the type whose binding serves a script type.
#include "DocumentReader.h"
#include "TypeRegistry.h"
#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

class ValueReader : public com::ObjectRoot<ValueReader>, public IXmobValueReader {
 public:
  explicit ValueReader(std::shared_ptr<TypeTable> table) : m_table(std::move(table)) {}

  static constexpr com::InterfaceEntry<ValueReader> kInterfaceMap[] = {
      com::entry<ValueReader, IXmobValueReader>()};

  void readTypedValue(IXmobReader* reader, IXmobSerializer* serializer, IXmobReadContext* context,
                      const CLSID& valueType, core::Value& value) override {
    if (!serializer) throwXmob(ErrorCode::InvalidArgument, u"readTypedValue without a serializer");
    DocumentReader* in = DocumentReader::from(reader);
    IXmobTypeBinding* binding = m_table->findBinding(valueType);
    com::ComPtr<XmobTypeObject> type =
        binding ? m_table->findType(binding->getNamespaceUri(), binding->getTypeName()) : nullptr;
    if (!type) {
      auto text = com::formatGuid(valueType);
      tql::WString argument(u"no binding for values of type ");
      argument += tql::fromUtf8(std::string_view(text.data(), 38));
      in->fail(ErrorCode::UnknownType, argument);
    }
    // An element that names its own type must name this one: an item of another enumeration
    // would otherwise pass as an item of this one.
    IXmobType* tagged = in->currentPropertyDescriptor();
    if (in->hasTypeTag() && tagged &&
        !(tagged->namespaceUri() == type->namespaceUri() && tagged->name() == type->name()))
      in->fail(ErrorCode::TypeMismatch, u"an element of another type");
    serializer->readPropertyValue(reader, context, type.get(), value);
  }

 private:
  std::shared_ptr<TypeTable> m_table;
};

}  // namespace

com::ComPtr<IXmobValueReader> createXmobValueReader(IXmobTypeRegistry* registry) {
  return com::makeObject<ValueReader, IXmobValueReader>(tableOf(registry));
}

}  // namespace xmob
