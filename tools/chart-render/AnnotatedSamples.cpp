/*
 * Puts a fixed set of reference bands, reference lines and gauge quality bands on a chart,
 * choosing the set by the type number. The band and line helpers each add one item to a
 * collection, fill in its limits and border, and return it for the caller to label. A null return
 * means there is no band or line to label, so an element that the chart does not offer is left out
 * without an error.
 */
#include "AnnotatedSamples.h"

#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChart.h"
#include "engine/ReferenceInterfaces.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"

namespace chartrender {

namespace {

com::ComPtr<chart::IReferenceBand> addBand(IUnknown* collection, double begin, double end,
                                           bool points) {
  com::ComPtr<chart::IReferenceItemCollection> items =
      com::queryInterface<chart::IReferenceItemCollection>(collection);
  com::ComPtr<chart::IReferenceBand> band =
      items ? com::queryInterface<chart::IReferenceBand>(items->add())
            : com::ComPtr<chart::IReferenceBand>();
  if (!band) return band;
  band->setBegin(core::GenericValue(core::Value(core::Numeric(begin))));
  band->setEnd(core::GenericValue(core::Value(core::Numeric(end))));
  // The flags decide how the two numbers are read. With points set they are zero-based point
  // indexes, so 3 and 1 name the fourth and the second point; otherwise they are values on the
  // scale.
  band->setBeginIsPoint(points);
  band->setEndIsPoint(points);
  band->setBorder(core::KyLine(1, 1));
  return band;
}

com::ComPtr<chart::IReferenceLine> addLine(IUnknown* collection, double value, bool point,
                                           int32_t width) {
  com::ComPtr<chart::IReferenceItemCollection> items =
      com::queryInterface<chart::IReferenceItemCollection>(collection);
  com::ComPtr<chart::IReferenceLine> line =
      items ? com::queryInterface<chart::IReferenceLine>(items->add())
            : com::ComPtr<chart::IReferenceLine>();
  if (!line) return line;
  line->setValue(core::GenericValue(core::Value(core::Numeric(value))));
  line->setValueIsPoint(point);
  line->setLine(core::KyLine(1, width));
  return line;
}

void addQualityBand(chart::IGaugeQualityBandCollection& bands, int32_t begin, int32_t end,
                    uint32_t color, const char16_t* text) {
  chart::IGaugeQualityBand* band = bands.add();
  if (!band) return;
  band->setBegin(core::Numeric(begin));
  band->setEnd(core::Numeric(end));
  band->setBackColor(core::Color(color));
  band->setPlainText(text);
}

}  // namespace

void addSampleAnnotations(chart::IChart& chart, int32_t type) {
  // Only the type argument is looked at, not the chart's own type, so the caller passes the number
  // the chart was set to.
  if (type == chart::chartTypeNumber(chart::ChartType::RadarLine)) {
    // The sample data has four points and values up to 20: a points band from the last spoke
    // across the first one to the second, a ring, an outline and a spoke.
    if (auto band = addBand(chart.getPointsReferenceBands(), 3, 1, true))
      band->setLabelTextInLanguage(u"Night");
    if (auto band = addBand(chart.getValuesReferenceBands(), 6, 10, false))
      band->setLabelTextInLanguage(u"Normal");
    if (auto line = addLine(chart.getValuesReferenceLines(), 15, false, 2))
      line->setLabelTextInLanguage(u"Limit");
    // The line stands on the third point, index 2, and stays unlabelled, so its result needs no
    // null test.
    addLine(chart.getPointsReferenceLines(), 2, true, 2);
  } else if (type == chart::chartTypeNumber(chart::ChartType::Gauge)) {
    com::ComPtr<chart::IGaugeQualityBandCollection> bands =
        com::queryInterface<chart::IGaugeQualityBandCollection>(chart.getGaugeChartQualityBands());
    if (bands) {
      // The sample scale runs from 0 to 16.
      addQualityBand(*bands, 0, 8, 0x40B040u, u"Low");
      // Each band begins where the one before it ends (8, then 13), so the three cover the scale
      // without a gap.
      addQualityBand(*bands, 8, 13, 0x30D0E0u, u"Fair");
      addQualityBand(*bands, 13, 16, 0x3030D0u, u"High");
    }
    if (auto band = addBand(chart.getValuesReferenceBands(), 3, 5, false))
      band->setLabelTextInLanguage(u"Idle");
    if (auto line = addLine(chart.getValuesReferenceLines(), 11, false, 3))
      line->setLabelTextInLanguage(u"Aim");
  }
}

}  // namespace chartrender
