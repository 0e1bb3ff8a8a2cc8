/*
 * Converts gauge quality bands and their collection between model objects and numbered XML
 * properties. The two writers query the value for the interface they need, throw before creating
 * the XmlObjectWriter if it is absent, and then emit the properties in a fixed order. The two
 * readers create an empty object, let readProperties call back with the number of each property
 * found, and hand the object to result at the end. Bands nest in the collection through
 * writeObject and readObject, so the collection code never touches a band's own properties. Begin
 * and End pass through gaugeBandBound in both directions, with the compatibility version fetched
 * once per call.
 */
#include "xml/GaugeQualityBandXml.h"

#include "annotations/GaugeQualityBand.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "module/ProcessServices.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// These numbers tie the writer to the reader: both switch on them, so changing one changes the
// meaning of stored data. Text and tool tip have two numbers each, one per form, which lets the
// reader tell the forms apart by number alone.
enum BandProperty : int32_t {
  kBegin = 0,
  kEnd = 1,
  kBackColor = 2,
  kText = 3,
  kToolTip = 4,
  kPlainText = 5,
  kPlainToolTip = 6,
};

// A separate numbering from BandProperty: 2 is a band here but the back color inside a band.
enum CollectionProperty : int32_t {
  kTextsArePlain = 0,
  kToolTipsArePlain = 1,
  kBand = 2,
};

}  // namespace

void writeGaugeChartQualityBandXml(xmob::IXmobTypeBinding* binding,
                                   xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                   xmob::IXmobWriteContext* context, const core::Value& value) {
  com::ComPtr<IGaugeQualityBand> band = value.queryObject<IGaugeQualityBand>();
  if (!band) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  const int32_t compatibility = compatibilityVersion();

  out.writeNumber(kBegin, gaugeBandBound(band->begin(), compatibility));
  out.writeNumber(kEnd, gaugeBandBound(band->end(), compatibility));
  out.writeColor(kBackColor, band->backColor());
  // One form goes out per text, chosen by the band's flag. The flag itself is not written, because
  // the number (3 or 5) already carries it; the tool tip does the same with 4 and 6.
  if (band->isTextPlain())
    out.writeString(kPlainText, band->plainText());
  else
    out.writeLocalString(kText, band->text());
  if (band->isToolTipPlain())
    out.writeString(kPlainToolTip, band->plainToolTip());
  else
    out.writeLocalString(kToolTip, band->toolTip());
}

void writeGaugeChartQualityBandsXml(xmob::IXmobTypeBinding* binding,
                                    xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                    xmob::IXmobWriteContext* context, const core::Value& value) {
  com::ComPtr<IGaugeQualityBandCollection> bands = value.queryObject<IGaugeQualityBandCollection>();
  if (!bands) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // The flags go out ahead of the bands, so a reader that meets the properties in this order sets
  // them while the collection is still empty.
  out.writeBoolean(kTextsArePlain, bands->textsArePlain());
  out.writeBoolean(kToolTipsArePlain, bands->toolTipsArePlain());
  const uint32_t count = bands->count();
  for (uint32_t i = 0; i < count; ++i) out.writeObject(kBand, bands->item(static_cast<int32_t>(i)));
}

void readGaugeChartQualityBandXml(xmob::IXmobTypeBinding* binding,
                                  xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                                  xmob::IXmobReadContext* context, core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IGaugeQualityBand> band =
      in.newObject<IGaugeQualityBand>(ids::kCLSID_GaugeQualityBand);
  const int32_t compatibility = compatibilityVersion();
  // The callback returns true once it has dealt with a number and false for one it does not know.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kBegin:
      case kEnd: {
        core::Value bound = in.readValue();
        // The value has already been taken from the reader at this point, so returning true skips
        // just this bound and reading goes on with the next property.
        if (!bound.isNumeric()) return true;
        // The bound is converted on reading as well as on writing, so a fractional bound from a
        // document gets the same treatment as one set in the model.
        core::Numeric n = gaugeBandBound(bound.getNumeric(), compatibility);
        if (number == kBegin)
          band->setBegin(n);
        else
          band->setEnd(n);
        return true;
      }
      case kBackColor:
        band->setBackColor(in.readColor(XmlFault::ReadError));
        return true;
      case kText:
        band->setText(in.readLocalString(XmlFault::ReadError));
        return true;
      case kToolTip:
        band->setToolTip(in.readLocalString(XmlFault::ReadError));
        return true;
      case kPlainText:
        band->setPlainText(in.readString(XmlFault::ReadError));
        return true;
      case kPlainToolTip:
        band->setPlainToolTip(in.readString(XmlFault::ReadError));
        return true;
    }
    return false;
  });
  // Reached after all properties were read; an exception on the way leaves result as the caller
  // passed it.
  result.assign(band.get());
}

void readGaugeChartQualityBandsXml(xmob::IXmobTypeBinding* binding,
                                   xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                                   xmob::IXmobReadContext* context, core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IGaugeQualityBandCollection> bands =
      in.newObject<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kTextsArePlain:
        bands->setTextsArePlain(in.readBoolean(XmlFault::ReadError));
        return true;
      case kToolTipsArePlain:
        bands->setToolTipsArePlain(in.readBoolean(XmlFault::ReadError));
        return true;
      case kBand:
        // A repeated property: each occurrence appends one band, so document order becomes
        // collection order.
        bands->append(in.readObject<IGaugeQualityBand>(XmlFault::ReadError).get());
        return true;
    }
    return false;
  });
  result.assign(bands.get());
}

}  // namespace chart
