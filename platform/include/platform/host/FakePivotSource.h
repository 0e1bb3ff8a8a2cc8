#pragma once
// The test host's pivot data source: fields, resources and values that a test describes, served
// through the interfaces of platform/host/PivotSource.h, with a call log, change events through
// its connection point, and knobs for failures and for answering the whole-layout interface.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/host/PivotSource.h"

namespace host {

/// One member of a field as a test describes it: its key (unique within the field), its value
/// (Undefined: the key is shown), attribute values by attribute name, and its sub-members.
struct FakePivotMemberSpec {
  tql::WString key;
  core::Value value;
  std::map<tql::WString, core::Value> attributes;
  std::vector<FakePivotMemberSpec> children;
};

/// One attribute of a field, with the attributes below it.
struct FakePivotAttributeSpec {
  tql::WString name;
  tql::WString title;
  std::vector<FakePivotAttributeSpec> children;
};

/// One field: its texts, member tree, attribute tree, level count and the names of its sub-fields.
struct FakePivotFieldSpec {
  tql::WString name;
  tql::WString title;
  tql::WString presentation;
  std::vector<FakePivotMemberSpec> members;
  std::vector<FakePivotAttributeSpec> attributes;
  uint32_t levelCount = 1;
  std::vector<tql::WString> subFields;
};

/// One resource (measure).
struct FakePivotResourceSpec {
  tql::WString name;
  tql::WString title;
  tql::WString presentation;
};

/// Where a value lies: one (field name, member key) pair per field that the slice chain crossed.
using FakePivotCoordinates = std::vector<std::pair<tql::WString, tql::WString>>;

/// The fake source. Members are objects of its own that stay the same until the next reload
/// (refresh, fireDataChanged or a change of the description), then every member is a new object
/// and a stale one is refused with core::PivotSourceException; keys find the new members.
/// Handles are handleBase + index (fields and resources alike, attributes in pre-order from 0);
/// shiftHandlesOnReload moves handleBase by 100 at every reload. An unknown handle, a foreign or
/// stale member and a named failure (failOn) raise core::PivotSourceException. The call log has
/// one line per layout call, refresh and slice: "setLayout s=[1] p=[2] r=[3] a=[]".
class PLATFORM_API FakePivotSource : public com::ObjectRoot<FakePivotSource>,
                                     public IPivotSource,
                                     public IPivotSourceLayout,
                                     public IConnectionPointContainer,
                                     public IConnectionPoint {
 public:
  static constexpr com::InterfaceEntry<FakePivotSource> kInterfaceMap[] = {
      com::entry<FakePivotSource, IPivotSource>(),
      com::entry<FakePivotSource, IPivotSourceLayout>(),
      com::entry<FakePivotSource, IConnectionPointContainer>(),
      com::entry<FakePivotSource, IConnectionPoint>()};

  FakePivotSource();
  ~FakePivotSource();

  /// Hides IPivotSourceLayout while answersLayout is false.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  // What the test describes. Each change is a reload (new members), without an event.
  void addField(FakePivotFieldSpec field);
  void addResource(FakePivotResourceSpec resource);
  /// Replaces the members of a field by name; an unknown name raises core::Exception.
  void setMembers(const tql::WString& field, std::vector<FakePivotMemberSpec> members);
  void setValue(const tql::WString& resource, FakePivotCoordinates at, core::Value value);
  /// Gives a field a new name (and title), as a source whose field went and another came; an
  /// unknown name raises core::Exception.
  void renameField(const tql::WString& field, const tql::WString& newName);

  // Knobs.
  void setAnswersLayout(bool answers) { m_answersLayout = answers; }
  void setShiftHandlesOnReload(bool shift) { m_shiftHandlesOnReload = shift; }
  void setCheckAnswer(bool answer) { m_checkAnswer = answer; }
  /// Every later call of the named operation ("openSlice", "getValue", "getChildMembers", ...)
  /// raises core::PivotSourceException; an empty name stops it.
  void failOn(std::string operation) { m_failOn = std::move(operation); }

  /// Reloads and tells every advised listener: dataChanged, in the order they advised.
  void fireDataChanged();
  void fireStateChanged(int32_t state);

  const std::vector<std::string>& calls() const { return m_calls; }
  void clearCalls() { m_calls.clear(); }
  size_t listenerCount() const { return m_listeners.size(); }
  uint32_t handleBase() const { return m_handleBase; }
  /// The layout last set (by setLayout or the per-operation calls).
  const PivotHandles& seriesFields() const { return m_series; }
  const PivotHandles& pointsFields() const { return m_points; }
  const PivotHandles& shownResources() const { return m_resources; }
  const PivotAttributePairs& addedAttributes() const { return m_attributes; }
  const std::vector<IUnknown*>& clients() const { return m_clients; }

  // IPivotSource
  void openSlice(com::ComPtr<IPivotSlice>& out, IPivotSlice* parentSlice, IUnknown* parentMember,
                 uint32_t field, uint32_t parentField) override;
  uint32_t getFieldCount() override;
  uint32_t getFieldHandle(uint32_t index) override;
  void getField(com::ComPtr<IPivotField>& out, uint32_t handle) override;
  void findField(com::ComPtr<IPivotField>& out, const tql::WString& name, int32_t flags) override;
  uint32_t getResourceCount() override;
  uint32_t getResourceHandle(uint32_t index) override;
  void getResourceInfo(uint32_t handle, PivotItemInfo& out) override;
  bool checkAddFields(const PivotHandles& fields) override;
  bool checkRemoveFields(const PivotHandles& fields) override;
  void addFields(const PivotHandles& fields) override;
  void removeFields(const PivotHandles& fields) override;
  bool checkAddAttributes(const PivotAttributePairs& attributes) override;
  bool checkRemoveAttributes(const PivotAttributePairs& attributes) override;
  void addAttributes(const PivotAttributePairs& attributes) override;
  void removeAttributes(const PivotAttributePairs& attributes) override;
  void refresh() override;

  // IPivotSourceLayout
  void attachClient(IUnknown* client) override;
  void detachClient(IUnknown* client) override;
  bool checkLayout(IUnknown* client, const PivotHandles& seriesFields,
                   const PivotHandles& pointsFields, const PivotHandles& resources,
                   const PivotAttributePairs& attributes) override;
  void setLayout(IUnknown* client, const PivotHandles& seriesFields,
                 const PivotHandles& pointsFields, const PivotHandles& resources,
                 const PivotAttributePairs& attributes) override;

  // IConnectionPointContainer: one point, for IPivotSourceEvents.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // IConnectionPoint
  HRESULT GetConnectionInterface(IID* out) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
  HRESULT Unadvise(uint32_t cookie) override;
  HRESULT EnumConnections(IEnumConnections** out) override;

  // What the field and slice objects ask of their source.
  struct MemberRef {
    uint32_t field;
    const FakePivotMemberSpec* spec;
  };
  /// Raises core::PivotSourceException when operation is the one set by failOn.
  void checkFailure(const char* operation) const;
  const FakePivotFieldSpec& fieldAt(uint32_t index) const { return m_fields[index]; }
  uint32_t fieldIndexOf(uint32_t handle) const;
  uint32_t resourceIndexOf(uint32_t handle) const;
  /// The member object of spec (made once per reload).
  com::ComPtr<IUnknown> memberOf(uint32_t field, const FakePivotMemberSpec* spec);
  /// Resolves a member of this source of the current reload; null stays null. With pair given,
  /// also the member's pairIdOf (kept by the member between changes of the values).
  MemberRef resolveMember(IUnknown* member, uint32_t field, uint32_t* pair = nullptr) const;
  com::ComPtr<IUnknown> makeKey(uint32_t field, const tql::WString& key);
  /// The current member of a key object of this source, or null.
  com::ComPtr<IUnknown> findMemberByKey(uint32_t field, IUnknown* key);
  /// The value set at these coordinates, in any order; Undefined when none was set.
  core::Value valueAt(uint32_t resource, FakePivotCoordinates at) const;

  /// The values that share all coordinates but one, by the id of that one (field, key) pair: what
  /// a slice reads member by member. Ids of pairs come from pairIdOf.
  using ValueGroup = std::unordered_map<uint32_t, const core::Value*>;
  static constexpr uint32_t kNoPair = 0xFFFFFFFFu;
  /// The id of a (field name, member key) pair that some value names; kNoPair otherwise.
  uint32_t pairIdOf(const tql::WString& field, const tql::WString& key) const;
  /// The group of resource under the context (pair ids in any order); null when no value lies
  /// there. Stays valid until the next setValue (valuesVersion tells).
  const ValueGroup* valueGroup(uint32_t resource, std::vector<uint32_t> context) const;
  uint64_t valuesVersion() const { return m_valuesVersion; }
  void log(std::string line) { m_calls.push_back(std::move(line)); }

 private:
  void reload();

  std::vector<FakePivotFieldSpec> m_fields;
  std::vector<FakePivotResourceSpec> m_resourceSpecs;
  // Pairs are looked up by views, without copying the strings.
  using PairView = std::pair<std::u16string_view, std::u16string_view>;
  struct PairHash {
    using is_transparent = void;
    size_t operator()(const PairView& pair) const {
      const size_t first = std::hash<std::u16string_view>()(pair.first);
      return first ^ (std::hash<std::u16string_view>()(pair.second) + 0x9E3779B97F4A7C15ull +
                      (first << 6) + (first >> 2));
    }
    size_t operator()(const std::pair<tql::WString, tql::WString>& pair) const {
      return (*this)(PairView(pair.first.view(), pair.second.view()));
    }
  };
  struct PairEqual {
    using is_transparent = void;
    static PairView viewOf(const PairView& pair) { return pair; }
    static PairView viewOf(const std::pair<tql::WString, tql::WString>& pair) {
      return {pair.first.view(), pair.second.view()};
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return viewOf(a) == viewOf(b);
    }
  };
  /// The first-found member of a key, per field, as findMemberByKey searches: made when first
  /// asked, dropped whenever a member tree may have changed.
  const FakePivotMemberSpec* memberByKey(uint32_t field, const tql::WString& key);

  std::map<std::pair<tql::WString, FakePivotCoordinates>, core::Value> m_values;
  // The same values indexed for slices: the pairs named by any value, and per resource and
  // context of all pairs but one (sorted ids) the group of values by that one pair. Its entries
  // point into m_values, whose nodes stay put.
  std::unordered_map<std::pair<tql::WString, tql::WString>, uint32_t, PairHash, PairEqual>
      m_pairIds;
  std::map<std::pair<tql::WString, std::vector<uint32_t>>, ValueGroup> m_valueGroups;
  uint64_t m_valuesVersion = 0;
  std::map<const FakePivotMemberSpec*, com::ComPtr<IUnknown>> m_members;
  std::vector<std::unordered_map<tql::WString, const FakePivotMemberSpec*>> m_keyIndex;
  uint32_t m_generation = 1;
  uint32_t m_handleBase = 1;
  bool m_answersLayout = true;
  bool m_shiftHandlesOnReload = false;
  bool m_checkAnswer = true;
  std::string m_failOn;
  std::vector<std::string> m_calls;
  PivotHandles m_series, m_points, m_resources;
  PivotAttributePairs m_attributes;
  std::vector<IUnknown*> m_clients;
  std::vector<CONNECTDATA> m_listeners;
  uint32_t m_nextCookie = 1;
};

}  // namespace host
