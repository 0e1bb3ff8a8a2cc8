#include "gantt/GanttChartPoint.h"

#include "script/ValueTypeSupport.h"

namespace chart {

void GanttChartPoint::assign(IChartItem* source) {
  com::ComPtr<IGanttChartPointAttributes> point =
      com::queryInterface<IGanttChartPointAttributes>(source);
  if (!point || source == static_cast<IChartItem*>(this)) return;
  ChartItem::assign(source);
  setPicture(point->getPicture());
  setFont(point->getFont());
}

void GanttChartPoint::visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  const GanttItemColors record = colorRecord();
  visitor.visitColor(record.backColor);
  visitor.visitColor(record.textColor);
  visitor.visitFont(getFont());
}

void GanttChartPoint::convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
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
    core::to_stream(stream, getPicture());
    core::to_stream(stream, getFont());
  });
}

void GanttChartPoint::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  // A failed read gives the point back the Picture and Font it had.
  readItemList(storage, mode, [&](core::ListInStream& stream, int32_t version) {
    // Read into copies, so that a point read without them makes no block for them.
    if (version >= 1) {
      core::KyPicture picture = getPicture();
      core::from_stream(stream, picture);
      setPicture(picture);
    }
    if (version >= 2) {
      core::Font font = getFont();
      core::from_stream(stream, font);
      setFont(font);
    }
  });
}

}  // namespace chart
