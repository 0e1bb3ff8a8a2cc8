#include "xml/ChartXml.h"

#include "engine/IChart.h"
#include "module/ProcessServices.h"
#include "platform/xmob/XMLException.h"
#include "xml/ChartXmlForm.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"

namespace chart {

void writeChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                   xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                   const core::Value& value) {
  com::ComPtr<IChart> chart = value.queryObject<IChart>();
  if (!chart) throw makeXmobWriteTypeError(binding, value);
  // A value that answers IChart but is no chart of this component has no XML form to write.
  com::ComPtr<ChartXmlForm> form = com::queryInterface<ChartXmlForm>(chart.get());
  if (!form) throw makeXmobWriteTypeError(binding, value);
  form->writeXmlForm(binding, serializer, writer, context, value);
}

void readChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                  core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChart> chart = in.newObject<IChart>(ids::kCLSID_Chart);
  // A document that fails leaves no chart: the new one is dropped with the error. A parser error
  // becomes the code-11 error that carries it; what the chart itself refuses passes as raised.
  try {
    com::ComPtr<ChartXmlForm> form = com::queryInterface<ChartXmlForm>(chart.get());
    if (!form) in.failRead();
    form->readXmlForm(in);
  } catch (const xml2::XMLException& caught) {
    throw wrapExceptionAsXmobError(caught);
  }
  result.assign(chart.get());
}

}  // namespace chart
