// Arbitrary values in the list stream: every tag written and read back, nested containers, and
// damaged streams that leave the target as it was.
#include <gtest/gtest.h>

#include <vector>

#include "module/ValuePersistence.h"
#include "platform/com/Creator.h"
#include "platform/core/ContextBases.h"
#include "platform/core/MODX_Module.h"
#include "platform/core/StoredValues.h"
#include "platform/host/TestProcess.h"

namespace chart {
namespace {

// These ids are passed as template arguments by reference, which requires objects with static
// storage; constants at namespace scope meet that.
constexpr CLSID kReferenceType = com::guid("{6C1D0E2F-0001-4A3B-9C8D-7E6F5A4B3C2D}");
constexpr CLSID kNumberedType = com::guid("{6C1D0E2F-0004-4A3B-9C8D-7E6F5A4B3C2D}");
constexpr CLSID kWrappedType = com::guid("{6C1D0E2F-0002-4A3B-9C8D-7E6F5A4B3C2D}");
constexpr CLSID kCompositeType = com::guid("{6C1D0E2F-0003-4A3B-9C8D-7E6F5A4B3C2D}");
constexpr CLSID kListType = com::guid("{6C1D0E2F-0005-4A3B-9C8D-7E6F5A4B3C2D}");

// Values of the five kinds. Each reports its type by CLSID; the containers keep what they are
// given.
template <const CLSID& kType>
class ToyValueBase : public core::ValueImplBase {
 public:
  // Each instantiation answers with its own id. The tests compare it with the GUID at the start of
  // a written body and with the type of the value read back.
  CLSID getTypeCLSID() override { return kType; }
};

// A leaf value that stands for an object id. It offers no setters: on reading, the type object
// makes a finished one from the GUID through makeReference.
class ToyReference : public com::ObjectRoot<ToyReference>,
                     public ToyValueBase<kReferenceType>,
                     public core::IStoredReferenceValue {
 public:
  static constexpr com::InterfaceEntry<ToyReference> kInterfaceMap[] = {
      com::entry<ToyReference, core::IValue>(),
      com::entry<ToyReference, core::IStoredReferenceValue>()};
  explicit ToyReference(const GUID& id) : record(core::StoredReferenceRecord::fromGuid(9, id)) {}
  const core::StoredReferenceRecord& getReferenceRecord() override { return record; }
  core::StoredReferenceRecord record;
};

// A number paired with one inner value. Like the reference it is built in one go, so the inner
// value must already have been read when makeNumbered is called.
class ToyNumbered : public com::ObjectRoot<ToyNumbered>,
                    public ToyValueBase<kNumberedType>,
                    public core::IStoredNumberedValue {
 public:
  static constexpr com::InterfaceEntry<ToyNumbered> kInterfaceMap[] = {
      com::entry<ToyNumbered, core::IValue>(),
      com::entry<ToyNumbered, core::IStoredNumberedValue>()};
  ToyNumbered(uint32_t number, const core::Value& inner)
      : record{number, core::GenericValue(inner)} {}
  const core::StoredNumberedRecord& getNumberedRecord() override { return record; }
  core::StoredNumberedRecord record;
};

// A container that is created empty and filled through the builder interface. The map lists the
// reading interface and the builder separately, because a query is answered by exact interface id
// and not by C++ inheritance.
class ToyWrapped : public com::ObjectRoot<ToyWrapped>,
                   public ToyValueBase<kWrappedType>,
                   public core::IStoredWrappedValueBuilder {
 public:
  static constexpr com::InterfaceEntry<ToyWrapped> kInterfaceMap[] = {
      com::entry<ToyWrapped, core::IValue>(), com::entry<ToyWrapped, core::IStoredWrappedValue>(),
      com::entry<ToyWrapped, core::IStoredWrappedValueBuilder>()};
  core::Value getValue() override { return value; }
  int32_t getNumber() override { return number; }
  void setValue(const core::Value& v) override { value = v; }
  void setNumber(int32_t n) override { number = n; }
  core::Value value;
  int32_t number = 0;
};

// A container with two single values and a list of elements, each of which may itself be a
// container. A fresh one has both single values empty and no elements, the state that
// EmptyPartsAreNotWritten starts from.
class ToyComposite : public com::ObjectRoot<ToyComposite>,
                     public ToyValueBase<kCompositeType>,
                     public core::IStoredCompositeValueBuilder {
 public:
  static constexpr com::InterfaceEntry<ToyComposite> kInterfaceMap[] = {
      com::entry<ToyComposite, core::IValue>(),
      com::entry<ToyComposite, core::IStoredCompositeValue>(),
      com::entry<ToyComposite, core::IStoredCompositeValueBuilder>()};
  core::Value getFirst() override { return first; }
  core::Value getSecond() override { return second; }
  uint32_t getCount() override { return static_cast<uint32_t>(elements.size()); }
  // The checked access throws std::out_of_range for a bad index instead of reading past the end.
  core::Value getElement(uint32_t index) override { return elements.at(index); }
  void setElement(uint32_t index, const core::Value& v) override { elements.at(index) = v; }
  void insertElement(uint32_t index, const core::Value& v) override {
    // The index may equal the count, which appends. A larger one is not checked and would form an
    // iterator past the end.
    elements.insert(elements.begin() + index, v);
  }
  // The index must be below the count; unlike getElement, this does no check.
  void removeElement(uint32_t index) override { elements.erase(elements.begin() + index); }
  void setFirst(const core::Value& v) override { first = v; }
  void setSecond(const core::Value& v) override { second = v; }
  void clear() override {
    first = core::Value();
    second = core::Value();
    elements.clear();
  }
  void addElement(const core::Value& v) override { elements.push_back(v); }
  core::Value first, second;
  std::vector<core::Value> elements;
};

// The plainest container: elements and nothing else, so its body is the type id, the count and the
// values.
class ToyList : public com::ObjectRoot<ToyList>,
                public ToyValueBase<kListType>,
                public core::IStoredValueListBuilder {
 public:
  static constexpr com::InterfaceEntry<ToyList> kInterfaceMap[] = {
      com::entry<ToyList, core::IValue>(), com::entry<ToyList, core::IStoredValueList>(),
      com::entry<ToyList, core::IStoredValueListBuilder>()};
  uint32_t getCount() override { return static_cast<uint32_t>(elements.size()); }
  core::Value getElement(uint32_t index) override { return elements.at(index); }
  void setElement(uint32_t index, const core::Value& v) override { elements.at(index) = v; }
  void addElement(const core::Value& v) override { elements.push_back(v); }
  std::vector<core::Value> elements;
};

// Builds a toy object and wraps its IValue interface in a core::Value. The arguments are forwarded
// to the constructor of T.
template <class T, class... Args>
core::Value make(Args&&... args) {
  return core::Value(com::makeObject<T, core::IValue>(std::forward<Args>(args)...));
}

// Gives direct access to the toy object behind a value. The cast is unchecked, so the caller must
// know that the value holds a T, and the reference is good only while something keeps that object
// alive.
template <class T>
T& body(const core::Value& value) {
  return static_cast<T&>(*value.getIValue());
}

// The type objects and container classes that rebuild the values.
// kIsContainer: the class of a container, whose type makes empty values to fill.
template <const CLSID& kType, class Value, bool kIsContainer>
class ToyType : public com::ObjectRoot<ToyType<kType, Value, kIsContainer>>,
                public core::ObjectTypeCore,
                public core::IStoredReferenceMaker,
                public core::IStoredNumberedValueMaker {
 public:
  static constexpr com::InterfaceEntry<ToyType> kInterfaceMap[] = {
      com::entry<ToyType, core::IType>(), com::entry<ToyType, core::IStoredReferenceMaker>(),
      com::entry<ToyType, core::IStoredNumberedValueMaker>()};
  // This id has to match the one in the class record, since the reader gets from the GUID in the
  // stream to this type object through the registered class.
  CLSID getCLSID() override { return kType; }
  const char16_t* getTypeString(int32_t) override { return u"Toy"; }
  // Containers start out empty and are filled through their builder interface. References and
  // numbered values have no empty form here, so their types return null and are made through the
  // two maker methods below.
  com::ComPtr<core::IValue> createIValue() override {
    if constexpr (kIsContainer)
      return com::makeObject<Value, core::IValue>();
    else
      return nullptr;
  }
  // Reports that the type has no record to give. The toy reference carries its record itself and
  // hands it out through getReferenceRecord.
  bool getReference(const core::Value&, core::StoredReferenceRecord&) override { return false; }
  // The result is a ToyReference whatever kType is, so this suits only the type object registered
  // for kReferenceType. The same holds for makeNumbered and kNumberedType.
  core::Value makeReference(const GUID& id) override { return make<ToyReference>(id); }
  core::Value makeNumbered(uint32_t number, const core::GenericValue& inner) override {
    return make<ToyNumbered>(number, inner);
  }
};

template <const CLSID& kType, class Value, bool kIsContainer>
HRESULT createToyType(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ToyType<kType, Value, kIsContainer>, com::Aggregation::None>::create(
      outer, iid, out);
}

// Initialised at compile time, so the records are ready before any test runs. They are not const,
// because registration takes them by non-const reference, and the tests of this fixture share
// them.
constinit core::ModuleClassRecord g_typeRecords[] = {
    core::makeClassRecord(kReferenceType, &createToyType<kReferenceType, ToyReference, false>,
                          core::ClassKind::Object, "toy"),
    core::makeClassRecord(kNumberedType, &createToyType<kNumberedType, ToyNumbered, false>,
                          core::ClassKind::Object, "toy"),
    core::makeClassRecord(kWrappedType, &createToyType<kWrappedType, ToyWrapped, true>,
                          core::ClassKind::Object, "toy"),
    core::makeClassRecord(kCompositeType, &createToyType<kCompositeType, ToyComposite, true>,
                          core::ClassKind::Object, "toy"),
    core::makeClassRecord(kListType, &createToyType<kListType, ToyList, true>,
                          core::ClassKind::Object, "toy"),
};

// Gives each test a process in which the five toy types are registered. Writing asks the value
// itself for its parts, while reading needs the registered types to rebuild it from the ids in the
// stream.
class ValuePersistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with half of its
    // types registered; TearDown still follows.
    for (core::ModuleClassRecord& record : g_typeRecords)
      ASSERT_EQ(process.registerClass(record, module), S_OK);
  }
  void TearDown() override {
    // The records outlive the process of a single test, so each is revoked before the next test
    // registers it again with a new process.
    for (core::ModuleClassRecord& record : g_typeRecords) process.revokeClass(record, module);
  }

