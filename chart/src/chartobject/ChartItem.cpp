/*
 * Script access and streaming meet here on one record: links, level and flags are plain fields,
 * while colours are kept as a position in the store's colour table. An index from a script goes
 * through the type's map to a shared index, and the shared accessors then read or write the record
 * and tell the store. Text and the Value/Details block may not exist yet, so code reaches them
 * through text(), values() and ownValues(). Most work on colours needs m_store, which is a plain
 * pointer that holds no reference.
 */
#include "chartobject/ChartItem.h"

#include "chartobject/ChartObjectInterfaces.h"
#include "module/ChartException.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "module/ValuePersistence.h"
#include "platform/core/Format.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

#include <optional>

namespace chart {

const ChartItem::Values& ChartItem::values() const {
  // Only ever read (and holding no texts), so threads may share it.
  static const Values kNone;
  // Read-only on purpose: a write must go through ownValues(), or it would land in the block
  // shared by all items without one.
  return m_values ? *m_values : kNone;
}

// Copies the links, flags, text and values but not the store. The source's getters run first, so
// the block can be made before any field of this item changes.
void ChartItem::assign(IChartItem* source) {
  if (!source || source == this) return;
  core::GenericValue value;
  source->getValue(value);
  core::GenericValue details;
  source->getDetails(details);
  if (!value.isUndefined() || !details.isUndefined()) ownValues();
  m_id = source->getId();
  m_parentId = source->getParentId();
  m_firstChildId = source->getFirstChildId();
  m_nextSiblingId = source->getNextSiblingId();
  m_lastChildId = source->getLastChildId();
  // Tests for the block, not for the new value: a block left from earlier must be overwritten even
  // by an empty Value, or the old one would survive the copy. The same holds for Details below.
  if (m_values) m_values->value = std::move(value);
  m_text = source->getText();
  // With the form still set, the next text() would replace the text just copied by the old
  // automatic one.
  m_autoText.reset();
  m_flags = source->getFlags();
  // The position is taken over as a bare number, with no lookup in a table; a source without this
  // interface leaves the present one.
  if (com::ComPtr<ChartItemColorRef> colors = com::queryInterface<ChartItemColorRef>(source))
    m_colorId = colors->getColorId();
  if (m_values) m_values->details = std::move(details);
}

// An empty form is allowed: text() then finds nothing to make and returns the cleared text.
void ChartItem::deferText(AutoItemTextFormRef form, uint32_t number) {
  m_text.clear();
  m_autoTextNumber = number;
  m_autoText = std::move(form);
}

// Needs m_autoText to be set, which text() checks. The text is built in a local first, so if that
// throws, the form and number remain and the next access tries again.
void ChartItem::makeDeferredText() {
  core::LocalWString made = m_autoText->textOf(m_autoTextNumber);
  m_text = std::move(made);
  m_autoText.reset();
}

// m_store must change before the colours move, since takeColorPair interns into the current store,
// while old is still needed to read them. Setting null leaves m_colorId untouched.
void ChartItem::setStore(IChartItemStore* store) {
  IChartItemStore* old = m_store;
  m_store = store;
  if (store) moveColorsFrom(old);
}

// Until the last line m_colorId still counts in old's table. The same pair may sit at 5 there and
// at 2 in the new table, so the colours are carried over, not the number.
void ChartItem::moveColorsFrom(IChartItemStore* old) {
  ChartItemColorPair pair;
  if (old) {
    if (com::ComPtr<ChartItemColorTable> table = com::queryInterface<ChartItemColorTable>(old))
      pair = table->pairAt(m_colorId);
  }
  takeColorPair(pair);
}

// The item does not set its own flag here; the store is asked to do it, as a recursive change
// reaches beyond this item.
void ChartItem::expand(bool expanded, bool recursive) {
  if (m_store) m_store->setExpanded(m_id, expanded, recursive);
}

// Falls back to the formatted Value when the item has no text in that language.
tql::WString ChartItem::getPresentation(std::u16string_view language) {
  // The local variable hides the method of the same name already in its own initializer, hence
  // this->.
  tql::WString text = this->text().getString(language);
  if (!text.empty()) return text;
  return core::format(values().value, tql::WString());
}

ChartItemColorPair ChartItem::colorPair() {
  if (!m_store) return ChartItemColorPair();
  com::ComPtr<ChartItemColorTable> table = com::queryInterface<ChartItemColorTable>(m_store);
  return table ? table->pairAt(m_colorId) : ChartItemColorPair();
}

void ChartItem::takeColorPair(const ChartItemColorPair& pair) {
  if (!m_store) return;
  if (com::ComPtr<ChartItemColorTable> table = com::queryInterface<ChartItemColorTable>(m_store))
    m_colorId = table->intern(pair);
}

// Reads the whole pair, replaces one half and interns the result. The item moves to another
// position instead of editing an entry that other items may share.
void ChartItem::setColor(const core::Color& color) {
  if (!m_store) return;
  ChartItemColorPair pair = colorPair();
  pair.first = color;
  takeColorPair(pair);
}

void ChartItem::setSecondColor(const core::Color& color) {
  if (!m_store) return;
  ChartItemColorPair pair = colorPair();
  pair.second = color;
  takeColorPair(pair);
}

void ChartItem::requireAttached() {
  if (!m_store || m_id == 0) throwChartError("IDS_DELETEDITEMEXC");
}

xmob::IXmobFactory* ChartItem::languageContext() {
  return m_store ? m_store->getLanguageContext() : nullptr;
}

// With a map of {4, 2}, prop 0 reads Text, prop 1 reads Value and prop 2 answers false.
bool ChartItem::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAttached();
  const std::span<const int32_t> map = sharedPropertyMap();
  if (prop < 0 || static_cast<std::size_t>(prop) >= map.size()) return false;
  return getSharedProperty(map[prop], value);
}

