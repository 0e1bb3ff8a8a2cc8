#pragma once
// What a chart keeps of the context a host attaches it to: the listener it tells of its changes,
// whether the context keeps it in XML form only, and whether its full XML form was asked for.
#include "engine/ChartContextInterfaces.h"
#include "platform/com/ComPtr.h"

namespace chart {

class ContextAttachment {
 public:
  /// Takes the change listener of context when it answers a listener source (the previous one is
  /// kept otherwise) and its XML-form switch (off without one). Null detaches: the switch is off,
  /// the listener stays.
  void attach(IUnknown* context);
  /// Tells the listener, when there is one, that chart has changed.
  void notifyListener(IChart* chart) const;
  void setFullXmlRequested(bool requested) { m_fullXmlRequested = requested; }

  bool isXmlFormOnly() const { return m_xmlFormOnly; }
  bool isFullXmlRequested() const { return m_fullXmlRequested; }

 private:
  com::ComPtr<ContextChangeListener> m_listener;
  bool m_xmlFormOnly = false;
  bool m_fullXmlRequested = false;
};

}  // namespace chart
