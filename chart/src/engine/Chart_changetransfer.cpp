#include "Chart.h"
#include "module/ModuleStatics.h"
#include "platform/core/Version.h"
#include "platform/xmob/XmobInterfaces.h"

// The change transfer between two copies of a chart: the log's resets here; the delta itself is
// the chart's XML form, which this module does not write or read yet.

namespace chart {

HRESULT Chart::markAllChanged() {
  m_ChartChangeLog.markAllChanged();
  return S_OK;
}

HRESULT Chart::resetChanges() {
  m_ChartChangeLog.resetChanges();
  return S_OK;
}

// The delta carries chart properties in the chart's XML form; until that form exists the host is
// told so instead of receiving an empty or partial delta, and sends the whole chart.
HRESULT Chart::writeChartChanges(xmob::IXmobFactory*, xmob::IXmobWriter*, IUnknown*, xmob::IXmobProperty*) {
  return E_NOTIMPL;
}

HRESULT Chart::readChartChanges(xmob::IXmobFactory*, xmob::IXmobReader*, IUnknown*) { return E_NOTIMPL; }

bool Chart::peerSupportsChanges(IUnknown* context) {
  if (!context) return true;
  core::Version version;
  HRESULT hr = E_NOINTERFACE;
  if (com::ComPtr<xmob::IXmobWriteContext> write = com::queryInterface<xmob::IXmobWriteContext>(context))
    hr = write->getTargetVersion(version, xmob::kPlatformVersion);
  else if (com::ComPtr<xmob::IXmobReadContext> read = com::queryInterface<xmob::IXmobReadContext>(context))
    hr = read->getTargetVersion(version, xmob::kPlatformVersion);
  // A context that cannot say which version the other side runs gets the whole chart.
  return SUCCEEDED(hr) && version > kChangeTransferVersion;
}

}  // namespace chart