bool ChartItem::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireAttached();
  const std::span<const int32_t> map = sharedPropertyMap();
  if (prop < 0 || static_cast<std::size_t>(prop) >= map.size()) return false;
  return setSharedProperty(map[prop], value);
}

bool ChartItem::call(int32_t method, core::GenericValue* result,
                     const std::vector<core::GenericValue*>&) {
  requireAttached();
  const std::span<const int32_t> map = sharedMethodMap();
  if (method < 0 || static_cast<std::size_t>(method) >= map.size()) return false;
  return callSharedMethod(map[method], result);
}

// Parent and Items give the empty value when there is no object with IValue to hand out; the
// answer is still true, as the property exists.
bool ChartItem::getSharedProperty(int32_t shared, core::GenericValue& value) {
  requireAttached();
  switch (shared) {
    case kParentProperty: {
      com::ComPtr<IChartItem> parent = m_store->getItem(m_parentId);
      com::ComPtr<core::IValue> object = com::queryInterface<core::IValue>(parent.get());
      value = object ? core::GenericValue(core::Value(object)) : core::GenericValue();
      return true;
    }
    case kItemsProperty: {
      com::ComPtr<core::IValue> object =
          com::queryInterface<core::IValue>(m_store->getItemCollection(m_id).get());
      value = object ? core::GenericValue(core::Value(object)) : core::GenericValue();
      return true;
    }
    case kValueProperty:
      value = values().value;
      return true;
    case kDetailsProperty:
      value = values().details;
      return true;
    case kTextProperty:
      // Without a language context, value stays as the caller passed it.
      if (xmob::IXmobFactory* context = languageContext())
        value = core::GenericValue(core::Value(text().getString(context->languageCode().view())));
      return true;
    case kColorPriorityProperty:
      value = core::GenericValue(core::Value(getColorPriority()));
      return true;
    case kColorProperty:
      putColorValue(value, getColor());
      return true;
    case kSecondColorProperty:
      putColorValue(value, getSecondColor());
      return true;
    default:
      return false;
  }
}

