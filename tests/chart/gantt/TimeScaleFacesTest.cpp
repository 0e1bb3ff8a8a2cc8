// The outward faces of the time-scale objects: their script types, connection points, the
// designer's interfaces under both identifiers, the extension a host registers, language copies
// and the designer's edit event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartModule.h"
#include "annotations/AnnotationInterfaces.h"
#include "annotations/ListEditingInterfaces.h"
#include "chart/gantt/BackgroundIntervalTestSupport.h"
#include "chart/gantt/TimeScaleTestSupport.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "script/ValueTypeInterfaces.h"

namespace chart::test {
namespace {

/// An extension the host registers for scales: it answers an interface of its own and notes the
/// edit events it is told.
class NotingScaleExtension : public com::ObjectRoot<NotingScaleExtension>,
                             public TimeScaleExtension,
                             public ItemHandle {
 public:
  static constexpr com::InterfaceEntry<NotingScaleExtension> kInterfaceMap[] = {
      com::entry<NotingScaleExtension, TimeScaleExtension>(),
      com::entry<NotingScaleExtension, ItemHandle>()};
  // Keeps a plain pointer without counting a reference, so noting the scale does not keep it
  // alive.
  void attach(ITimeScale* scale) override { attached = scale; }
  void editEnded() override { events.push_back("ended"); }
  void editCancelled() override { events.push_back("cancelled"); }
  // Static, because the test never holds the extension object and can reach its notes only through
  // the class.
  static inline ITimeScale* attached = nullptr;
  static inline std::vector<std::string> events;
};

// Aggregation support lets the extension be created inside an outer object, which is how its
// interfaces can share the scale's identity.
HRESULT createNotingScaleExtension(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<NotingScaleExtension, com::Aggregation::Supported>::create(outer, iid, out);
}

// Lists the class as implementing TimeScaleExtension; the array is static because only a pointer
// to it is returned.
const core::CategoryMapEntry* scaleExtensionCategories() {
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kIID_TimeScaleExtension},
      {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_NotingScaleExtension = com::guid("{6C1D2E9A-41B7-4F0E-8A53-9D2B7E4C1F60}");
// Describes the class but does not register it. The one test that wants the extension registers
// and revokes it itself, so the other tests' scales are made without it.
constinit core::ModuleClassRecord g_scaleExtensionRecord =
    core::makeClassRecord(kCLSID_NotingScaleExtension, &createNotingScaleExtension,
                          core::ClassKind::Object, "chart", &scaleExtensionCategories);

using TimeScaleFacesTest = TimeScaleFixture;

// Asks the scale, a level and its label list for their script type, then for the collection
// interface under both identifiers, then for an identifier none of them implements.
TEST_F(TimeScaleFacesTest, EachObjectReportsItsScriptType) {
  IntervalList* labels = scale().level(0)->getLabels();
  struct Case {
    const char* name;
    IUnknown* object;
    GUID type;
  };
  const Case cases[] = {{"scale", &scale(), ids::kTYPE_TimeScale},
                        {"level", scale().level(0), ids::kTYPE_TimeScaleItem},
                        {"labels", labels, ids::kTYPE_TimeScaleItemLabels}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(c.object);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->getTypeCLSID(), c.type);
    // Both identifiers of the designer's collection interface give the same one, where answered.
    void* primary = nullptr;
    // Both pointers start as null, so an object that answers neither identifier passes with equal
    // failures, and one that answers must give the same pointer for both.
    void* secondary = nullptr;
    const HRESULT first = c.object->QueryInterface(ids::kIID_IDesignCollection, &primary);
    const HRESULT second =
        c.object->QueryInterface(ids::kIID_IDesignCollectionSecondary, &secondary);
    EXPECT_EQ(first, second);
    EXPECT_EQ(primary, secondary);
    // A successful QueryInterface hands over a counted reference, which these raw pointers would
    // not release on their own.
    if (primary) static_cast<IUnknown*>(primary)->Release();
    if (secondary) static_cast<IUnknown*>(secondary)->Release();
    // Starts as a non-null value so that the null check shows the failed call cleared it, as COM
    // requires.
    void* unknown = &secondary;
    EXPECT_EQ(c.object->QueryInterface(kCLSID_NotingScaleExtension, &unknown), E_NOINTERFACE);
    EXPECT_EQ(unknown, nullptr);
  }
}

// Looks up each event on the scale or on the label list. RowChangeSink is found on the list but
// not on the scale, and TimeScaleListener the other way round.
TEST_F(TimeScaleFacesTest, ConnectionPointsAreFoundByTheirEvents) {
  IntervalList* labels = scale().level(0)->getLabels();
  struct Case {
    const char* name;
    IUnknown* container;
    IID event;
    HRESULT found;
  };
  const Case cases[] = {
      {"scale change", &scale(), ids::kIID_TimeScaleListener, S_OK},
      {"scale edit", &scale(), ids::kIID_TimeScaleEditListener, S_OK},
      {"scale other", &scale(), ids::kIID_RowChangeSink, CONNECT_E_NOCONNECTION},
      {"labels item", labels, ids::kIID_ScriptChangeSink, S_OK},
      {"labels list", labels, ids::kIID_RowChangeSink, S_OK},
      {"labels chart", labels, ids::kIID_ChangeBroadcastSink, S_OK},
      {"labels other", labels, ids::kIID_TimeScaleListener, CONNECT_E_NOCONNECTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IConnectionPointContainer> container =
        com::queryInterface<IConnectionPointContainer>(c.container);
    ASSERT_TRUE(container);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(c.event, &point), c.found);
    // The refused cases end here, as there is no point to ask for its interface or to release.
    if (!point) continue;
    IID asked{};
    EXPECT_EQ(point->GetConnectionInterface(&asked), S_OK);
    EXPECT_EQ(asked, c.event);
    point->Release();
  }
}

TEST_F(TimeScaleFacesTest, AnExtensionAnswersWhatTheScaleDoesNotAndHearsTheEdits) {
  // Must come before the scale is created: the extension is expected to be attached as soon as
  // creation returns.
  ASSERT_EQ(process().registerClass(g_scaleExtensionRecord, chartModule()), S_OK);
  // The notes are static and would otherwise carry over from an earlier run in the same process.
  NotingScaleExtension::events.clear();
  {
    // Made inside a block so that all references to the scale and its extension are gone before
    // the class is revoked.
    com::ComPtr<ITimeScale> extended = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    ASSERT_TRUE(extended);
    EXPECT_EQ(NotingScaleExtension::attached, extended.get());
    com::ComPtr<ItemHandle> handle = com::queryInterface<ItemHandle>(extended.get());
    ASSERT_TRUE(handle);
    // The extension's interfaces belong to the scale's identity.
    EXPECT_EQ(com::queryInterface<ITimeScale>(handle.get()).get(), extended.get());
    com::ComPtr<ListEditSource> editor = com::queryInterface<ListEditSource>(extended.get());
    com::ComPtr<IUnknown> created;
    editor->insertRow(created, nullptr, true, 0, nullptr);
    com::ComPtr<IUnknown> ended;
    editor->endRowEdit(ended, created.get());
    // Cancelling after the end is still told to the extension, yet the level stays: the first
    // level plus the inserted one make the 2 checked below.
    editor->cancelRowEdit(created.get());
    EXPECT_EQ(NotingScaleExtension::events, (std::vector<std::string>{"ended", "cancelled"}));
    EXPECT_EQ(extended->levelCount(), 2u);
  }
  process().revokeClass(g_scaleExtensionRecord, chartModule());
  // The scale ended with the block, so the noted pointer must not be kept.
  NotingScaleExtension::attached = nullptr;
}

// One call on the scale has to reach both a level's format and the text of a label inside that
// level's list.
TEST_F(TimeScaleFacesTest, LanguageCopyReachesFormatsAndLabels) {
  ITimeScaleItem* second = scale().addLevel();
  second->setFormat(core::LocalWString(u"en", tql::WString(u"MMMM")));
  com::ComPtr<ITimeScaleItemLabel> label =
      com::queryInterface<ITimeScaleItemLabel>(second->getLabels()->add(day(2)).get());
  label->setText(
      core::FormattedString(core::LocalWString(u"en", tql::WString(u"<b>Go</b>")), true));
  // The target language comes first and the source second: the "en" texts set above are expected
  // under "de".
  com::queryInterface<LanguageStrings>(&scale())->copyLanguageText(u"de", u"en");
  EXPECT_EQ(second->getFormat().getString(u"de"), tql::WString(u"MMMM"));
  EXPECT_EQ(label->getText().getString(u"de"), tql::WString(u"<b>Go</b>"));
  // The formatted mark has to survive the copy, or the <b> tags would count as plain text.
  EXPECT_TRUE(label->getText().getFormatted());
  EXPECT_EQ(scale().level(0)->getFormat().getString(u"de"), tql::WString());
}

// Makes three edits and expects the edit listener to hear two: the unit of row 1 and the periodic
// labels of row 0. The repetition edit between them does not reach it.
TEST_F(TimeScaleFacesTest, UnitAndPeriodicLabelEditsReachTheEditListeners) {
  scale().addLevel();
  com::ComPtr<BroadcastRecorder> recorder = com::makeObject<BroadcastRecorder, BroadcastRecorder>();
  uint32_t cookie = 0;
  // The cast chooses which base of the recorder is handed over as the listener; the cookie is
  // needed to end this same connection at the end of the test.
  ASSERT_EQ(com::advise(&scale(), ids::kIID_TimeScaleEditListener,
                        static_cast<DataHostEvents*>(recorder.get()), &cookie),
            S_OK);
  com::ComPtr<ListEditSource> editor = com::queryInterface<ListEditSource>(&scale());
  auto row = [&](uint32_t index) {
    return com::queryInterface<LevelBackReferenceSource>(scale().level(index))->backReference();
  };
  editor->setCell(row(1).get(), TimeScale::kEditorUnit, core::Value(int32_t{40}));
  editor->setCell(row(1).get(), TimeScale::kEditorRepetition, core::Value(int32_t{2}));
  editor->setCell(row(0).get(), TimeScale::kEditorShowPeriodicalLabels, core::Value(false));
  // The listeners are handed the edited item itself.
  EXPECT_EQ(recorder->arguments, (std::vector<IUnknown*>{row(1).get(), row(0).get()}));
  EXPECT_TRUE(recorder->wrong.empty());
  EXPECT_EQ(events().layout, 3);
  com::unadvise(&scale(), ids::kIID_TimeScaleEditListener, cookie);
}

}  // namespace
}  // namespace chart::test
