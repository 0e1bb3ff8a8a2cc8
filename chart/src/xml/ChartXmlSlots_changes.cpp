#include "xml/ChartXmlSlots.h"

#include "module/ModuleStatics.h"
#include "platform/com/HResultOf.h"
#include "platform/core/Version.h"
#include "platform/xmob/XmobInterfaces.h"
#include "xml/ChartChangesXml.h"

// The change transfer between two copies of a chart: the log's resets, and the "ChartChanges"
// delta, which xml/ChartChangesXml writes and reads.

namespace chart {

HRESULT ChartXmlSlots::markAllChanged() {
  changeLog().markAllChanged();
  return S_OK;
}

HRESULT ChartXmlSlots::resetChanges() {
  changeLog().resetChanges();
  return S_OK;
}

namespace {

// Writing values needs the host's serializer: the factory the host hands over is asked for it.
com::ComPtr<xmob::IXmobSerializer> serializerOf(xmob::IXmobFactory* factory) {
  return com::queryInterface<xmob::IXmobSerializer>(factory);
}

}  // namespace

HRESULT ChartXmlSlots::writeChartChanges(xmob::IXmobFactory* factory, xmob::IXmobWriter* writer,
                                         IUnknown* context, xmob::IXmobProperty* property) {
  com::ComPtr<xmob::IXmobSerializer> serializer = serializerOf(factory);
  if (!serializer || !writer) return E_INVALIDARG;
  com::ComPtr<xmob::IXmobWriteContext> writeContext =
      com::queryInterface<xmob::IXmobWriteContext>(context);
  return com::hresultOf([&] {
    writeChartChangesXml(xmlParts(), serializer.get(), writer, writeContext.get(), property);
  });
}

HRESULT ChartXmlSlots::readChartChanges(xmob::IXmobFactory* factory, xmob::IXmobReader* reader,
                                        IUnknown* context) {
  com::ComPtr<xmob::IXmobSerializer> serializer = serializerOf(factory);
  if (!serializer || !reader) return E_INVALIDARG;
  com::ComPtr<xmob::IXmobReadContext> readContext =
      com::queryInterface<xmob::IXmobReadContext>(context);
  return com::hresultOf(
      [&] { readChartChangesXml(xmlParts(), serializer.get(), reader, readContext.get()); });
}

bool ChartXmlSlots::peerSupportsChanges(IUnknown* context) {
  if (!context) return true;
  core::Version version;
  HRESULT hr = E_NOINTERFACE;
  if (com::ComPtr<xmob::IXmobWriteContext> write =
          com::queryInterface<xmob::IXmobWriteContext>(context))
    hr = write->getTargetVersion(version, xmob::kPlatformVersion);
  else if (com::ComPtr<xmob::IXmobReadContext> read =
               com::queryInterface<xmob::IXmobReadContext>(context))
    hr = read->getTargetVersion(version, xmob::kPlatformVersion);
  // A context that cannot say which version the other side runs gets the whole chart.
  return SUCCEEDED(hr) && version > kChangeTransferVersion;
}

}  // namespace chart
