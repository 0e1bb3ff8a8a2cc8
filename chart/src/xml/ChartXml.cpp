#include "xml/ChartXml.h"

#include "Chart.h"
#include "module/ProcessServices.h"
#include "xml/CompactChartXml.h"
#include "xml/XmlErrors.h"

namespace chart {

void writeChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                   xmob::IXmobWriteContext* context, const core::Value& value) {
  com::ComPtr<IChart> chart = value.queryObject<IChart>();
  if (!chart) throw makeXmobWriteTypeError(binding, value);
  Chart& body = *static_cast<Chart*>(chart.get());
  if (body.isXmlFormOnly() || !targetReadsCompactChart(targetVersionOf(context)))
    throw makeXmobWriteUnsupportedError(binding, value,
                                        u"only targets from 8.3.14.1070 on read the chart, in its compact form");
  if (body.getDataHost()) body.setHost(nullptr);
  XmlObjectWriter out(binding, serializer, writer, context);
  writeCompactChartXml(out, body);
}

void readChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                  xmob::IXmobReadContext* context, core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  CompactChartForm form;
  in.readProperties([&](int32_t number) { return readCompactChartProperty(in, number, form); });
  com::ComPtr<IChart> chart = in.newObject<IChart>(ids::kCLSID_Chart);
  try {
    applyCompactChartForm(*static_cast<Chart*>(chart.get()), form);
  } catch (const xmob::XMOBException&) {
    throw;
  } catch (const core::Exception& caught) {
    throw wrapExceptionAsXmobError(caught);
  }
  result.assign(chart.get());
}

}  // namespace chart
