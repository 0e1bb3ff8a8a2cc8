/*
 * Connects a chart to its band collection through a reference-counted listener with a borrowed
 * chart pointer. adviseQualityBands creates and subscribes it, and unadviseQualityBands must run
 * before the chart goes, because only detach clears that pointer.
 */
#include "annotations/GaugeQualityBandsListener.h"

#include "engine/IChart.h"
#include "platform/com/Advise.h"

namespace chart {

com::ComPtr<QualityBandsListener> QualityBandsListener::create(IChart* chart) {
  // m_refs starts at 1, so the pointer adopts that reference; adding another would leak the
  // listener.
  return com::ComPtr<QualityBandsListener>::adopt(new QualityBandsListener(chart));
}

HRESULT QualityBandsListener::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != IUnknown::iid && iid != CollectionChangeEvents::iid) return E_NOINTERFACE;
  *out = static_cast<CollectionChangeEvents*>(this);
  AddRef();
  return S_OK;
}

uint32_t QualityBandsListener::AddRef() { return static_cast<uint32_t>(++m_refs); }

uint32_t QualityBandsListener::Release() {
  // The count is kept in a local because m_refs is gone after the delete.
  const int32_t count = --m_refs;
  if (count == 0) delete this;
  return static_cast<uint32_t>(count);
}

void QualityBandsListener::changed() {
  if (m_chart) m_chart->recalculateAndRefresh(true, nullptr);
}

void QualityBandsListener::event4() {
  if (m_chart) m_chart->notifyDataHostDetaching();
}

void QualityBandsListener::event5() {
  if (m_chart) m_chart->recordUndoAndMarkChanged();
}

void adviseQualityBands(IChart* chart, IUnknown* bands, com::ComPtr<QualityBandsListener>& listener,
                        uint32_t& cookie) {
  if (!bands) return;
  com::ComPtr<QualityBandsListener> made = QualityBandsListener::create(chart);
  uint32_t madeCookie = 0;
  if (FAILED(com::advise(bands, CollectionChangeEvents::iid, made.get(), &madeCookie))) {
    made->detach();
    return;
  }
  listener = std::move(made);
  cookie = madeCookie;
}

void unadviseQualityBands(IUnknown* bands, com::ComPtr<QualityBandsListener>& listener,
                          uint32_t& cookie) {
  // Cookie 0 stands for no subscription. The listener is detached even so, since others may still
  // hold references to it.
  if (bands && cookie != 0) com::unadvise(bands, CollectionChangeEvents::iid, cookie);
  if (listener) listener->detach();
  listener = nullptr;
  cookie = 0;
}

}  // namespace chart
