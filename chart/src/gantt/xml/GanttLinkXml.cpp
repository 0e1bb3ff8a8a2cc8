/*
 * Writes and reads a chart's links and its background intervals, each as an element with numbered
 * properties. A link is added to the chart while its element is still being read, and a later
 * property that changes its type or ends replaces it through refileLink, so the reader must follow
 * the pointer that call returns. Background intervals are gathered in a separate collection that
 * is copied into the chart's own at the very end. In both forms the order of the properties
 * matters, and the writers emit them in the order the readers need.
 */
#include "gantt/xml/GanttLinkXml.h"

#include <optional>
#include <unordered_set>

#include "chartobject/ChartItemEntryXml.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttDataInterfaces.h"
#include "gantt/xml/GanttDataXml.h"
#include "module/XmlNamespaces.h"
#include "xml/XmlEnumerations.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// The ends appear twice with different effects on reading: 0 and 1 supply the ids from which the
// link is made, while 2 and 3 are compared with the link that exists by then.
enum LinkProperty : int32_t {
  kLinkBegin = 0,
  kLinkEnd = 1,
  kLinkBeginAgain = 2,
  kLinkEndAgain = 3,
  kLinkType = 4,
  kLinkColor = 5,
};

enum BackgroundProperty : int32_t { kCollect = 0, kBackgroundColor = 1, kLongestSpan = 2 };
enum CollectProperty : int32_t { kCollectItem = 0, kLargestGap = 1 };
enum CollectItemProperty : int32_t { kItemBegin = 0, kItemEnd = 1, kItemColorIndex = 2 };

// The link type a link has until its element names one.
constexpr int32_t kEndBeginLink = 2;

/// link made again from begin to end with type, in its colour, and filed under those ids: the
/// chart's index keys a link by its two ids, which the link's own setters leave as they were.
IGanttChartLink* refileLink(XmlObjectReader& in, GanttChart& chart, IGanttChartLink* link,
                            uint64_t begin, uint64_t end, int32_t type) {
  // The colour is fetched before the link is removed, since the old pointer must not be used after
  // that. Ids and type arrive by value and stay valid. The caller has to replace its own pointer
  // with the returned one.
  core::Color color;
  link->getColor(color);
  chart.removeLink(link);
  IGanttChartLink* made = chart.addLink(begin, end, false, type);
  if (!made) in.failRead();
  made->setColor(color);
  return made;
}

/// The collection behind list, or null for a list of another kind.
GanttChartBackgroundIntervalCollection* collectionOf(IntervalList* list) {
  return dynamic_cast<GanttChartBackgroundIntervalCollection*>(list);
}

}  // namespace

void writeGanttLinksXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart) {
  com::ComPtr<GanttChartInternal> internal = com::queryInterface<GanttChartInternal>(&chart);
  // A chart that does not offer the internal interface gets no link elements, and no error is
  // raised.
  if (!internal) return;
  xmob::IXmobObjectType* type =
      lookupXmlObjectType(out.serializer(), kChartNamespace, u"GanttChartLink");
  // A link stands under its Begin id and under its End id (once when both are the same).
  std::unordered_set<IGanttChartLink*> written;
  for (const auto& [id, link] : *internal->getLinks()) {
    // A link from 5 to 9 is met under both ids: the entry under 5 passes, the one under 9 is
    // skipped because the link begins at 5. The set covers a link that is met more than once under
    // its Begin id.
    if (id != link->getBegin() || !written.insert(link.get()).second) continue;
    core::Color color;
    link->getColor(color);
    out.writeRecord(number, type, [&](XmlObjectWriter& entry) {
      // The two ends go first because the reader makes the link when the next property starts. The
      // repeated ends equal them, so they leave the link where it is. The colour may precede the
      // type, since refiling carries it over.
      writeGanttId(entry, kLinkBegin, link->getBegin());
      writeGanttId(entry, kLinkEnd, link->getEnd());
      writeGanttId(entry, kLinkBeginAgain, link->getBegin());
      writeGanttId(entry, kLinkEndAgain, link->getEnd());
      entry.writeColor(kLinkColor, color);
      entry.writeEnum(kLinkType, xmlenum::kGanttChartLinkType, link->getLinkType());
    });
  }
}

