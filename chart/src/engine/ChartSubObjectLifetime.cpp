/*
 * Creates the chart's axes, reference collections, palettes, scales, tooltip settings and
 * selection, replaces most of them with new ones on request, and cuts their ties when the chart
 * goes. Most of them reach the chart through the shared m_link, while reference collections are
 * made and unbound by the maker handed to createSubObjects. That method must therefore run before
 * the others that make or unbind collections. Renewal detaches each old object before its slot is
 * refilled.
 */
#include "engine/ChartSubObjectSlots.h"

#include <cstddef>
#include <span>

#include "engine/IChartToolTipSettings.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/ChartAnnotationIds.h"

// The making of the chart's sub-objects, their renewal for the whole-chart XML reader, and their
// release when the chart goes.

namespace chart {

namespace {

/// The kinds of the points, values, series and additional values scales.
constexpr int32_t kScaleKinds[] = {2, 3, 1, 3};

constexpr SubObjectAxis kAxes[] = {SubObjectAxis::Values, SubObjectAxis::Points,
                                   SubObjectAxis::AdditionalValues};

/// The reference collections in the order they are made: the four of the axes, then the
/// presenter's overlay collections.
struct ReferenceMaking {
  SubObjectReferences which;
  const CLSID* clsid;
  // 0 for collections on the values axis, 1 for those on the points axis.
  int32_t axisKind;
};
// The order matters: renewSubObjects renews the first four entries only, so the axes' collections
// must stay ahead of the overlay ones.
constexpr ReferenceMaking kReferenceMaking[] = {
    {SubObjectReferences::ValuesLines, &ids::kCLSID_ReferenceLineCollection, 0},
    {SubObjectReferences::ValuesBands, &ids::kCLSID_ReferenceBandCollection, 0},
    {SubObjectReferences::PointsLines, &ids::kCLSID_ReferenceLineCollection, 1},
    {SubObjectReferences::PointsBands, &ids::kCLSID_ReferenceBandCollection, 1},
    {SubObjectReferences::OverlayPointBands, &ids::kCLSID_ReferenceBandCollection, 1},
    {SubObjectReferences::OverlayPointLines, &ids::kCLSID_ReferenceLineCollection, 1},
    {SubObjectReferences::OverlayValueLines, &ids::kCLSID_ReferenceLineCollection, 0},
};

}  // namespace

// Gives null until createSubObjects has set the maker.
com::ComPtr<IUnknown> ChartSubObjectSlots::makeReferenceCollection(const CLSID& clsid,
                                                                   int32_t axisKind) {
  return m_referenceMaker ? m_referenceMaker->make(clsid, axisKind) : com::ComPtr<IUnknown>();
}

void ChartSubObjectSlots::unbindReferenceCollection(IUnknown* collection) {
  if (m_referenceMaker) m_referenceMaker->unbind(collection);
}

void ChartSubObjectSlots::createSubObjects(ReferenceCollectionMaker& references) {
  // Only the address is kept, and later renewal and release go through it, so the maker must
  // outlive its last use in releaseSubObjects.
  m_referenceMaker = &references;
  for (SubObjectAxis which : kAxes)
    m_subObjects.replaceAxis(which, createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis));
  // Links the axes in a second pass, after every axis slot has been filled. An axis that could not
  // be created is skipped.
  for (SubObjectAxis which : kAxes)
    if (IChartAxis* axis = m_subObjects.axis(which)) axis->setOwnerChart(m_link);
  for (const ReferenceMaking& making : kReferenceMaking)
    m_subObjects.replaceReferences(making.which,
                                   makeReferenceCollection(*making.clsid, making.axisKind));
  // False stands for the palette of the series and points, true for that of the reference bands.
  for (bool referenceBands : {false, true})
    m_subObjects.replacePalette(referenceBands, createProcessObject<IChartColorPaletteDescription>(
                                                    ids::kCLSID_ChartColorPaletteDescription));
  for (bool referenceBands : {false, true})
    if (IChartColorPaletteDescription* palette =
            referenceBands ? m_subObjects.referenceBandsPalette() : m_subObjects.palette())
      palette->setChart(m_link);
}

void ChartSubObjectSlots::createScales() {
  // The index picks both the slot and the kind, so kScaleKinds needs an entry for each scale: slot
  // 2 gets kind 1, and slots 1 and 3 share kind 3.
  for (std::size_t i = 0; i < ChartSubObjects::kScaleCount; ++i) {
    com::ComPtr<IChartScale> scale = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    m_subObjects.replaceScale(i, scale);
    bindScale(scale, kScaleKinds[i]);
  }
}

// The settings are linked to the chart before they are stored, and if they cannot be created their
// slot is left as it is. The selection slot takes whatever the creation returns.
void ChartSubObjectSlots::createSettingsAndSelection() {
  if (com::ComPtr<IChartToolTipSettings> settings =
          createProcessObject<IChartToolTipSettings>(ids::kCLSID_ChartToolTipSettings)) {
    settings->setChart(m_link);
    m_subObjects.replaceCommonSettings(settings);
  }
  m_subObjects.setSelectedObjects(
      createProcessObject(ids::kCLSID_ChartSelectedObjects, ids::kIID_ChartSelectedObjects));
}

