/*
 * Carries a label area's position, font, colours, border, marker and text direction between the
 * object and its XML properties. Writing skips the location, coordinates, transparency, marker,
 * orientation and angle that equal those of a new label area, while the font, colours and border
 * are passed on each time. Reading begins with a new label area, changes just the properties that
 * occur and hands the object over at the end.
 */
#include "xml/ChartValueTypeXml.h"

#include "engine/IChartLabelArea.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// Both functions use these numbers, and the writer goes through them in ascending order.
enum LabelAreaProperty : int32_t {
  kLocation = 0,
  kLeft = 1,
  kTop = 2,
  kFont = 3,
  kTextColor = 4,
  kBackColor = 5,
  kTransparent = 6,
  kBorder = 7,
  kBorderColor = 8,
  kMarker = 9,
  kOrientation = 10,
  kAngle = 11,
};

}  // namespace

void writeChartLabelAreaXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                            const core::Value& value) {
  com::ComPtr<IChartLabelArea> area = value.queryObject<IChartLabelArea>();
  // Has to come before the getters below, which are called through area without a further test.
  if (!area) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // The yardstick for leaving settings out. If a new area has angle 0, an area with 0 writes no
  // angle and one with 45 writes property 11.
  com::ComPtr<IChartLabelArea> fresh =
      out.newDefault<IChartLabelArea>(ids::kCLSID_ChartLabelArea, value);

  if (area->getLocation() != fresh->getLocation())
    out.writeEnum(kLocation, xmlenum::kChartLabelLocation, area->getLocation());
  // The comparison has no tolerance: a coordinate that differs at all from the new area's is
  // written.
  if (area->getLeft() != fresh->getLeft()) out.writeNumber(kLeft, area->getLeft());
  if (area->getTop() != fresh->getTop()) out.writeNumber(kTop, area->getTop());
  // The font, the colours and the border are not compared with fresh, so they reach the writer
  // even when they equal a new area's.
  out.writeFont(kFont, area->getFont());
  out.writeColor(kTextColor, area->getTextColor());
  out.writeColor(kBackColor, area->getBackColor());
  if (area->getTransparent() != fresh->getTransparent())
    out.writeBoolean(kTransparent, area->getTransparent());
  out.writeBorder(kBorder, area->getBorder());
  out.writeColor(kBorderColor, area->getBorderColor());
  if (area->getMarker() != fresh->getMarker())
    out.writeEnum(kMarker, xmlenum::kChartMarkerType, area->getMarker());
  if (area->getOrientation() != fresh->getOrientation())
    out.writeEnum(kOrientation, xmlenum::kChartLabelsOrientation, area->getOrientation());
  if (area->getAngle() != fresh->getAngle()) out.writeNumber(kAngle, area->getAngle());
}

void readChartLabelAreaXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                           xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                           core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChartLabelArea> area = in.newObject<IChartLabelArea>(ids::kCLSID_ChartLabelArea);
  // Setters run while the document is still being read. A fault midway leaves area partly filled,
  // but area stays local to this function until the final assign.
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kLocation:
        // Uses the same enumeration table as the writer, which is what lets a written item come
        // back as the same value.
        area->setLocation(in.readEnum(xmlenum::kChartLabelLocation));
        return true;
      case kLeft:
        area->setLeft(in.readNumber(XmlFault::ReadError));
        return true;
      case kTop:
        area->setTop(in.readNumber(XmlFault::ReadError));
        return true;
      case kFont:
        // The one case here that asks for the type error; keep it apart from its neighbours, as
        // callers are promised code 6 for this property.
        area->setFont(in.readFont(XmlFault::TypeError));
        return true;
      case kTextColor:
        area->setTextColor(in.readColor(XmlFault::ReadError));
        return true;
      case kBackColor:
        area->setBackColor(in.readColor(XmlFault::ReadError));
        return true;
      case kTransparent:
        area->setTransparent(in.readBoolean(XmlFault::ReadError));
        return true;
      case kBorder:
        area->setBorder(in.readBorder(XmlFault::ReadError));
        return true;
      case kBorderColor:
        area->setBorderColor(in.readColor(XmlFault::ReadError));
        return true;
      case kMarker:
        area->setMarker(in.readEnum(xmlenum::kChartMarkerType));
        return true;
      case kOrientation:
        area->setOrientation(in.readEnum(xmlenum::kChartLabelsOrientation));
        return true;
      case kAngle:
        area->setAngle(in.readNumber(XmlFault::ReadError));
        return true;
    }
    // Reached for a number that has no case; false reports the property as not handled.
    return false;
  });
  result.assign(area.get());
}

}  // namespace chart
