#include "platform/core/RecordValues.h"

#include <functional>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

namespace core {

namespace {

constexpr int32_t kRecordFormVersion = 0;

/// One record value class: Interface holds a T; the class and type identifiers name it.
template <class Interface, class T, const CLSID& kClass, const CLSID& kType>
class RecordValue : public com::ObjectRoot<RecordValue<Interface, T, kClass, kType>>,
                    public ValueImplBase,
                    public Interface,
                    public PersistentObject,
                    public ValueCopy {
 public:
  using Self = RecordValue<Interface, T, kClass, kType>;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IValue>(), com::entry<Self, Interface>(),
      com::entry<Self, PersistentObject>(), com::entry<Self, ValueCopy>()};

  static com::ComPtr<Interface> make(const T& record) {
    com::ComPtr<Interface> value = com::makeObject<Self, Interface>();
    value->set(record);
    return value;
  }

  void set(const T& record) override { m_record = record; }
  void get(T& record) override { record = m_record; }

  CLSID getTypeCLSID() override { return kType; }
  bool isEqual(IValue* other) override {
    com::ComPtr<Interface> same = com::queryInterface<Interface>(other);
    if (!same) return false;
    T record;
    same->get(record);
    return record == m_record;
  }
  // Equal records must hash alike and the records have no hash of their own: the type stands in.
  uint32_t hashCode() override {
    std::size_t hash = std::hash<GUID>()(kType);
    return static_cast<uint32_t>(hash ^ (hash >> 32));
  }

  HRESULT getClassID(CLSID* out) override { return answerClassID(out, kClass); }
  HRESULT save(IOutPersistenceStorage* storage) override {
    return saveVersionedList(storage, kRecordFormVersion,
                             [&](ListOutStream& stream) { m_record.serialize(stream); });
  }
  HRESULT load(IInPersistenceStorage* storage) override {
    // Every version so far has the same items.
    return loadVersionedList(
        storage,
        [](ListInStream& stream, int32_t) {
          T record;
          record.deserialize(stream);
          return record;
        },
        [&](T record) { m_record = std::move(record); });
  }

  com::ComPtr<IUnknown> copy() override { return make(m_record); }

 private:
  T m_record;
};

using ColorValue = RecordValue<IColorValue, Color, ids::kCLSID_ColorValue, ids::kTYPE_Color>;
using FontValue = RecordValue<IFontValue, Font, ids::kCLSID_FontValue, ids::kTYPE_Font>;
using LineValue = RecordValue<ILineValue, KyLine, ids::kCLSID_LineValue, ids::kTYPE_Line>;
using BorderValue = RecordValue<IBorderValue, KyBorder, ids::kCLSID_BorderValue, ids::kTYPE_Border>;
using PictureValue =
    RecordValue<IPictureValue, KyPicture, ids::kCLSID_PictureValue, ids::kTYPE_Picture>;
using FormattedStringValue =
    RecordValue<IFormattedStringValue, FormattedString, ids::kCLSID_FormattedStringValue,
                ids::kTYPE_FormattedString>;
using LocalStringValue =
    RecordValue<ILocalString, LocalWString, ids::kCLSID_LocalStringValue, ids::kTYPE_LocalString>;
using TypeDescriptionValue =
    RecordValue<ITypeDomainPatternValue, TypeDomainPattern, ids::kCLSID_TypeDescriptionValue,
                ids::kTYPE_TypeDescription>;

template <class V>
HRESULT createInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<V, com::Aggregation::None>::create(outer, iid, out);
}

}  // namespace

HRESULT createColorValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<ColorValue>(outer, iid, out);
}
HRESULT createFontValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<FontValue>(outer, iid, out);
}
HRESULT createLineValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<LineValue>(outer, iid, out);
}
HRESULT createBorderValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<BorderValue>(outer, iid, out);
}
HRESULT createPictureValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<PictureValue>(outer, iid, out);
}
HRESULT createFormattedStringValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<FormattedStringValue>(outer, iid, out);
}
HRESULT createLocalStringValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<LocalStringValue>(outer, iid, out);
}

HRESULT createTypeDescriptionValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return createInstance<TypeDescriptionValue>(outer, iid, out);
}

com::ComPtr<IColorValue> makeColorValue(const Color& color) { return ColorValue::make(color); }
com::ComPtr<IFontValue> makeFontValue(const Font& font) { return FontValue::make(font); }
com::ComPtr<ILineValue> makeLineValue(const KyLine& line) { return LineValue::make(line); }
com::ComPtr<IBorderValue> makeBorderValue(const KyBorder& border) {
  return BorderValue::make(border);
}
com::ComPtr<IPictureValue> makePictureValue(const KyPicture& picture) {
  return PictureValue::make(picture);
}
com::ComPtr<IFormattedStringValue> makeFormattedStringValue(const FormattedString& text) {
  return FormattedStringValue::make(text);
}
com::ComPtr<ILocalString> makeLocalStringValue(const LocalWString& text) {
  return LocalStringValue::make(text);
}
com::ComPtr<ITypeDomainPatternValue> makeTypeDescriptionValue(const TypeDomainPattern& pattern) {
  return TypeDescriptionValue::make(pattern);
}
com::ComPtr<IValue> create_type_domain_val(const TypeDomainPattern& pattern) {
  return makeTypeDescriptionValue(pattern).as<IValue>();
}

}  // namespace core
