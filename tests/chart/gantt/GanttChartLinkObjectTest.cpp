// The link as a script value, its list form, and what the three entry types describe.
#include <gtest/gtest.h>

#include "chart/gantt/GanttDataTestSupport.h"
#include "gantt/GanttChartLinkObject.h"
#include "gantt/GanttEntryTypeObject.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart::test {
namespace {

using GanttChartLinkObjectTest = GanttDataTest;

TEST_F(GanttChartLinkObjectTest, AttachedLinkShowsItsIntervalsAndTakesOnlyItsKindAndColour) {
  IGanttChartInterval* a = data().addInterval(key(1, 1), false, true);
  IGanttChartInterval* b = data().addInterval(key(2, 1), false, true);
  const core::Value link =
      scriptValue(data().addLink(a->getId(), b->getId(), false, GanttChartLinkObject::kEndBegin));
  // The link stores ids, but a script gets the interval itself; comparing the interfaces shows it
  // is the very object in the table.
  EXPECT_EQ(driver().get(link, u"Begin").getIValue(), scriptValue(a).getIValue());
  EXPECT_EQ(driver().get(link, u"Конец").getIValue(), scriptValue(b).getIValue());
  // kEndBegin is the item with number 2.
  EXPECT_EQ(itemOf(driver().get(link, u"LinkType")), 2);
  EXPECT_TRUE(colorIn(driver().get(link, u"Color")).isAutomatic());

  // The Russian name reaches the same property as LinkType. BeginBegin is item 1, and one accepted
  // change raises one notice.
  driver().set(link, u"ТипСвязи", enumValue(u"GanttChartLinkType", u"BeginBegin"));
  EXPECT_EQ(link.queryObject<IGanttChartLink>()->getLinkType(), 1);
  EXPECT_EQ(chart().notices, 1);
  struct Refusal {
    const char16_t* property;
    core::Value value;
  };
  // A bare number is refused even when it equals a valid kind, and so is an item of another
  // enumeration. Color does not take a text, and the ends cannot be replaced from a script.
  const Refusal refusals[] = {{u"LinkType", core::Value(3)},
                              {u"LinkType", enumValue(u"ChartType", u"Pie")},
                              {u"Color", core::Value(u"red")},
                              {u"Begin", scriptValue(b)}};
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(utf8(tql::WString(r.property)));
    EXPECT_THROW(driver().set(link, r.property, r.value), core::Exception);
  }
  EXPECT_EQ(link.queryObject<IGanttChartLink>()->getLinkType(), 1);
  EXPECT_EQ(link.queryObject<IGanttChartLink>()->getBegin(), a->getId());
  // Still the one notice of the accepted change: refused assignments do not reach the chart.
  EXPECT_EQ(chart().notices, 1);
  // An id that names no interval of the chart reads as Undefined.
  link.queryObject<IGanttChartLink>()->setEnd(999);
  // Id 999 was never given out, so the lookup fails and the property reads as Undefined without
  // throwing.
  EXPECT_TRUE(driver().get(link, u"End").isUndefined());
}

TEST_F(GanttChartLinkObjectTest, ListFormRoundTripsAndAssignKeepsTheChart) {
  // An id with only the top bit set shows that all 64 bits pass through the list form. No interval
  // has these ids, and addLink does not ask for one.
  IGanttChartLink* written = data().addLink(uint64_t{1} << 63, 5, false, 3);
  written->setColor(core::Color(0x0A0B0C));
  const std::vector<uint8_t> bytes = saveBytes(written);
  for (const auto& form : {bytes, withTrailingItems(bytes)}) {
    com::ComPtr<IGanttChartLink> read =
        createProcessObject<IGanttChartLink>(ids::kCLSID_GanttChartLink);
    ASSERT_EQ(loadBytes(read.get(), form), S_OK);
    EXPECT_EQ(read->getBegin(), uint64_t{1} << 63);
    EXPECT_EQ(read->getEnd(), 5u);
    EXPECT_EQ(read->getLinkType(), 3);
    core::Color color;
    read->getColor(color);
    EXPECT_EQ(color.colorRef(), 0x0A0B0Cu);
    // Reading restores the ends, kind and colour but attaches the link to no chart.
    EXPECT_EQ(read->getChart(), nullptr);
  }
  com::ComPtr<IGanttChartLink> damaged =
      createProcessObject<IGanttChartLink>(ids::kCLSID_GanttChartLink);
  EXPECT_TRUE(
      FAILED(loadBytes(damaged.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 2))));
  // Begin was nonzero in the written list, so 0 shows that the failed read took nothing over.
  EXPECT_EQ(damaged->getBegin(), 0u);

  IGanttChartLink* target = data().addLink(7, 8, false, 0);
  // assign copies the ends and the kind, while the target stays with the chart it already had.
  target->assign(written);
  EXPECT_EQ(target->getChart(), &chart());
  EXPECT_EQ(target->getBegin(), uint64_t{1} << 63);
  EXPECT_EQ(target->getLinkType(), 3);
}

