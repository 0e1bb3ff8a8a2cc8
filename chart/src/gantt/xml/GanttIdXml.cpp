/*
 * Reads and writes the two Gantt id objects, for values and for intervals, each as an element with
 * a single numeric property. The four public functions only choose the interface for one of two
 * templates, so a change to a template changes the form of both kinds.
 */
#include "gantt/xml/GanttIdXml.h"

#include "gantt/GanttIdObjects.h"
#include "gantt/xml/GanttDataXml.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

constexpr int32_t kIdProperty = 0;

template <class Interface>
void writeId(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
             xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
             const core::Value& value) {
  com::ComPtr<Interface> id = value.queryObject<Interface>();
  // An object that does not offer Interface is refused before the writer is set up.
  if (!id) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  // Goes out unsigned, so 2^63 is written as a positive number; unsigned64Of restores it.
  writeGanttId(out, kIdProperty, id->getId());
}

template <class Interface>
void readId(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
            xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
            core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  // GanttIdKind supplies the class that belongs to the interface, so the template needs no choice
  // at run time.
  com::ComPtr<Interface> id = in.newObject<Interface>(GanttIdKind<Interface>::valueClass);
  // Without the property the object keeps the id it was created with; if it is repeated, the last
  // one stands.
  in.readProperties([&](int32_t number) {
    if (number != kIdProperty) return false;
    id->setId(unsigned64Of(in.readNumber(XmlFault::TypeError)));
    return true;
  });
  // Assigned only after the whole element has been read, so an error leaves the caller's result
  // alone.
  result.assign(id.get());
}

}  // namespace

void writeGanttChartValueIdXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                               const core::Value& value) {
  writeId<IGanttChartValueID>(binding, serializer, writer, context, value);
}

void writeGanttChartIntervalIdXml(xmob::IXmobTypeBinding* binding,
                                  xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                  xmob::IXmobWriteContext* context, const core::Value& value) {
  writeId<IGanttChartIntervalID>(binding, serializer, writer, context, value);
}

void readGanttChartValueIdXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                              xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                              core::GenericValue& result) {
  readId<IGanttChartValueID>(binding, serializer, reader, context, result);
}

void readGanttChartIntervalIdXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                 core::GenericValue& result) {
  readId<IGanttChartIntervalID>(binding, serializer, reader, context, result);
}

}  // namespace chart
