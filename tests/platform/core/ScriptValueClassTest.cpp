// The platform's value classes: record values, array, structure, key-value collection, style and
// the platform enumerations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestHost.h"
#include "platform/core/Collections.h"
#include "platform/core/EnumBases.h"
#include "platform/core/KeyValueCollection.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/PlatformEnumerations.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Structure.h"
#include "platform/core/StyleObject.h"
#include "platform/core/ValueList.h"
#include "platform/core/ValuePair.h"

namespace {

/// A host that knows every platform value class of this file.
class ValueClassHost {
 public:
  ValueClassHost() {
    m_host.add(ids::kCLSID_ColorValue, &core::createColorValueInstance, false);
    m_host.add(ids::kCLSID_FontValue, &core::createFontValueInstance, false);
    m_host.add(ids::kCLSID_LineValue, &core::createLineValueInstance, false);
    m_host.add(ids::kCLSID_BorderValue, &core::createBorderValueInstance, false);
    m_host.add(ids::kCLSID_PictureValue, &core::createPictureValueInstance, false);
    m_host.add(ids::kCLSID_FormattedStringValue, &core::createFormattedStringValueInstance, false);
    m_host.add(ids::kCLSID_LocalStringValue, &core::createLocalStringValueInstance, false);
    m_host.add(ids::kCLSID_TypeDescriptionValue, &core::createTypeDescriptionValueInstance, false);
    m_host.add(ids::kCLSID_PlatformArray, &core::createPlatformArrayInstance, false);
    m_host.add(ids::kCLSID_Structure, &core::createStructureInstance, false);
    m_host.add(ids::kCLSID_KeyValueCollection, &core::createKeyValueCollectionInstance, false);
    m_host.add(ids::kTYPE_PictureFormat, &core::createPictureFormatValueType, true);
    m_host.add(ids::kCLSID_PictureFormatManager, &core::createPictureFormatManager, true);
    m_host.add(ids::kCLSID_PictureFormatFactoryType, &core::createPictureFormatFactoryType, true);
    m_host.add(ids::kTYPE_Alignment, &core::createAlignmentValueType, true);
    m_host.add(ids::kCLSID_AlignmentManager, &core::createAlignmentManager, true);
    m_host.add(ids::kCLSID_AlignmentFactoryType, &core::createAlignmentFactoryType, true);
  }

 private:
  scripttest::TestHost m_host;
};

std::vector<uint8_t> save(const core::Value& value) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::GenericValue(value).serialize(*out);
  return out->takeBytes();
}

core::GenericValue load(std::vector<uint8_t> bytes) {
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(std::move(bytes));
  core::GenericValue value;
  core::GenericValue::deserialize(*in, value);
  return value;
}

/// Checks one record value class: record in and out, type, equality, copy, stored form.
template <class Interface, class Record>
void checkRecordValue(com::ComPtr<Interface> (*make)(const Record&), const Record& sample,
                      const CLSID& type) {
  com::ComPtr<Interface> value = make(sample);
  Record out;
  value->get(out);
  EXPECT_TRUE(out == sample);

  core::Value held(value.template as<core::IValue>());
  EXPECT_EQ(held.type().getCLSID(), type);
  EXPECT_TRUE(held.equals(core::Value(make(sample).template as<core::IValue>())));
  EXPECT_FALSE(held.equals(core::Value(make(Record()).template as<core::IValue>())));

  com::ComPtr<core::ValueCopy> copier = value.template as<core::ValueCopy>();
  com::ComPtr<Interface> copy = copier->copy().template as<Interface>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), value.get());
  copy->set(Record());
  value->get(out);
  EXPECT_TRUE(out == sample);  // the copy is a separate object

  std::vector<uint8_t> bytes = save(held);
  core::GenericValue read = load(bytes);
  EXPECT_TRUE(read.equals(held));
  EXPECT_NE(read.getIValue(), held.getIValue());

  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    com::ComPtr<core::MemoryInStorage> in =
        core::MemoryInStorage::create(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
    core::GenericValue target(u"before");
    EXPECT_THROW(core::GenericValue::deserialize(*in, target), core::Exception);
    EXPECT_EQ(target.getString(), u"before");
  }
}

}  // namespace

