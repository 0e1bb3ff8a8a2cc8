#pragma once
// The dendrogram's main interface.
#include <cstdint>
#include <vector>

#include "dendrogram/DendrogramHitTest.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"

namespace chart {

struct IChart;
struct IChartItemStore;

/// The settings, stores and hit outlines of a dendrogram. The getters and setters store only
/// (but setLineColor, which refreshes and tells the host); range checks and notices belong to the
/// script rows. A value that neither stored form can carry (an orientation or scale keeping
/// outside its enumeration, a width that is not finite) keeps the current one, so that what is
/// set can be saved and read back. Stores are handed out without a reference.
struct IDendrogram : IUnknown {
  static constexpr IID iid = ids::kIID_IDendrogram;

  /// Copies chart, stores and settings of another chart object; anything else changes nothing.
  virtual void assign(IDendrogram* other) = 0;
  virtual int32_t getOrientation() = 0;
  virtual void setOrientation(int32_t value) = 0;
  virtual int32_t getScaleKeeping() = 0;
  virtual void setScaleKeeping(int32_t value) = 0;
  virtual uint32_t getScaleItemCount() = 0;
  virtual void setScaleItemCount(uint32_t value) = 0;
  virtual double getItemMinWidth() = 0;
  virtual void setItemMinWidth(double value) = 0;
  virtual void getLineColor(core::Color& out) = 0;
  virtual void setLineColor(const core::Color& value) = 0;
  virtual core::KyLine getLinkLines() = 0;
  virtual void setLinkLines(const core::KyLine& value) = 0;
  virtual bool getVerticalLabels() = 0;
  virtual void setVerticalLabels(bool value) = 0;
  /// Runs the host's dendrogram extension; nothing without one.
  virtual void runExtension() = 0;
  /// Tells the host's site that the object changed.
  virtual void notifySiteChanged() = 0;
  virtual IChartItemStore* getItemStore() = 0;
  virtual IChartItemStore* getLinkStore() = 0;
  /// The stores shown: the real ones, or the sample ones in design mode.
  virtual IChartItemStore* getActiveItemStore() = 0;
  virtual IChartItemStore* getActiveLinkStore() = 0;
  virtual IChartItemStore* getSampleItemStore() = 0;
  virtual IChartItemStore* getSampleLinkStore() = 0;
  /// Leaves per page as the content extent last worked it out.
  virtual int32_t getVisibleItemCount() = 0;
  virtual bool getAutoItemText() = 0;
  virtual void setAutoItemText(bool value) = 0;
  /// Lays the chart out in bounds (which draws and records the regions) and appends one outline
  /// per leaf cell and per link piece.
  virtual void collectHitRegions(IChart* chart, std::vector<DendrogramHitOutline>& out,
                                 const core::Rect& bounds) = 0;
  /// Chooses the real or the sample stores; refreshes when the choice changes.
  virtual HRESULT recalculate() = 0;
  virtual bool getLoaded() = 0;
  virtual void setLoaded(bool value) = 0;
  /// The aggregated chart's animation driver is started or released.
  virtual void startAnimation() = 0;
  virtual void stopAnimation() = 0;

 protected:
  ~IDendrogram() = default;
};

}  // namespace chart
