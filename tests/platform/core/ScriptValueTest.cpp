/*
 * Exercises a value that can be empty or hold a boolean, number, text, date or object: its
 * getters, equality and hashing, reported type and trip through a list stream, then type patterns
 * and typed values. Counter plays the object that can be saved, Opaque the one that cannot.
 * Reading a saved object goes through a creator callback that lives outside the tests, so those
 * that read a Counter back hold a CounterHost meanwhile. Checks of a failed read or assignment
 * compare the target with its content from before.
 */
#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/HostHooks.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/TypedValue.h"
#include "platform/core/ValueInterfaces.h"

namespace {

// The type id is what a Counter reports as a value; the class id is what getClassID hands out and
// createCounter recognizes. They differ, so mixing the two up would miss the creator.
constexpr CLSID kCounterType = com::guid("{0C1D2E3F-1111-4A4A-8B8B-000000000001}");
constexpr CLSID kCounterClass = com::guid("{0C1D2E3F-1111-4A4A-8B8B-000000000002}");

/// A small object value that saves itself as one number.
class Counter : public com::ObjectRoot<Counter>,
                public core::IValue,
                public core::PersistentObject {
 public:
  // One test goes from IValue to PersistentObject and then expects a slot given the latter to find
  // the former, so both interfaces have to be listed.
  static constexpr com::InterfaceEntry<Counter> kInterfaceMap[] = {
      com::entry<Counter, core::IValue>(), com::entry<Counter, core::PersistentObject>()};

  static com::ComPtr<core::IValue> make(int32_t count) {
    com::ComPtr<core::IValue> value = com::makeObject<Counter, core::IValue>();
    // The downcast holds because makeObject has just built a Counter behind this pointer. With
    // several base classes a static_cast also adjusts the address, which a reinterpret_cast would
    // not.
    static_cast<Counter*>(value.get())->m_count = count;
    return value;
  }

  core::IType* getIType() override { return nullptr; }
  // Points into the object itself, so the result is usable just as long as the Counter lives.
  // isEqual reads it back as an int32_t, so the type of m_count and that cast must change
  // together.
  const void* getDataPtr() override { return &m_count; }
  bool getBoolean() override { core::throwPlatformError(u"no"); }
  core::Numeric getNumeric() override { return core::Numeric(m_count); }
  tql::WString getString() override { return tql::WString(u"counter"); }
  core::Date getDate() override { core::throwPlatformError(u"no"); }
  // The type id is compared before the untyped data pointer is read, since the cast is valid for a
  // Counter alone. Null and foreign types give false through the short circuit.
  bool isEqual(core::IValue* other) override {
    return other && other->getTypeCLSID() == kCounterType &&
           *static_cast<const int32_t*>(other->getDataPtr()) == m_count;
  }
  // Derived from the same field as isEqual, so equal counters hash alike. A negative count wraps:
  // -1 becomes 4294967295.
  uint32_t hashCode() override { return static_cast<uint32_t>(m_count); }
  CLSID getTypeCLSID() override { return kCounterType; }

  HRESULT getClassID(CLSID* out) override {
    if (!out) return E_POINTER;
    *out = kCounterClass;
    return S_OK;
  }
  // The number is wrapped in its own list so that load can find the end of the object's data even
  // if more items follow the count.
  HRESULT save(core::IOutPersistenceStorage* storage) override {
    return com::hresultOf([&] {
      core::ListOutStream& stream = *storage->getListStream();
      stream.putBeginOfList();
      stream.put(m_count);
      stream.putEndOfList();
    });
  }
  // Reads in the order save writes, then skips whatever else the list holds. The count waits in a
  // local until the end mark has been read, so a stream call that throws leaves m_count as it was.
  HRESULT load(core::IInPersistenceStorage* storage) override {
    return com::hresultOf([&] {
      core::ListInStream& stream = *storage->getListStream();
      stream.getBeginOfList();
      int32_t count = stream.getInt();
      stream.skipListContent();
      stream.getEndOfList();
      m_count = count;
    });
  }

 private:
  int32_t m_count = 0;
};

/// An object value that can neither be saved nor compared by contents.
class Opaque : public com::ObjectRoot<Opaque>, public core::IValue {
 public:
  // PersistentObject is left out of the map on purpose of the save test: a Counter can be queried
  // for it, an Opaque cannot.
  static constexpr com::InterfaceEntry<Opaque> kInterfaceMap[] = {
      com::entry<Opaque, core::IValue>()};
  core::IType* getIType() override { return nullptr; }
  const void* getDataPtr() override { return nullptr; }
  bool getBoolean() override { return true; }
  core::Numeric getNumeric() override { core::throwPlatformError(u"no"); }
  tql::WString getString() override { return {}; }
  core::Date getDate() override { core::throwPlatformError(u"no"); }
  // Identity is the whole rule here, so two separate Opaque objects are unequal. The constant hash
  // below still agrees with it, because equal objects need equal hashes while unequal ones may
  // share one.
  bool isEqual(core::IValue* other) override { return other == this; }
  uint32_t hashCode() override { return 7; }
  CLSID getTypeCLSID() override { return kCounterClass; }
};

// Matches the class id, not the type id. The out pointer is cleared before the error return, so a
// caller that looks at it after a failure finds null rather than an old address.
HRESULT createCounter(const CLSID& clsid, const IID& iid, void** out) {
  if (clsid != kCounterClass) {
    *out = nullptr;
    return REGDB_E_CLASSNOTREG;
  }
  return com::createPlain<Counter>(iid, out);
}

/// Installs the counter creator for one test and restores what was there before.
class CounterHost {
 public:
  // setObjectCreator returns the creator it replaces, and keeping that for the destructor lets
  // hosts nest: the inner one puts the outer one's creator back.
  CounterHost() : m_previous(core::setObjectCreator(&createCounter)) {}
  ~CounterHost() { core::setObjectCreator(m_previous); }