TEST_F(GanttChartLinkObjectTest, TheEntryTypesDescribeTheirPropertiesMethodsAndParameters) {
  struct PropertyCase {
    const char16_t* type;
    int32_t property;
    const GUID* accepted;  // null: not described
  };
  // Properties are addressed by index, and indexes mean different things in different types: 2 is
  // LinkType for a link but has no type description for an interval.
  const PropertyCase properties[] = {
      {u"GanttChartValue", 2, nullptr},
      {u"GanttChartValue", 0, &ids::kTYPE_GanttChartPoint},
      {u"GanttChartValue", 10, &ids::kTYPE_GanttChartValueData},
      {u"GanttChartValue", 11, nullptr},
      {u"GanttChartInterval", 2, nullptr},
      {u"GanttChartInterval", 0, &ids::kTYPE_Date},
      {u"GanttChartInterval", 6, &ids::kTYPE_GanttChartIntervalID},
      {u"GanttChartLink", 2, &ids::kTYPE_GanttChartLinkType},
      {u"GanttChartLink", 4, nullptr},
  };
  for (const PropertyCase& c : properties) {
    SCOPED_TRACE(utf8(tql::WString(c.type)) + " " + std::to_string(c.property));
    com::ComPtr<core::IContextDefExt> type = typeNamed(c.type).as<core::IContextDefExt>();
    ASSERT_TRUE(type);
    core::ContextValueInfo info;
    type->getPropInfo(c.property, info);
    // An undescribed property has to say so through this flag; an empty type pattern alone is not
    // checked.
    EXPECT_EQ(info.hasNoTypeInfo, c.accepted == nullptr);
    if (c.accepted) {
      EXPECT_EQ(info.types, core::TypeDomainPattern(*c.accepted));
    }
  }

  struct Presentation {
    const char16_t* type;
    const char* text;
  };
  for (const Presentation& p : {Presentation{u"GanttChartValue", "Gantt chart value"},
                                Presentation{u"GanttChartInterval", "Gantt chart interval"},
                                Presentation{u"GanttChartLink", "Gantt chart link"}}) {
    EXPECT_EQ(utf8(typeNamed(p.type)->getString()), p.text);
  }
  com::ComPtr<core::IType> valueType = typeNamed(u"ЗначениеДиаграммыГанта");
  com::ComPtr<core::IContextDef> definition = valueType.as<core::IContextDef>();
  com::ComPtr<core::IContextDefExt> extension = valueType.as<core::IContextDefExt>();
  // Count is a function and Clear a procedure, which the type must tell apart for the caller.
  EXPECT_TRUE(definition->hasRetVal(definition->findMethod(u"Count")));
  EXPECT_FALSE(definition->hasRetVal(definition->findMethod(u"Clear")));
  EXPECT_TRUE(extension->isCollection());
  const int32_t remove = definition->findMethod(u"Delete");
  // Asked without a place for the answer, the call returns 1 for Delete; given one, it fills in
  // variant 0 and returns 0. Add of this type yields -1.
  EXPECT_EQ(extension->getMethodParamInfos(remove, 0, nullptr), 1);
  core::ContextVariantInfo variant;
  EXPECT_EQ(extension->getMethodParamInfos(remove, 0, &variant), 0);
  ASSERT_EQ(variant.params.size(), 1u);
  EXPECT_EQ(utf8(variant.params[0].englishName), "Interval");
  EXPECT_EQ(extension->getMethodParamInfos(definition->findMethod(u"Add"), 0, nullptr), -1);

  com::ComPtr<core::IContextDef> interval =
      typeNamed(u"GanttChartInterval").as<core::IContextDef>();
  com::ComPtr<core::IContextDefExt> intervalExt =
      typeNamed(u"GanttChartInterval").as<core::IContextDefExt>();
  core::ContextVariantInfo add;
  // For an interval, unlike a value, Add is described: one parameter, the interval at the link's
  // end.
  EXPECT_EQ(intervalExt->getMethodParamInfos(interval->findMethod(u"Добавить"), 0, &add), 0);
  ASSERT_EQ(add.params.size(), 1u);
  EXPECT_EQ(utf8(add.params[0].russianName), "Конец");
  EXPECT_FALSE(typeNamed(u"GanttChartLink").as<core::IContextDefExt>()->isCollection());

  for (auto creator : {&createGanttChartValueTypeInstance, &createGanttChartIntervalTypeInstance,
                       &createGanttChartLinkTypeInstance}) {
    // Points at itself only to be non-null, so the check below proves that the creator cleared it.
    void* out = &out;
    com::ComPtr<IUnknown> outer = com::queryInterface<IUnknown>(valueType.get());
    // None of the three types can be created as part of an outer object. COM expects the output
    // pointer to be null when creation fails.
    EXPECT_EQ(creator(outer.get(), ids::kIID_IType, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
  }
}

}  // namespace
}  // namespace chart::test
