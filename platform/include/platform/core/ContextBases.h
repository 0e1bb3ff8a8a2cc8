#pragma once
// Bases that script values, contexts and types derive from. Each implements the operations of one
// platform interface with their platform defaults; a class overrides what it answers itself and
// adds QueryInterface, AddRef and Release (com::Object or its own).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/ValueInterfaces.h"

namespace core {

/// IValue with the defaults of an object value: it holds its type (setIType), has no data,
/// converts to nothing (the typed getters raise core::Exception), presents itself by its type's
/// presentation and equals only itself. getTypeCLSID is left to the class.
class PLATFORM_API ValueImplBase : public IValue {
 public:
  /// Holds type (null clears it).
  void setIType(IType* type);

  IType* getIType() override;
  const void* getDataPtr() override;
  bool getBoolean() override;
  Numeric getNumeric() override;
  tql::WString getString() override;
  Date getDate() override;
  bool isEqual(IValue* other) override;
  uint32_t hashCode() override;

 protected:
  ValueImplBase();
  ~ValueImplBase();

 private:
  com::ComPtr<IType> m_type;
};

/// An object value whose type identifier is the one of the type it was given (the null GUID
/// while it has none).
class PLATFORM_API ObjectValueCore : public ValueImplBase {
 public:
  CLSID getTypeCLSID() override;

 protected:
  ObjectValueCore();
  ~ObjectValueCore();
};

/// The IContextDef defaults over Base (IContextDef or an interface derived from it): no
/// properties and no methods; a property inside the count is readable, none is writable;
/// parameters are in, not out, and have no default; lookups find nothing.
template <class Base>
class ContextDefDefaults : public Base {
 public:
  int32_t getNProps() override { return 0; }
  const char16_t* getPropName(int32_t, int32_t) override { return nullptr; }
  bool isPropReadable(int32_t prop) override { return prop >= 0 && prop < this->getNProps(); }
  bool isPropWritable(int32_t) override { return false; }
  int32_t findProp(std::u16string_view) override { return -1; }
  int32_t getNMethods() override { return 0; }
  const char16_t* getMethodName(int32_t, int32_t) override { return nullptr; }
  int32_t getNParams(int32_t) override { return 0; }
  bool isParamIn(int32_t, int32_t) override { return true; }
  bool isParamOut(int32_t, int32_t) override { return false; }
  bool getParamDefValue(int32_t, int32_t, GenericValue*) override { return false; }
  bool hasRetVal(int32_t) override { return false; }
  int32_t findMethod(std::u16string_view) override { return -1; }

 protected:
  ContextDefDefaults() = default;
  ~ContextDefDefaults() = default;
};

/// The base of a type's context definition (see ContextDefDefaults).
class PLATFORM_API ContextDefCore : public ContextDefDefaults<IContextDef> {
 protected:
  ContextDefCore();
  ~ContextDefCore();
};

/// The base of a context that answers everything itself: the definition defaults, no definition
/// of its own, and reads, writes and calls that are not performed (false).
class PLATFORM_API ContextCore : public ContextDefDefaults<IContext> {
 public:
  IContextDef* getIContextDef() override;
  bool getPropVal(int32_t prop, GenericValue& value) override;
  bool setPropVal(int32_t prop, const GenericValue& value) override;
  bool call(int32_t method, GenericValue* result,
            const std::vector<GenericValue*>& params) override;

