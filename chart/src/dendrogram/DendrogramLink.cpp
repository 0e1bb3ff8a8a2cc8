/*
 * Gives a link its script properties, its copying and its list form, all built around two item ids
 * and a distance. The link holds ids only, so reading an end as a script value goes through the
 * link store to the item store. Script writes are checked before they reach a field and are then
 * reported through the link store, while the plain setters skip both steps. Reading a list fills a
 * staged link first and changes this one only after the whole list has been consumed.
 */
#include "dendrogram/DendrogramLink.h"

#include <cmath>

#include "engine/ChartStreamFormat.h"
#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

namespace {

/// Moves the fields a list read sets from one item to another, the colour id as it stands.
void takeItemFields(IChartItem& from, IChartItem& to) {
  to.setId(from.getId());
  to.setParentId(from.getParentId());
  to.setFirstChildId(from.getFirstChildId());
  to.setNextSiblingId(from.getNextSiblingId());
  to.setLastChildId(from.getLastChildId());
  core::GenericValue value;
  from.getValue(value);
  to.setValue(value);
  to.setText(from.getText());
  from.getDetails(value);
  to.setDetails(value);
  to.setFlags(from.getFlags());
  // The colour id lies behind an interface of its own, so it is carried over only when both items
  // offer that interface.
  com::ComPtr<ChartItemColorRef> fromColor = com::queryInterface<ChartItemColorRef>(&from);
  com::ComPtr<ChartItemColorRef> toColor = com::queryInterface<ChartItemColorRef>(&to);
  if (fromColor && toColor) toColor->setColorId(fromColor->getColorId());
}

}  // namespace

void DendrogramLink::assign(IChartItem* source) {
  // The query stands before the base copy because ChartItem::assign would otherwise already have
  // overwritten the item fields when the source turns out not to be a link.
  com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(source);
  if (!link) return;
  ChartItem::assign(source);
  m_firstItem = link->getFirstItem();
  m_secondItem = link->getSecondItem();
  m_distance = link->getDistance();
}

// Both property calls run this before looking at the property number, so even an unknown number
// raises on a dead link instead of returning false.
void DendrogramLink::requireLive() {
  if (!getStore() || getId() == 0) throwChartError("IDS_DELETEDITEMEXC");
}

// Yields an empty value when any step of the way is missing: id 0, a store that is no link store,
// no item store, or an id without an item there.
core::GenericValue DendrogramLink::itemValue(uint32_t id) {
  if (id == 0) return core::GenericValue();
  com::ComPtr<IDendrogramLinkStore> links = com::queryInterface<IDendrogramLinkStore>(getStore());
  IChartItemStore* items = links ? links->getItemStore() : nullptr;
  com::ComPtr<IChartItem> item = items ? items->getItem(id) : nullptr;
  com::ComPtr<core::IValue> object = com::queryInterface<core::IValue>(item.get());
  return object ? core::GenericValue(core::Value(object)) : core::GenericValue();
}

bool DendrogramLink::getPropVal(int32_t prop, core::GenericValue& value) {
  requireLive();
  switch (prop) {
    case kFirstItemProperty:
      value = itemValue(m_firstItem);
      return true;
    case kSecondItemProperty:
      value = itemValue(m_secondItem);
      return true;
    case kDistanceProperty:
      value = core::GenericValue(core::Value(core::Numeric(m_distance)));
      return true;
    default:
      return false;
  }
}

bool DendrogramLink::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireLive();
  switch (prop) {
    case kFirstItemProperty:
    case kSecondItemProperty: {
      // An object of the wrong kind is a type mismatch, an item with id 0 a value mismatch. As 0
      // means not set, a script can't write an end back to that state.
      com::ComPtr<IChartItem> item = value.queryObject<IChartItem>();
      if (!item) throw core::property_type_mismatch();
      const uint32_t id = item->getId();
      if (id == 0) throw core::property_value_mismatch();
      (prop == kFirstItemProperty ? m_firstItem : m_secondItem) = id;
      break;
    }
    case kDistanceProperty: {
      if (!value.isNumeric()) throw core::property_type_mismatch();
      // A number beyond the double range would be stored as an infinity, which the XML form
      // cannot carry.
      const double distance = value.getNumeric().toDouble();
      if (!std::isfinite(distance)) throw core::property_value_mismatch();
      m_distance = distance;
      break;
    }
    default:
      return false;
  }
  // Reached only after a field was stored, since the failures throw and an unknown property
  // returns earlier. Writing the value the field already had is reported too.
  if (com::ComPtr<IDendrogramLinkStore> links =
          com::queryInterface<IDendrogramLinkStore>(getStore())) {
    links->fireLinkChanged(this);
  }
  return true;
}

void DendrogramLink::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  // The order of the puts from here on must match the order of the reads in fromStream.
  stream.put(int32_t{0});
  ChartItem::toStream(storage, mode);
  stream.put(m_firstItem);
  stream.put(m_secondItem);
  stream.put(m_distance);
  stream.putEndOfList();
}

void DendrogramLink::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  // The item part is read into a staged link, so that a list that breaks off after it leaves
  // this link as it was.
  com::ComPtr<IDendrogramLink> holder = com::makeObject<DendrogramLink, IDendrogramLink>();
  DendrogramLink* staged = static_cast<DendrogramLink*>(holder.get());
  // The staged link works with this link's store during the read only; it is detached again before
  // its fields are taken over.
  staged->setStore(getStore());
  stream.getBeginOfList();
  stream.getInt();
  staged->ChartItem::fromStream(storage, mode);
  const uint32_t firstItem = stream.getUInt();
  const uint32_t secondItem = stream.getUInt();
  const double distance = readFiniteStreamDouble(stream);
  stream.skipListContent();
  stream.getEndOfList();
  staged->setStore(nullptr);
  // The stream is finished at this point, so a failed read can't leave a mix of old and new
  // fields.
  takeItemFields(*staged, *this);
  m_firstItem = firstItem;
  m_secondItem = secondItem;
  m_distance = distance;
}

}  // namespace chart
