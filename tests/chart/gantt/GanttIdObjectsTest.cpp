// The value and interval ids as script values: made by scripts with New, their text, equality,
// hash and list form.
#include <gtest/gtest.h>

#include <limits>

#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/GanttIdObjects.h"

namespace chart::test {
namespace {

// Checks the id objects, which wrap an unsigned 64-bit number as either a value id or an interval
// id, through the interfaces a script sees. Objects come from the script driver by type name or
// straight from makeId, and valueOf then gives the core::IValue whose text, hash and equality are
// compared. The last test sends an id through its saved bytes into a second object and then offers
// a cut-off copy. Several numbers lie above the signed range, where signed handling would show.
class GanttIdObjectsTest : public ValueTypeTest {
 protected:
  template <class Interface>
  com::ComPtr<Interface> makeId(uint64_t id) {
    com::ComPtr<Interface> object = com::makeObject<GanttIdObject<Interface>, Interface>();
    object->setId(id);
    return object;
  }
  // The queried reference is released on return, so the pointer is only borrowed: the caller must
  // keep object alive for as long as it uses the result.
  template <class Interface>
  static core::IValue* valueOf(const com::ComPtr<Interface>& object) {
    return com::queryInterface<core::IValue>(object.get()).get();
  }
};

constexpr uint64_t kAllOnes = std::numeric_limits<uint64_t>::max();

TEST_F(GanttIdObjectsTest, ScriptsMakeIdsThatHoldZero) {
  struct Case {
    const char16_t* type;
    std::vector<core::Value> args;
  };
  // Arguments given to New do not set the number: 5 and the string 7 still produce an id whose
  // text is 0. English and Russian type names are both tried.
  const Case cases[] = {{u"GanttChartValueID", {}},
                        {u"ИдентификаторЗначенияДиаграммыГанта", {core::Value(5)}},
                        {u"GanttChartIntervalID", {core::Value(u"7")}},
                        {u"ИдентификаторИнтервалаДиаграммыГанта", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.type)));
    core::Value id = driver().create(c.type, c.args);
    ASSERT_NE(id.getIValue(), nullptr);
    EXPECT_EQ(utf8(id.getIValue()->getString()), "0");
  }
  core::Value valueId = driver().create(u"GanttChartValueID", {});
  EXPECT_EQ(valueId.queryObject<IGanttChartValueID>()->getId(), 0u);
  EXPECT_EQ(valueId.getIValue()->getTypeCLSID(), ids::kTYPE_GanttChartValueID);
}

TEST_F(GanttIdObjectsTest, TextIsTheUnsignedNumberAndHashItsLowHalf) {
  struct Case {
    uint64_t id;
    const char* text;
    uint32_t hash;
  };
  // The second id is 3 * 4294967296 + 7 = 12884901895, and its low 32 bits give hash 7. With only
  // bit 63 set the text carries no minus sign and the hash is 0, the same as for id 0, so an equal
  // hash does not mean an equal id.
  const Case cases[] = {{0, "0", 0},
                        {(uint64_t{3} << 32) | 7, "12884901895", 7},
                        {uint64_t{1} << 63, "9223372036854775808", 0},
                        {kAllOnes, "18446744073709551615", 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const com::ComPtr<IGanttChartValueID> value = makeId<IGanttChartValueID>(c.id);
    const com::ComPtr<IGanttChartIntervalID> interval = makeId<IGanttChartIntervalID>(c.id);
    for (core::IValue* id : {valueOf(value), valueOf(interval)}) {
      EXPECT_EQ(utf8(id->getString()), c.text);
      EXPECT_EQ(id->hashCode(), c.hash);
    }
  }
}

TEST_F(GanttIdObjectsTest, EqualOnlyToAnIdOfTheSameKindAndNumber) {
  com::ComPtr<IGanttChartValueID> value = makeId<IGanttChartValueID>(kAllOnes);
  core::IValue* self = valueOf(value);
  EXPECT_TRUE(self->isEqual(self));
  const com::ComPtr<IGanttChartValueID> same = makeId<IGanttChartValueID>(kAllOnes);
  const com::ComPtr<IGanttChartValueID> other = makeId<IGanttChartValueID>(kAllOnes - 1);
  // Holds the same number as value, so only the difference in kind can make the comparison below
  // false.
  const com::ComPtr<IGanttChartIntervalID> interval = makeId<IGanttChartIntervalID>(kAllOnes);
  EXPECT_TRUE(self->isEqual(valueOf(same)));
  EXPECT_FALSE(self->isEqual(valueOf(other)));
  EXPECT_FALSE(self->isEqual(valueOf(interval)));
  // The same digits as the id's own text: equality must not fall back on comparing strings.
  core::Value text(u"18446744073709551615");
  EXPECT_FALSE(self->isEqual(text.getIValue()));
  EXPECT_FALSE(self->isEqual(nullptr));
  core::Value number(5);
  const com::ComPtr<IGanttChartIntervalID> five = makeId<IGanttChartIntervalID>(5);
  EXPECT_FALSE(valueOf(five)->isEqual(number.getIValue()));
}

TEST_F(GanttIdObjectsTest, ListFormRoundTripsAndDamageLeavesTheId) {
  com::ComPtr<IGanttChartIntervalID> written = makeId<IGanttChartIntervalID>(kAllOnes - 2);
  const std::vector<uint8_t> bytes = saveBytes(written.get());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from 1, so a load that reports success without setting the number fails the
    // comparison.
    com::ComPtr<IGanttChartIntervalID> read = makeId<IGanttChartIntervalID>(1);
    ASSERT_EQ(loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_TRUE(valueOf(read)->isEqual(valueOf(written)));
  }
  com::ComPtr<IGanttChartIntervalID> read = makeId<IGanttChartIntervalID>(1);
  // Two bytes short, the load has to report failure and leave the earlier 1 in place, not a partly
  // read number.
  EXPECT_TRUE(FAILED(loadBytes(read.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 2))));
  EXPECT_EQ(read->getId(), 1u);
  CLSID clsid{};
  EXPECT_EQ(com::queryInterface<core::PersistentObject>(read.get())->getClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, ids::kCLSID_GanttChartIntervalID);
}

}  // namespace
}  // namespace chart::test
