#include "xml/ChartXml.h"

#include "Chart.h"
#include "module/ProcessServices.h"
#include "xml/ChartXmlReader.h"
#include "xml/ChartXmlWriter.h"
#include "xml/XmlErrors.h"

namespace chart {

void writeChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                   xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                   const core::Value& value) {
  com::ComPtr<IChart> chart = value.queryObject<IChart>();
  if (!chart) throw makeXmobWriteTypeError(binding, value);
  Chart& body = *static_cast<Chart*>(chart.get());
  if (body.getDataHost()) body.setHost(nullptr);
  ChartXmlSwitches switches;
  // A chart whose context transfers it by the XML form leaves its data out when the host says the
  // reader gets the data another way.
  if (body.isXmlFormOnly() && context) {
    com::ComPtr<xmob::IXmobTransferExtension> transfer =
        com::queryInterface<xmob::IXmobTransferExtension>(
            context->getExtension(ids::kIID_XmobTransferExtension).get());
    if (transfer && transfer->transferMode() == xmob::IXmobTransferExtension::kDataByOtherWay)
      switches.data = false;
  }
  XmlObjectWriter out(binding, serializer, writer, context);
  writeChartXmlContent(out, body, value, switches);
}

void readChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                  core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChart> chart = in.newObject<IChart>(ids::kCLSID_Chart);
  // A document that fails leaves no chart: the new one is dropped with the error.
  try {
    ChartXmlReader apply(in, *static_cast<Chart*>(chart.get()), false);
    in.readProperties([&](int32_t number) { return apply.readProperty(number); });
    apply.complete();
  } catch (const xmob::XMOBException&) {
    throw;
  } catch (const core::Exception& caught) {
    throw wrapExceptionAsXmobError(caught);
  }
  result.assign(chart.get());
}

}  // namespace chart