  // Returns the bytes of one value as writeValue lays them out: an integer tag, then the generic
  // form for tag 0 or a list that encloses the body for the other kinds.
  std::vector<uint8_t> written(const core::Value& value) {
    com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
    writeValue(*out, core::GenericValue(value));
    return out->bytes();
  }
  core::GenericValue roundTrip(const core::Value& value) {
    com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(written(value));
    core::GenericValue read;
    readValue(*in, read);
    // Reading must use up exactly what was written. A reader that stopped early would still return
    // a plausible value but would misplace whatever comes next in a real stream.
    EXPECT_TRUE(in->getListStream()->atEnd());
    return read;
  }
  // The tag is the first item of the stream. The tests expect 0 for the generic form, 1 for a
  // reference, 2 for a wrapped value, 3 for a composite, 4 for a numbered value and 5 for a list.
  int32_t tagOf(const core::Value& value) {
    core::ListInStream stream(written(value));
    return stream.getInt();
  }

  // Declared before the module, so it is destroyed after it.
  host::TestProcess process;
  core::MODX_Module module{"toy", "1"};
};

constexpr GUID kObjectId = com::guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");

TEST_F(ValuePersistenceTest, SimpleValuesUseTheGenericForm) {
  core::Value cases[] = {core::Value(),        core::Value::null(),
                         core::Value(true),    core::Value(core::Numeric::fromString("12.5")),
                         core::Value(u"text"), core::Value(core::Date(2024, 2, 29, 13, 5, 7))};
  for (const core::Value& value : cases) {
    SCOPED_TRACE(static_cast<int>(value.kind()));
    // Tag 0 shows that the generic form was chosen; the comparison after it shows that kind and
    // content survive, also for the empty and the null value.
    EXPECT_EQ(tagOf(value), 0);
    EXPECT_TRUE(roundTrip(value).equals(value));
  }
}

