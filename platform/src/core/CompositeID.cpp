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
  // The flag says which field names the entry; the other means nothing and is dropped, since the
  // readable forms write only the one the flag names.
  if (read.isPredefined)
    read.guid = GUID{};
  else
    read.number = 0;
  id = read;
}

}  // namespace core
