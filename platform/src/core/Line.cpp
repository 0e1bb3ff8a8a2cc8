/*
 * Describes a line by kind, width and class GUID, and streams it as one record. The constructor
 * and the setters share the same checks, so neither lets a negative kind or width in.
 */
#include "platform/core/Line.h"

#include "RecordList.h"
#include "platform/core/ListStream.h"

namespace core {

namespace {

void checkKind(int32_t kind) {
  if (kind < 0) throwPlatformError(u"A line kind is not negative");
}

void checkWidth(int32_t width) {
  // Painters take the width as unsigned; a negative one would become a huge pen.
  if (width < 0) throwPlatformError(u"A line width is not negative");
}

}  // namespace

KyLine::KyLine(int32_t kind, int32_t width, const GUID& lineClass)
    : m_kind(kind), m_width(width), m_lineClass(lineClass) {
  // The members are already set here, but a throw ends construction, so no object with a bad value
  // comes into being.
  checkKind(kind);
  checkWidth(width);
}

void KyLine::setKind(int32_t kind) {
  // Checked before the assignment, so a refused kind leaves the line unchanged.
  checkKind(kind);
  m_kind = kind;
}

void KyLine::setWidth(int32_t width) {
  checkWidth(width);
  m_width = width;
}

void KyLine::serialize(ListOutStream& out) const {
  record::begin(out);
  out.put(m_kind);
  out.put(m_width);
  out.put(m_lineClass);
  record::end(out);
}

void KyLine::deserialize(ListInStream& in) {
  record::begin(in);
  // Read into locals in the order serialize wrote them. Assigning a freshly constructed line then
  // puts the stream's values through the constructor's checks, and a failure leaves this line as
  // it was.
  const int32_t kind = in.getInt();
  const int32_t width = in.getInt();
  const GUID lineClass = in.getGUID();
  record::end(in);
  *this = KyLine(kind, width, lineClass);
}

void to_stream(ListOutStream& out, const KyLine& line) { line.serialize(out); }
void from_stream(ListInStream& in, KyLine& line) { line.deserialize(in); }

}  // namespace core
