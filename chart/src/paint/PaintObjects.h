#pragma once
// The objects that painting and picture export make by class identifier through the current
// process, as every object of the component is made: a reference band, the platform's script
// picture value, the chart presenter facade, and the holder of a process service.
#include "platform/com/ComPtr.h"
#include "platform/com/Identifiers.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/RecordValues.h"

namespace chart {

struct IReferenceBand;

/// Each gives a new reference (the caller's) or an empty pointer: without a current process,
/// or when the process refuses the class. No error is raised.
com::ComPtr<IReferenceBand> createReferenceBandObject();
com::ComPtr<core::IPictureValue> createPictureValue();
com::ComPtr<IUnknown> createChartPresenter();

/// One reference to the process service serviceId as interface I; empty without a process or
/// when the process does not offer the service. The reference goes with the holder.
template <class I>
class ProcessServicePtr {
 public:
  explicit ProcessServicePtr(const GUID& serviceId) {
    if (core::MODX_Process* process = core::current_process())
      m_service = com::ComPtr<I>(process->getServiceAs<I>(serviceId));
  }
  I* get() const { return m_service.get(); }
  I* operator->() const { return m_service.get(); }
  explicit operator bool() const { return static_cast<bool>(m_service); }

 private:
  com::ComPtr<I> m_service;
};

}  // namespace chart