// Replaces the sub-objects one by one. The selection is not renewed.
void ChartSubObjectSlots::renewSubObjects() {
  for (SubObjectAxis which : kAxes) {
    com::ComPtr<IChartAxis> axis = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
    if (axis) axis->setOwnerChart(m_link);
    // The old axis is reached through its slot, so it has to be detached before replaceAxis puts
    // the new one there. Otherwise an axis still held elsewhere would stay linked to this chart.
    if (IChartAxis* old = m_subObjects.axis(which)) old->setOwnerChart(nullptr);
    m_subObjects.replaceAxis(which, axis);
  }
  // The presenter's overlay collections stay.
  for (const ReferenceMaking& making : std::span(kReferenceMaking).first(4)) {
    com::ComPtr<IUnknown> collection = makeReferenceCollection(*making.clsid, making.axisKind);
    // Unbound while the slot still holds the old collection. The new one has already been made, so
    // if making it throws, the old one stays bound and in place.
    unbindReferenceCollection(m_subObjects.references(making.which));
    m_subObjects.replaceReferences(making.which, collection);
  }
  for (bool referenceBands : {false, true}) {
    com::ComPtr<IChartColorPaletteDescription> palette =
        createProcessObject<IChartColorPaletteDescription>(
            ids::kCLSID_ChartColorPaletteDescription);
    if (palette) palette->setChart(m_link);
    if (IChartColorPaletteDescription* old =
            referenceBands ? m_subObjects.referenceBandsPalette() : m_subObjects.palette())
      old->setChart(nullptr);
    m_subObjects.replacePalette(referenceBands, palette);
  }
  for (std::size_t i = 0; i < ChartSubObjects::kScaleCount; ++i) {
    com::ComPtr<IChartScale> scale = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    bindScale(scale, kScaleKinds[i]);
    if (IChartScale* old = m_subObjects.scale(i)) old->setChart(nullptr);
    m_subObjects.replaceScale(i, scale);
  }
  // The bands go through their setter, not straight into a slot. The temporary pointer holds the
  // new collection only until this call ends.
  setGaugeChartQualityBands(createProcessObject(ids::kCLSID_GaugeQualityBandCollection,
                                                ids::kIID_IGaugeQualityBandCollection)
                                .get());
  // Unlike an axis or palette, which is replaced even by null, the old settings stay in place and
  // linked when new ones cannot be created.
  if (com::ComPtr<IChartToolTipSettings> settings =
          createProcessObject<IChartToolTipSettings>(ids::kCLSID_ChartToolTipSettings)) {
    settings->setChart(m_link);
    if (com::ComPtr<IChartToolTipSettings> old =
            com::queryInterface<IChartToolTipSettings>(m_subObjects.commonSettings()))
      old->setChart(nullptr);
    m_subObjects.replaceCommonSettings(settings);
  }
}

// Ends the sub-objects' access to the chart. All seven reference collections are unbound here,
// overlay ones included, while the axes, palettes and settings lose the chart through the shared
// link.
void ChartSubObjectSlots::releaseSubObjects() {
  releaseTrendlines();
  m_subObjects.replaceCommonSettings(nullptr);
  // Sub-objects that scripts still hold must not reach a chart that is going.
  for (const ReferenceMaking& making : kReferenceMaking)
    unbindReferenceCollection(m_subObjects.references(making.which));
  // One call covers every object that was given m_link, so they need not be detached separately.
  // It comes last, after the trendlines and collections have been let go.
  if (m_link) m_link->clear();
}

// Sub-objects anew, for the whole-chart XML reader.

void ChartSubObjectSlots::recreateSubObjects() {
  // Renewal comes first, so the placements set at the end already work with the new sub-objects.
  // Properties not assigned below, such as the chart type and the title text, keep their values.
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
  // With this value a bubble chart takes its sizes from the next series, so the palette methods
  // count half the series: six series ask for three colours.
  editProps().BubbleSizeValueSource = 2;
  editProps().BubbleSizeCommonSeries = -2;
  editProps().BubbleSizing = 1;
  editProps().DefaultBubbleSize = 10;
  editProps().MinBubbleSize = 1;
  editProps().MaxBubbleSize = 20;
  editProps().DonutChartInnerRadius = 60;
  editProps().BubbleChartNegativeValuesShowMode = 0;
  editProps().PointsConnection = 0;
  // These three are cleared, not set to a number as the properties above are.
  editProps().BeginAngle.reset();
  editProps().EndAngle.reset();
  editProps().Chart3DDepth.reset();

  // One rectangle serves all three calls, and what they leave in it is not read here.
  core::Rect invalid;
  // The placements go through their setters with notifying options, where the properties above are
  // written directly.
  setPlotAreaPlacement(0, SetOptions::notifying(&invalid));
  setLegendAreaPlacement(0, SetOptions::notifying(&invalid));
  setTitleAreaPlacement(0, SetOptions::notifying(&invalid));
}

}  // namespace chart
