// The designer's table over gauge quality bands: rows, navigation, positions, row edits and cells.
#include <gtest/gtest.h>

#include <functional>

#include "annotations/GaugeQualityBand.h"
#include "annotations/GaugeQualityBandCollection.h"
#include "annotations/GaugeQualityBandCollectionType.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "engine/ChartCollectionLimits.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/core/RecordValues.h"

namespace chart {
namespace {

// Counts change notices for the fixture. It answers only for IUnknown and CollectionChangeEvents,
// and sets the out pointer to null before checking the id, so a refused caller never keeps a stale
// pointer.
class ChangeCount final : public CollectionChangeEvents {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IUnknown::iid && iid != CollectionChangeEvents::iid) return E_NOINTERFACE;
    *out = static_cast<CollectionChangeEvents*>(this);
    return S_OK;
  }
  // The counts are constants because the object is a member of the fixture and not of the heap: no
  // number of Release calls may destroy it, and none ever reports zero.
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  void changed() override { ++changes; }
  // The other two events are ignored, so they cannot slip into the number that tests compare with
  // their edits.
  void event4() override {}
  void event5() override {}
  int changes = 0;
};

// Gives each test one collection seen three ways: m_collection is the model, while m_edit and
// m_position are table interfaces queried from the same object. An edit made through one is
// therefore visible through the others at once, and m_counter hears about it.
class GaugeQualityBandListEditingTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    test::ValueTypeTest::SetUp();
    m_collection = com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
    m_edit = com::queryInterface<ListEditSource>(m_collection.get());
    m_position = com::queryInterface<ListPosition>(m_collection.get());
    ASSERT_TRUE(m_edit && m_position);
    ASSERT_EQ(com::advise(m_collection.get(), CollectionChangeEvents::iid, &m_counter, &m_cookie),
              S_OK);
  }
  void TearDown() override {
    // The listener is taken off while the collection pointer is still set, because the call needs
    // it. The three pointers go next, and the base fixture is torn down last.
    com::unadvise(m_collection.get(), CollectionChangeEvents::iid, m_cookie);
    m_edit = nullptr;
    m_position = nullptr;
    m_collection = nullptr;
    test::ValueTypeTest::TearDown();
  }

  /// n bands whose begins number them 0, 1, 2...
  void addBands(int32_t n) {
    // Bands added through the model do not reach m_counter's total. A test that calls addBands(2)
    // and then inserts three rows expects 3 changes, not 5.
    for (int32_t i = 0; i < n; ++i) m_collection->add()->setBegin(core::Numeric(i));
  }
  // A row is the band's handle and not the band itself. The handle is what the table methods take
  // and give back, and bandOfHandle turns it into a band again.
  com::ComPtr<IUnknown> row(int32_t index) {
    com::ComPtr<GaugeQualityBandHandleSource> source =
        com::queryInterface<GaugeQualityBandHandleSource>(m_collection->item(index));
    return source ? com::ComPtr<IUnknown>(source->itemHandle()) : nullptr;
  }
  /// The begin of the band a row names; -1 for a row that names none.
  static int32_t numberOf(IUnknown* row) {
    // The value -1 is free to mean "no band" because addBands numbers from 0. A row inserted by a
    // test has a default begin, so such rows are checked by index instead.
    IGaugeQualityBand* band = bandOfHandle(row);
    return band ? band->begin().toInt32() : -1;
  }

  com::ComPtr<IGaugeQualityBandCollection> m_collection;
  com::ComPtr<ListEditSource> m_edit;
  com::ComPtr<ListPosition> m_position;
  ChangeCount m_counter;
  uint32_t m_cookie = 0;
};

