#pragma once
// The slots of the chart's XML forms: the "Chart" element that the binding functions write and
// read (ChartXmlForm), and the change transfer between two copies of a chart over the change log
// (ChartChangeTransfer). The readers and writers in xml/ take this link; what they need of the
// chart above it they reach through IChart or the hooks below, which the chart answers.
#include <cstdint>

#include "engine/BinarySerializable.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/SetOptions.h"
#include "script/ChartScriptSlots.h"
#include "xml/ChartXmlForm.h"

namespace chart {

/// The link of the chart's slot chain right below the chart: its XML form and change transfer.
class ChartXmlSlots : public ChartScriptSlots, public ChartChangeTransfer, public ChartXmlForm {
 public:
  // ChartXmlForm (ChartXmlSlots.cpp).
  void writeXmlForm(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                    xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                    const core::Value& value) override;
  void readXmlForm(XmlObjectReader& in) override;
  void readChangesFor(XmlObjectReader& in, ChartXmlSlots& target) override;

  // ChartChangeTransfer (ChartXmlSlots_changes.cpp).
  HRESULT markAllChanged() override;
  HRESULT resetChanges() override;
  HRESULT writeChartChanges(xmob::IXmobFactory* factory, xmob::IXmobWriter* writer,
                            IUnknown* context, xmob::IXmobProperty* property) override;
  HRESULT readChartChanges(xmob::IXmobFactory* factory, xmob::IXmobReader* reader,
                           IUnknown* context) override;
  bool peerSupportsChanges(IUnknown* context) override;

  // What the XML readers and writers ask of the chart above this link, which answers each with
  // its member of the same name.
  /// The title and legend shown, and the areas' placements, in the protocol form.
  virtual void setShowTitle(bool value, SetOptions options) = 0;
  virtual void setShowLegend(bool value, SetOptions options) = 0;
  virtual void setTitleAreaPlacement(int32_t value, SetOptions options) = 0;
  virtual void setLegendAreaPlacement(int32_t value, SetOptions options) = 0;
  virtual void setPlotAreaPlacement(int32_t value, SetOptions options) = 0;
  /// New sub-objects with their defaults, before a full form's settings are read.
  virtual void recreateSubObjects() = 0;
  /// The chart's binary form, which the compact form carries and a delta is applied through.
  virtual BinarySerializable& binaryForm() = 0;
};

}  // namespace chart