 private:
  core::ObjectCreator m_previous;
};

// Takes the bytes out of a fresh storage, so the result holds this one value and nothing else.
// That lets the damage test cut it at any position.
std::vector<uint8_t> serialize(const core::GenericValue& value) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  value.serialize(*out);
  return out->takeBytes();
}

core::GenericValue deserialize(const std::vector<uint8_t>& bytes) {
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(bytes);
  core::GenericValue value;
  core::GenericValue::deserialize(*in, value);
  // A reader that stops short could still return the right value, so the end of the stream is
  // checked too. EXPECT does not leave the function, and the value reaches the caller either way.
  EXPECT_TRUE(in->getListStream()->atEnd());
  return value;
}

struct NamedValue {
  const char* name;
  core::Value value;
};

// Includes the values that are easily confused with one another, such as undefined and null, or
// false, zero and empty text. The decimal has 23 significant digits, more than a double can carry,
// and the date is a leap day. Reading the object entry back needs a CounterHost in scope.
std::vector<NamedValue> valuesOfEveryKind() {
  return {
      {"undefined", core::Value()},
      {"null", core::Value::null()},
      {"true", core::Value(true)},
      {"false", core::Value(false)},
      {"zero", core::Value(0)},
      {"decimal",
       core::Value(core::Numeric::fromString(std::string_view("-12345678901234567890.125")))},
      {"empty string", core::Value(u"")},
      {"cyrillic string", core::Value(u"Диаграмма")},
      {"empty date", core::Value(core::Date())},
      {"date", core::Value(core::Date(2024, 2, 29, 23, 59, 58))},
      {"object", core::Value(Counter::make(42))},
  };
}

}  // namespace

TEST(ScriptValue, KindsAndTypedGetters) {
  EXPECT_TRUE(core::Value().isUndefined());
  EXPECT_TRUE(core::Value().isEmpty());
  EXPECT_TRUE(core::Value::null().isNull());
  EXPECT_TRUE(core::Value::undefined().isUndefined());
  // A null object pointer becomes Null, not Undefined, although a default-built value is
  // Undefined.
  EXPECT_EQ(core::Value(com::ComPtr<core::IValue>()).kind(), core::ValueKind::Null);
  EXPECT_EQ(core::Value(3).getNumeric(), core::Numeric(3));
  // Holds because the doubles become decimals before the addition. In binary doubles 0.1 + 0.2
  // gives 0.30000000000000004, which differs from 0.3.
  EXPECT_EQ(core::Value(0.1).getNumeric() + core::Value(0.2).getNumeric(), core::Numeric(0.3));
  EXPECT_EQ(core::Value(u"text").getString(), u"text");
  EXPECT_TRUE(core::Value(true).getBoolean());

  struct Case {
    const char* name;
    core::Value value;
  };
  // The text "1" and the number 1 are listed because a converting getter might turn them into
  // true. The getters must refuse a wrong kind instead.
  const Case wrongKinds[] = {
      {"undefined", core::Value()}, {"string", core::Value(u"1")}, {"number", core::Value(1)}};
  for (const Case& c : wrongKinds) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.value.getBoolean(), core::Exception);
    EXPECT_THROW(c.value.getDate(), core::Exception);
  }
  EXPECT_THROW(core::Value(true).getNumeric(), core::Exception);
  EXPECT_THROW(core::Value(1).getString(), core::Exception);
  // Unlike the other getters, this one answers null for a value that is not an object and does not
  // throw.
  EXPECT_EQ(core::Value(1).getIValue(), nullptr);
  // An object answers the typed getters itself.
  EXPECT_EQ(core::Value(Counter::make(5)).getNumeric(), core::Numeric(5));
  // Here the exception comes from Counter::getDate, reached through the value.
  EXPECT_THROW(core::Value(Counter::make(5)).getDate(), core::Exception);
}

