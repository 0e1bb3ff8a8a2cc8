/*
 * Ties the chart to its surroundings: a context that can supply a template, a host extension that
 * may offer connection points, and services handed in by interface identifier. The language
 * context arrives through setService or adoptLanguageContext, and languageCode consults it first.
 * Injected services are also offered to the host extension.
 */
#include "engine/ChartHostSlots.h"
#include "module/ProcessServices.h"
#include "platform/com/HResultOf.h"
#include "platform/core/MODX_Process.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

#include <utility>

namespace chart {

ChartHostSlots::ChartHostSlots() : m_connectionPoints(*static_cast<IChart*>(this)) {
  setTextLanguage(&m_languageOfTexts);
}

ChartHostSlots::~ChartHostSlots() = default;

// Context attachment.

HRESULT ChartHostSlots::attachContext(IUnknown* context) {
  return com::hresultOf([&] {
    com::ComPtr<TemplateChartSource> templates = com::queryInterface<TemplateChartSource>(context);
    // A template is copied only into a chart whose own data has neither series nor points, so
    // existing data is not overwritten. A missing provider or source just skips the copy, and the
    // context is attached all the same.
    if (templates && !m_ChartSourceKey.empty() && dataSets().own().SeriesCount == 0 &&
        dataSets().own().PointCount == 0) {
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

HRESULT ChartHostSlots::ignoredCall(IUnknown*) { return S_OK; }

HRESULT ChartHostSlots::notifyChangeListener() {
  return com::hresultOf([&] { m_context.notifyListener(this); });
}

HRESULT ChartHostSlots::requestFullXml() {
  m_context.setFullXmlRequested(true);
  return S_OK;
}

HRESULT ChartHostSlots::clearFullXmlRequest() {
  m_context.setFullXmlRequested(false);
  return S_OK;
}

// Connection points: the host extension's when it offers them, else the chart's own one.

HRESULT ChartHostSlots::EnumConnectionPoints(IEnumConnectionPoints** out) {
  return m_connectionPoints.enumerate(hostExtensionObject(), out);
}

HRESULT ChartHostSlots::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  return m_connectionPoints.find(hostExtensionObject(), iid, out);
}

// Services the host injects.

void ChartHostSlots::setService(IUnknown* provider, const IID& iid) {
  if (iid == ids::kIID_XmobFactory) {
    m_LanguageContext = com::queryInterface<xmob::IXmobFactory>(provider);
    regenerateDefaultTitles();
    // Texts and colours change with the language and the style: the cached layers go as well.
    notifyChanged(nullptr, true);
  } else if (iid == ids::kIID_Style) {
    com::ComPtr<IUnknown> style;
    // A null provider leaves the local pointer empty, so the assignment below drops the style held
    // until now.
    if (provider) provider->QueryInterface(ids::kIID_Style, style.putVoid());
    m_Style = style;
    notifyChanged(nullptr, true);
  }
  // Forwarding is tried for every identifier, including those the chart does not handle itself,
  // and follows the chart's own update.
  if (IUnknown* extension = hostExtensionObject()) {
    com::ComPtr<ServiceInjection> forward;
    if (SUCCEEDED(extension->QueryInterface(ServiceInjection::iid, forward.putVoid())) && forward)
      forward->setService(provider, iid);
  }
}

// The language context and the series title provider.

void ChartHostSlots::adoptLanguageContext(com::ComPtr<xmob::IXmobFactory> context) {
  // Only stores the context; unlike setService, it neither regenerates the default titles nor
  // notifies.
  m_LanguageContext = std::move(context);
}

void ChartHostSlots::getLanguageContext(com::ComPtr<xmob::IXmobFactory>& out) {
  out = m_LanguageContext;
}

// The language context wins, then the UI language of the current process; with neither, the result
// is an empty string.
tql::WString ChartHostSlots::languageCode() const {
  if (m_LanguageContext) return m_LanguageContext->languageCode();
  core::MODX_Process* process = core::current_process();
  return process ? process->getUILanguage() : tql::WString();
}

void ChartHostSlots::setSeriesTitleProvider(IUnknown* provider) {
  m_seriesTitleProvider = com::ComPtr<IUnknown>(provider);
  m_titleProvider = com::queryInterface<SeriesTitleProvider>(provider);
}

}  // namespace chart
