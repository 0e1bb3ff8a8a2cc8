#include "engine/ChartSubObjectSlots.h"

#include <cstddef>

#include "engine/IChartToolTipSettings.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/ChartAnnotationIds.h"

// The making of the chart's sub-objects, their renewal for the whole-chart XML reader, and their
// release when the chart goes.

namespace chart {

namespace {

/// The kinds of the points, values, series and additional values scales.
constexpr int32_t kScaleKinds[] = {2, 3, 1, 3};

}  // namespace

void ChartSubObjectSlots::createSubObjects() {
  m_ValuesAxis = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
  m_PointsAxis = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
  m_AdditionalValuesAxis = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
  for (IChartAxis* axis : {m_ValuesAxis.get(), m_PointsAxis.get(), m_AdditionalValuesAxis.get()})
    if (axis) axis->setOwnerChart(m_link);
  m_ValuesReferenceLines = makeReferenceCollection(ids::kCLSID_ReferenceLineCollection, 0);
  m_ValuesReferenceBands = makeReferenceCollection(ids::kCLSID_ReferenceBandCollection, 0);
  m_PointsReferenceLines = makeReferenceCollection(ids::kCLSID_ReferenceLineCollection, 1);
  m_PointsReferenceBands = makeReferenceCollection(ids::kCLSID_ReferenceBandCollection, 1);
  m_overlayReferenceBands = makeReferenceCollection(ids::kCLSID_ReferenceBandCollection, 1);
  m_overlayReferenceLines = makeReferenceCollection(ids::kCLSID_ReferenceLineCollection, 1);
  m_overlayReferenceLines2 = makeReferenceCollection(ids::kCLSID_ReferenceLineCollection, 0);
  m_ColorPaletteDescription =
      createProcessObject<IChartColorPaletteDescription>(ids::kCLSID_ChartColorPaletteDescription);
  m_ReferenceBandsColorPaletteDescription =
      createProcessObject<IChartColorPaletteDescription>(ids::kCLSID_ChartColorPaletteDescription);
  for (IChartColorPaletteDescription* palette :
       {m_ColorPaletteDescription.get(), m_ReferenceBandsColorPaletteDescription.get()})
    if (palette) palette->setChart(m_link);
}

void ChartSubObjectSlots::createScales() {
  for (std::size_t i = 0; i < m_scales.size(); ++i) {
    m_scales[i] = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    bindScale(m_scales[i], kScaleKinds[i]);
  }
}

void ChartSubObjectSlots::createSettingsAndSelection() {
  if (com::ComPtr<IChartToolTipSettings> settings =
          createProcessObject<IChartToolTipSettings>(ids::kCLSID_ChartToolTipSettings)) {
    settings->setChart(m_link);
    m_CommonSettings = settings;
  }
  m_SelectedObjects =
      createProcessObject(ids::kCLSID_ChartSelectedObjects, ids::kIID_ChartSelectedObjects);
  m_selectedObjectsSet = com::queryInterface<ChartSelectedObjects>(m_SelectedObjects.get()).get();
}

void ChartSubObjectSlots::renewSubObjects() {
  for (com::ComPtr<IChartAxis>* slot : {&m_ValuesAxis, &m_PointsAxis, &m_AdditionalValuesAxis}) {
    com::ComPtr<IChartAxis> axis = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
    if (axis) axis->setOwnerChart(m_link);
    if (*slot) (*slot)->setOwnerChart(nullptr);
    *slot = axis;
  }
  struct ReferenceSlot {
    com::ComPtr<IUnknown>* slot;
    const CLSID* clsid;
    int32_t axisKind;
  };
  for (const ReferenceSlot& references :
       {ReferenceSlot{&m_ValuesReferenceLines, &ids::kCLSID_ReferenceLineCollection, 0},
        ReferenceSlot{&m_ValuesReferenceBands, &ids::kCLSID_ReferenceBandCollection, 0},
        ReferenceSlot{&m_PointsReferenceLines, &ids::kCLSID_ReferenceLineCollection, 1},
        ReferenceSlot{&m_PointsReferenceBands, &ids::kCLSID_ReferenceBandCollection, 1}}) {
    com::ComPtr<IUnknown> collection =
        makeReferenceCollection(*references.clsid, references.axisKind);
    unbindReferenceCollection(references.slot->get());
    *references.slot = collection;
  }
  for (com::ComPtr<IChartColorPaletteDescription>* slot :
       {&m_ColorPaletteDescription, &m_ReferenceBandsColorPaletteDescription}) {
    com::ComPtr<IChartColorPaletteDescription> palette =
        createProcessObject<IChartColorPaletteDescription>(
            ids::kCLSID_ChartColorPaletteDescription);
    if (palette) palette->setChart(m_link);
    if (*slot) (*slot)->setChart(nullptr);
    *slot = palette;
  }
  for (std::size_t i = 0; i < m_scales.size(); ++i) {
    com::ComPtr<IChartScale> scale = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    bindScale(scale, kScaleKinds[i]);
    if (m_scales[i]) m_scales[i]->setChart(nullptr);
    m_scales[i] = scale;
  }
  setGaugeChartQualityBands(createProcessObject(ids::kCLSID_GaugeQualityBandCollection,
                                                ids::kIID_IGaugeQualityBandCollection)
                                .get());
  if (com::ComPtr<IChartToolTipSettings> settings =
          createProcessObject<IChartToolTipSettings>(ids::kCLSID_ChartToolTipSettings)) {
    settings->setChart(m_link);
    if (com::ComPtr<IChartToolTipSettings> old =
            com::queryInterface<IChartToolTipSettings>(m_CommonSettings.get()))
      old->setChart(nullptr);
    m_CommonSettings = settings;
  }
}

void ChartSubObjectSlots::releaseSubObjects() {
  releaseTrendlines();
  m_CommonSettings = nullptr;
  // Sub-objects that scripts still hold must not reach a chart that is going.
  for (IUnknown* references :
       {m_ValuesReferenceLines.get(), m_ValuesReferenceBands.get(), m_PointsReferenceLines.get(),
        m_PointsReferenceBands.get(), m_overlayReferenceBands.get(), m_overlayReferenceLines.get(),
        m_overlayReferenceLines2.get()})
    unbindReferenceCollection(references);
  if (m_link) m_link->clear();
}

// Sub-objects anew, for the whole-chart XML reader.

void ChartSubObjectSlots::recreateSubObjects() {
  renewSubObjects();

  editProps().SplineMode = 0;
  editProps().SplineStrain = 95;
  editProps().SemitransparencyMode = 2;
  editProps().SemitransparencyAlpha = 255;
  editProps().ValuesBySeriesConnection = 0;
  editProps().SeriesOrderInLegend = 0;
  editProps().BarChartPointsOrder = 0;
  editProps().NonnumericValueUse = 0;
  editProps().PointsConnectionAcrossSkippedValues = 0;
  editProps().SelectionMode = 0;
  editProps().ValuesEditMode = 0;
  editProps().PointsAxisValuesSource = 0;
  editProps().PointsAxisSeries = 0;
  editProps().BubbleSizeValueSource = 2;
  editProps().BubbleSizeCommonSeries = -2;
  editProps().BubbleSizing = 1;
  editProps().DefaultBubbleSize = 10;
  editProps().MinBubbleSize = 1;
  editProps().MaxBubbleSize = 20;
  editProps().DonutChartInnerRadius = 60;
  editProps().BubbleChartNegativeValuesShowMode = 0;
  editProps().PointsConnection = 0;
  editProps().BeginAngle.reset();
  editProps().EndAngle.reset();
  editProps().Chart3DDepth.reset();

  core::Rect invalid;
  setPlotAreaPlacement(0, SetOptions::notifying(&invalid));
  setLegendAreaPlacement(0, SetOptions::notifying(&invalid));
  setTitleAreaPlacement(0, SetOptions::notifying(&invalid));
}

}  // namespace chart
