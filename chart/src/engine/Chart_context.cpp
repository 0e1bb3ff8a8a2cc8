#include "Chart.h"
#include "module/ProcessServices.h"
#include "platform/com/HResultOf.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

// Context attachment.

HRESULT Chart::attachContext(IUnknown* context) {
  return com::hresultOf([&] {
    com::ComPtr<TemplateChartSource> templates = com::queryInterface<TemplateChartSource>(context);
    if (templates && !m_ChartSourceKey.empty() && m_data.own().SeriesCount == 0 &&
        m_data.own().PointCount == 0) {
      com::ComPtr<TemplateChartProvider> provider;
      templates->getChartProvider(provider.put());
      if (provider) {
        com::ComPtr<IUnknown> source;
        provider->findChart(m_ChartSourceKey, source.put());
        if (source) copyFrom(source.get());
      }
    }
    m_context.attach(context);
  });
}

HRESULT Chart::ignoredCall(IUnknown*) { return S_OK; }

HRESULT Chart::notifyChangeListener() {
  return com::hresultOf([&] { m_context.notifyListener(this); });
}

HRESULT Chart::requestFullXml() {
  m_context.setFullXmlRequested(true);
  return S_OK;
}

HRESULT Chart::clearFullXmlRequest() {
  m_context.setFullXmlRequested(false);
  return S_OK;
}

// Connection points: the host extension's when it offers them, else the chart's own one.

HRESULT Chart::EnumConnectionPoints(IEnumConnectionPoints** out) {
  return m_connectionPoints.enumerate(m_HostExtension.get(), out);
}

HRESULT Chart::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  return m_connectionPoints.find(m_HostExtension.get(), iid, out);
}

// Services the host injects.

void Chart::setService(IUnknown* provider, const IID& iid) {
  if (iid == ids::kIID_XmobFactory) {
    m_LanguageContext = com::queryInterface<xmob::IXmobFactory>(provider);
    regenerateDefaultTitles();
    // Texts and colours change with the language and the style: the cached layers go as well.
    notifyChanged(nullptr, true);
  } else if (iid == ids::kIID_Style) {
    com::ComPtr<IUnknown> style;
    if (provider) provider->QueryInterface(ids::kIID_Style, style.putVoid());
    m_Style = style;
    notifyChanged(nullptr, true);
  }
  if (m_HostExtension) {
    com::ComPtr<ServiceInjection> forward;
    if (SUCCEEDED(m_HostExtension->QueryInterface(ServiceInjection::iid, forward.putVoid())) &&
        forward)
      forward->setService(provider, iid);
  }
}

// The chart source key.

const tql::String& Chart::getChartSourceKey() { return m_ChartSourceKey; }

void Chart::setChartSourceKey(const tql::String& key) {
  // The platform string shares its buffer with the given one.
  m_ChartSourceKey = key;
}

}  // namespace chart