 protected:
  ContextCore();
  ~ContextCore();
};

/// Answers the IContextDef questions of Base from the definition forwardTarget() gives; without
/// one, the ContextDefDefaults answers.
template <class Base>
class ContextDefForwarding : public Base {
 public:
  int32_t getNProps() override {
    IContextDef* def = target();
    return def ? def->getNProps() : 0;
  }
  const char16_t* getPropName(int32_t prop, int32_t language) override {
    IContextDef* def = target();
    return def ? def->getPropName(prop, language) : nullptr;
  }
  bool isPropReadable(int32_t prop) override {
    IContextDef* def = target();
    return def && def->isPropReadable(prop);
  }
  bool isPropWritable(int32_t prop) override {
    IContextDef* def = target();
    return def && def->isPropWritable(prop);
  }
  int32_t findProp(std::u16string_view name) override {
    IContextDef* def = target();
    return def ? def->findProp(name) : -1;
  }
  int32_t getNMethods() override {
    IContextDef* def = target();
    return def ? def->getNMethods() : 0;
  }
  const char16_t* getMethodName(int32_t method, int32_t language) override {
    IContextDef* def = target();
    return def ? def->getMethodName(method, language) : nullptr;
  }
  int32_t getNParams(int32_t method) override {
    IContextDef* def = target();
    return def ? def->getNParams(method) : 0;
  }
  bool isParamIn(int32_t method, int32_t param) override {
    IContextDef* def = target();
    return def ? def->isParamIn(method, param) : true;
  }
  bool isParamOut(int32_t method, int32_t param) override {
    IContextDef* def = target();
    return def && def->isParamOut(method, param);
  }
  bool getParamDefValue(int32_t method, int32_t param, GenericValue* value) override {
    IContextDef* def = target();
    return def && def->getParamDefValue(method, param, value);
  }
  bool hasRetVal(int32_t method) override {
    IContextDef* def = target();
    return def && def->hasRetVal(method);
  }
  int32_t findMethod(std::u16string_view name) override {
    IContextDef* def = target();
    return def ? def->findMethod(name) : -1;
  }

 protected:
  ContextDefForwarding() = default;
  ~ContextDefForwarding() = default;
  /// The definition to ask; null when there is none.
  virtual IContextDef* forwardTarget() = 0;

 private:
  IContextDef* target() {
    IContextDef* def = forwardTarget();
    // An object that is its own definition must answer the questions itself.
    return def == static_cast<IContextDef*>(this) ? nullptr : def;
  }
};

/// The context of a script value: the definition questions are answered by its type's context
/// definition, given by setIContextDef when the type makes the value or, until then, the type
/// object of getTypeCLSID obtained through the host. Reads, writes and calls are not performed
/// (false) unless the class overrides them; getTypeCLSID is left to the class. Like every value
/// object it serves one caller at a time: the first use that looks the definition up is not locked.
class PLATFORM_API IContextExtImplBase : public ContextDefForwarding<IContextExt> {
 public:
  /// Holds def (null forgets it).
  void setIContextDef(IContextDef* def);

  IContextDef* getIContextDef() override;
  bool getPropVal(int32_t prop, GenericValue& value) override;
  bool setPropVal(int32_t prop, const GenericValue& value) override;
  bool call(int32_t method, GenericValue* result,
            const std::vector<GenericValue*>& params) override;

 protected:
  IContextExtImplBase();
  ~IContextExtImplBase();
  IContextDef* forwardTarget() override { return getIContextDef(); }

 private:
  com::ComPtr<IContextDef> m_def;
};

/// A context bound to the definition of a fixed type: the definition questions go to the type
/// object of that CLSID, obtained through the host on first use and kept. Reads, writes and calls
/// are ContextCore's (not performed) unless the class overrides them.
class PLATFORM_API ContextDefExternBase : public ContextDefForwarding<IContext> {
 public:
  /// The definition of the bound type; null while the host has none.
  IContextDef* getIContextDef() override;
  bool getPropVal(int32_t prop, GenericValue& value) override;
  bool setPropVal(int32_t prop, const GenericValue& value) override;
  bool call(int32_t method, GenericValue* result,
            const std::vector<GenericValue*>& params) override;

  const CLSID& externType() const { return m_type; }

 protected:
  explicit ContextDefExternBase(const CLSID& type);
  ~ContextDefExternBase();
  IContextDef* forwardTarget() override { return getIContextDef(); }

 private:
  CLSID m_type;
  com::ComPtr<IContextDef> m_def;
};

/// IType with the defaults of an object type: type code Object, presented by its English name,
/// a COM type with mutable values, no values of its own (createIValue empty) and no constructor
/// (ctor raises core::Exception). getCLSID and getTypeString are left to the class.
class PLATFORM_API ObjectTypeCore : public IType {
 public:
  int32_t getTypeCode() override;
  tql::WString getString() override;
  bool isCOMType() override;
  bool isValueMutable() override;
  com::ComPtr<IValue> createIValue() override;
  bool hasCtor(int32_t paramCount) override;
  com::ComPtr<IValue> ctor(const std::vector<GenericValue*>& params) override;

 protected:
  ObjectTypeCore();
  ~ObjectTypeCore();
};

}  // namespace core