TEST_F(ValuePersistenceTest, ReferencesAreWrittenAsTheGuidTheyStandFor) {
  core::Value reference = make<ToyReference>(kObjectId);
  EXPECT_EQ(tagOf(reference), 1);
  core::ListInStream stream(written(reference));
  // The tag and the start of the list have to be consumed first, since the stream can only be read
  // in the order it was written.
  stream.getInt();
  stream.getBeginOfList();
  EXPECT_EQ(stream.getGUID(), kReferenceType);
  EXPECT_EQ(stream.getGUID(), kObjectId) << "not in the byte order of the record";

  core::GenericValue read = roundTrip(reference);
  EXPECT_EQ(read.getIValue()->getTypeCLSID(), kReferenceType);
  EXPECT_EQ(body<ToyReference>(read).record.id(), kObjectId);
}

TEST_F(ValuePersistenceTest, EveryContainerKindRoundTrips) {
  core::Value numbered = make<ToyNumbered>(77u, core::Value(u"inner"));
  EXPECT_EQ(tagOf(numbered), 4);
  core::GenericValue numberedRead = roundTrip(numbered);
  EXPECT_EQ(body<ToyNumbered>(numberedRead).record.number, 77u);
  EXPECT_EQ(body<ToyNumbered>(numberedRead).record.inner.getString(), tql::WString(u"inner"));

  core::Value wrapped = make<ToyWrapped>();
  // The inner value is a reference and not a simple value, so the round trip also goes through
  // writing and reading a nested tagged value.
  body<ToyWrapped>(wrapped).value = make<ToyReference>(kObjectId);
  body<ToyWrapped>(wrapped).number = -5;
  EXPECT_EQ(tagOf(wrapped), 2);
  core::GenericValue wrappedRead = roundTrip(wrapped);
  EXPECT_EQ(body<ToyWrapped>(wrappedRead).number, -5);
  EXPECT_EQ(body<ToyReference>(body<ToyWrapped>(wrappedRead).value).record.id(), kObjectId);

  core::Value composite = make<ToyComposite>();
  body<ToyComposite>(composite).first = core::Value(1);
  body<ToyComposite>(composite).second = core::Value(u"second");
  body<ToyComposite>(composite).elements = {core::Value(2),
                                            make<ToyNumbered>(3u, core::Value(false))};
  EXPECT_EQ(tagOf(composite), 3);
  core::GenericValue compositeRead = roundTrip(composite);
  // Refers to the object owned by compositeRead, which therefore has to stay in scope for the
  // checks below.
  ToyComposite& c = body<ToyComposite>(compositeRead);
  EXPECT_EQ(c.first.getNumeric(), core::Numeric(1));
  EXPECT_EQ(c.second.getString(), tql::WString(u"second"));
  // Fatal on purpose: with fewer elements the next line would index past the end.
  ASSERT_EQ(c.elements.size(), 2u);
  EXPECT_EQ(body<ToyNumbered>(c.elements[1]).record.number, 3u);
}

