/*
 * Keeps the ordered levels of a Gantt chart's date band, the settings around them and two sets of
 * listeners. Levels put into m_levels get this scale as their uncounted owner, and clearLevels and
 * deleteLevel null that owner again. m_currentLevelIndex is a position, not a pointer, so insert,
 * delete and move must recompute it. The methods that edit the list fire no event themselves: the
 * caller follows up with levelChanged or levelsChanged. Label text takes two steps,
 * autoLabelFormat for the pattern and formatDate for the text.
 */
#include "gantt/TimeScale.h"

#include <algorithm>

#include "engine/ChartDataHostInterfaces.h"
#include "gantt/TimeScaleItemsObject.h"
#include "gantt/TimeScaleLabelFormat.h"
#include "gantt/TimeScaleLevelRules.h"
#include "gantt/TimeScaleScriptSupport.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/core/Thread.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr int32_t kBackColorEntry = -10;
constexpr int32_t kTextColorEntry = -3;

// Units and visibility flags are gathered in level order, hidden levels included; pick alone
// decides what all means and what an empty list yields.
template <class Pick>
int32_t pickLevelUnit(const std::vector<com::ComPtr<ITimeScaleItem>>& levels, bool all, Pick pick) {
  std::vector<LevelUnit> units;
  units.reserve(levels.size());
  for (const auto& level : levels) units.push_back({level->getUnit(), level->isVisible()});
  return pick(units, all);
}

}  // namespace

TimeScale::TimeScale()
    : m_editListeners(*this, ids::kIID_TimeScaleEditListener),
      m_listeners(*this, ids::kIID_TimeScaleListener),
      m_backColor(core::CompositeID::predefined(kBackColorEntry)),
      m_textColor(core::CompositeID::predefined(kTextColorEntry)) {}

TimeScale::~TimeScale() {
  // A level list that scripts still hold must no longer reach this scale.
  if (com::ComPtr<TimeScaleItemsBinding> items =
          com::queryInterface<TimeScaleItemsBinding>(m_items.get()))
    items->setOwnerScale(nullptr);
  // The destructor body runs while all members still exist. Left to member destruction, the levels
  // would go without their owner pointers being nulled.
  clearLevels();
  m_extension = nullptr;
  m_editListeners.releaseAll();
  m_listeners.releaseAll();
}

HRESULT TimeScale::finalConstruct() {
  // The level comes first, so the extension attached below already finds a scale with one level.
  if (!addLevel()) return E_OUTOFMEMORY;
  m_extension = makeExtension(ids::kIID_TimeScaleExtension, asUnknown());
  if (com::ComPtr<TimeScaleExtension> hook =
          com::queryInterface<TimeScaleExtension>(m_extension.get()))
    hook->attach(this);
  m_xmobFactory = chart::getXmobFactory();
  return S_OK;
}

HRESULT TimeScale::internalQueryInterface(const IID& iid, void** out) {
  return queryWithExtension(this, m_extension.get(), iid, out);
}

void TimeScale::fireAppearanceChanged() {
  m_listeners.fire<TimeScaleListener>([](TimeScaleListener& sink) { sink.appearanceChanged(); });
}

void TimeScale::assign(ITimeScale* other) {
  if (!other || other == this) return;
  // Copies are made first, so a level the process cannot make leaves this scale as it was.
  std::vector<com::ComPtr<ITimeScaleItem>> copies;
  for (uint32_t i = 0; i < other->levelCount(); ++i) {
    com::ComPtr<ITimeScaleItem> copy =
        createProcessObject<ITimeScaleItem>(ids::kCLSID_TimeScaleItem);
    if (!copy) return;
    copy->assign(other->level(i));
    copies.push_back(std::move(copy));
  }
  clearLevels();
  for (auto& copy : copies) copy->setOwner(this);
  m_levels = std::move(copies);
  m_location = other->getLocation();
  m_isTransparent = other->getTransparent();
  m_backColor = other->getBackColor();
  m_textColor = other->getTextColor();
  // The index carries over unclamped, since the new list has as many levels as other's. The owner
  // references, the owner flag, the XMOB factory and the side-position setting are not copied.
  m_currentLevelIndex = other->getCurrentLevelIndex();
}

