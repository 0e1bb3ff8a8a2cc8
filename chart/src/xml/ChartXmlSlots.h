#pragma once
// The slots of the chart's XML forms: the "Chart" element that the binding functions write and
// read (ChartXmlForm), and the change transfer between two copies of a chart over the change log
// (ChartChangeTransfer). The readers and writers in xml/ take the parts of the chart this link hands
// them (xml/ChartXmlParts.h); the chart gives it its binary form when it is made.
#include <cstdint>

#include "engine/BinarySerializable.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/SetOptions.h"
#include "script/ChartScriptSlots.h"
#include "xml/ChartXmlForm.h"
#include "xml/ChartXmlParts.h"

namespace chart {

/// The link of the chart's slot chain right below the chart: its XML form and change transfer.
class ChartXmlSlots : public ChartScriptSlots, public ChartChangeTransfer, public ChartXmlForm {
 public:
  // ChartXmlForm (ChartXmlSlots.cpp).
  void writeXmlForm(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                    xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                    const core::Value& value) override;
  void readXmlForm(XmlObjectReader& in) override;
  void readChangesFor(XmlObjectReader& in, const ChartXmlParts& target) override;

  // ChartChangeTransfer (ChartXmlSlots_changes.cpp).
  HRESULT markAllChanged() override;
  HRESULT resetChanges() override;
  HRESULT writeChartChanges(xmob::IXmobFactory* factory, xmob::IXmobWriter* writer,
                            IUnknown* context, xmob::IXmobProperty* property) override;
  HRESULT readChartChanges(xmob::IXmobFactory* factory, xmob::IXmobReader* reader,
                           IUnknown* context) override;
  bool peerSupportsChanges(IUnknown* context) override;

  /// The parts the readers and writers of xml/ take (borrowed from this chart).
  ChartXmlParts xmlParts() { return ChartXmlParts{*this, *this, m_binaryForm}; }

 protected:
  /// binaryForm and persistence: the chart's binary form and persistence (borrowed; the chart
  /// outlives its links).
  ChartXmlSlots(BinarySerializable& binaryForm, core::PersistentObject& persistence)
      : ChartScriptSlots(persistence), m_binaryForm(binaryForm) {}
  ~ChartXmlSlots() = default;

 private:
  BinarySerializable& m_binaryForm;
};

}  // namespace chart
