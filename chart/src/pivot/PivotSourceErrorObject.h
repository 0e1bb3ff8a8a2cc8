#pragma once
// The exception object that carries an error of the host's pivot source as the inner exception of
// the component's own pivot error.
#include "platform/com/ObjectRoot.h"
#include "platform/core/ExceptionObject.h"

namespace chart {

/// Holds a copy of one source error; raise throws that copy as core::Exception.
class PivotSourceErrorObject : public com::ObjectRoot<PivotSourceErrorObject>,
                               public core::IExceptionObject {
 public:
  static constexpr com::InterfaceEntry<PivotSourceErrorObject> kInterfaceMap[] = {
      com::entry<PivotSourceErrorObject, core::IExceptionObject>()};

  explicit PivotSourceErrorObject(const core::Exception& held) : m_held(held) {}

  void assign(const core::Exception& exception) override { m_held = exception; }
  void setDescription(const tql::WString& text) override { m_held.setMessage(text); }
  void setInnerException(IUnknown* inner) override;
  [[noreturn]] void raise() override { throw m_held; }
  const core::Exception* getException() override { return &m_held; }
  void setOnClientFromServer() override { m_held.setOnClientFromServer(); }

 private:
  core::Exception m_held;
};

/// The exception object of error, with one reference.
com::ComPtr<IUnknown> makePivotSourceErrorObject(const core::Exception& error);

}  // namespace chart
