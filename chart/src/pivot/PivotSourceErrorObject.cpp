/*
 * Rebuilds the held exception when its inner object changes, and wraps a source error in a new
 * exception object.
 */
#include "pivot/PivotSourceErrorObject.h"

#include "platform/com/Creator.h"

namespace chart {

void PivotSourceErrorObject::setInnerException(IUnknown* inner) {
  // The flag isn't among the constructor's arguments, so it is read before the rebuild and set
  // again after.
  const bool fromServer = m_held.isOnClientFromServer();
  m_held = core::Exception(m_held.kind(), m_held.message(), com::ComPtr<IUnknown>(inner),
                           m_held.source(), m_held.categories(), m_held.extraText());
  if (fromServer) m_held.setOnClientFromServer();
}

com::ComPtr<IUnknown> makePivotSourceErrorObject(const core::Exception& error) {
  com::ComPtr<core::IExceptionObject> object =
      com::makeObject<PivotSourceErrorObject, core::IExceptionObject>(error);
  return com::ComPtr<IUnknown>(object.get());
}

}  // namespace chart
