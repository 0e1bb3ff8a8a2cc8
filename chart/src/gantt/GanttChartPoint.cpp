#include "gantt/GanttChartPoint.h"

#include "module/ChartException.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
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
  if (prop < kSharedPropertyCount) return ChartItem::getPropVal(prop, value);
  requireAttached();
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
}

bool GanttChartPoint::setPropVal(int32_t prop, const core::GenericValue& value) {
  if (prop < kSharedPropertyCount) return ChartItem::setPropVal(prop, value);
  requireAttached();
  // Held across the owner's notifications, which may remove this point.
  IChartItemStore* store = getStore();
  switch (prop) {
    case kBackColorProperty:
      setBackColor(colorOf(value));
      break;
    case kTextColorProperty:
      setTextColor(colorOf(value));
      break;
    case kFontProperty:
      setFont(fontOf(value));
      break;
    case kPictureProperty:
      setPicture(pictureOf(value));
      break;
    default:
      return false;
  }
  store->notifyOwner();
  store->markOwnerChartChanged();
  return true;
}

void GanttChartPoint::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  ChartItem::toStream(storage, mode);
  core::to_stream(stream, m_picture);
  core::to_stream(stream, m_font);
  stream.putEndOfList();
}

void GanttChartPoint::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  readKeepingStateOnFailure([&] {
    stream.getBeginOfList();
    const int32_t version = stream.getInt();
    if (version < 0) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    ChartItem::fromStream(storage, mode);
    core::KyPicture picture = m_picture;
    core::Font font = m_font;
    if (version >= 1) core::from_stream(stream, picture);
    if (version >= 2) core::from_stream(stream, font);
    stream.skipListContent();
    stream.getEndOfList();
    m_picture = std::move(picture);
    m_font = std::move(font);
  });
}

}  // namespace chart
