/*
 * Picks up a context's optional interfaces on attach and passes later chart changes to the
 * listener found.
 */
#include "engine/ContextAttachment.h"

namespace chart {

void ContextAttachment::attach(IUnknown* context) {
  if (!context) {
    m_xmlFormOnly = false;
    return;
  }
  if (com::ComPtr<ChangeListenerSource> listeners =
          com::queryInterface<ChangeListenerSource>(context)) {
    com::ComPtr<ContextChangeListener> listener;
    listeners->getChangeListener(listener.put());
    // A source that answers no listener clears the kept one, unlike a context that is no source.
    if (listener != m_listener) m_listener = listener;
  }
  com::ComPtr<XmlFormSwitch> formSwitch = com::queryInterface<XmlFormSwitch>(context);
  m_xmlFormOnly = formSwitch ? formSwitch->isXmlFormOnly() : false;
}

void ContextAttachment::notifyListener(IChart* chart) const {
  if (m_listener) m_listener->chartChanged(chart);
}

}  // namespace chart
