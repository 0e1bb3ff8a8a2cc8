#pragma once
// The XML form of a dendrogram ("Dendrogram", namespace "/8.2/data/chart"): its chart, its own
// item and link stores (records "DendrogramElements" and "DendrogramLinks" of entries
// "DendrogramDimensionValue" and "DendrogramLinkValue" and colour pairs "DendrogramContent") and
// its settings. They have the shapes of XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no dendrogram raises the write type error (code 6). Writing compacts the
/// colour tables of both stores first, so the entries carry indexes into the pairs written.
void writeDendrogramXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value);

/// A new dendrogram; missing properties keep its defaults. A store whose entries do not form one
/// tree (an entry without a key, a key that is not the entry's id, a dangling or cyclic link, a
/// missing root) raises the read error (code 11) and result is left as it was; a value of the
/// wrong kind raises the read type error (code 6).
void readDendrogramXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result);

}  // namespace chart