TEST_F(ValuePersistenceTest, EmptyPartsAreNotWritten) {
  core::Value composite = make<ToyComposite>();
  core::ListInStream stream(written(composite));
  EXPECT_EQ(stream.getInt(), 3);
  stream.getBeginOfList();
  EXPECT_EQ(stream.getGUID(), kCompositeType);
  // An empty part costs one false flag and no value. The whole body is thus the type id, two flags
  // and the count 0.
  EXPECT_FALSE(stream.getBool()) << "has-first";
  EXPECT_FALSE(stream.getBool()) << "has-second";
  EXPECT_EQ(stream.getUInt(), 0u);
  stream.getEndOfList();
  EXPECT_TRUE(stream.atEnd());

  core::Value list = make<ToyList>();
  core::ListInStream listStream(written(list));
  EXPECT_EQ(listStream.getInt(), 5);
  listStream.getBeginOfList();
  EXPECT_EQ(listStream.getGUID(), kListType);
  EXPECT_EQ(listStream.getUInt(), 0u);
  core::GenericValue read = roundTrip(list);
  // Even without elements the type id is written, so an empty list comes back as a ToyList and not
  // as an empty value.
  EXPECT_EQ(read.getIValue()->getTypeCLSID(), kListType);
  EXPECT_TRUE(body<ToyList>(read).elements.empty());
}

