#pragma once
// The component's own exception for errors of the host's pivot data source, and the exception
// object that holds one.
#include <cstdint>

#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/ExceptionObject.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// Kind 1: an error of the data source, with the caught source error as inner exception object and
/// the UI text "IDS_PIVOTSOURCETRANSLATOR_ERROR_DATASOURCEERROR"; kind 0: empty, as an exception
/// object holds it before it is loaded.
class PivotSourceTranslatorException : public core::Exception {
 public:
  static constexpr int32_t kDataSourceError = 1;

  explicit PivotSourceTranslatorException(int32_t kind = 0, com::ComPtr<IUnknown> inner = nullptr);
  int32_t errorKind() const { return m_kind; }

 private:
  int32_t m_kind;
};

/// Holds one PivotSourceTranslatorException; raise throws a copy of it. Its stream form is the
/// platform's form of the exception part, then the kind; a damaged form leaves it as it was.
class PivotSourceTranslatorExceptionObject
    : public com::ObjectRoot<PivotSourceTranslatorExceptionObject>,
      public core::IExceptionObject,
      public core::PersistentObject {
 public:
  static constexpr com::InterfaceEntry<PivotSourceTranslatorExceptionObject> kInterfaceMap[] = {
      com::entry<PivotSourceTranslatorExceptionObject, core::IExceptionObject>(),
      com::entry<PivotSourceTranslatorExceptionObject, core::PersistentObject>()};

  explicit PivotSourceTranslatorExceptionObject(
      PivotSourceTranslatorException held = PivotSourceTranslatorException())
      : m_held(std::move(held)) {}

  /// Copies the exception part; the kind is copied too when exception is one of ours.
  void assign(const core::Exception& exception) override;
  void setDescription(const tql::WString& text) override { m_held.setMessage(text); }
  void setInnerException(IUnknown* inner) override;
  [[noreturn]] void raise() override { throw m_held; }
  const core::Exception* getException() override { return &m_held; }
  void setOnClientFromServer() override { m_held.setOnClientFromServer(); }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 private:
  PivotSourceTranslatorException m_held;
};

/// The class creator of the exception object: kind 0, no inner exception; refuses an outer
/// object.
HRESULT createPivotSourceTranslatorExceptionInstance(IUnknown* outer, const IID& iid, void** out);

/// The component's script error that carries error (in an exception object of its own).
[[noreturn]] void throwAsScriptError(const PivotSourceTranslatorException& error);

/// Runs step; a failure of the host's data source reaches the script as the component's error
/// that carries it.
template <class Step>
auto translatingSourceErrors(Step&& step) {
  try {
    return step();
  } catch (const PivotSourceTranslatorException& error) {
    throwAsScriptError(error);
  }
}

}  // namespace chart