TEST(ScriptValue, NaNIsRejectedAndTheSlotKept) {
  // Starts with text so that a slot which was cleared or overwritten before the NaN check would
  // show.
  core::GenericValue slot(u"kept");
  EXPECT_THROW(slot.assign(std::numeric_limits<double>::quiet_NaN()), core::Exception);
  EXPECT_EQ(slot.getString(), u"kept");
}

TEST(ScriptValue, TypesOfValues) {
  struct Case {
    const char* name;
    core::Value value;
    CLSID type;
  };
  // An empty date must still report the date type. The object row expects the id from
  // Counter::getTypeCLSID, not its class id.
  const Case cases[] = {
      {"undefined", core::Value(), ids::kTYPE_Undefined},
      {"null", core::Value::null(), ids::kTYPE_Null},
      {"boolean", core::Value(false), ids::kTYPE_Boolean},
      {"number", core::Value(2.5), ids::kTYPE_Number},
      {"string", core::Value(u"s"), ids::kTYPE_String},
      {"date", core::Value(core::Date()), ids::kTYPE_Date},
      {"object", core::Value(Counter::make(1)), kCounterType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.type().getCLSID(), c.type);
  }
  // The argument picks the language of the name: 1 gives the Russian one here and 0 the English
  // one.
  EXPECT_EQ(core::Type(ids::kTYPE_Number).getTypeString(1), u"Число");
  EXPECT_EQ(core::Type(ids::kTYPE_String).getTypeString(0), u"String");
  // An object type whose type object the host cannot give has no name.
  EXPECT_EQ(core::Type(kCounterType).getTypeString(0), u"");
}

TEST(ScriptValue, EqualityAndHash) {
  struct Case {
    const char* name;
    core::Value a;
    core::Value b;
    bool equal;
  };
  // Equality never crosses kinds in these rows, so 1 differs from "1" and 0 from false. Within a
  // kind the route does not matter: 1.5 built from a double equals 3 / 2 computed as decimals.
  const Case cases[] = {
      {"undefined", core::Value(), core::Value(), true},
      {"undefined is not null", core::Value(), core::Value::null(), false},
      {"same decimal from two routes", core::Value(1.5),
       core::Value(core::Numeric(3) / core::Numeric(2)), true},
      {"number is not its text", core::Value(1), core::Value(u"1"), false},
      {"zero is not false", core::Value(0), core::Value(false), false},
      {"strings compare by contents", core::Value(u"ab"), core::Value(tql::WString(u"a") + u"b"),
       true},
      {"strings keep case", core::Value(u"ab"), core::Value(u"AB"), false},
      {"objects compare by their own rule", core::Value(Counter::make(3)),
       core::Value(Counter::make(3)), true},
      {"different objects", core::Value(Counter::make(3)), core::Value(Counter::make(4)), false},
      {"dates", core::Value(core::Date(2020, 1, 1)), core::Value(core::Date(2020, 1, 1)), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.equals(c.b), c.equal);
    // Asked in both directions, because an object's own rule could make the answer depend on which
    // side is called.
    EXPECT_EQ(c.b.equals(c.a), c.equal);
    // Hashes are compared for equal pairs alone, since unequal values may collide without breaking
    // the contract.
    if (c.equal) {
      EXPECT_EQ(c.a.hashCode(), c.b.hashCode());
    }
  }
}

