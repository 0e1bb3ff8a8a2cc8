#include "gantt/GanttChartPoint.h"

#include "script/ValueTypeSupport.h"

namespace chart {

void GanttChartPoint::assign(IChartItem* source) {
  com::ComPtr<IGanttChartPointAttributes> point =
      com::queryInterface<IGanttChartPointAttributes>(source);
  if (!point || source == static_cast<IChartItem*>(this)) return;
  ChartItem::assign(source);
  m_picture = point->getPicture();
  m_font = point->getFont();
}

void GanttChartPoint::visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  const GanttItemColors record = colorRecord();
  visitor.visitColor(record.backColor);
  visitor.visitColor(record.textColor);
  visitor.visitFont(m_font);
}

void GanttChartPoint::convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  GanttItemColors record = colorRecord();
  visitor.convertColor(record.backColor, core::Color());
  visitor.convertColor(record.textColor, core::Color());
  setColorRecord(record);
  visitor.convertFont(m_font, core::Font());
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
        putFontValue(value, m_font);
        return true;
      case kPictureProperty:
        putPictureValue(value, m_picture);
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
    core::to_stream(stream, m_picture);
    core::to_stream(stream, m_font);
  });
}

void GanttChartPoint::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  // A failed read gives the point back the Picture and Font it had.
  readItemList(storage, mode, [&](core::ListInStream& stream, int32_t version) {
    if (version >= 1) core::from_stream(stream, m_picture);
    if (version >= 2) core::from_stream(stream, m_font);
  });
}

}  // namespace chart
