/*
 * Keeps a border's kind, style entry and description consistent with each other and moves them
 * through list streams. A border of kind Style has a valid style entry and an explicit one has
 * none. The constructor that takes a kind checks this, deserialize rebuilds the border through it,
 * and the setters hold the rule by changing kind and entry together.
 */
#include "platform/core/Border.h"

#include "RecordList.h"
#include "platform/core/ListStream.h"

namespace core {

namespace {

void checkWidth(int32_t width) {
  if (width < 0) throwPlatformError(u"A border width is not negative");
}

}  // namespace

KyBorder::KyBorder(int32_t style, int32_t width, const GUID& borderClass)
    : KyBorder(BorderKind::Explicit, kInvalidKyStyleEntryId,
               KyBorderDescription{style, width, borderClass}) {}

KyBorder::KyBorder(BorderKind kind, const CompositeID& styleEntry,
                   const KyBorderDescription& description)
    : m_kind(kind), m_styleEntry(styleEntry), m_description(description) {
  switch (kind) {
    case BorderKind::Explicit:
      // An explicit border names no entry; one given here would be silently ignored later.
      if (styleEntry.isValid()) throwPlatformError(u"An explicit border names no style entry");
      break;
    case BorderKind::Style:
      if (!styleEntry.isValid()) throwPlatformError(u"A style border needs a style entry");
      break;
    default:
      throwPlatformError(u"Unknown border kind");
  }
  checkWidth(description.width);
}

// Drops the entry along with the kind but keeps the description, so style, width and class stay as
// they were.
void KyBorder::setExplicit() {
  m_kind = BorderKind::Explicit;
  m_styleEntry = kInvalidKyStyleEntryId;
}

void KyBorder::setStyleEntry(const CompositeID& styleEntry) {
  if (!styleEntry.isValid()) throwPlatformError(u"A style border needs a style entry");
  m_kind = BorderKind::Style;
  m_styleEntry = styleEntry;
}

void KyBorder::setWidth(int32_t width) {
  // The check comes before the assignment, so a refused width leaves the old one in place; 0 is
  // accepted.
  checkWidth(width);
  m_description.width = width;
}

void KyBorder::serialize(ListOutStream& out) const {
  record::begin(out);
  // The order of the fields is the stream format: deserialize reads kind, entry, style, width and
  // class in this same order.
  out.put(static_cast<int32_t>(m_kind));
  to_stream(out, m_styleEntry);
  out.put(m_description.style);
  out.put(m_description.width);
  out.put(m_description.borderClass);
  record::end(out);
}

void KyBorder::deserialize(ListInStream& in) {
  record::begin(in);
  const int32_t kind = in.getInt();
  CompositeID styleEntry;
  from_stream(in, styleEntry);
  KyBorderDescription description;
  description.style = in.getInt();
  description.width = in.getInt();
  description.borderClass = in.getGUID();
  record::end(in);
  // The kind is still a plain number here and is checked before the cast. The border is assigned
  // last, so a refused record leaves this object unchanged.
  if (kind != static_cast<int32_t>(BorderKind::Explicit) &&
      kind != static_cast<int32_t>(BorderKind::Style))
    throwPlatformError(u"A border in the stream has an unknown kind");
  *this = KyBorder(static_cast<BorderKind>(kind), styleEntry, description);
}

void to_stream(ListOutStream& out, const KyBorder& border) { border.serialize(out); }
void from_stream(ListInStream& in, KyBorder& border) { border.deserialize(in); }

}  // namespace core