TEST(ScriptValue, GenericValueAssignsAnyInterfaceOfAValue) {
  com::ComPtr<core::IValue> counter = Counter::make(9);
  com::ComPtr<core::PersistentObject> persistent = counter.as<core::PersistentObject>();
  core::GenericValue slot;
  // The pointer passed in is the PersistentObject base, whose address differs from that of the
  // IValue base. The slot must therefore query for IValue; a plain cast would fail the comparison
  // that follows.
  slot.assign(persistent.get());
  EXPECT_EQ(slot.getIValue(), counter.get());
  // The cast gives the null pointer an interface type, so this goes through the interface overload
  // and must end as Null.
  slot.assign(static_cast<core::PersistentObject*>(nullptr));
  EXPECT_TRUE(slot.isNull());
}

TEST(ScriptValue, EveryKindRoundTripsThroughTheListStream) {
  // Needed for the object entry, whose reading asks the installed creator for a new Counter.
  CounterHost host;
  for (const NamedValue& c : valuesOfEveryKind()) {
    SCOPED_TRACE(c.name);
    core::GenericValue read = deserialize(serialize(c.value));
    // The kind is checked apart from equality, so a failure tells a changed kind from changed
    // contents.
    EXPECT_EQ(read.kind(), c.value.kind());
    EXPECT_TRUE(read.equals(c.value));
  }
}

TEST(ScriptValue, DamagedStreamLeavesTheTargetUnchanged) {
  CounterHost host;
  for (const NamedValue& c : valuesOfEveryKind()) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = serialize(c.value);
    // Every proper prefix is a truncated stream.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      SCOPED_TRACE(size);
      com::ComPtr<core::MemoryInStorage> in =
          core::MemoryInStorage::create(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
      // Rebuilt for each length, so a target altered by one prefix cannot hide or cause a failure
      // at the next. Size 0 covers the empty stream.
      core::GenericValue target(u"before");
      EXPECT_THROW(core::GenericValue::deserialize(*in, target), core::Exception);
      EXPECT_EQ(target.getString(), u"before");
    }
  }
}

TEST(ScriptValue, UnknownKindIsDamage) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  // The list marks are intact and the number is readable, so the kind 99 is the one thing the
  // reader can object to.
  out->getListStream()->putBeginOfList();
  out->getListStream()->put(int32_t{99});
  out->getListStream()->putEndOfList();
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
  core::GenericValue target(5);
  EXPECT_THROW(core::GenericValue::deserialize(*in, target), core::Exception);
  EXPECT_EQ(target.getNumeric(), core::Numeric(5));
}

TEST(ScriptValue, ReaderSkipsWhatANewerWriterAppended) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *out->getListStream();
  stream.putBeginOfList();
  // After the kind and the text come a number and an empty nested list. The reader must count the
  // nested marks while skipping, or it would take the inner end for its own and fail the end check
  // in deserialize.
  stream.put(static_cast<int32_t>(core::ValueKind::String));
  stream.put(std::u16string_view(u"x"));
  stream.put(int32_t{7});
  stream.putBeginOfList();
  stream.putEndOfList();
  stream.putEndOfList();
  EXPECT_EQ(deserialize(out->takeBytes()).getString(), u"x");
}

TEST(ScriptValue, ObjectWithoutCreatorIsAClearError) {
  // Declared outside the block so that the bytes outlive the host, whose creator is gone when
  // reading starts.
  std::vector<uint8_t> bytes;
  {
    CounterHost host;
    bytes = serialize(core::Value(Counter::make(1)));
  }
  // Set to null explicitly, so the outcome does not depend on a creator installed before this
  // test.
  core::ObjectCreator previous = core::setObjectCreator(nullptr);
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(bytes);
  core::GenericValue target(true);
  // Written out instead of EXPECT_THROW because the message is examined: it has to name the class
  // id that could not be created. ADD_FAILURE catches the case where nothing is thrown.
  try {
    core::GenericValue::deserialize(*in, target);
    ADD_FAILURE() << "no exception";
  } catch (const core::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("{0C1D2E3F-1111-4A4A-8B8B-000000000002}"),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(target.getBoolean());
  core::setObjectCreator(previous);
}

TEST(ScriptValue, ObjectThatCannotBeSavedWritesNothing) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::GenericValue value(com::makeObject<Opaque, core::IValue>());
  EXPECT_THROW(value.serialize(*out), core::Exception);
  // The lack of PersistentObject must be noticed before the opening list mark is written;
  // otherwise a partial value would stay in the storage.
  EXPECT_TRUE(out->bytes().empty());
}