// Directions 1 and 2 start from no row and give the first and last row, while 3, 4 and 5 are
// relative to the given row. Direction 1 with a row gives null, as does a step past either end or
// a direction the table does not know.
TEST_F(GaugeQualityBandListEditingTest, NavigationWalksTheRows) {
  addBands(3);
  struct Case {
    const char* name;
    int32_t from;  // -1: no row
    int32_t direction;
    int32_t to;  // -1: null
  };
  const Case cases[] = {
      {"first", -1, 1, 0},
      {"last", -1, 2, 2},
      {"previous of the first", 0, 3, -1},
      {"previous", 2, 3, 1},
      {"next", 0, 4, 1},
      {"next of the last", 2, 4, -1},
      {"this row", 1, 5, 1},
      {"first from a row", 1, 1, -1},
      {"unknown direction", 1, 9, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new holder for each case keeps a row found by the previous case from passing as the result
    // of this one.
    com::ComPtr<IUnknown> out;
    // The handle made by row() is a temporary that lives until the end of the whole statement, so
    // the raw pointer stays valid during the call.
    m_edit->navigate(out, c.from < 0 ? nullptr : row(c.from).get(), c.direction);
    EXPECT_EQ(numberOf(out.get()), c.to);
  }
}

TEST_F(GaugeQualityBandListEditingTest, PositionsAsFractions) {
  addBands(4);
  com::ComPtr<IUnknown> out;
  // The fraction runs over the row count less one: with four rows, 0.5 * 3 = 1.5, which becomes
  // index 2.
  m_position->rowAtFraction(out, 0.5, nullptr);
  EXPECT_EQ(numberOf(out.get()), 2) << "1.5 rounds to 2";
  // The holder still has row 2 from the call above, so the null shows that a fraction beyond 1
  // clears the output and does not merely leave it alone.
  m_position->rowAtFraction(out, 1.5, nullptr);
  EXPECT_EQ(out.get(), nullptr);
  m_position->rowAtFraction(out, 0.5, row(0).get());
  EXPECT_EQ(out.get(), nullptr) << "a parent row has no rows";
  EXPECT_EQ(m_position->rowCount(nullptr), 4);
  EXPECT_EQ(m_position->rowCount(row(0).get()), 0);

  // Three rows make the way back exact: the middle row has index 1, and 1 / (3 - 1) = 0.5.
  com::ComPtr<IGaugeQualityBandCollection> three =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  three->add();
  IGaugeQualityBand* second = three->add();
  three->add();
  com::ComPtr<ListPosition> positions = com::queryInterface<ListPosition>(three.get());
  com::ComPtr<GaugeQualityBandHandleSource> source =
      com::queryInterface<GaugeQualityBandHandleSource>(second);
  EXPECT_DOUBLE_EQ(positions->fractionOfRow(source->itemHandle(), nullptr), 0.5);
  // A foreign row gives 0.0, which is also the fraction of a first row. A caller cannot tell the
  // two apart by this number alone.
  EXPECT_DOUBLE_EQ(m_position->fractionOfRow(source->itemHandle(), nullptr), 0.0)
      << "a row of another list";

  // With a single row, the count less one is zero. Any position such as 0.7 has to land on that
  // row, and its own fraction must come out as 0.0 without a division by zero.
  com::ComPtr<IGaugeQualityBandCollection> one =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  one->add();
  com::ComPtr<ListPosition> single = com::queryInterface<ListPosition>(one.get());
  single->rowAtFraction(out, 0.7, nullptr);
  EXPECT_EQ(bandOfHandle(out.get()), one->item(0));
  EXPECT_DOUBLE_EQ(single->fractionOfRow(out.get(), nullptr), 0.0);
}

TEST_F(GaugeQualityBandListEditingTest, InsertedRowsGoWhereAsked) {
  addBands(2);
  com::ComPtr<IUnknown> out;
  // The boolean chooses the side of the given row, true for after and false for before. The new
  // row comes back in the first argument, and its index is looked up through the band it names.
  m_edit->insertRow(out, row(1).get(), true, 0, nullptr);
  EXPECT_EQ(m_collection->indexOf(bandOfHandle(out.get())), 2) << "after the last row appends";
  m_edit->insertRow(out, row(0).get(), false, 0, nullptr);
  EXPECT_EQ(m_collection->indexOf(bandOfHandle(out.get())), 0) << "before the first row";
  // Without a row to stand by, the side no longer matters: four bands are present by now, so the
  // new one gets index 4 even though the flag says before.
  m_edit->insertRow(out, nullptr, false, 0, nullptr);
  EXPECT_EQ(m_collection->indexOf(bandOfHandle(out.get())), 4) << "without a row at the end";
  EXPECT_EQ(m_counter.changes, 3);
  // A parent row makes the insert fail as a whole: the output, which held the previous new row, is
  // cleared and the count stays at 5.
  m_edit->insertRow(out, row(0).get(), true, 0, row(1).get());
  EXPECT_EQ(out.get(), nullptr) << "a parent row";
  EXPECT_EQ(m_collection->count(), 5u);
}

TEST_F(GaugeQualityBandListEditingTest, CancelledInsertLeavesTheListAsItWas) {
  addBands(2);
  com::ComPtr<IUnknown> out;
  // The new row goes between bands 0 and 1, so a cancel that removed the wrong one would show in
  // the check that index 1 holds band number 1 again.
  m_edit->insertRow(out, row(0).get(), true, 0, nullptr);
  // The pending state is not read through the interfaces held by the fixture, hence the cast to
  // the implementing class. It is set by the insert and decides what a cancel deletes.
  EXPECT_TRUE(static_cast<GaugeQualityBandCollection*>(m_collection.get())->pendingNewRow());
  EXPECT_TRUE(m_edit->cancelRowEdit(out.get()));
  EXPECT_EQ(m_collection->count(), 2u);
  EXPECT_EQ(numberOf(row(1).get()), 1);
  EXPECT_EQ(m_counter.changes, 2) << "the insert and the delete";

  // An ended edit keeps its row; a later cancel deletes nothing.
  m_edit->insertRow(out, nullptr, true, 0, nullptr);
  com::ComPtr<IUnknown> ended;
  // Ending the edit hands back the same row and settles it. The cancel that follows still returns
  // true, so its result does not say whether a row was deleted; the count of 3 does.
  m_edit->endRowEdit(ended, out.get());
  EXPECT_EQ(ended.get(), out.get());
  EXPECT_TRUE(m_edit->cancelRowEdit(out.get()));
  EXPECT_EQ(m_collection->count(), 3u);
}

// Cells 0 to 4 are begin, end, colour, text and tool tip. These numbers differ from the column
// entries, where a picture entry comes before the text.
TEST_F(GaugeQualityBandListEditingTest, CellsReadAndWriteTheBand) {
  addBands(1);
  IGaugeQualityBand* band = m_collection->item(0);
  band->setText(core::LocalWString(u"en", tql::WString(u"Old")));
  com::ComPtr<IUnknown> first = row(0);

  EXPECT_TRUE(m_edit->setCell(first.get(), 1, core::GenericValue(core::Value(core::Numeric(2.5)))));
  EXPECT_EQ(band->end(), core::Numeric(2.5));
  // A numeric cell takes a text without refusing it: the call returns true, counts as a change,
  // and begin is 0 afterwards. The colour cell below is stricter and returns false for a number.
  EXPECT_TRUE(m_edit->setCell(first.get(), 0, core::GenericValue(core::Value(u"not a number"))));
  EXPECT_EQ(band->begin(), core::Numeric(0));
  EXPECT_TRUE(m_edit->setCell(first.get(), 2, core::GenericValue(colorValue(core::Color(0xFFu)))));
  EXPECT_EQ(band->backColor(), core::Color(0xFFu));
  EXPECT_FALSE(m_edit->setCell(first.get(), 2, core::GenericValue(core::Value(5))));

  // The text keeps its kind: a multi-language text stays one.
  core::LocalWString text(u"en", tql::WString(u"New"));
  core::Value localValue(com::queryInterface<core::IValue>(core::makeLocalStringValue(text).get()));
  EXPECT_TRUE(m_edit->setCell(first.get(), 3, core::GenericValue(localValue)));
  EXPECT_FALSE(band->isTextPlain());
  EXPECT_EQ(band->text().getString(u"en"), tql::WString(u"New"));
  // While the band's text is multi-language, a plain string is refused. Only after
  // setTextPlain(true) does the same write succeed, so the kind has to be switched on the model
  // first.
  EXPECT_FALSE(m_edit->setCell(first.get(), 3, core::GenericValue(core::Value(u"plain"))));
  band->setTextPlain(true);
  EXPECT_TRUE(m_edit->setCell(first.get(), 3, core::GenericValue(core::Value(u"plain"))));
  EXPECT_EQ(band->plainText(), tql::WString(u"plain"));
  // The five are the writes that returned true: end, begin, colour, the multi-language text and
  // the plain text. The two refused writes and the direct calls on the band add nothing.
  EXPECT_EQ(m_counter.changes, 5) << "every write that took";

  core::GenericValue value;
  EXPECT_TRUE(m_edit->getCell(first.get(), 3, value));
  EXPECT_EQ(test::utf8(value.getString()), "plain");
  EXPECT_TRUE(m_edit->getCell(first.get(), 1, value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(2.5));
  // Only the text was switched to plain, so the tool tip keeps its own kind, and its cell yields a
  // multi-language object even though nothing was ever written to it.
  EXPECT_TRUE(m_edit->getCell(first.get(), 4, value));
  EXPECT_TRUE(value.queryObject<core::ILocalString>()) << "the tool tip is multi-language";

  ListRowRecord record;
  EXPECT_TRUE(m_edit->makeRowRecord(first.get(), record));
  EXPECT_EQ(record.row.get(), first.get());
}

// Checks the limit on four routes, two table cells and two script properties, with a text of
// exactly kMaxTextLength and one a single character longer.
TEST_F(GaugeQualityBandListEditingTest, APlainTextAtTheTextLimitIsKeptAndOneLongerRefused) {
  addBands(1);
  IGaugeQualityBand* band = m_collection->item(0);
  // Both texts have to be plain beforehand, since the cells refuse a plain string for a
  // multi-language text and would return false before the limit mattered.
  band->setTextPlain(true);
  band->setToolTipPlain(true);
  const com::ComPtr<IUnknown> first = row(0);
  const core::Value script(com::queryInterface<core::IValue>(band));
  const core::Value kept(tql::WString(kMaxTextLength, u'x'));
  const core::Value longer(tql::WString(kMaxTextLength + 1, u'x'));
  struct Path {
    const char* name;
    std::function<void(const core::Value&)> set;
    // The function returns a reference, so each lambda states its return type. Without it the
    // lambda would return a copy, and the reference would be bound to a temporary that is already
    // gone.
    std::function<const tql::WString&()> stored;
  };
  const Path paths[] = {
      {"Text cell", [&](const auto& v) { m_edit->setCell(first.get(), 3, core::GenericValue(v)); },
       [&]() -> const tql::WString& { return band->plainText(); }},
      {"ToolTip cell",
       [&](const auto& v) { m_edit->setCell(first.get(), 4, core::GenericValue(v)); },
       [&]() -> const tql::WString& { return band->plainToolTip(); }},
      {"Text", [&](const auto& v) { driver().set(script, u"Text", v); },
       [&]() -> const tql::WString& { return band->plainText(); }},
      {"ToolTip", [&](const auto& v) { driver().set(script, u"ToolTip", v); },
       [&]() -> const tql::WString& { return band->plainToolTip(); }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    // Both texts are reset for each path. Otherwise the third path would find the long text left
    // by the first, and the size check would pass even if nothing had been written.
    band->setPlainText(tql::WString(u"old"));
    band->setPlainToolTip(tql::WString(u"old"));
    // Comparing the saved bytes covers everything the band stores and not just the text under
    // test, so a side effect of a refused write would show as well.
    const std::vector<uint8_t> before = test::saveBytes(band);
    try {
      path.set(longer);
      ADD_FAILURE() << "a longer text is taken";
    } catch (const core::Exception& error) {
      EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
    }
    EXPECT_EQ(test::saveBytes(band), before) << "a refused text changes nothing";
    path.set(kept);
    EXPECT_EQ(path.stored().size(), kMaxTextLength);
  }
}

// A valid handle from another collection has to be treated as no row by every table method called
// here. Neither list changes size, and the refused edits raise no change notice.
TEST_F(GaugeQualityBandListEditingTest, RowsOfOtherListsNameNoBand) {
  com::ComPtr<IGaugeQualityBandCollection> other =
      com::makeObject<GaugeQualityBandCollection, IGaugeQualityBandCollection>();
  com::ComPtr<GaugeQualityBandHandleSource> source =
      com::queryInterface<GaugeQualityBandHandleSource>(other->add());
  // The raw pointer stays usable through the test because the band keeps its handle, and both
  // source and the other collection keep the band.
  IUnknown* foreign = source->itemHandle();
  addBands(1);
  core::GenericValue value;
  ListRowRecord record;
  com::ComPtr<IUnknown> out;
  EXPECT_FALSE(m_edit->getCell(foreign, 0, value));
  EXPECT_FALSE(m_edit->setCell(foreign, 0, core::GenericValue(core::Value(1))));
  EXPECT_FALSE(m_edit->makeRowRecord(foreign, record));
  EXPECT_FALSE(m_edit->deleteRow(foreign));
  m_edit->insertRow(out, foreign, true, 0, nullptr);
  EXPECT_EQ(out.get(), nullptr);
  // Direction 5 returns the row it is given, but only if that row belongs to this list.
  m_edit->navigate(out, foreign, 5);
  EXPECT_EQ(out.get(), nullptr);
  EXPECT_EQ(other->count(), 1u);
  EXPECT_EQ(m_collection->count(), 1u);
  EXPECT_EQ(m_counter.changes, 0);
}

// The count covers the five cells, while entry indexes run from 0 to 5 because the picture has an
// entry without a cell. The tool tip is thus entry 5 here but cell 4 in getCell and setCell.
TEST_F(GaugeQualityBandListEditingTest, TypeDescribesFiveCellsWithSixEntries) {
  com::ComPtr<ColumnDescriptions> columns =
      process().createObjectAs<ColumnDescriptions>(ids::kTYPE_GaugeChartQualityBands);
  ASSERT_TRUE(columns);
  com::ComPtr<GaugeColumnIdSource> pickers =
      com::queryInterface<GaugeColumnIdSource>(columns.get());
  ASSERT_TRUE(pickers) << "the type pickers' interface";
  // The interface has to be present even though this type has no column ids to offer: the count is
  // zero and the flag is false.
  EXPECT_EQ(pickers->columnIdCount(), 0);
  EXPECT_FALSE(pickers->hasColumnIds());
  EXPECT_EQ(columns->columnCount(), 5);
  struct Case {
    int32_t index;
    const char* english;
    const char* russian;
    const char* caption;
    CLSID type;
  };
  const Case cases[] = {
      {0, "Begin", "Начало", "Begin", ids::kTYPE_Number},
      {2, "BackColor", "ЦветФона", "Color", ids::kTYPE_Color},
      {3, "Picture", "Картинка", "Picture", ids::kTYPE_Picture},
      {5, "ToolTip", "Подсказка", "Tool tip", ids::kTYPE_String},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    ColumnId id;
    columns->columnId(id, c.index);
    EXPECT_EQ(id.index, c.index);
    EXPECT_TRUE(id.flag);
    ColumnDescription description;
    EXPECT_TRUE(columns->columnInfo(id, description, nullptr));
    EXPECT_EQ(test::utf8(description.englishName), c.english);
    EXPECT_EQ(test::utf8(description.russianName), c.russian);
    EXPECT_EQ(test::utf8(description.caption), c.caption);
    EXPECT_EQ(description.types, core::TypeDomainPattern(c.type));
  }
  ColumnId past;
  columns->columnId(past, 6);
  ColumnDescription untouched;
  // The caption is filled in first because columnInfo returns true even for index 6, which is past
  // the last entry. The only sign is that the description is left as it was, so callers cannot
  // rely on the result.
  untouched.caption = tql::WString(u"kept");
  EXPECT_TRUE(columns->columnInfo(past, untouched, nullptr));
  EXPECT_EQ(test::utf8(untouched.caption), "kept");
}

}  // namespace
}  // namespace chart