void TimeScale::adoptLevels(std::vector<com::ComPtr<ITimeScaleItem>> levels) {
  // Detaching the old levels must come before attaching the new ones: a level that is in both
  // lists would otherwise end up without an owner. The parameter's own references keep such a
  // level alive in between.
  clearLevels();
  for (auto& level : levels) level->setOwner(this);
  m_levels = std::move(levels);
  // The index is held to the last level, so 5 becomes 2 in a list of three. For an empty list the
  // upper bound would be -1, and the inner max raises it to 0, as clamp needs bounds in order. The
  // size is cast before the subtraction because an unsigned 0 would wrap.
  m_currentLevelIndex =
      std::clamp(m_currentLevelIndex, 0, std::max(static_cast<int32_t>(m_levels.size()) - 1, 0));
}

// The level is ignored: listeners get the same layoutChanged whichever level changed.
void TimeScale::levelChanged(ITimeScaleItem*) { levelsChanged(); }

void TimeScale::levelsChanged() {
  m_listeners.fire<TimeScaleListener>([](TimeScaleListener& sink) { sink.layoutChanged(); });
}

ITimeScaleItem* TimeScale::level(uint32_t index) {
  return index < m_levels.size() ? m_levels[index].get() : nullptr;
}

// Compares interface pointers and reports a miss as -1. Delete and move use this rather than
// indexOfLevel, whose 0 for a miss would make them act on the first level.
int32_t TimeScale::findLevel(ITimeScaleItem* level) const {
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    if (m_levels[i].get() == level) return static_cast<int32_t>(i);
  }
  return -1;
}

// Raising -1 to 0 means that setCurrentLevel with a level of another scale selects the first
// level.
int32_t TimeScale::indexOfLevel(ITimeScaleItem* level) { return std::max(findLevel(level), 0); }

com::ComPtr<ITimeScaleItem> TimeScale::createLevelObject() {
  com::ComPtr<ITimeScaleItem> level =
      createProcessObject<ITimeScaleItem>(ids::kCLSID_TimeScaleItem);
  if (level) level->setOwner(this);
  return level;
}

ITimeScaleItem* TimeScale::addLevel() {
  com::ComPtr<ITimeScaleItem> level = createLevelObject();
  if (!level) return nullptr;
  m_levels.push_back(level);
  return level.get();
}

ITimeScaleItem* TimeScale::insertLevel(int32_t index) {
  // The cast sends negative indexes to the end as well: -1 becomes 4294967295, which is not below
  // the count. Appending shifts no level, so that path leaves the current index alone.
  if (static_cast<uint32_t>(index) >= m_levels.size()) return addLevel();
  com::ComPtr<ITimeScaleItem> level = createLevelObject();
  if (!level) return nullptr;
  m_levels.insert(m_levels.begin() + index, level);
  m_currentLevelIndex = currentIndexAfterInsert(m_currentLevelIndex, index);
  return level.get();
}

bool TimeScale::deleteLevel(ITimeScaleItem* level) {
  const int32_t index = findLevel(level);
  if (m_levels.size() < 2 || index < 0) return false;
  // This reference keeps the level alive past the erase, even when the list held the last other
  // one.
  com::ComPtr<ITimeScaleItem> removed = m_levels[index];
  removed->setOwner(nullptr);
  m_levels.erase(m_levels.begin() + index);
  // The count passed here is the one after the erase.
  m_currentLevelIndex =
      currentIndexAfterDelete(m_currentLevelIndex, static_cast<int32_t>(m_levels.size()));
  return true;
}

void TimeScale::moveLevel(ITimeScaleItem* level, int32_t offset) {
  const int32_t from = findLevel(level);
  if (from < 0) return;
  const int32_t count = static_cast<int32_t>(m_levels.size());
  const int32_t to = moveTarget(from, offset, count);
  if (to == from) return;
  com::ComPtr<ITimeScaleItem> moved = m_levels[from];
  m_levels.erase(m_levels.begin() + from);
  // The target counts positions after the removal, so it is the level's final index: moving A from
  // 0 to 2 in A B C D leaves B C D, then gives B C A D.
  m_levels.insert(m_levels.begin() + to, moved);
  m_currentLevelIndex = currentIndexAfterMove(m_currentLevelIndex, from, to, count);
}

int32_t TimeScale::countDisplayedLevels() {
  return static_cast<int32_t>(
      std::count_if(m_levels.begin(), m_levels.end(),
                    [](const auto& level) { return level->isVisible() && level->isDisplayed(); }));
}

core::Color TimeScale::defaultBackColor() {
  return core::Color(core::CompositeID::predefined(kBackColorEntry));
}

