/*
 * Moves a chart scale's title, grid line, label, axis line and step settings between the object
 * and its XML properties. On writing, three small helpers decide what may be left out:
 * enumerations equal to a new scale's, automatic colours and undefined lines; texts are left out
 * when empty, and the title area is always passed on. On reading, a new scale is filled property
 * by property, with the title area copied into the one the scale already owns. ShowInChart depends
 * on the target's version when written, but is accepted whenever it occurs when read.
 */
#include "xml/ChartValueTypeXml.h"

#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"
#include "xml/XmlVersions.h"

namespace chart {

namespace {

// The writer emits these in ascending order, 0 to 20, and the reader's switch has a case for each.
// A new setting needs both, and a version test like the one for kShowInChart if older targets do
// not know it.
enum ScaleProperty : int32_t {
  kShowTitle = 0,
  kTitleTextSource = 1,
  kTitleText = 2,
  kTitleArea = 3,
  kTitlePlacement = 4,
  kGridLinesShowMode = 5,
  kScaleLabelLocation = 6,
  kGridLine = 7,
  kGridLineColor = 8,
  kLabelFont = 9,
  kLabelColor = 10,
  kLabelOrientation = 11,
  kLabelFormat = 12,
  kScaleLine = 13,
  kScaleLineColor = 14,
  kMaxLabelRows = 15,
  kLabelAngle = 16,
  kScaleLocation = 17,
  kScaleStep = 18,
  kScaleMarkLocation = 19,
  kShowInChart = 20,
};

/// Writes an enumeration setting when it differs from the new scale's.
void writeChangedEnum(XmlObjectWriter& out, int32_t number, const XmlEnumeration& enumeration,
                      int32_t item, int32_t fresh) {
  // Both values are plain integers, so the caller must pair them with the right enumeration. With
  // item 2 and fresh 2 nothing is written; with item 2 and fresh 0 the item for 2 is.
  if (item != fresh) out.writeEnum(number, enumeration, item);
}

// Leaves an automatic colour out. The test is on the colour itself, not on a new scale's colour,
// so a set colour is written even if it equals the default.
void writeColorIfSet(XmlObjectWriter& out, int32_t number, const core::Color& color) {
  if (!color.isAutomatic()) out.writeColor(number, color);
}

// An undefined value stands for a line that was not set. It must be stopped here, since writeValue
// would otherwise be asked to write a property without content.
void writeLineIfSet(XmlObjectWriter& out, int32_t number, const core::Value& line) {
  if (!line.isUndefined()) out.writeValue(number, line);
}

}  // namespace

void writeChartScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value) {
  com::ComPtr<IChartScale> scale = value.queryObject<IChartScale>();
  // Everything below calls through scale without testing it again, so a value of another kind has
  // to end here.
  if (!scale) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // Serves as the baseline for the enumerations, the label font, the row limit, the angle and the
  // step. Colours, lines and texts have their own test for not being set.
  com::ComPtr<IChartScale> fresh = out.newDefault<IChartScale>(ids::kCLSID_ChartScale, value);
  // For a target below this version the setting is dropped even when it differs from the new
  // scale's, so such a document does not carry it.
  const bool writesShowInChart = out.targetVersion() >= kXmlScaleShowInChartVersion;
  // Storage lent to getGridLine and getScaleLine in turn. Each result is used up within its own
  // statement, before the next call can overwrite line.
  core::Value line;

  writeChangedEnum(out, kShowTitle, xmlenum::kShowChartScaleTitle, scale->getShowTitle(),
                   fresh->getShowTitle());
  writeChangedEnum(out, kTitleTextSource, xmlenum::kChartScaleTitleTextSource,
                   scale->getTitleTextSource(), fresh->getTitleTextSource());
  // Tested for being empty and not against fresh, so an empty title text has no element in the
  // document.
  if (!scale->getTitleText().empty()) out.writeLocalString(kTitleText, scale->getTitleText());
  // Passed on without a comparison at this level; what differs inside the area is a matter for the
  // label area's own writer.
  out.writeObject(kTitleArea, scale->getTitleArea());
  writeChangedEnum(out, kTitlePlacement, xmlenum::kChartScaleTitlePlacement,
                   scale->getTitlePlacement(), fresh->getTitlePlacement());
  writeChangedEnum(out, kGridLinesShowMode, xmlenum::kChartGridLinesShowMode,
                   scale->getGridLinesShowMode(), fresh->getGridLinesShowMode());
  writeChangedEnum(out, kScaleLabelLocation, xmlenum::kChartScaleLabelLocation,
                   scale->getScaleLabelLocation(), fresh->getScaleLabelLocation());
  writeLineIfSet(out, kGridLine, scale->getGridLine(line));
  writeColorIfSet(out, kGridLineColor, scale->getGridLineColor());
  // An automatic font may carry a scale or an entry of its own: the kind alone would lose them.
  if (!(scale->getLabelFont() == fresh->getLabelFont()))
    out.writeFont(kLabelFont, scale->getLabelFont());
  writeColorIfSet(out, kLabelColor, scale->getLabelColor());
  writeChangedEnum(out, kLabelOrientation, xmlenum::kChartLabelsOrientation,
                   scale->getLabelOrientation(), fresh->getLabelOrientation());
  if (!scale->getLabelFormat().empty()) out.writeLocalString(kLabelFormat, scale->getLabelFormat());
  writeLineIfSet(out, kScaleLine, scale->getScaleLine(line));
  writeColorIfSet(out, kScaleLineColor, scale->getScaleLineColor());
  // The remaining numbers follow the enumeration rule: if a new scale has a step of 0, a scale
  // with 0 writes nothing and one with 5 writes property 18.
  if (scale->getMaxLabelRows() != fresh->getMaxLabelRows())
    out.writeInteger(kMaxLabelRows, scale->getMaxLabelRows());
  if (scale->getLabelAngle() != fresh->getLabelAngle())
    out.writeNumber(kLabelAngle, scale->getLabelAngle());
  writeChangedEnum(out, kScaleLocation, xmlenum::kChartScaleLocation, scale->getScaleLocation(),
                   fresh->getScaleLocation());
  if (scale->getScaleStep() != fresh->getScaleStep())
    out.writeNumber(kScaleStep, scale->getScaleStep());
  writeChangedEnum(out, kScaleMarkLocation, xmlenum::kChartScaleMarkLocation,
                   scale->getScaleMarkLocation(), fresh->getScaleMarkLocation());
  if (writesShowInChart)
    writeChangedEnum(out, kShowInChart, xmlenum::kShowInChart, scale->getShowInChart(),
                     fresh->getShowInChart());
}

void readChartScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChartScale> scale = in.newObject<IChartScale>(ids::kCLSID_ChartScale);
  // The callback returns true once a case has taken its value from the reader. Each case therefore
  // has to read the element's content before it returns.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kShowTitle:
        scale->setShowTitle(in.readEnum(xmlenum::kShowChartScaleTitle));
        return true;
      case kTitleTextSource:
        scale->setTitleTextSource(in.readEnum(xmlenum::kChartScaleTitleTextSource));
        return true;
      case kTitleText:
        scale->setTitleText(in.readLocalString(XmlFault::ReadError));
        return true;
      case kTitleArea:
        // The scale's title area object stays in place and takes over the settings read, so
        // pointers to it held elsewhere remain valid for this scale. The object from readObject is
        // a temporary that lives until the end of the statement, long enough for assign.
        scale->getTitleArea()->assign(in.readObject<IChartLabelArea>(XmlFault::ReadError).get());
        return true;
      case kTitlePlacement:
        scale->setTitlePlacement(in.readEnum(xmlenum::kChartScaleTitlePlacement));
        return true;
      case kGridLinesShowMode:
        scale->setGridLinesShowMode(in.readEnum(xmlenum::kChartGridLinesShowMode));
        return true;
      case kScaleLabelLocation:
        scale->setScaleLabelLocation(in.readEnum(xmlenum::kChartScaleLabelLocation));
        return true;
      case kGridLine:
        // readValue accepts more kinds of value than a line, so the check is left to the setter:
        // false means it refused the value, and the whole read fails instead of going on with the
        // old line.
        if (!scale->setGridLine(in.readValue())) in.failRead();
        return true;
      case kGridLineColor:
        scale->setGridLineColor(in.readColor(XmlFault::ReadError));
        return true;
      case kLabelFont:
        scale->setLabelFont(in.readFont(XmlFault::ReadError));
        return true;
      case kLabelColor:
        scale->setLabelColor(in.readColor(XmlFault::ReadError));
        return true;
      case kLabelOrientation:
        scale->setLabelOrientation(in.readEnum(xmlenum::kChartLabelsOrientation));
        return true;
      case kLabelFormat:
        scale->setLabelFormat(in.readLocalString(XmlFault::ReadError));
        return true;
      case kScaleLine:
        // Same rule as for the grid line: the setter's result must be tested, or a refused value
        // would pass unnoticed.
        if (!scale->setScaleLine(in.readValue())) in.failRead();
        return true;
      case kScaleLineColor:
        scale->setScaleLineColor(in.readColor(XmlFault::ReadError));
        return true;
      case kMaxLabelRows:
        // Asks for the type error where the other integer and number cases ask for the read error,
        // in keeping with the code 6 promised for this property.
        scale->setMaxLabelRows(in.readInteger(XmlFault::TypeError));
        return true;
      case kLabelAngle:
        scale->setLabelAngle(in.readNumber(XmlFault::ReadError));
        return true;
      case kScaleLocation:
        scale->setScaleLocation(in.readEnum(xmlenum::kChartScaleLocation));
        return true;
      case kScaleStep:
        scale->setScaleStep(in.readNumber(XmlFault::ReadError));
        return true;
      case kScaleMarkLocation:
        scale->setScaleMarkLocation(in.readEnum(xmlenum::kChartScaleMarkLocation));
        return true;
      case kShowInChart:
        // There is no version test on this side: the property is taken from a document of any
        // version that contains it.
        scale->setShowInChart(in.readEnum(xmlenum::kShowInChart));
        return true;
    }
    return false;
  });
  // Comes last so that result receives the scale only after the loop has ended without an
  // exception.
  result.assign(scale.get());
}

}  // namespace chart
