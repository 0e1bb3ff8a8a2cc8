#pragma once
// How a host moves the changes of one copy of a chart to another copy.
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace xmob {
struct IXmobFactory;
struct IXmobWriter;
struct IXmobReader;
struct IXmobProperty;
}  // namespace xmob

namespace chart {

/// The chart's change transfer (ids::kIID_ChartChangeTransfer). The host asks peerSupportsChanges
/// first and sends the whole chart instead of a delta when the other side is too old.
struct ChartChangeTransfer : IUnknown {
  static constexpr IID iid = ids::kIID_ChartChangeTransfer;
  /// Marks the properties and all data as changed; the recorded sets stay but are ignored.
  virtual HRESULT markAllChanged() = 0;
  /// Forgets every recorded change.
  virtual HRESULT resetChanges() = 0;
  /// Writes the recorded changes as a "ChartChanges" delta under property, or as a root element
  /// when property is null. context is the serialization context of the other side.
  virtual HRESULT writeChartChanges(xmob::IXmobFactory* factory, xmob::IXmobWriter* writer,
                                    IUnknown* context, xmob::IXmobProperty* property) = 0;
  /// Reads a "ChartChanges" delta and applies it to this chart.
  virtual HRESULT readChartChanges(xmob::IXmobFactory* factory, xmob::IXmobReader* reader,
                                   IUnknown* context) = 0;
  /// True without a context, or when the platform version the context reports is above 8.3.14.435.
  virtual bool peerSupportsChanges(IUnknown* context) = 0;

 protected:
  ~ChartChangeTransfer() = default;
};

}  // namespace chart