TEST_F(ValuePersistenceTest, ListsNestToAnyDepth) {
  core::Value inner = make<ToyList>();
  body<ToyList>(inner).elements = {core::Value(u"deep")};
  core::Value outer = make<ToyList>();
  // Mixes a nested list with a simple value. The 4 is read correctly only if the inner list has
  // consumed exactly its own part of the stream.
  body<ToyList>(outer).elements = {inner, core::Value(4)};
  core::GenericValue read = roundTrip(outer);
  ToyList& list = body<ToyList>(read);
  ASSERT_EQ(list.elements.size(), 2u);
  EXPECT_EQ(body<ToyList>(list.elements[0]).elements.at(0).getString(), tql::WString(u"deep"));
  EXPECT_EQ(list.elements[1].getNumeric(), core::Numeric(4));
}

TEST_F(ValuePersistenceTest, NewerWritersMayAppendToABody) {
  core::ListOutStream out;
  out.put(int32_t{2});
  out.putBeginOfList();
  out.put(kWrappedType);
  // No wrapped value follows this flag, so the next item is the number 12.
  out.put(false);
  out.put(int32_t{12});
  // An item the reader doesn't know. It has to be skipped up to the end of the list, or the stream
  // would not be at its end after the read.
  out.put(std::u16string_view(u"added by a newer writer"));
  out.putEndOfList();
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out.bytes());
  core::GenericValue read;
  readValue(*in, read);
  EXPECT_EQ(body<ToyWrapped>(read).number, 12);
  EXPECT_TRUE(in->getListStream()->atEnd());
}

TEST_F(ValuePersistenceTest, BadStreamsRaiseAndLeaveTheTarget) {
  core::Value composite = make<ToyComposite>();
  body<ToyComposite>(composite).elements = {core::Value(1), core::Value(2), core::Value(3)};
  std::vector<uint8_t> good = written(composite);

  // Tag 9 stands for no container, so the reader falls back to the generic form, and the bare
  // string that follows is not a generic value.
  auto unknownTag = [] {
    core::ListOutStream out;
    out.put(int32_t{9});
    out.put(std::u16string_view(u"garbage"));
    return out.bytes();
  };
  // Well formed apart from the type id: an empty list whose class is not among the registered
  // records, so there is nothing to create.
  auto unknownType = [] {
    core::ListOutStream out;
    out.put(int32_t{5});
    out.putBeginOfList();
    out.put(com::guid("{00000000-1111-2222-3333-444444444444}"));
    out.put(uint32_t{0});
    out.putEndOfList();
    return out.bytes();
  };
  auto hugeCount = [] {
    core::ListOutStream out;
    out.put(int32_t{5});
    out.putBeginOfList();
    out.put(kListType);
    // Announces 4294967280 elements where none follow. The read has to end in a core::Exception,
    // not in an attempt to provide room for that many.
    out.put(uint32_t{0xFFFFFFF0u});
    out.putEndOfList();
    return out.bytes();
  };
  // The two cut streams are prefixes of the good composite: one keeps half of its bytes, the other
  // lacks just the last byte, so all elements are there but the body isn't closed.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"unknown tag followed by no generic value", unknownTag()},
      {"cut in the middle of the elements",
       std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"cut before the end of the body", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"a container class nobody registered", unknownType()},
      {"a count larger than the stream", hugeCount()},
      {"empty stream", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(c.bytes);
    // A recognisable value: if the reader assigned anything before it failed, the comparison after
    // the throw would show it.
    core::GenericValue target(u"untouched");
    EXPECT_THROW(readValue(*in, target), core::Exception);
    EXPECT_EQ(target.getString(), tql::WString(u"untouched"));
  }
}

TEST_F(ValuePersistenceTest, AnUnknownTagIsReadInTheGenericForm) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  // The tag goes straight into the storage's list stream and the value is then serialized into the
  // same storage, which gives the layout of tag 0 with 17 in its place.
  out->getListStream()->put(int32_t{17});
  core::GenericValue(u"plain").serialize(*out);
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->bytes());
  core::GenericValue read;
  readValue(*in, read);
  EXPECT_EQ(read.getString(), tql::WString(u"plain"));
}

}  // namespace
}  // namespace chart
