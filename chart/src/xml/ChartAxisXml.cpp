/*
 * Writes a chart axis to XML and reads it back through the platform's XML type binding. The writer
 * compares the axis with a newly made default one and leaves out what is equal. The reader starts
 * from a new axis as well, so a property absent from the XML keeps its default value.
 */
#include "xml/ChartValueTypeXml.h"

#include "engine/IChartAxis.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// Writer and reader share these numbers, so each must keep naming the same property on both sides.
enum AxisProperty : int32_t {
  kBaseValue = 0,
  kMinValue = 1,
  kMaxValue = 2,
  kMinValueDetectionMethod = 3,
  kMaxValueDetectionMethod = 4,
};

}  // namespace

void writeChartAxisXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                       const core::Value& value) {
  com::ComPtr<IChartAxis> axis = value.queryObject<IChartAxis>();
  if (!axis) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // This axis serves only as the baseline for the comparisons below and is never written itself.
  com::ComPtr<IChartAxis> fresh = out.newDefault<IChartAxis>(ids::kCLSID_ChartAxis, value);

  if (axis->getBaseValue() != fresh->getBaseValue())
    out.writeNumber(kBaseValue, axis->getBaseValue());
  core::Value min = axis->getMinValue();
  // The limits are generic values rather than plain numbers, so they are compared with equals and
  // written as values.
  if (!min.equals(fresh->getMinValue())) out.writeValue(kMinValue, min);
  core::Value max = axis->getMaxValue();
  if (!max.equals(fresh->getMaxValue())) out.writeValue(kMaxValue, max);
  if (axis->getMinValueDetectionMethod() != fresh->getMinValueDetectionMethod())
    out.writeEnum(kMinValueDetectionMethod, xmlenum::kChartBoundaryDetectionMethod,
                  axis->getMinValueDetectionMethod());
  if (axis->getMaxValueDetectionMethod() != fresh->getMaxValueDetectionMethod())
    out.writeEnum(kMaxValueDetectionMethod, xmlenum::kChartBoundaryDetectionMethod,
                  axis->getMaxValueDetectionMethod());
}

void readChartAxisXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                      xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                      core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChartAxis> axis = in.newObject<IChartAxis>(ids::kCLSID_ChartAxis);
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kBaseValue:
        axis->setBaseValue(in.readNumberInDoubleRange(XmlFault::ReadError));
        return true;
      case kMinValue:
        // The setter can refuse a value of an unsuitable kind, and a refusal becomes a read
        // failure.
        if (!axis->setMinValue(in.readValue())) in.failRead();
        return true;
      case kMaxValue:
        if (!axis->setMaxValue(in.readValue())) in.failRead();
        return true;
      case kMinValueDetectionMethod:
        axis->setMinValueDetectionMethod(in.readEnum(xmlenum::kChartBoundaryDetectionMethod));
        return true;
      case kMaxValueDetectionMethod:
        axis->setMaxValueDetectionMethod(in.readEnum(xmlenum::kChartBoundaryDetectionMethod));
        return true;
    }
    // False reports a number that this type does not handle.
    return false;
  });
  // The result is assigned only after all properties are read, so an exception on the way leaves
  // it as it was.
  result.assign(axis.get());
}

}  // namespace chart