void readGanttLinkXml(XmlObjectReader& in, GanttChart& chart) {
  IGanttChartLink* link = nullptr;
  std::optional<uint64_t> begin;
  std::optional<uint64_t> end;
  in.readRecord([&](int32_t number) {
    // Runs at the start of each property, before its number is looked at. With Begin 5 and End 9
    // read, the third property first makes the link 5 to 9 with the default type and is then
    // applied to it.
    if (begin && end) {
      link = chart.addLink(*begin, *end, false, kEndBeginLink);
      if (!link) in.failRead();
      // Clearing both ids keeps the following properties from adding the same link again. Another
      // full pair of ends would make a further link, and later properties would then apply to that
      // one.
      begin.reset();
      end.reset();
    }
    switch (number) {
      case kLinkBegin:
        begin = unsigned64Of(in.readNumber(XmlFault::TypeError));
        return true;
      case kLinkEnd:
        end = unsigned64Of(in.readNumber(XmlFault::TypeError));
        return true;
      case kLinkBeginAgain:
      case kLinkEndAgain: {
        const uint64_t id = unsigned64Of(in.readNumber(XmlFault::TypeError));
        if (!link) in.fail(XmlFault::TypeError);
        // The writer repeats the ends; a document that gives another one moves the link there.
        const bool isBegin = number == kLinkBeginAgain;
        // For a link from 5 to 9, a repeated Begin of 5 changes nothing, while 7 replaces it by a
        // link from 7 to 9 with the same type and colour.
        if (id != (isBegin ? link->getBegin() : link->getEnd()))
          link = refileLink(in, chart, link, isBegin ? id : link->getBegin(),
                            isBegin ? link->getEnd() : id, link->getLinkType());
        return true;
      }
      case kLinkColor: {
        const core::Color color = in.readColor(XmlFault::TypeError);
        if (!link) in.fail(XmlFault::TypeError);
        link->setColor(color);
        return true;
      }
      case kLinkType: {
        const int32_t linkType = in.readEnum(xmlenum::kGanttChartLinkType);
        if (!link) in.fail(XmlFault::TypeError);
        // The type is set by making the link anew, even when it equals the default one. The old
        // link is gone afterwards, so the result must take its place here.
        link = refileLink(in, chart, link, link->getBegin(), link->getEnd(), linkType);
        return true;
      }
    }
    return false;
  });
}

void writeGanttBackgroundIntervalsXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart) {
  com::ComPtr<IntervalList> list =
      com::queryInterface<IntervalList>(chart.getBackgroundIntervals());
  com::ComPtr<IntervalColorTable> colors = com::queryInterface<IntervalColorTable>(list.get());
  com::ComPtr<IntervalListControl> control = com::queryInterface<IntervalListControl>(list.get());
  GanttChartBackgroundIntervalCollection* collection = collectionOf(list.get());
  // The interfaces and the concrete class are all views of the one list object. The class itself
  // is needed for the compaction below.
  if (!colors || !control || !collection)
    throw makeXmobWriteTypeError(out.binding(), core::Value(),
                                 u"the Gantt chart has no background intervals");
  // Comes before any item is written, because each item carries a colour index that this call may
  // change.
  collection->compactColorsInUse();
  out.writeRecord(
      number, kChartNamespace, u"GanttChartBackgroundIntervals", [&](XmlObjectWriter& part) {
        part.writeRecord(kCollect, kChartNamespace, u"Collect", [&](XmlObjectWriter& collect) {
          xmob::IXmobObjectType* itemType =
              lookupXmlObjectType(out.serializer(), kChartNamespace, u"CollectItem");
          for (IntervalEntry it = list->begin(); it != list->end(); ++it) {
            com::ComPtr<IntervalEndAccess> interval =
                com::queryInterface<IntervalEndAccess>(it->second.get());
            com::ComPtr<ChartItemColorRef> color =
                com::queryInterface<ChartItemColorRef>(it->second.get());
            collect.writeRecord(kCollectItem, itemType, [&](XmlObjectWriter& item) {
              item.writeValue(kItemBegin, core::Value(it->first));
              // An interval without access to its end is written as ending where it begins, and
              // one without a colour reference gets index 0.
              item.writeValue(kItemEnd, core::Value(interval ? interval->getEnd() : it->first));
              item.writeInteger(kItemColorIndex, color ? color->getColorId() : 0);
            });
          }
          collect.writeInteger(kLargestGap, list->maxBeginGap().ticks());
        });
        part.writeInteger(kLongestSpan, control->maxDuration().ticks());
        // The colours must follow the Collect element, since the reader empties its colour table
        // when a Collect ends. They go out in table order, which gives the item indexes their
        // meaning.
        for (uint32_t i = 0; i < colors->colorCount(); ++i)
          part.writeColor(kBackgroundColor, colors->colorAt(i));
      });
}

