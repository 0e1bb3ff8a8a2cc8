#pragma once
// The chart's XML form as the binding functions of the "Chart" type and of the change delta reach
// it: they hold a chart by its interfaces only. The chart answers it in its interface map; a chart
// inside a chart object answers it through the object's aggregation, which has no XML form of this
// kind of its own.
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

class XmlObjectReader;
struct ChartXmlParts;

/// ids::kIID_ChartXmlForm.
struct ChartXmlForm : IUnknown {
  static constexpr IID iid = ids::kIID_ChartXmlForm;
  /// Writes this chart, whose value is value, as the element of binding (writeChartXmlElement).
  virtual void writeXmlForm(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                            const core::Value& value) = 0;
  /// Applies the properties of the "Chart" element in stands on to this chart and completes it.
  virtual void readXmlForm(XmlObjectReader& in) = 0;
  /// This chart, a new one, takes a copy of target, applies the delta in stands on to itself and
  /// hands the result to target (readChartChangesOnto).
  virtual void readChangesFor(XmlObjectReader& in, const ChartXmlParts& target) = 0;

 protected:
  ~ChartXmlForm() = default;
};

}  // namespace chart
