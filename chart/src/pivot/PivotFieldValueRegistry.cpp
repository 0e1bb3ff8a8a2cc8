/*
 * Keeps the value ids, colours and expansion marks of one pivot field steady while the host
 * replaces its member objects. A reload first looks up each stored key to find the current member,
 * then walks the member tree to register newcomers and refresh levels, and puts the finished
 * copies in place at the end. Lookups go from a member's address to its id and from there to the
 * record. The old-to-new member map left by a reload is what the registries of other fields need
 * to re-key their context marks, so those fields must be reloaded before their maps are applied
 * here.
 */
#include "pivot/PivotFieldValueRegistry.h"

#include "paint/ChartServiceTables.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/PivotSourceException.h"

namespace chart {

namespace {

constexpr uint32_t kLastValueId = 0xFFFFFFFFu;

/// Replaces old by new in a set that holds old.
void replaceIn(PivotFieldValueRegistry::MemberSet& set, IUnknown* oldMember,
               const PivotMemberRef& newMember) {
  auto found = set.find(oldMember);
  // A member that was not marked must not become marked, so nothing is inserted when the old one
  // is absent.
  if (found == set.end()) return;
  set.erase(found);
  set.insert(newMember);
}

}  // namespace

// Ids count up from 1, which leaves 0 free to mean "not registered". The counter stops at
// 0xFFFFFFFF, and until then the id of a dropped value is not given out again.
uint32_t PivotFieldValueRegistry::allocateValueId(
    const std::map<uint32_t, PivotValueRecord>& values, uint32_t& next) const {
  if (next < kLastValueId) return next++;
  // The counter is spent: take the smallest free id.
  uint32_t candidate = 1;
  // The map is ordered by id, so the first mismatch is the smallest gap: ids 1, 2 and 4 give 3.
  for (const auto& [id, record] : values) {
    if (id != candidate) break;
    ++candidate;
  }
  if (candidate == kLastValueId && values.contains(candidate))
    throw core::PivotSourceException(u"The pivot field has no free value id left");
  return candidate;
}

void PivotFieldValueRegistry::init(host::IPivotField* field, uint32_t fieldId) {
  if (!field) core::throwPlatformError(u"A pivot field registry needs a field");
  // Work on copies so that a source failing half-way leaves the registry as it was.
  std::map<uint32_t, PivotValueRecord> values = m_values;
  uint32_t nextValueId = m_nextValueId;
  Translation translation;
  MemberSet expanded = m_expanded;
  auto expandedIn = m_expandedIn;

  for (auto it = values.begin(); it != values.end();) {
    PivotValueRecord& record = it->second;
    // The root has no key to look up. It keeps its null member and does not enter the translation.
    if (!record.key) {
      ++it;
      continue;
    }
    PivotMemberRef current;
    field->findMember(current, record.key.get());
    if (!current) {
      // The marks go with the value; left in the sets, they would hold a reference to a member
      // that has gone.
      expanded.erase(record.member);
      for (auto& [context, set] : expandedIn) set.erase(record.member);
      it = values.erase(it);
      continue;
    }
    // Unchanged members are entered too, mapped to themselves: applyTranslation takes a context
    // missing from every map as gone and drops its marks.
    translation[record.member] = current;
    if (current.get() != record.member.get()) {
      replaceIn(expanded, record.member.get(), current);
      for (auto& [context, set] : expandedIn) replaceIn(set, record.member.get(), current);
      record.member = current;
    }
    ++it;
  }

  std::map<PivotMemberRef, uint32_t, PivotMemberLess> idsByMember;
  // Built only after the first pass, so that it holds current members and the walk below
  // recognises known values by address.
  for (const auto& [id, record] : values) idsByMember[record.member] = id;

  MemberSet visited;
  const bool secondPalette = (fieldId % 2) != 0;
  const auto paletteBase = static_cast<int32_t>(fieldId / 2);
  auto registerMember = [&](auto& self, const PivotMemberRef& member, uint32_t level) -> void {
    // A source whose tree repeats a member would otherwise recurse without end.
    if (!visited.insert(member).second)
      throw core::PivotSourceException(u"The pivot field's member tree repeats a member");
    uint32_t id = 0;
    auto known = idsByMember.find(member);
    if (known != idsByMember.end()) {
      id = known->second;
    } else {
      id = allocateValueId(values, nextValueId);
      PivotValueRecord fresh;
      if (member) field->getMemberKey(fresh.key, member.get());
      // Fields 4 and 5 share base 2 but draw on different palettes: value 3 of field 5 gets
      // paletteColor2(5).
      const int32_t index = paletteBase + static_cast<int32_t>(id);
      fresh.color = secondPalette ? ChartServiceTables::paletteColor2(index)
                                  : ChartServiceTables::paletteColor(index);
      values[id] = std::move(fresh);
      idsByMember[member] = id;
    }
    PivotValueRecord& record = values[id];
    // Known values are rewritten as well, since a reload may have moved them to another level;
    // their id and colour stay.
    record.member = member;
    record.level = level;
    host::PivotMembers children;
    field->getChildMembers(member.get(), children);
    for (const PivotMemberRef& child : children) self(self, child, level + 1);
  };
  registerMember(registerMember, PivotMemberRef(), 0);

  idsByMember.clear();
  for (const auto& [id, record] : values) idsByMember[record.member] = id;

  // No host call follows from here on. The translation replaces the previous one, so it covers
  // this reload only.
  m_values = std::move(values);
  m_nextValueId = nextValueId;
  m_idsByMember = std::move(idsByMember);
  m_translation = std::move(translation);
  m_expanded = std::move(expanded);
  m_expandedIn = std::move(expandedIn);
}

bool PivotFieldValueRegistry::getValueInfo(IUnknown* member, PivotValueRecord& out) const {
  auto found = m_idsByMember.find(member);
  if (found == m_idsByMember.end()) return false;
  out = m_values.at(found->second);
  return true;
}

uint32_t PivotFieldValueRegistry::valueIdOf(IUnknown* member) const {
  auto found = m_idsByMember.find(member);
  return found == m_idsByMember.end() ? 0 : found->second;
}

void PivotFieldValueRegistry::clearExpansionStates() {
  m_expanded.clear();
  m_expandedIn.clear();
}

void PivotFieldValueRegistry::setExpanded(IUnknown* member) {
  m_expanded.insert(PivotMemberRef(member));
}

bool PivotFieldValueRegistry::isExpanded(IUnknown* member) const {
  if (m_expanded.contains(member)) return true;
  for (const auto& [context, set] : m_expandedIn)
    if (set.contains(member)) return true;
  return false;
}

void PivotFieldValueRegistry::setExpanded(IUnknown* context, IUnknown* member) {
  m_expandedIn[PivotMemberRef(context)].insert(PivotMemberRef(member));
}

bool PivotFieldValueRegistry::isExpanded(IUnknown* context, IUnknown* member) const {
  auto found = m_expandedIn.find(context);
  if (found != m_expandedIn.end() && found->second.contains(member)) return true;
  return m_expanded.contains(member);
}

void PivotFieldValueRegistry::applyTranslation(const std::vector<const Translation*>& others) {
  std::map<PivotMemberRef, MemberSet, PivotMemberLess> rekeyed;
  std::vector<std::pair<PivotMemberRef, MemberSet*>> moves;
  for (auto& [context, set] : m_expandedIn) {
    const PivotMemberRef* target = nullptr;
    for (const Translation* other : others) {
      auto found = other->find(context);
      if (found != other->end()) {
        target = &found->second;
        break;
      }
    }
    if (!target) continue;  // the context member has gone from every other field
    if (target->get() == context.get())
      rekeyed[context] = std::move(set);
    else
      moves.emplace_back(*target, &set);
  }
  // A set that moves onto a key replaces what the key had.
  for (auto& [key, set] : moves) rekeyed[key] = std::move(*set);
  m_expandedIn = std::move(rekeyed);
}

HRESULT createPivotFieldValueRegistryInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotFieldValueRegistryObject, com::Aggregation::Supported>::create(outer,
                                                                                          iid, out);
}

}  // namespace chart
