/*
 * Writes and reads single reference lines and bands as numbered XML properties, leaving out most
 * of what is unset or equal to a default. Each writer creates a fresh item with newDefault and
 * compares some properties with it, while texts, colors and free values are tested for being
 * empty, automatic or Undefined. Each reader starts from a new item and applies one setter per
 * property met, so whatever the writer left out keeps the new item's state. The small helpers hold
 * the rules for omission and the check on semitransparency that lines and bands share.
 */
#include "xml/ReferenceXml.h"

#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// The writer and the reader of a line share these numbers. They are what identifies a property in
// the callback, so an existing number must keep its meaning.
enum LineProperty : int32_t {
  kLineValue = 0,
  kLineValueIsPoint = 1,
  kLineLabelText = 2,
  kLineToolTip = 3,
  kLineLabelArea = 4,
  kLineLine = 5,
  kLineColor = 6,
  kLineSemitransparency = 7,
  kLineDetails = 8,
  kLinePosition = 9,
};

// Numbered independently of LineProperty: 4 is the label area of a line but the label text of a
// band, hence the separate prefixes. The unnamed namespace matters too, since the gauge band
// source declares another chart::BandProperty with different values.
enum BandProperty : int32_t {
  kBandBegin = 0,
  kBandBeginIsPoint = 1,
  kBandEnd = 2,
  kBandEndIsPoint = 3,
  kBandLabelText = 4,
  kBandToolTip = 5,
  kBandLabelArea = 6,
  kBandColor = 7,
  kBandSemitransparency = 8,
  kBandBorder = 9,
  kBandBorderColor = 10,
  kBandBorderSemitransparency = 11,
  kBandDetails = 12,
  kBandPosition = 13,
  kBandDisplayAreaBegin = 14,
  kBandDisplayAreaEnd = 15,
};

// Undefined means not set here. Other values are written even if they look empty: a
// semitransparency of 0 still gets its element.
void writeValueIfSet(XmlObjectWriter& out, int32_t number, const core::Value& value) {
  if (!value.isUndefined()) out.writeValue(number, value);
}

// An empty text is the same as none, so a text that was cleared leaves no trace in the document.
void writeTextIfSet(XmlObjectWriter& out, int32_t number, const core::LocalWString& text) {
  if (!text.empty()) out.writeLocalString(number, text);
}

// An automatic color is left out; any other color is written without comparing it with a new
// item's.
void writeColorIfSet(XmlObjectWriter& out, int32_t number, const core::Color& color) {
  if (!color.isAutomatic()) out.writeColor(number, color);
}

/// A semitransparency is a number or Undefined; it is stored as read (only scripts clamp it).
core::Value readSemitransparency(XmlObjectReader& in) {
  // Undefined has to be let through, as it is the unset state that writeValueIfSet recognizes. A
  // string, for instance, ends in failRead, while 150 is returned unchanged.
  core::Value value = in.readValue();
  if (!value.isNumeric() && !value.isUndefined()) in.failRead();
  return value;
}

}  // namespace

void writeChartReferenceLineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                const core::Value& value) {
  com::ComPtr<IReferenceLine> line = value.queryObject<IReferenceLine>();
  if (!line) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // The yardstick for the comparisons below. Taking the defaults from a real new line keeps them
  // in one place: if the class changes a default, the writer follows without an edit here.
  com::ComPtr<IReferenceLine> fresh =
      out.newDefault<IReferenceLine>(ids::kCLSID_ReferenceLine, value);

  // Compared with the new line rather than tested for Undefined, so an Undefined value is still
  // written if a new line holds something else. writeValueIfSet would drop it.
  if (!line->value().equals(fresh->value())) out.writeValue(kLineValue, line->value());
  // Written whenever it differs from the new line, so false can appear in the document as well as
  // true. A band's point flags work differently.
  if (line->valueIsPoint() != fresh->valueIsPoint())
    out.writeBoolean(kLineValueIsPoint, line->valueIsPoint());
  writeTextIfSet(out, kLineLabelText, line->labelText());
  writeTextIfSet(out, kLineToolTip, line->toolTip());
  // No condition here: the label area is an object with properties of its own, and this writer
  // does not look inside it to see whether they differ from defaults.
  out.writeObject(kLineLabelArea, line->labelArea());
  if (line->line() != fresh->line()) out.writeLine(kLineLine, line->line());
  writeColorIfSet(out, kLineColor, line->color());
  writeValueIfSet(out, kLineSemitransparency, line->semitransparency());
  writeValueIfSet(out, kLineDetails, line->details());
  // The enum table named here is also the one the reader uses, so that a position written by this
  // line can be read back.
  if (line->position() != fresh->position())
    out.writeEnum(kLinePosition, xmlenum::kChartReferenceLinePosition, line->position());
}

void writeChartReferenceBandXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                const core::Value& value) {
  com::ComPtr<IReferenceBand> band = value.queryObject<IReferenceBand>();
  if (!band) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // Serves the border, the position and the display area; the other properties of a band are
  // decided without it.
  com::ComPtr<IReferenceBand> fresh =
      out.newDefault<IReferenceBand>(ids::kCLSID_ReferenceBand, value);

  // Begin and End are tested for Undefined, not compared with the new band, so a Begin of 0 is
  // written whatever a new band starts with.
  writeValueIfSet(out, kBandBegin, band->begin());
  // Only true is written. A false flag leaves no element, and after reading the band has whatever
  // flag a new band starts with, so that default must stay false for the flag to survive a round
  // trip.
  if (band->beginIsPoint()) out.writeBoolean(kBandBeginIsPoint, true);
  writeValueIfSet(out, kBandEnd, band->end());
  if (band->endIsPoint()) out.writeBoolean(kBandEndIsPoint, true);
  writeTextIfSet(out, kBandLabelText, band->labelText());
  writeTextIfSet(out, kBandToolTip, band->toolTip());
  out.writeObject(kBandLabelArea, band->labelArea());
  writeColorIfSet(out, kBandColor, band->color());
  writeValueIfSet(out, kBandSemitransparency, band->semitransparency());
  // Line, position and display area have no unset state that is tested here, so a difference from
  // the new band decides.
  if (band->border() != fresh->border()) out.writeLine(kBandBorder, band->border());
  writeColorIfSet(out, kBandBorderColor, band->borderColor());
  writeValueIfSet(out, kBandBorderSemitransparency, band->borderSemitransparency());
  writeValueIfSet(out, kBandDetails, band->details());
  if (band->position() != fresh->position())
    out.writeEnum(kBandPosition, xmlenum::kChartReferenceBandBorderPosition, band->position());
  // The two edges are decided separately: if just the end was changed, property 15 appears without
  // 14.
  if (band->displayAreaBegin() != fresh->displayAreaBegin())
    out.writeNumber(kBandDisplayAreaBegin, band->displayAreaBegin());
  if (band->displayAreaEnd() != fresh->displayAreaEnd())
    out.writeNumber(kBandDisplayAreaEnd, band->displayAreaEnd());
}

void readChartReferenceLineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                               core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IReferenceLine> line = in.newObject<IReferenceLine>(ids::kCLSID_ReferenceLine);
  // Properties may be missing or come in another order, since each case sets one property and
  // looks at no other. If a number occurs twice, the setter runs twice, with the later value last.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kLineValue:
        // No check of the kind: a line's value may be a number, a date or a point of the chart,
        // and the separate flag tells how to take it.
        line->setValue(in.readValue());
        return true;
      case kLineValueIsPoint:
        line->setValueIsPoint(in.readBoolean(XmlFault::ReadError));
        return true;
      case kLineLabelText:
        line->setLabelText(in.readLocalString(XmlFault::ReadError));
        return true;
      case kLineToolTip:
        line->setToolTip(in.readLocalString(XmlFault::ReadError));
        return true;
      case kLineLabelArea:
        // The smart pointer from readObject is a temporary that ends with this statement, so a
        // setter that keeps the area must hold its own reference.
        line->setLabelArea(in.readObject<IChartLabelArea>(XmlFault::ReadError).get());
        return true;
      case kLineLine:
        line->setLine(in.readLine(XmlFault::TypeError));
        return true;
      case kLineColor:
        line->setColor(in.readColor(XmlFault::ReadError));
        return true;
      case kLineSemitransparency:
        // Goes through the helper rather than readNumber because Undefined is an accepted value
        // here.
        line->setSemitransparency(readSemitransparency(in));
        return true;
      case kLineDetails:
        line->setDetails(in.readValue());
        return true;
      case kLinePosition:
        line->setPosition(in.readEnum(xmlenum::kChartReferenceLinePosition));
        return true;
    }
    return false;
  });
  // The line is handed over after the last property, so result never receives a half-read line.
  result.assign(line.get());
}

void readChartReferenceBandXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                               core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IReferenceBand> band = in.newObject<IReferenceBand>(ids::kCLSID_ReferenceBand);
  // Works like the line reader, with the band's own numbers; a false return marks a number that no
  // case knows.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kBandBegin:
        band->setBegin(in.readValue());
        return true;
      case kBandBeginIsPoint:
        band->setBeginIsPoint(in.readBoolean(XmlFault::ReadError));
        return true;
      case kBandEnd:
        band->setEnd(in.readValue());
        return true;
      case kBandEndIsPoint:
        band->setEndIsPoint(in.readBoolean(XmlFault::ReadError));
        return true;
      case kBandLabelText:
        band->setLabelText(in.readLocalString(XmlFault::ReadError));
        return true;
      case kBandToolTip:
        band->setToolTip(in.readLocalString(XmlFault::ReadError));
        return true;
      case kBandLabelArea:
        band->setLabelArea(in.readObject<IChartLabelArea>(XmlFault::ReadError).get());
        return true;
      case kBandColor:
        band->setColor(in.readColor(XmlFault::ReadError));
        return true;
      case kBandSemitransparency:
        band->setSemitransparency(readSemitransparency(in));
        return true;
      case kBandBorder:
        band->setBorder(in.readLine(XmlFault::TypeError));
        return true;
      case kBandBorderColor:
        band->setBorderColor(in.readColor(XmlFault::ReadError));
        return true;
      case kBandBorderSemitransparency:
        // The border has its own semitransparency, under the same rule as the band's: a number or
        // Undefined.
        band->setBorderSemitransparency(readSemitransparency(in));
        return true;
      case kBandDetails:
        band->setDetails(in.readValue());
        return true;
      case kBandPosition:
        band->setPosition(in.readEnum(xmlenum::kChartReferenceBandBorderPosition));
        return true;
      case kBandDisplayAreaBegin:
        // Unlike Begin and End, which accept any value, the display area edges must be numbers.
        band->setDisplayAreaBegin(in.readNumber(XmlFault::ReadError));
        return true;
      case kBandDisplayAreaEnd:
        band->setDisplayAreaEnd(in.readNumber(XmlFault::ReadError));
        return true;
    }
    return false;
  });
  result.assign(band.get());
}

}  // namespace chart