TEST(ScriptValueClass, RecordValues) {
  ValueClassHost host;
  {
    SCOPED_TRACE("colour");
    checkRecordValue(&core::makeColorValue, core::Color(0x00336699u), ids::kTYPE_Color);
  }
  {
    SCOPED_TRACE("font");
    checkRecordValue(&core::makeFontValue,
                     core::Font::logical(tql::WString(u"DejaVu Sans"), 12, true), ids::kTYPE_Font);
  }
  {
    SCOPED_TRACE("line");
    checkRecordValue(&core::makeLineValue, core::KyLine(3, 2), ids::kTYPE_Line);
  }
  {
    SCOPED_TRACE("border");
    checkRecordValue(&core::makeBorderValue, core::KyBorder(1, 4), ids::kTYPE_Border);
  }
  {
    SCOPED_TRACE("picture");
    core::KyPicture picture;
    picture.setData({0x89, 'P', 'N', 'G'}, core::kPictureFormatPng);
    checkRecordValue(&core::makePictureValue, picture, ids::kTYPE_Picture);
  }
  {
    SCOPED_TRACE("formatted string");
    checkRecordValue(
        &core::makeFormattedStringValue,
        core::FormattedString(core::LocalWString(u"ru", tql::WString(u"<b>жирный</b>")), true),
        ids::kTYPE_FormattedString);
  }
  {
    SCOPED_TRACE("local string");
    checkRecordValue(&core::makeLocalStringValue, core::LocalWString(u"en", tql::WString(u"text")),
                     ids::kTYPE_LocalString);
  }
  {
    SCOPED_TRACE("type description");
    checkRecordValue(&core::makeTypeDescriptionValue,
                     core::TypeDomainPattern{ids::kTYPE_Number, ids::kTYPE_Date},
                     ids::kTYPE_TypeDescription);
  }
}

