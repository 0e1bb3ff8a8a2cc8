/*
 * Writes and reads the collections of reference lines and reference bands with one shared routine
 * per direction. The four public functions merely pick the kind: writers pass the class of the
 * items, readers pass the item interface and the class of the collection to create. The items' own
 * properties are left to the functions registered for their types, reached through writeObject and
 * readValue. Both kinds of collection share one interface, so the kind is checked explicitly, once
 * per collection on writing and once per item on reading.
 */
#include "xml/ReferenceXml.h"

#include "engine/ReferenceInterfaces.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// The one property of a collection, repeated for each item.
constexpr int32_t kItem = 0;

/// The items of a collection whose items are of class itemClass (the lines or the bands).
void writeCollection(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                     xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                     const core::Value& value, const CLSID& itemClass) {
  com::ComPtr<IReferenceItemCollection> collection = value.queryObject<IReferenceItemCollection>();
  // Lines and bands both answer IReferenceItemCollection, so the query alone would let a band
  // collection be written as lines; the item class settles it. The null test has to come first, as
  // the second test calls through the pointer.
  if (!collection || collection->itemClassId() != itemClass)
    throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  const uint32_t count = collection->count();
  for (uint32_t i = 0; i < count; ++i)
    out.writeObject(kItem, collection->item(static_cast<int32_t>(i)));
}

/// Item is the model interface of the kind's items (IReferenceLine or IReferenceBand).
template <class Item>
void readCollection(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                    xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                    core::GenericValue& result, const CLSID& collectionClass) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IReferenceItemCollection> collection =
      in.newObject<IReferenceItemCollection>(collectionClass);
  in.readProperties([&](int32_t number) {
    // Any number other than 0 is reported back as unknown, without reading its value.
    if (number != kItem) return false;
    core::Value item = in.readValue();
    com::ComPtr<IReferenceItem> common = item.queryObject<IReferenceItem>();
    // Two interfaces are needed: Item proves the kind, IReferenceItem is what append takes. A band
    // found among lines answers the second but not the first and is refused. The append below
    // counts on failRead not returning.
    if (!item.queryObject<Item>() || !common) in.failRead();
    collection->append(common.get());
    return true;
  });
  result.assign(collection.get());
}

}  // namespace

void writeChartReferenceLinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 const core::Value& value) {
  // The class given here is that of an item, compared with itemClassId(); the readers below give
  // the collection's class, because they create it.
  writeCollection(binding, serializer, writer, context, value, ids::kCLSID_ReferenceLine);
}

void writeChartReferenceBandsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 const core::Value& value) {
  writeCollection(binding, serializer, writer, context, value, ids::kCLSID_ReferenceBand);
}

void readChartReferenceLinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                core::GenericValue& result) {
  // The template argument and the collection class must name the same kind; nothing in
  // readCollection compares them.
  readCollection<IReferenceLine>(binding, serializer, reader, context, result,
                                 ids::kCLSID_ReferenceLineCollection);
}

void readChartReferenceBandsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                core::GenericValue& result) {
  readCollection<IReferenceBand>(binding, serializer, reader, context, result,
                                 ids::kCLSID_ReferenceBandCollection);
}

}  // namespace chart
