#pragma once
// The script engine's view of objects: context definitions (names, flags, parameters of a
// type's properties and methods), contexts (a value's properties read, written and called by
// index) and the definition extension that describes types and parameters. Operations are in
// their fixed order; indexes come from getNProps / findProp and getNMethods / findMethod.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Terms.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {

/// The description of a value that a property holds, a method returns or a collection contains.
struct PLATFORM_API ContextValueInfo {
  tql::WString englishName;
  tql::WString russianName;
  TypeDomainPattern types;
  /// Set when the answerer describes no type (types is then empty and means nothing).
  bool hasNoTypeInfo = false;

  /// Marks the info as carrying no type (the names stay).
  void setNoTypeInfo() {
    types.clear();
    hasNoTypeInfo = true;
  }
  /// Empties both names and marks the info as carrying no type.
  void clear() {
    englishName.clear();
    russianName.clear();
    setNoTypeInfo();
  }
};

/// One parameter of a method signature.
struct PLATFORM_API ContextParamInfo {
  tql::WString englishName;
  tql::WString russianName;
  /// True for a parameter that must be given.
  bool required = false;
  /// Two further flags, 0 in every description built here; copies carry them over.
  uint8_t reservedFlag1 = 0;
  uint8_t reservedFlag2 = 0;
  TypeDomainPattern types;

  ContextParamInfo() = default;
  /// Copies both words of name.
  ContextParamInfo(const TermPair& name, bool required, TypeDomainPattern types);
  ContextParamInfo(const TermPair& name, bool required, const CLSID& type)
      : ContextParamInfo(name, required, TypeDomainPattern(type)) {}
};

/// One signature variant of a method, constructor or event.
struct PLATFORM_API ContextVariantInfo {
  tql::WString englishName;
  tql::WString russianName;
  std::vector<ContextParamInfo> params;

  /// Empties both names and the parameters; the vector keeps its capacity.
  void clear();
};

/// The names and flags of a type's properties and methods. Names are answered for name
/// languages 0..3 (0 English, 1 Russian, 2 and 3 the words of an alias); a null name means none.
/// Returned names live as long as the definition.
struct IContextDef : IUnknown {
  static constexpr IID iid = ids::kIID_IContextDef;
  virtual int32_t getNProps() = 0;
  virtual const char16_t* getPropName(int32_t prop, int32_t language) = 0;
  virtual bool isPropReadable(int32_t prop) = 0;
  virtual bool isPropWritable(int32_t prop) = 0;
  /// The index of the property with that name in any name language, ignoring case; -1 if none.
  virtual int32_t findProp(std::u16string_view name) = 0;
  virtual int32_t getNMethods() = 0;
  virtual const char16_t* getMethodName(int32_t method, int32_t language) = 0;
  virtual int32_t getNParams(int32_t method) = 0;
  virtual bool isParamIn(int32_t method, int32_t param) = 0;
  virtual bool isParamOut(int32_t method, int32_t param) = 0;
  /// True when the parameter has a default; the default is stored in *value when value is given.
  virtual bool getParamDefValue(int32_t method, int32_t param, GenericValue* value) = 0;
  virtual bool hasRetVal(int32_t method) = 0;
  /// As findProp, for methods.
  virtual int32_t findMethod(std::u16string_view name) = 0;

 protected:
  ~IContextDef() = default;
};

/// A script object: its definition's questions, then reading, writing and calling by index.
/// The engine checks indexes and flags before it reads, writes or calls; the object raises
/// core::Exception (property and parameter mismatches among them) for values it cannot take.
struct IContext : IContextDef {
  static constexpr IID iid = ids::kIID_IContext;
  /// The definition of the object's type, borrowed (no reference added); null when unknown.
  virtual IContextDef* getIContextDef() = 0;
  /// False when the object does not read that property (value untouched).
  virtual bool getPropVal(int32_t prop, GenericValue& value) = 0;
  virtual bool setPropVal(int32_t prop, const GenericValue& value) = 0;
  /// result is null when the caller wants none; false when the object does not perform the call.
  virtual bool call(int32_t method, GenericValue* result,
                    const std::vector<GenericValue*>& params) = 0;

 protected:
  ~IContext() = default;
};

/// The context with the identifier of its type; answered under the iid of IContext.
struct IContextExt : IContext {
  virtual CLSID getTypeCLSID() = 0;

 protected:
  ~IContextExt() = default;
};

/// What a definition tells about types, collections and parameters beyond IContextDef.
struct IContextDefExt : IUnknown {
  static constexpr IID iid = ids::kIID_IContextDefExt;

  /// Categories a property or method may belong to; Deprecated marks an item kept for old code.
  /// The platform gives First and Second no fixed meaning; nothing answers true for them here.
  enum class Category : int32_t { First = 0, Second = 1, Deprecated = 2 };

  virtual bool isCollection() = 0;
  virtual void getCollectionItemInfo(ContextValueInfo& info) = 0;
  virtual bool propIndexAccessDisabled(int32_t prop) = 0;
  virtual void getPropInfo(int32_t prop, ContextValueInfo& info) = 0;
  virtual void getMethodReturnInfo(int32_t method, ContextValueInfo& info) = 0;
  /// With a null info: the number of signature variants; with an info: appends the parameters
  /// of that variant and answers 0; -1 when there is nothing to describe.
  virtual int32_t getCtrParamInfos(int32_t variant, ContextVariantInfo* info) = 0;
  virtual int32_t getMethodParamInfos(int32_t method, int32_t variant,
                                      ContextVariantInfo* info) = 0;
  virtual int32_t getEventParamInfos(int32_t event, ContextVariantInfo* info) = 0;
  /// The definition of an object-valued property's value; null when none.
  virtual com::ComPtr<IUnknown> getPropContextDefBase(int32_t prop) = 0;
  virtual com::ComPtr<IUnknown> getMethodReturnContextDefBase(int32_t method) = 0;
  /// True with pattern filled when the property offers a default type for new values.
  virtual bool isPropDefaultTypeProvider(int32_t prop, TypeDomainPattern& pattern) = 0;
  virtual bool isMethodDefaultTypeProvider(int32_t method, TypeDomainPattern& pattern) = 0;
  virtual bool getPropCatagory(int32_t prop, Category category) = 0;
  virtual bool getMethodCatagory(int32_t method, Category category) = 0;

 protected:
  ~IContextDefExt() = default;
};

}  // namespace core
