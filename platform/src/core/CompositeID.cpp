#include "platform/core/CompositeID.h"

#include "RecordList.h"
#include "platform/core/ListStream.h"

namespace core {

void to_stream(ListOutStream& out, const CompositeID& id) {
  record::begin(out);
  out.put(id.number);
  out.put(id.guid);
  out.put(id.isPredefined);
  record::end(out);
}

void from_stream(ListInStream& in, CompositeID& id) {
  CompositeID read;
  record::begin(in);
  read.number = in.getInt();
  read.guid = in.getGUID();
  read.isPredefined = in.getBool();
  record::end(in);
  id = read;
}

}  // namespace core