bool ChartItem::setSharedProperty(int32_t shared, const core::GenericValue& value) {
  requireAttached();
  // Held across the owner's notifications, which may remove this item.
  IChartItemStore* store = m_store;
  // The cases differ in what they report: Value only marks the chart changed, the two colours only
  // notify the owner, and Details, Text and ColorPriority break out to do both. Parent and Items
  // accept a write and ignore it.
  switch (shared) {
    case kParentProperty:
    case kItemsProperty:
      return true;
    case kValueProperty:
      setValue(value);
      store->markOwnerChartChanged();
      return true;
    case kDetailsProperty:
      setDetails(value);
      break;
    case kTextProperty: {
      // Converted before the context is looked up, so a value of the wrong type raises its error
      // even when there is no language to store it under.
      tql::WString text = stringOf(value);
      xmob::IXmobFactory* context = languageContext();
      if (!context) return true;
      this->text().setString(context->languageCode().view(), std::move(text));
      break;
    }
    case kColorPriorityProperty:
      setColorPriority(booleanOf(value));
      break;
    case kColorProperty:
      setColor(colorOf(value));
      store->notifyOwner();
      return true;
    case kSecondColorProperty:
      setSecondColor(colorOf(value));
      store->notifyOwner();
      return true;
    default:
      return false;
  }
  store->notifyOwner();
  store->markOwnerChartChanged();
  return true;
}

bool ChartItem::callSharedMethod(int32_t shared, core::GenericValue* result) {
  requireAttached();
  if (shared != kLevelMethod) return false;
  // The level is the upper half of the flags: 0x00020001 is an expanded item at level 2.
  if (result) result->assign(core::Numeric(getLevel()));
  return true;
}

HRESULT ChartItem::getClassID(CLSID* out) { return core::answerClassID(out, persistenceClassId()); }

HRESULT ChartItem::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  // Exceptions must not cross the COM boundary, so they are turned into an HRESULT here.
  return com::hresultOf([&] { toStream(storage, 0); });
}

HRESULT ChartItem::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { fromStream(storage, 0); });
}

// The order of the puts is the format, and fromStream must read the same order. Colours go out
// only as their table position. Writing also makes a text that is still deferred.
void ChartItem::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(static_cast<int32_t>(kFormatVersion));
  stream.put(m_id);
  stream.put(m_parentId);
  stream.put(m_firstChildId);
  stream.put(m_nextSiblingId);
  stream.put(m_lastChildId);
  writeValueInMode(*storage, values().value, mode);
  text().serialize(stream);
  writeValueInMode(*storage, values().details, mode);
  stream.put(m_colorId);
  stream.put(m_flags);
  stream.putEndOfList();
}

