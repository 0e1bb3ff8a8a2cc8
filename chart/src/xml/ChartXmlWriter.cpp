/*
 * Writes a chart as the content of one "Chart" XML element, in either a compact or a full form.
 * writeChartXmlElement prepares the chart and decides whether its data goes along;
 * writeChartXmlContent then picks the form, and FullChartWriter emits the numbered properties of
 * the full one. A property is first looked up in the table that the CHART_XML_PROPERTIES macro
 * expands, and only numbers without a row there reach the hand-written switch. The reader applies
 * elements in document order, so the sequence in FullChartWriter::write is part of the format.
 */
#include "xml/ChartXmlWriter.h"

#include <cstdint>
#include <span>

#include "engine/ChartSelectedObjects.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/PointData.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesData.h"
#include "module/XmlNamespaces.h"
#include "platform/core/Coding.h"
#include "xml/ChartXmlAccess.h"
#include "xml/ChartXmlParts.h"
#include "xml/CompactChartXml.h"
#include "xml/DoubleRectXml.h"
#include "xml/SelectionXml.h"
#include "xml/SeriesDataXml.h"
#include "xml/ValueCellXml.h"
#include "xml/XmlErrors.h"
#include "xml/XmlTypeNames.h"

namespace chart {

namespace {

using namespace chart_xml;

// Writing one value of a kind.
void writeAs(XmlObjectWriter& out, int32_t number, IntKind, int64_t value) {
  out.writeInteger(number, value);
}
// Tag overload for words that are kept signed but written unsigned: a stored -1 arrives here as
// the 64-bit value -1 and leaves as 4294967295, not as a negative number.
void writeAs(XmlObjectWriter& out, int32_t number, UnsignedKind, int64_t value) {
  // The stored form keeps these as signed words; the document carries the word.
  out.writeInteger(number, static_cast<uint32_t>(value));
}
void writeAs(XmlObjectWriter& out, int32_t number, BoolKind, bool value) {
  out.writeBoolean(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, TextKind, const tql::WString& value) {
  out.writeString(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, LocalKind, const core::LocalWString& value) {
  out.writeLocalString(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, ColorKind, const core::Color& value) {
  out.writeColor(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, FontKind, const core::Font& value) {
  out.writeFont(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, BorderKind, const core::KyBorder& value) {
  out.writeBorder(number, value);
}
void writeAs(XmlObjectWriter& out, int32_t number, LineKind, const core::KyLine& value) {
  out.writeLine(number, value);
}
// An empty optional writes no element at all, so the reader leaves the chart's own value as it is.
void writeAs(XmlObjectWriter& out, int32_t number, OptionalIntKind,
             const std::optional<int32_t>& value) {
  if (value) out.writeInteger(number, *value);
}
// Unlike the other kinds, this tag carries data: its enumeration pointer is dereferenced without a
// check, so a table row of this kind must name an enumeration.
void writeAs(XmlObjectWriter& out, int32_t number, EnumKind kind, int32_t value) {
  out.writeEnum(number, *kind.enumeration, value);
}

/// The properties of the table, written when their condition holds.
bool writeTableProperty(XmlObjectWriter& out, IChart& chart, int32_t number) {
  // Each table row becomes one case. It returns true even when the value was left out, because it
  // counts as omitted or the target version is below the row's Since; true means "the table owns
  // this number", not "something was written". Otherwise writeProperty would go on to its own
  // switch for a number that is already settled.
  switch (number) {
#define CHART_XML_WRITE_ROW(Number, Attribute, Kind, Omitted, Since)                   \
  case Number: {                                                                       \
    const auto value = Access<ChartAttributeId::Attribute>::get(chart);                \
    if (out.targetVersion() >= Since && isWritten(value, CHART_XML_OMITTED_##Omitted)) \
      writeAs(out, Number, CHART_XML_KIND_##Kind, value);                              \
    return true;                                                                       \
  }
    CHART_XML_PROPERTIES(CHART_XML_WRITE_ROW)
#undef CHART_XML_WRITE_ROW
  }
  return false;
}

/// A scale's labels are shown unless its label location says none; a location the scale does
/// not know counts as shown.
bool labelsShown(IUnknown* scale) {
  // The preset true is what remains when the object gives no IChartScale, so a missing scale also
  // reads as labels shown.
  bool shown = true;
  if (com::ComPtr<IChartScale> s = subObject<IChartScale>(scale)) s->areLabelsShown(shown);
  return shown;
}

// Emits the full form for one call. It keeps references to the output, the chart and the value, so
// it must not outlive them; it is used as a temporary within a single statement.
class FullChartWriter {
 public:
  FullChartWriter(XmlObjectWriter& out, IChart& chart, const core::Value& value,
                  ChartXmlSwitches switches)
      : m_out(out), m_chart(chart), m_value(value), m_switches(switches) {}

  // Order matters here. The design flags go before the records, since the reader refuses a record
  // while the flag is off, and the counts and records go before the value cells, since the cells
  // fill a grid whose size the counts give.
  void write() {
    const bool settings = m_switches.settings;
    const bool data = m_switches.data;
    // The two identifier counters and the source key are the parts that depend on neither switch;
    // the key is still skipped when it is empty.
    m_out.writeInteger(kNextSeriesId, m_chart.getNextSeriesId());
    m_out.writeInteger(kNextPointId, m_chart.getNextPointId());
    if (settings) m_out.writeBoolean(kSeriesDesign, m_chart.getSeriesDesign());
    if (data) writeSeries();
    if (settings) m_out.writeBoolean(kPointsDesign, m_chart.getPointsDesign());
    if (data) writePoints();
    if (settings) {
      // Numbers 119 and 120 go out between 77 and 78, so document order is not plain numeric
      // order.
      writeRange(9, 77);
      writeRange(119, 120);
      writeRange(78, 106);
    }
    // Without the settings the values-omitted flag is not in the document: the cells go.
    if (data && !(settings && m_chart.getValuesNotStored())) {
      m_out.writeBoolean(kValueCellsFlag, m_chart.getValuesPristine());
      writeRealDataItemsXml(m_out, kValueCells, m_chart, m_value);
    }
    if (settings) {
      // The gaps between these ranges are deliberate: 121 and 139 to 142 fall into them, the
      // numbers that the reader accepts but this writer never produces.
      writeRange(109, 118);
      writeRange(122, 138);
      writeRange(143, 153);
      if (m_out.targetVersion() >= kXmlSelectionSettingsVersion) writeRange(154, 159);
    }
    // The key goes with the data too: a chart read back from the full form would lose it otherwise.
    writeSourceKey();
    if (settings) {
      // These are listed one by one because 166 to 168 go ahead of 163 to 165, which a rising
      // range could not express.
      for (int32_t number : {162, 166, 167, 168, 163, 164, 165}) writeProperty(number);
    }
  }

 private:
  // Both ends are included. A number that has neither a table row nor a case writes nothing, so a
  // range may span such numbers without harm.
  void writeRange(int32_t first, int32_t last) {
    for (int32_t number = first; number <= last; ++number) writeProperty(number);
  }

  void writeSeries() {
    const int32_t count = m_chart.getStoredSeriesCount();
    // The count is written even when no records follow. The records, if any, must come directly
    // after it: the reader holds a large count back until the very next element brings them.
    m_out.writeInteger(kSeriesCount, static_cast<uint32_t>(count));
    // With the design flag off the count stands alone, and the reader gives the series palette
    // colours and identifiers when it completes the chart.
    if (!m_chart.getSeriesDesign()) return;
    // Looked up once and handed to every record, the summary's included, instead of once per
    // record.
    xmob::IXmobObjectType* type =
        lookupXmlObjectType(m_out.serializer(), kChartNamespace, kSeriesDataType);
    SeriesData record;
    for (int32_t i = 0; i < count; ++i) {
      m_chart.getSeriesDataAt(i, record);
      writeSeriesDataXml(m_out, kSeries, record, m_chart, type);
    }
    // The summary series is not part of the stored count, so it has its own index and its own
    // element number. Three stored series give a count of 3, three kSeries elements and then one
    // kSummarySeries element.
    m_chart.getSeriesDataAt(kSummarySeriesIndex, record);
    writeSeriesDataXml(m_out, kSummarySeries, record, m_chart, type);
  }

  // Works like writeSeries, with the points' own design flag, but points have no summary record.
  void writePoints() {
    const int32_t count = m_chart.getStoredPointCount();
    m_out.writeInteger(kPointCount, static_cast<uint32_t>(count));
    if (!m_chart.getPointsDesign()) return;
    xmob::IXmobObjectType* type =
        lookupXmlObjectType(m_out.serializer(), kChartNamespace, kPointDataType);
    PointData record;
    for (int32_t j = 0; j < count; ++j) {
      m_chart.getPointDataAt(j, record);
      writePointDataXml(m_out, kPoint, record, type);
    }
  }

  void writeSourceKey() {
    const tql::String& key = m_chart.getChartSourceKey();
    if (key.empty()) return;
    // The key is handled as raw bytes, which need not be valid XML text, hence the hex form. The
    // span only borrows the chart's string for the duration of the call.
    const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
    m_out.writeString(kSourceKey, core::encode_hex(std::span<const uint8_t>(bytes, key.size())));
  }

  // A default scale is left out. Since the reader keeps the chart's value for anything missing,
  // this relies on the receiving chart starting with default scales; the same holds for palettes
  // and reference collections.
  void writeScale(int32_t number, IUnknown* scale) {
    com::ComPtr<IChartScale> s = subObject<IChartScale>(scale);
    if (s && !s->isDefault()) m_out.writeObject(number, scale);
  }
  void writePalette(int32_t number, IUnknown* palette) {
    com::ComPtr<IChartColorPaletteDescription> p =
        subObject<IChartColorPaletteDescription>(palette);
    if (p && !p->isDefault()) m_out.writeObject(number, palette);
  }
  // An empty collection and a missing one look the same in the document: neither writes an
  // element.
  void writeReferences(int32_t number, IUnknown* collection) {
    com::ComPtr<IReferenceItemCollection> c = subObject<IReferenceItemCollection>(collection);
    if (c && c->count() != 0) m_out.writeObject(number, collection);
  }
  void writeRect(int32_t number, const XmlDoubleRect& rect) {
    writeDoubleRectXml(m_out, number, rect);
  }
  // The getter is passed as a member pointer so that four settings share one rule: code 0 is not
  // written, and a chart without tooltip settings counts as 0.
  void writeSettingsEnum(int32_t number, const XmlEnumeration& enumeration,
                         int32_t (IChartToolTipSettings::*get)()) {
    com::ComPtr<IChartToolTipSettings> settings =
        subObject<IChartToolTipSettings>(m_chart.getCommonSettings());
    const int32_t code = settings ? (settings.get()->*get)() : 0;
    if (code != 0) m_out.writeEnum(number, enumeration, code);
  }

  // Writes the property with this number, or nothing if its condition fails. Cases that test a
  // value before writing leave it out of the document; the others write whatever the chart holds,
  // defaults included.
  void writeProperty(int32_t number) {
    if (writeTableProperty(m_out, m_chart, number)) return;
    IChart& c = m_chart;
    switch (number) {
      case kSeriesIndex:
        // The current item has a meaning only in design mode; otherwise 0 is written in place of
        // whatever index the chart holds.
        m_out.writeInteger(number, c.getSeriesDesign() ? c.getCurrentSeries() : 0);
        return;
      case kPointIndex:
        m_out.writeInteger(number, c.getPointsDesign() ? c.getCurrentPoint() : 0);
        return;
      case kShowTitle:
        m_out.writeBoolean(number, c.getShowTitle());
        return;
      case kShowLegend:
        m_out.writeBoolean(number, c.getShowLegend());
        return;
      case kShowGridLines: {
        com::ComPtr<IChartScale> scale = subObject<IChartScale>(c.getValuesScale());
        // Only show mode 1 gives false. Every other mode, and a chart without a values scale,
        // gives true.
        m_out.writeBoolean(number, !scale || scale->getGridLinesShowMode() != 1);
        return;
      }
      case kShowSeriesScaleLabels:
        m_out.writeBoolean(number, labelsShown(c.getSeriesScale()));
        return;
      case kShowPointsScaleLabels:
        m_out.writeBoolean(number, labelsShown(c.getPointsScale()));
        return;
      case kShowValuesScaleLabels:
        m_out.writeBoolean(number, labelsShown(c.getValuesScale()));
        return;
      case kValuesScaleLabelFormat:
        if (com::ComPtr<IChartScale> scale = subObject<IChartScale>(c.getValuesScale()))
          m_out.writeLocalString(number, scale->getLabelFormat());
        return;
      case kPointsScaleLabelOrientation:
        if (com::ComPtr<IChartScale> scale = subObject<IChartScale>(c.getPointsScale()))
          m_out.writeEnum(number, xmlenum::kChartLabelsOrientation, scale->getLabelOrientation());
        return;
      case kBaseValue:
        m_out.writeNumber(number, c.getBaseValue());
        return;
      case kColorPalette:
        if (com::ComPtr<IChartColorPaletteDescription> palette =
                subObject<IChartColorPaletteDescription>(c.getColorPaletteDescription()))
          m_out.writeEnum(number, xmlenum::kChartColorPalette, palette->getColorPalette());
        return;
      case kResetStamp:
        m_out.writeInteger(number, c.getResetStamp());
        return;
      case kGaugeQualityBands: {
        IUnknown* bands = c.getGaugeChartQualityBands();
        // A chart without a proper band collection ends the whole write with a type error that
        // names the value being written; properties before this one have already been handed to
        // the output.
        if (!subObject<IGaugeQualityBandCollection>(bands))
          throw makeXmobWriteTypeError(m_out.binding(), m_value);
        m_out.writeObject(number, bands);
        return;
      }
      case kAutoMaxValue:
        m_out.writeBoolean(number, c.getAutoMaxValueFlag());
        return;
      case kMaxValue:
        // The limit is written whether or not its automatic flag is set; the flag is a property of
        // its own. The same goes for the minimum.
        m_out.writeNumber(number, c.getMaxValue(nullptr));
        return;
      case kAutoMinValue:
        m_out.writeBoolean(number, c.getAutoMinValueFlag());
        return;
      case kMinValue:
        m_out.writeNumber(number, c.getMinValue(nullptr));
        return;
      case kAreasPlaced:
        m_out.writeBoolean(number, c.getAreasPlaced());
        return;
      case kTitleAreaCoordinatesSet:
        m_out.writeBoolean(number, c.getTitleAreaCoordinatesSet());
        return;
      case kLegendAreaCoordinatesSet:
        m_out.writeBoolean(number, c.getLegendAreaCoordinatesSet());
        return;
      case kPlotAreaCoordinatesSet:
        m_out.writeBoolean(number, c.getPlotAreaCoordinatesSet());
        return;
      case kPlotAreaCoordinates:
        writeRect(number, areaRect(c, &IChart::getPlotAreaCoordinates));
        return;
      case kLegendAreaCoordinates:
        writeRect(number, areaRect(c, &IChart::getLegendAreaCoordinates));
        return;
      case kTitleAreaCoordinates:
        writeRect(number, areaRect(c, &IChart::getTitleAreaCoordinates));
        return;
      case kValuesAxis:
        m_out.writeObject(number, c.getValuesAxis());
        return;
      case kPointsAxis:
        m_out.writeObject(number, c.getPointsAxis());
        return;
      case kPointsScale:
        writeScale(number, c.getPointsScale());
        return;
      case kValuesScale:
        writeScale(number, c.getValuesScale());
        return;
      case kSeriesScale:
        writeScale(number, c.getSeriesScale());
        return;
      case kLegendAreaPlacement:
        if (c.getLegendAreaPlacement() != 0)
          m_out.writeEnum(number, xmlenum::kChartLegendPlacement, c.getLegendAreaPlacement());
        return;
      case kPlotAreaPlacement:
        if (c.getPlotAreaPlacement() != 0)
          m_out.writeEnum(number, xmlenum::kChartPlotAreaPlacement, c.getPlotAreaPlacement());
        return;
      case kTitleAreaPlacement:
        if (c.getTitleAreaPlacement() != 0)
          m_out.writeEnum(number, xmlenum::kChartTitleAreaPlacement, c.getTitleAreaPlacement());
        return;
      case kColorPaletteDescription:
        writePalette(number, c.getColorPaletteDescription());
        return;
      case kReferenceBandsPalette:
        writePalette(number, c.getReferenceBandsColorPaletteDescription());
        return;
      case kValuesReferenceLines:
        writeReferences(number, c.getValuesReferenceLines());
        return;
      case kPointsReferenceLines:
        writeReferences(number, c.getPointsReferenceLines());
        return;
      case kValuesReferenceBands:
        writeReferences(number, c.getValuesReferenceBands());
        return;
      case kPointsReferenceBands:
        writeReferences(number, c.getPointsReferenceBands());
        return;
      case kValuesToolTipShowMode:
        writeSettingsEnum(number, xmlenum::kChartValuesToolTipShowMode,
                          &IChartToolTipSettings::getValuesToolTipShowMode);
        return;
      case kValuesToolTipFillType:
        writeSettingsEnum(number, xmlenum::kChartValuesToolTipFillType,
                          &IChartToolTipSettings::getValuesToolTipFillType);
        return;
      case kShowPointsPopupReferenceLine:
        writeSettingsEnum(number, xmlenum::kShowChartPopupReferenceLine,
                          &IChartToolTipSettings::getShowPointsPopupReferenceLine);
        return;
      case kShowValuesPopupReferenceLine:
        writeSettingsEnum(number, xmlenum::kShowChartPopupReferenceLine,
                          &IChartToolTipSettings::getShowValuesPopupReferenceLine);
        return;
      case kSelectedObjects:
        // The temporary pointer from subObject lives until the end of this full expression, so the
        // raw pointer taken from it stays valid during the call.
        writeChartSelectedObjectsXml(m_out.serializer(), m_out.writer(), m_out.context(),
                                     m_out.property(number),
                                     subObject<ChartSelectedObjects>(c.getSelectedObjects()).get());
        return;
      case kAdditionalValuesScale:
        // Checked here, not in the ranges, because the number lies among properties that older
        // targets do receive; a target below this version gets no element for it.
        if (m_out.targetVersion() >= kXmlAdditionalValuesAxisVersion)
          writeScale(number, c.getAdditionalValuesScale());
        return;
      case kAdditionalValuesAxis:
        if (m_out.targetVersion() >= kXmlAdditionalValuesAxisVersion) {
          com::ComPtr<IChartAxis> axis = subObject<IChartAxis>(c.getAdditionalValuesAxis());
          // The additional axis is left out when default, whereas the values and points axes above
          // are written unconditionally.
          if (axis && !axis->isDefault()) m_out.writeObject(number, axis.get());
        }
        return;
    }
    // 121 and 139 to 142 are read, never written.
  }

  XmlObjectWriter& m_out;
  IChart& m_chart;
  const core::Value& m_value;
  ChartXmlSwitches m_switches;
};

}  // namespace

// The compact form needs three things together: data is to be written, the caller allows it, and
// the target version can read it. If any of them is missing, the full form is used, and with both
// switches off nothing is written.
void writeChartXmlContent(XmlObjectWriter& out, const ChartXmlParts& chart,
                          const core::Value& value, ChartXmlSwitches switches) {
  if (!switches.settings && !switches.data) return;
  if (switches.data && switches.compactAllowed && targetReadsCompactChart(out.targetVersion())) {
    writeCompactChartXml(out, chart.binary, chart.chart.getChartSourceKey());
    return;
  }
  FullChartWriter(out, chart.chart, value, switches).write();
}

void writeChartXmlElement(const ChartXmlParts& parts, xmob::IXmobTypeBinding* binding,
                          xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                          xmob::IXmobWriteContext* context, const core::Value& value) {
  ChartInteractionSlots& chart = parts.chart;
  // Writing is not free of side effects: a chart with a data host has its host set to null before
  // any property is read from it.
  if (chart.getDataHost()) chart.setHost(nullptr);
  ChartXmlSwitches switches;
  // A chart whose context transfers it by the XML form leaves its data out when the host says the
  // reader gets the data another way.
  if (chart.isXmlFormOnly() && context) {
    // The extension is optional. Without it, or with any other transfer mode, the data switch
    // keeps its default. Turning data off also rules out the compact form, so counts, records and
    // cells are all absent, while the source key can still go out.
    com::ComPtr<xmob::IXmobTransferExtension> transfer =
        com::queryInterface<xmob::IXmobTransferExtension>(
            context->getExtension(ids::kIID_XmobTransferExtension).get());
    if (transfer && transfer->transferMode() == xmob::IXmobTransferExtension::kDataByOtherWay)
      switches.data = false;
  }
  XmlObjectWriter out(binding, serializer, writer, context);
  writeChartXmlContent(out, parts, value, switches);
}

}  // namespace chart
