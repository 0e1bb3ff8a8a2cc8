#pragma once
// One enumeration assembled from a table: the value type, the manager and the factory type with
// their creators. An enumeration is a traits class
//
//   struct Fruit {
//     static constexpr TermPair kName{u"Fruit", u"Фрукт"};
//     static constexpr const TermPair* kAlias = nullptr;          // names for languages 2 and 3
//     static constexpr CLSID kValueType = ..., kManager = ..., kFactoryType = ...;
//     static constexpr EnumValItem kItems[] = {{0, &kApple}, {5, &kPear}};   // display order
//     static constexpr EnumPresentationKey kKeys[] = {{0, "IDS_APPLE"}, {0, nullptr}};
//     static constexpr std::string_view kBundle = "fruit";
//   };
//
// and Enumeration<Fruit>::createValueType / createManager / createFactoryType are its three
// class creators (none can be aggregated).
#include <span>
#include <string_view>

#include "platform/com/ObjectRoot.h"
#include "platform/core/EnumBases.h"
#include "platform/core/UncountedObject.h"

namespace core {

template <class Traits>
struct Enumeration {
  /// The type name in a name language: the alias pair answers languages 2 and 3 when there is one.
  static const char16_t* typeName(int32_t language) {
    if (Traits::kAlias && language >= 2) return term_string(*Traits::kAlias, language - 2);
    return term_string(Traits::kName, language);
  }

  class ValueType : public com::ObjectRoot<ValueType>,
                    public EnumValTypeBase,
                    public TypeObjectLifetime {
   public:
    static constexpr com::InterfaceEntry<ValueType> kInterfaceMap[] = {
        com::entry<ValueType, IType>(), com::entry<ValueType, ValueDeserializer>(),
        com::entry<ValueType, EnumValTypeLink>()};

    ValueType() : EnumValTypeBase(Traits::kManager, 0) {}
    CLSID getCLSID() override { return Traits::kValueType; }
    const char16_t* getTypeString(int32_t language) override { return typeName(language); }
  };

  class Manager : public com::ObjectRoot<Manager>, public EnumValManagerBase {
   public:
    static constexpr com::InterfaceEntry<Manager> kInterfaceMap[] = {
        com::entry<Manager, IValue>(),
        com::entry<Manager, IContext>(),
        com::entry<Manager, ValueCopy>(),
        com::entry<Manager, IEnumValFactory>(),
        com::entry<Manager, CollectionEnumerable>(),
        com::entry<Manager, IContextDefExt>()};

    Manager()
        : EnumValManagerBase(Traits::kFactoryType, Traits::kValueType,
                             std::span<const EnumValItem>(Traits::kItems),
                             std::span<const EnumPresentationKey>(Traits::kKeys), Traits::kBundle) {
    }
  };

  class FactoryType : public com::ObjectRoot<FactoryType>,
                      public EnumValFactoryTypeBase,
                      public TypeObjectLifetime {
   public:
    static constexpr com::InterfaceEntry<FactoryType> kInterfaceMap[] = {
        com::entry<FactoryType, IType>(), com::entry<FactoryType, IContextDef>(),
        com::entry<FactoryType, IContextDefExt>(),
        com::entry<FactoryType, EnumFactoryTypeMarker>()};

    FactoryType() : EnumValFactoryTypeBase(Traits::kManager) {
      initEnumValFactoryType(typeName(0), typeName(1), typeName(2), typeName(3));
    }
    CLSID getCLSID() override { return Traits::kFactoryType; }
  };

  static HRESULT createValueType(IUnknown* outer, const IID& iid, void** out) {
    return createUncounted<ValueType>(outer, iid, out);
  }
  static HRESULT createManager(IUnknown* outer, const IID& iid, void** out) {
    return createUncounted<Manager>(outer, iid, out);
  }
  static HRESULT createFactoryType(IUnknown* outer, const IID& iid, void** out) {
    return createUncounted<FactoryType>(outer, iid, out);
  }
};

}  // namespace core
