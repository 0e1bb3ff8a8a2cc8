/*
 * Implements the whole ChartCustomModel interface with fixed answers: false, null or a zero
 * height, except that a legend is reported as present. A query for IUnknown or ChartCustomModel
 * yields the object itself, and the counting calls change no state, so the scope that owns a fake
 * alone decides how long it lives.
 */
#pragma once
// A custom model that answers every question of the chart with nothing, for fakes that override
// the few operations a test looks at. Not counted: tests keep it on the stack.
#include <vector>

#include "engine/ChartCustomModel.h"

namespace chart::test {

class CustomModelStub : public ChartCustomModel {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IUnknown::iid && iid != ChartCustomModel::iid) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<ChartCustomModel*>(this);
    return S_OK;
  }
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  void dataSetSelected() override {}
  // Writes none of its outputs, so a caller sees the values it passed in; the same holds for
  // layoutPointLabels, which also returns false.
  void computeScrollBars(bool*, int32_t*, int32_t*, int32_t*, bool*, int32_t*, int32_t*, int32_t*,
                         grphcs::IGraphics*) override {}
  void* getCalculatorContext() override { return nullptr; }
  bool paintsItself() override { return false; }
  void paint(grphcs::IGraphics*, int32_t, int32_t, const core::Rect&, void*) override {}
  void scrolled() override {}
  bool collectsHitRegionsNow() override { return false; }
  bool prefersOwnData() override { return false; }
  void refresh(int32_t) override {}
  void getHeadingHeight(int32_t, int32_t* height) override { *height = 0; }
  void addImageMapAreas(std::vector<ImageMapArea>&, const core::Rect&) override {}
  bool hasLegend() override { return true; }
  void beginRecalculation(bool) override {}
  void clearDrawnRegions() override {}
  bool layoutPointLabels(bool, double, int32_t*, int32_t*, int32_t*) override { return false; }
  void legendExtraHeight(bool, int32_t* height) override { *height = 0; }
  void paintLegendExtra(bool, grphcs::IGraphics*, int32_t, int32_t, int32_t, int32_t, bool,
                        bool) override {}

 protected:
  // Protected, so outside code cannot delete a fake through a pointer to this class.
  ~CustomModelStub() = default;
};

}  // namespace chart::test
