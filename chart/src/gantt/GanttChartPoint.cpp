/*
 * Implements a Gantt chart point: copying, script properties, style and picture conversion, and
 * its list form. Font and Picture sit in an optional block, m_look, and a null block means both
 * are at their defaults; the colours are read and written through the colour record instead. Code
 * that changes the look goes through setFont, setPicture or keepLook, which avoid making a block
 * for defaults, or copies a whole block in assign.
 */
#include "gantt/GanttChartPoint.h"

#include "script/ValueTypeSupport.h"

namespace chart {

void GanttChartPoint::assign(IChartItem* source) {
  com::ComPtr<IGanttChartPointAttributes> point =
      com::queryInterface<IGanttChartPointAttributes>(source);
  // Assigning a point to itself, or anything without the point interface, ends here before the
  // shared fields are touched.
  if (!point || source == static_cast<IChartItem*>(this)) return;
  ChartItem::assign(source);
  // Another point's block is copied as it stands, and none stays none.
  if (const auto* other = dynamic_cast<const GanttChartPoint*>(point.get())) {
    m_look = other->m_look ? std::make_unique<Look>(*other->m_look) : nullptr;
    return;
  }
  // Another implementation of the interface has no block to copy, so its values go through the
  // setters.
  setPicture(point->getPicture());
  setFont(point->getFont());
}

const GanttChartPoint::Look& GanttChartPoint::defaults() {
  static const Look kDefaults;
  return kDefaults;
}

void GanttChartPoint::keepLook(Look&& read) {
  // An existing block is overwritten even with defaults. Without one, an empty Picture and an
  // automatic Font leave m_look null, and the getters return those same defaults.
  if (m_look) {
    *m_look = std::move(read);
  } else if (!(read.picture == defaults().picture) || !(read.font == defaults().font)) {
    m_look = std::make_unique<Look>(std::move(read));
  }
}

void GanttChartPoint::visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  const GanttItemColors record = colorRecord();
  visitor.visitColor(record.backColor);
  visitor.visitColor(record.textColor);
  visitor.visitFont(getFont());
}

void GanttChartPoint::convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  // The record is a copy: both colours are converted in it and written back together. The Font
  // follows separately because it is not part of the record.
  GanttItemColors record = colorRecord();
  visitor.convertColor(record.backColor, core::Color());
  visitor.convertColor(record.textColor, core::Color());
  setColorRecord(record);
  core::Font font = getFont();
  visitor.convertFont(font, core::Font());
  setFont(font);
}

void GanttChartPoint::visitOwnPictures(core::IPictureVisitor& visitor) {
  visitor.visitPicture(getPicture());
}

void GanttChartPoint::convertOwnPictures(core::IPictureVisitor& visitor) {
  core::KyPicture picture = getPicture();
  visitor.convertPicture(picture, core::KyPicture());
  setPicture(picture);
}

bool GanttChartPoint::getPropVal(int32_t prop, core::GenericValue& value) {
  return readOwnProperty(prop, value, [&] {
    switch (prop) {
      case kBackColorProperty:
        putColorValue(value, getBackColor());
        return true;
      case kTextColorProperty:
        putColorValue(value, getTextColor());
        return true;
      case kFontProperty:
        putFontValue(value, getFont());
        return true;
      case kPictureProperty:
        putPictureValue(value, getPicture());
        return true;
      default:
        return false;
    }
  });
}

bool GanttChartPoint::setPropVal(int32_t prop, const core::GenericValue& value) {
  return writeOwnProperty(prop, value, [&] {
    switch (prop) {
      case kBackColorProperty:
        // The value is converted before the setter runs, so a conversion that throws leaves the
        // point as it was; the other three cases work the same way.
        setBackColor(colorOf(value));
        return true;
      case kTextColorProperty:
        setTextColor(colorOf(value));
        return true;
      case kFontProperty:
        setFont(fontOf(value));
        return true;
      case kPictureProperty:
        setPicture(pictureOf(value));
        return true;
      default:
        return false;
    }
  });
}

void GanttChartPoint::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  writeItemList(storage, mode, kFormatVersion, [&](core::ListOutStream& stream) {
    // The order is fixed by fromStream: Picture came with version 1 and Font with version 2, so
    // anything further belongs after them under a higher version.
    core::to_stream(stream, getPicture());
    core::to_stream(stream, getFont());
  });
}

void GanttChartPoint::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  // A failed read gives the point back the Picture and Font it had.
  readItemList(storage, mode, [&](core::ListInStream& stream, int32_t version) {
    if (version < 1) return;
    // Read into a copy, so that a point read without them makes no block for them.
    Look read = m_look ? *m_look : Look();
    core::from_stream(stream, read.picture);
    // A version 1 list has no Font, so the copy keeps the one the point had: a point with its own
    // Font that reads such a list gets the new Picture and keeps that Font.
    if (version >= 2) core::from_stream(stream, read.font);
    keepLook(std::move(read));
  });
}

}  // namespace chart