core::Color TimeScale::defaultTextColor() {
  return core::Color(core::CompositeID::predefined(kTextColorEntry));
}

int32_t TimeScale::finestUnit(bool all) {
  return pickLevelUnit(m_levels, all, [](std::span<const LevelUnit> units, bool a) {
    // The chart:: prefix is required, because inside the class the plain name finds the member
    // function instead of the free one.
    return chart::finestUnit(units, a);
  });
}

int32_t TimeScale::coarsestUnit(bool all) {
  return pickLevelUnit(m_levels, all, [](std::span<const LevelUnit> units, bool a) {
    return chart::coarsestUnit(units, a);
  });
}

void TimeScale::autoLabelFormat(ITimeScaleItem* level, tql::WString& out, int32_t room) {
  if (!level) return;
  // An explicit format wins before room is looked at, so it is returned even where an automatic
  // pattern would be dropped for lack of space.
  if (level->hasFormat()) {
    const tql::WString language = m_xmobFactory ? m_xmobFactory->languageCode() : tql::WString();
    out = level->getFormat().getString(language);
    return;
  }
  if (room < 2) {
    out = tql::WString();
    return;
  }
  ShownUnits shown;
  for (const auto& other : m_levels) {
    // The level itself and those absent from the band are skipped, so the pattern choice sees just
    // the units that other shown levels cover.
    if (other.get() != level && other->isVisible() && other->isDisplayed())
      shown.add(other->getUnit());
  }
  // The names are measured with the current thread's date format, which formatDate also uses, so
  // pattern and text match when both calls run on the same thread.
  const NameWidths widths =
      measureNameWidths(core::current_thread().getDateFormat(), core::Date::getCurrentDate());
  if (const auto pattern =
          autoLabelPattern(level->getUnit(), level->getDayFormat(), room, shown, widths)) {
    out = tql::WString(*pattern);
  }
}

void TimeScale::formatDate(core::Date date, tql::WString& out, const tql::WString& pattern) {
  if (pattern.empty()) {
    out = tql::WString();
    return;
  }
  out = core::current_thread().getDateFormat().format(date, pattern);
}

void TimeScale::setXmobFactory(xmob::IXmobFactory* factory) {
  m_xmobFactory = com::ComPtr<xmob::IXmobFactory>(factory);
}

void TimeScale::setOwnerReferenceA(IUnknown* reference) {
  m_ownerReferenceA = com::ComPtr<IUnknown>(reference);
}

void TimeScale::setOwnerReferenceB(IUnknown* reference) {
  m_ownerReferenceB = com::ComPtr<IUnknown>(reference);
}

ITimeScaleItem* TimeScale::currentLevel() {
  // After adoptLevels with an empty list the index is 0 but not below the count, so the answer is
  // null.
  return level(static_cast<uint32_t>(m_currentLevelIndex));
}

void TimeScale::notifyListeners5() {
  m_listeners.fire<TimeScaleListener>([](TimeScaleListener& sink) { sink.listenerEvent5(); });
}

void TimeScale::notifyListeners6() {
  m_listeners.fire<TimeScaleListener>([](TimeScaleListener& sink) { sink.listenerEvent6(); });
}

void TimeScale::notifyEdited(IUnknown* item) {
  // The edit listeners receive this as rowDeleted, on their own connection point; layout listeners
  // hear nothing.
  m_editListeners.fire<DataHostEvents>([&](DataHostEvents& sink) { sink.rowDeleted(item); });
}

void TimeScale::copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) {
  for (const auto& level : m_levels) {
    // A level that does not answer LanguageStrings is passed over, and the rest are still copied.
    if (com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(level.get()))
      strings->copyLanguageText(targetCode, sourceCode);
  }
}

HRESULT TimeScale::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* const points[] = {&m_listeners, &m_editListeners};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT TimeScale::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (AnnotationConnectionPoint* point : {&m_listeners, &m_editListeners}) {
    if (iid != point->eventIid()) continue;
    // The caller receives a counted reference and must release it.
    point->AddRef();
    *out = point;
    return S_OK;
  }
  return CONNECT_E_NOCONNECTION;
}

void TimeScale::clearLevels() {
  // The owner is uncounted, so a level that someone else still holds would keep pointing at this
  // scale if it were not nulled before the list lets go.
  for (auto& level : m_levels) level->setOwner(nullptr);
  m_levels.clear();
}

HRESULT createTimeScaleInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TimeScale, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