TEST(ScriptValueClass, RecordValueClassesAreCreatedByTheirCreators) {
  struct Case {
    const char* name;
    com::CreatorFunction create;
    IID iid;
  };
  const Case cases[] = {
      {"colour", &core::createColorValueInstance, core::IColorValue::iid},
      {"line", &core::createLineValueInstance, core::ILineValue::iid},
      {"local string", &core::createLocalStringValueInstance, core::ILocalString::iid},
      {"array", &core::createPlatformArrayInstance, core::IPlatformArray::iid},
      {"structure", &core::createStructureInstance, core::IStructure::iid},
      {"key-value collection", &core::createKeyValueCollectionInstance,
       core::IKeyValueCollection::iid},
      {"style", &core::createStyleInstance, core::IStyle::iid},
      {"value list", &core::createValueListInstance, core::IValueList::iid},
      {"value pair", &core::createValuePairInstance, core::IValuePair::iid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* out = nullptr;
    ASSERT_EQ(c.create(nullptr, c.iid, &out), S_OK);
    static_cast<IUnknown*>(out)->Release();
    IUnknown* outer = static_cast<IUnknown*>(core::makeStyle().detach());
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(c.create(outer, IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    outer->Release();
  }
}

TEST(ScriptValueClass, ArrayIndexesAndRejectsBadPositions) {
  com::ComPtr<core::IPlatformArray> array = core::makePlatformArray();
  array->add(core::Value(1));
  array->insertAt(0, core::Value(u"first"));
  array->insertAt(2, core::Value(true));
  ASSERT_EQ(array->getCount(), 3);
  EXPECT_EQ(array->getAt(0).getString(), u"first");
  EXPECT_TRUE(array->getAt(2).getBoolean());

  struct Case {
    const char* name;
    int32_t index;
  };
  const Case bad[] = {{"negative", -1}, {"count", 3}, {"far", INT32_MAX}};
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(array->getAt(c.index), core::Exception);
    EXPECT_THROW(array->setAt(c.index, core::Value()), core::Exception);
    EXPECT_THROW(array->removeAt(c.index), core::Exception);
    EXPECT_EQ(array->getCount(), 3);
  }
  EXPECT_THROW(array->insertAt(4, core::Value()), core::Exception);
  EXPECT_EQ(array->getCount(), 3);

  // A for-each loop walks the elements.
  com::ComPtr<core::CollectionEnumerator> walker =
      array.as<core::CollectionEnumerable>()->newEnumerator();
  core::GenericValue item;
  int32_t seen = 0;
  while (walker->next(item)) ++seen;
  EXPECT_EQ(seen, 3);
  array->removeAt(1);
  EXPECT_EQ(array->getCount(), 2);
}

TEST(ScriptValueClass, NestedContainersRoundTrip) {
  ValueClassHost host;
  com::ComPtr<core::IPlatformArray> inner = core::makePlatformArray();
  inner->add(core::Value(core::Date(2021, 5, 6)));
  com::ComPtr<core::IStructure> record = core::makeStructure();
  record->insert(u"Name", core::Value(u"Ёлка"));
  record->insert(u"Items", core::Value(inner.as<core::IValue>()));
  com::ComPtr<core::IPlatformArray> outer = core::makePlatformArray();
  outer->add(core::Value(record.as<core::IValue>()));
  outer->add(core::Value(core::makeColorValue(core::Color(0x00FF0000u)).as<core::IValue>()));

  core::GenericValue read = load(save(core::Value(outer.as<core::IValue>())));
  com::ComPtr<core::IPlatformArray> readOuter = read.queryObject<core::IPlatformArray>();
  ASSERT_TRUE(readOuter);
  ASSERT_EQ(readOuter->getCount(), 2);
  com::ComPtr<core::IStructure> readRecord = readOuter->getAt(0).queryObject<core::IStructure>();
  ASSERT_TRUE(readRecord);
  core::Value name;
  ASSERT_TRUE(readRecord->property(u"NAME", name));
  EXPECT_EQ(name.getString(), u"Ёлка");
  core::Value items;
  ASSERT_TRUE(readRecord->property(u"items", items));
  EXPECT_EQ(items.queryObject<core::IPlatformArray>()->getAt(0).getDate(), core::Date(2021, 5, 6));
  core::Color color;
  readOuter->getAt(1).queryObject<core::IColorValue>()->get(color);
  EXPECT_EQ(color, core::Color(0x00FF0000u));
}

TEST(ScriptValueClass, HostileElementCountIsRefused) {
  ValueClassHost host;
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *out->getListStream();
  stream.putBeginOfList();
  stream.put(static_cast<int32_t>(core::ValueKind::Object));
  stream.put(ids::kCLSID_PlatformArray);
  stream.put(int32_t{2});
  stream.putBeginOfList();
  stream.put(int32_t{0});
  stream.put(uint32_t{0x7FFFFFFFu});
  stream.putEndOfList();
  stream.putEndOfList();
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
  core::GenericValue target(5);
  EXPECT_THROW(core::GenericValue::deserialize(*in, target), core::Exception);
  EXPECT_EQ(target.getNumeric(), core::Numeric(5));
}

TEST(ScriptValueClass, StructureKeysAreScriptNamesIgnoringCase) {
  com::ComPtr<core::IStructure> record = core::makeStructure();
  record->insert(u"Сумма", core::Value(10));
  record->insert(u"сУММА", core::Value(20));
  EXPECT_EQ(record->getCount(), 1);
  EXPECT_EQ(record->keyAt(0), u"Сумма");
  EXPECT_EQ(record->valueAt(0).getNumeric(), core::Numeric(20));
  for (std::u16string_view bad :
       {std::u16string_view(u""), std::u16string_view(u"1st"), std::u16string_view(u"a b")}) {
    EXPECT_THROW(record->insert(bad, core::Value()), core::Exception);
  }
  EXPECT_EQ(record->getCount(), 1);
  EXPECT_THROW(record->keyAt(1), core::Exception);

  // Scripts see the keys as properties.
  com::ComPtr<core::IContext> context = record.as<core::IContext>();
  const int32_t prop = context->findProp(u"СУММА");
  ASSERT_EQ(prop, 0);
  EXPECT_TRUE(context->isPropWritable(prop));
  ASSERT_TRUE(context->setPropVal(prop, core::GenericValue(u"x")));
  core::GenericValue value;
  ASSERT_TRUE(context->getPropVal(prop, value));
  EXPECT_EQ(value.getString(), u"x");
  EXPECT_FALSE(context->getPropVal(1, value));
  EXPECT_TRUE(record->remove(u"сумма"));
  EXPECT_EQ(context->getNProps(), 0);
}

TEST(ScriptValueClass, KeyValueCollectionFindsEqualKeys) {
  ValueClassHost host;
  com::ComPtr<core::IKeyValueCollection> pairs = core::makeKeyValueCollection();
  pairs->insert(core::Value(1.5), core::Value(u"a"));
  pairs->insert(core::Value(u"1.5"), core::Value(u"b"));
  // The same number reached another way is the same key: its value is replaced in place.
  pairs->insert(core::Value(core::Numeric(3) / core::Numeric(2)), core::Value(u"c"));
  ASSERT_EQ(pairs->getCount(), 2);
  std::vector<core::KeyValuePair> list;
  pairs->getPairs(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].value.getString(), u"c");
  EXPECT_EQ(list[1].key.getString(), u"1.5");
  core::Value found;
  EXPECT_FALSE(pairs->find(core::Value(2), found));
  EXPECT_TRUE(pairs->remove(core::Value(1.5)));
  EXPECT_TRUE(pairs->find(core::Value(u"1.5"), found));
  EXPECT_EQ(found.getString(), u"b");

  core::GenericValue read = load(save(core::Value(pairs.as<core::IValue>())));
  com::ComPtr<core::IKeyValueCollection> readPairs = read.queryObject<core::IKeyValueCollection>();
  ASSERT_TRUE(readPairs);
  EXPECT_EQ(readPairs->getCount(), 1);
  EXPECT_TRUE(readPairs->find(core::Value(u"1.5"), found));
}

TEST(ScriptValueClass, ValueListKeepsItemsInOrderAndWalksTheirValues) {
  com::ComPtr<core::IValueList> list;
  ASSERT_EQ(core::createValueListInstance(nullptr, core::IValueList::iid, list.putVoid()), S_OK);
  list->add(u"b", u"Second", core::Value(2), core::kNULLFieldId);
  list->add(u"a", u"First", core::Value(u"one"), 7);
  ASSERT_EQ(list->getCount(), 2);
  core::ValueListItem item;
  ASSERT_TRUE(list->getItemAt(1, item));
  EXPECT_EQ(item.name, u"a");
  EXPECT_EQ(item.title, u"First");
  EXPECT_EQ(item.value.getString(), u"one");
  EXPECT_EQ(item.field, 7);
  for (int32_t bad : {-1, 2}) {
    SCOPED_TRACE(bad);
    core::ValueListItem untouched;
    EXPECT_FALSE(list->getItemAt(bad, untouched));
    EXPECT_TRUE(untouched.name.empty());
  }

  core::Value held(list.as<core::IValue>());
  EXPECT_EQ(held.type().getCLSID(), ids::kTYPE_ValueList);
  com::ComPtr<core::CollectionEnumerator> walk =
      list.as<core::CollectionEnumerable>()->newEnumerator();
  ASSERT_TRUE(walk);
  core::GenericValue value;
  ASSERT_TRUE(walk->next(value));
  EXPECT_EQ(value.getNumeric().toInt32(), 2);
  ASSERT_TRUE(walk->next(value));
  EXPECT_EQ(value.getString(), u"one");
  EXPECT_FALSE(walk->next(value));
}

TEST(ScriptValueClass, ValuePairHoldsWhatItWasGiven) {
  com::ComPtr<core::IValuePair> pair;
  ASSERT_EQ(core::createValuePairInstance(nullptr, core::IValuePair::iid, pair.putVoid()), S_OK);
  EXPECT_TRUE(pair->getKey().isUndefined());
  pair->set(core::Value(u"Region"), core::Value(3));
  EXPECT_EQ(pair->getKey().getString(), u"Region");
  EXPECT_EQ(pair->getValue().getNumeric().toInt32(), 3);
}

TEST(ScriptValueClass, StyleHasOnlyTheEntriesItWasGiven) {
  com::ComPtr<core::IStyle> style = core::makeStyle();
  const core::CompositeID entry = core::CompositeID::predefined(-44);
  core::Color color;
  EXPECT_FALSE(style->findColor(entry, color));
  style->setColor(entry, core::Color(0x00010203u));
  ASSERT_TRUE(style->findColor(entry, color));
  EXPECT_EQ(color, core::Color(0x00010203u));
  core::Font font;
  EXPECT_FALSE(style->findFont(entry, font));
  EXPECT_THROW(style->setBorder(core::kInvalidKyStyleEntryId, core::KyBorder()), core::Exception);
}

TEST(ScriptValueClass, PlatformEnumerations) {
  ValueClassHost host;
  com::ComPtr<core::IEnumValFactory> formats =
      core::createObject<core::IEnumValFactory>(ids::kCLSID_PictureFormatManager);
  ASSERT_TRUE(formats);
  core::Value defaultFormat = formats->getDefaultValue();
  EXPECT_EQ(*static_cast<const int32_t*>(defaultFormat.getIValue()->getDataPtr()),
            core::kPictureFormatPng);
  EXPECT_EQ(defaultFormat.type().getCLSID(), ids::kTYPE_PictureFormat);
  EXPECT_FALSE(formats->getValue(core::kPictureFormatMarkup).isEmpty());
  EXPECT_TRUE(formats->getValue(0).isEmpty());
  EXPECT_EQ(core::Type(ids::kTYPE_PictureFormat).getTypeString(1), u"ФорматКартинки");

  com::ComPtr<core::IEnumValFactory> alignment =
      core::createObject<core::IEnumValFactory>(ids::kCLSID_AlignmentManager);
  ASSERT_TRUE(alignment);
  com::ComPtr<core::IContext> items = com::queryInterface<core::IContext>(alignment.get());
  EXPECT_EQ(items->findProp(u"центр"), 2);
  EXPECT_EQ(*static_cast<const int32_t*>(
                alignment->getValue(core::kAlignmentCenter).getIValue()->getDataPtr()),
            core::kAlignmentCenter);
  core::GenericValue read = load(save(alignment->getValue(core::kAlignmentRight)));
  EXPECT_TRUE(read.equals(alignment->getValue(core::kAlignmentRight)));
}