void ChartItem::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  const int32_t version = stream.getInt();
  // Only negative versions are refused. A version above 8 is read like 8, and skipListContent
  // passes over what it has added.
  if (version < 0) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  // Version 7 alone has one more integer here; it is read only to keep the position right.
  if (version == 7) stream.getInt();
  // Everything is staged and taken over only when the whole list has been read.
  const uint32_t id = stream.getUInt();
  const uint32_t parentId = stream.getUInt();
  const uint32_t firstChildId = stream.getUInt();
  const uint32_t nextSiblingId = stream.getUInt();
  const uint32_t lastChildId = stream.getUInt();
  // Starts from the present flags, so a bit that an old list does not carry keeps its value.
  uint32_t flags = m_flags;
  auto applyFlag = [&flags](uint32_t flag, bool on) {
    flags = on ? (flags | flag) : (flags & ~flag);
  };
  // Before version 4 the level was an entry of its own: a stored 3 becomes 0x0003 in the upper
  // half, and the lower half stays.
  if (version < 4) flags = (flags & 0xFFFFu) | ((stream.getUInt() & 0xFFFFu) << 16);
  // Version 6 lists hold the component's value form even in mode 0.
  const bool genericValues = mode == 0 && version != 6;
  core::GenericValue value;
  core::GenericValue details;
  if (version > 0) readValueInForm(*storage, value, genericValues);
  if (version < 4) applyFlag(kExpandedFlag, stream.getBool());
  core::LocalWString text;
  text.deserialize(stream);
  if (version > 0) {
    readValueInForm(*storage, details, genericValues);
    if (version <= 3) applyFlag(kColorPriorityFlag, stream.getBool());
  }
  uint32_t colorId = m_colorId;
  std::optional<ChartItemColorPair> inlinePair;
  // Lists before version 5 carry the colours themselves. They wait in inlinePair, because
  // interning them now would touch the store's table before the list is known to be whole.
  if (version < 5) {
    ChartItemColorPair pair = colorPair();
    core::from_stream(stream, pair.first);
    core::from_stream(stream, pair.second);
    inlinePair = pair;
  } else {
    colorId = stream.getUInt();
  }
  if (version == 2 || version == 3) applyFlag(kHiddenWhenExpandedFlag, stream.getBool());
  if (version == 3) applyFlag(kShownWhenCollapsedFlag, stream.getBool());
  // From version 4 on, one number replaces all flags and the level, including anything gathered
  // above.
  if (version > 3) flags = stream.getUInt();
  stream.skipListContent();
  stream.getEndOfList();

  // The block first: nothing below fails once it is there.
  if (!value.isUndefined() || !details.isUndefined()) ownValues();
  m_id = id;
  m_parentId = parentId;
  m_firstChildId = firstChildId;
  m_nextSiblingId = nextSiblingId;
  m_lastChildId = lastChildId;
  m_text = std::move(text);
  m_autoText.reset();
  if (m_values) *m_values = {std::move(value), std::move(details)};
  m_flags = flags;
  m_colorId = colorId;
  // Comes after m_colorId is set, since it replaces that position with the one found for the pair.
  if (inlinePair) takeColorPair(*inlinePair);
}

// Colours are reported only from within a store, pictures also without one; any other kind is
// ignored.
void ChartItem::enumerateResources(IUnknown* visitor, const IID& kind) {
  if (kind == ids::kIID_StyleEntryVisitor) {
    com::ComPtr<core::IStyleEntryVisitor> styles =
        com::queryInterface<core::IStyleEntryVisitor>(visitor);
    if (!styles || !m_store) return;
    const ChartItemColorPair pair = colorPair();
    styles->visitColor(pair.first);
    styles->visitColor(pair.second);
    visitOwnStyleEntries(*styles);
  } else if (kind == ids::kIID_PictureVisitor) {
    if (com::ComPtr<core::IPictureVisitor> pictures =
            com::queryInterface<core::IPictureVisitor>(visitor))
      visitOwnPictures(*pictures);
  }
}

void ChartItem::replaceResources(IUnknown* visitor, const IID& kind) {
  if (kind == ids::kIID_StyleEntryVisitor) {
    com::ComPtr<core::IStyleEntryVisitor> styles =
        com::queryInterface<core::IStyleEntryVisitor>(visitor);
    if (!styles || !m_store) return;
    ChartItemColorPair pair = colorPair();
    styles->convertColor(pair.first, core::Color(0u));
    styles->convertColor(pair.second, core::Color(0u));
    // convertColor worked on a local copy, so the pair has to be taken back to have any effect.
    takeColorPair(pair);
    convertOwnStyleEntries(*styles);
  } else if (kind == ids::kIID_PictureVisitor) {
    if (com::ComPtr<core::IPictureVisitor> pictures =
            com::queryInterface<core::IPictureVisitor>(visitor))
      convertOwnPictures(*pictures);
  }
}

// Goes through text() so that a deferred text is made first; otherwise the copy would work on an
// empty text and be replaced later.
void ChartItem::copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) {
  if (ChartRuntime* service = getChartRuntime())
    service->copyLanguageText(text(), targetCode, sourceCode);
}

}  // namespace chart
