#pragma once
// The dendrogram's layout engine object: binds the layout model to its dendrogram and hands
// its results to the drawing and the content extent.
#include "chartobject/ChartObjectInterfaces.h"
#include "dendrogram/DendrogramLayoutModel.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/DendrogramIds.h"

namespace chart {

/// The results side of the dendrogram's layout engine: the model whose measure and arrange ran
/// last. Reading it has no side effects.
struct DendrogramLayoutResults : IUnknown {
  static constexpr IID iid = ids::kIID_DendrogramLayoutResults;
  virtual DendrogramLayoutModel& layoutModel() = 0;

 protected:
  ~DendrogramLayoutResults() = default;
};

/// Keeps the objects it is bound to without references, and the extra-engine flag, which it
/// never reads.
class DendrogramLayoutEngine : public com::ObjectRoot<DendrogramLayoutEngine>,
                               public LayoutEngine,
                               public DendrogramLayoutResults {
 public:
  static constexpr com::InterfaceEntry<DendrogramLayoutEngine> kInterfaceMap[] = {
      com::entry<DendrogramLayoutEngine, LayoutEngine>(),
      com::entry<DendrogramLayoutEngine, DendrogramLayoutResults>()};

  void setContext(IChartObject* object, IUnknown* mainInterface, IChart* chart,
                  int32_t extra) override;
  DendrogramLayoutModel& layoutModel() override { return m_model; }

 private:
  IChartObject* m_object = nullptr;
  IUnknown* m_dendrogram = nullptr;
  IChart* m_chart = nullptr;
  int32_t m_extra = 0;
  DendrogramLayoutModel m_model;
};

HRESULT createDendrogramLayoutEngineInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
