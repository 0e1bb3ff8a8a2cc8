/*
 * Builds a time-scale level together with its label list, joins the two through a change sink and
 * takes them apart when the level goes. A change in the labels runs from the list's connection
 * points through the sink to the scale that owns the level at that moment. Both the list and the
 * sink can reach back to the level, so finalRelease has to cut both links before the object is
 * gone.
 */
#include "gantt/TimeScaleItem.h"

#include "gantt/IntervalListInterfaces.h"
#include "gantt/LevelBackReferenceObject.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "gantt/TimeScaleLevelRules.h"
#include "gantt/TimeScaleScriptSupport.h"
#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr uint32_t kDefaultLineColor = 0xC0C0C0;
constexpr int32_t kDottedLine = 2;

/// Hears both events of a level's labels and tells the level's scale. The level is not counted:
/// it unadvises the sink before it goes.
class LabelListSink : public com::ObjectRoot<LabelListSink>,
                      public ScriptChangeSink,
                      public RowChangeSink {
 public:
  static constexpr com::InterfaceEntry<LabelListSink> kInterfaceMap[] = {
      com::entry<LabelListSink, ScriptChangeSink>(), com::entry<LabelListSink, RowChangeSink>()};
  explicit LabelListSink(ITimeScaleItem& level) : m_level(level) {}
  // One override serves both sink interfaces, so a changed label and a changed list look the same
  // to the scale. The owner is asked for at each event; a level outside any scale tells nobody.
  void changed() override {
    if (ITimeScale* scale = m_level.getOwner()) scale->levelChanged(&m_level);
  }

 private:
  ITimeScaleItem& m_level;
};

}  // namespace

TimeScaleItem::TimeScaleItem()
    : m_pointLines(kDottedLine, 1, ids::kCLSID_ChartLineStyleClass),
      m_lineColor(kDefaultLineColor) {}

TimeScaleItem::~TimeScaleItem() = default;

HRESULT TimeScaleItem::finalConstruct() {
  m_labels = createProcessObject<IntervalList>(ids::kCLSID_TimeScaleItemLabels);
  if (com::ComPtr<TimeScaleLabelOwner> owner =
          com::queryInterface<TimeScaleLabelOwner>(m_labels.get())) {
    owner->setLevel(this);
    m_labelSink =
        com::makeObject<LabelListSink, ScriptChangeSink>(static_cast<ITimeScaleItem&>(*this));
    // The same sink is advised twice, once for each event interface, and each connection has its
    // own cookie; detachLabels needs both to undo them.
    com::advise(m_labels.get(), ids::kIID_ScriptChangeSink, m_labelSink.get(),
                &m_itemChangedCookie);
    com::advise(m_labels.get(), ids::kIID_RowChangeSink, m_labelSink.get(), &m_listChangedCookie);
  } else {
    // A list that cannot be given its level is dropped, which makes getLabels null and lets
    // detachLabels return at once.
    m_labels = nullptr;
  }
  m_extension = makeExtension(ids::kIID_TimeScaleItemExtension, asUnknown());
  if (com::ComPtr<TimeScaleItemExtension> hook =
          com::queryInterface<TimeScaleItemExtension>(m_extension.get()))
    hook->attach(this);
  return S_OK;
}

void TimeScaleItem::finalRelease() {
  // A designer that still holds the back reference must no longer reach this level.
  if (m_backReference) m_backReference->clear();
  m_backReference = nullptr;
  detachLabels();
  m_extension = nullptr;
}

com::ComPtr<LevelBackReference> TimeScaleItem::backReference() {
  // Made at the first request and then shared, so the one clear in finalRelease cuts off every
  // holder.
  if (!m_backReference)
    m_backReference = com::makeObject<LevelBackReferenceObject, LevelBackReference>(this);
  return m_backReference;
}

HRESULT TimeScaleItem::internalQueryInterface(const IID& iid, void** out) {
  return queryWithExtension(this, m_extension.get(), iid, out);
}

void TimeScaleItem::copyLanguageText(std::u16string_view targetCode,
                                     std::u16string_view sourceCode) {
  m_format.setString(targetCode, m_format.getString(sourceCode));
  if (com::ComPtr<LanguageStrings> labels = com::queryInterface<LanguageStrings>(m_labels.get()))
    labels->copyLanguageText(targetCode, sourceCode);
}

void TimeScaleItem::detachLabels() {
  if (!m_labels) return;
  // The sink goes silent before the level is taken from the list, so nothing done below can reach
  // the scale.
  com::unadvise(m_labels.get(), ids::kIID_ScriptChangeSink, m_itemChangedCookie);
  com::unadvise(m_labels.get(), ids::kIID_RowChangeSink, m_listChangedCookie);
  // A list that scripts still hold must no longer reach this level.
  if (com::ComPtr<TimeScaleLabelOwner> owner =
          com::queryInterface<TimeScaleLabelOwner>(m_labels.get()))
    owner->setLevel(nullptr);
  m_labels = nullptr;
  m_labelSink = nullptr;
}

// Copies the settings but neither the owner nor the displayed flag, which keep this level's
// values. Labels are copied only when both levels have a list, and levelChanged is not called from
// here.
void TimeScaleItem::assign(ITimeScaleItem* other) {
  if (!other || other == this) return;
  m_unit = other->getUnit();
  m_repetition = other->getRepetition();
  m_isVisible = other->isVisible();
  m_pointLines = other->getPointLines();
  m_lineColor = other->getLineColor();
  m_dayFormat = other->getDayFormat();
  m_format = other->getFormat();
  m_backColor = other->getBackColor();
  m_textColor = other->getTextColor();
  m_showPeriodicalLabels = other->getShowPeriodicalLabels();
  if (m_labels && other->getLabels()) m_labels->assign(other->getLabels());
}

core::Color TimeScaleItem::defaultLineColor() { return core::Color(kDefaultLineColor); }

int64_t TimeScaleItem::nominalStepLength() {
  // The chart:: prefix is needed: inside the class the plain name finds this member, which takes
  // no arguments, and not the free function.
  return chart::nominalStepLength(m_unit, m_repetition);
}

HRESULT createTimeScaleItemInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TimeScaleItem, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