TEST(ScriptValue, TypePatternSetOperations) {
  core::TypeDomainPattern pattern;
  EXPECT_TRUE(pattern.empty());
  // An empty pattern means no restriction, so it accepts text here, while after the first add the
  // same kind of value is refused.
  EXPECT_TRUE(pattern.accepts(core::Value(u"any")));
  pattern.add(ids::kTYPE_Number);
  pattern.add(kCounterType);
  pattern.add(ids::kTYPE_Number);
  // Three adds leave two entries, because the repeated number type is dropped.
  EXPECT_EQ(pattern.size(), 2u);
  EXPECT_TRUE(pattern.accepts(core::Value(1)));
  EXPECT_TRUE(pattern.accepts(core::Value(Counter::make(1))));
  EXPECT_FALSE(pattern.accepts(core::Value(u"1")));
  EXPECT_FALSE(pattern.accepts(core::Value()));
  // The right side lists the types in the opposite order, so equality must not depend on the order
  // of adding.
  EXPECT_EQ(pattern, (core::TypeDomainPattern{kCounterType, ids::kTYPE_Number}));
  EXPECT_TRUE(pattern.remove(kCounterType));
  // The second removal finds nothing and reports that with false.
  EXPECT_FALSE(pattern.remove(kCounterType));
}

TEST(ScriptValue, TypePatternRoundTripAndDamage) {
  const core::TypeDomainPattern pattern{ids::kTYPE_String, ids::kTYPE_Date, kCounterType};
  core::ListOutStream out;
  pattern.serialize(out);
  std::vector<uint8_t> bytes = out.takeBytes();
  {
    core::ListInStream in(bytes);
    core::TypeDomainPattern read;
    read.deserialize(in);
    EXPECT_EQ(read, pattern);
  }
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    core::ListInStream in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
    // The preset type is absent from the saved pattern, so even a partly applied read would break
    // the comparison below.
    core::TypeDomainPattern read(ids::kTYPE_Boolean);
    EXPECT_THROW(read.deserialize(in), core::Exception);
    EXPECT_EQ(read, core::TypeDomainPattern(ids::kTYPE_Boolean));
  }
  // A count that the stream cannot hold is refused before anything is allocated.
  core::ListOutStream hostile;
  hostile.putBeginOfList();
  // The list announces 4294967295 entries and holds none. At 16 bytes per CLSID, reserving room
  // for them would ask for about 64 GiB.
  hostile.put(uint32_t{0xFFFFFFFFu});
  hostile.putEndOfList();
  core::ListInStream in(hostile.takeBytes());
  core::TypeDomainPattern read;
  EXPECT_THROW(read.deserialize(in), core::Exception);
  EXPECT_TRUE(read.empty());
}

TEST(ScriptValue, TypedValueStartsWithTheDomainDefaultAndChecks) {
  struct Case {
    const char* name;
    CLSID type;
    core::Value expected;
  };
  // The default follows the single type in the domain. For an object type the value stays
  // undefined, as there is no type object to supply anything better.
  const Case cases[] = {
      {"number", ids::kTYPE_Number, core::Value(0)},
      {"string", ids::kTYPE_String, core::Value(u"")},
      {"boolean", ids::kTYPE_Boolean, core::Value(false)},
      {"date", ids::kTYPE_Date, core::Value(core::Date())},
      {"object type the host lacks", kCounterType, core::Value()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::TypedValue value(core::TypeDomain(core::TypeDomainPattern(c.type)));
    EXPECT_TRUE(value.equals(c.expected));
  }
  core::TypedValue number(core::TypeDomain(core::TypeDomainPattern(ids::kTYPE_Number)));
  number.setValue(core::Value(12));
  // Text is refused even though it reads as the number 12: the typed value checks and does not
  // convert. The earlier 12 must survive the refusal.
  EXPECT_THROW(number.setValue(core::Value(u"12")), core::property_type_mismatch);
  EXPECT_EQ(number.getNumeric(), core::Numeric(12));
  EXPECT_TRUE(core::TypedValue().isUndefined());
}