void readGanttBackgroundIntervalsXml(XmlObjectReader& in, GanttChart& chart) {
  com::ComPtr<IntervalList> staged = GanttChartBackgroundIntervalCollection::create();
  com::ComPtr<IntervalList> own = com::queryInterface<IntervalList>(chart.getBackgroundIntervals());
  GanttChartBackgroundIntervalCollection* made = collectionOf(staged.get());
  // Both collections are checked before the first property is read, so a chart without a usable
  // list fails early.
  if (!made || !own) in.failRead();
  GanttChartBackgroundIntervalCollection& collection = *made;
  // The statistics the element gives replace those that adding its items computed.
  std::optional<core::DateSpan> largestGap;
  std::optional<core::DateSpan> longestSpan;
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kLongestSpan:
        longestSpan = core::DateSpan(in.readNumber(XmlFault::TypeError).toInt64());
        return true;
      case kBackgroundColor:
        // Called for its effect on the table; the slot it returns is not needed, as the items
        // bring their own indexes.
        collection.colorSlot(in.readColor(XmlFault::TypeError));
        return true;
      case kCollect:
        in.readRecord([&](int32_t collectNumber) {
          if (collectNumber == kLargestGap) {
            largestGap = core::DateSpan(in.readNumber(XmlFault::TypeError).toInt64());
            return true;
          }
          if (collectNumber != kCollectItem) return false;
          // Declared afresh for each item, so an End or colour index that comes before its own
          // Begin is an error and cannot reach the previous interval.
          com::ComPtr<IntervalListMember> item;
          in.readRecord([&](int32_t itemNumber) {
            if (itemNumber == kItemBegin) {
              item = collection.add(readGanttDate(in));
              if (!item) in.failRead();
              return true;
            }
            if (itemNumber != kItemEnd && itemNumber != kItemColorIndex) return false;
            if (!item) in.fail(XmlFault::TypeError);
            if (itemNumber == kItemEnd) {
              const core::Date date = readGanttDate(in);
              if (com::ComPtr<IntervalEndAccess> end =
                      com::queryInterface<IntervalEndAccess>(item.get()))
                end->setEnd(date);
            } else {
              // Kept on the item as read: in the written order, the colours it refers to come only
              // after the whole Collect.
              const uint32_t index = unsigned32Of(in.readNumber(XmlFault::TypeError));
              if (com::ComPtr<ChartItemColorRef> color =
                      com::queryInterface<ChartItemColorRef>(item.get()))
                color->setColorId(index);
            }
            return true;
          });
          return true;
        });
        // The items took the default colour into the table as they were added: the colours of the
        // element come after them.
        collection.clearColors();
        return true;
    }
    return false;
  });
  // Set after the last item, because adding items computes these values too. One the element
  // leaves out keeps the computed value: with only the gap given, the longest span is the one
  // found from the items.
  collection.setStatistics(largestGap.value_or(collection.maxBeginGap()),
                           longestSpan.value_or(collection.maxDuration()));
  // The first change to the chart itself. An exception anywhere above leaves its intervals,
  // colours and statistics as they were.
  own->assign(staged.get());
}

}  // namespace chart
