/*
 * Serves a pivot data source from field trees, resources and values set up in memory. Fields and
 * slices hand out member objects made by memberOf, and a member passed back is checked by
 * resolveMember, which refuses foreign objects and those made before the last reload. openSlice
 * extends the parent slice's context by the parent member's field and key, and getValue looks up a
 * resource's value at that context plus one member. Layout calls are logged and kept as lists of
 * handles, and listeners joined through Advise are told of changes. No lock guards this state.
 */
#include "platform/host/FakePivotSource.h"

#include <algorithm>

#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/core/PivotSourceException.h"
#include "platform/tql/Utf.h"

namespace host {

namespace {

// Has no methods of its own: answering to this iid marks an object as a FakePivotMember, which is
// what lets resolveMember cast to that class.
struct IFakePivotMember : IUnknown {
  static constexpr IID iid = ids::kIID_FakePivotMember;

 protected:
  ~IFakePivotMember() = default;
};

// The same kind of mark for keys, asked for by findMemberByKey before its cast.
struct IFakePivotKey : IUnknown {
  static constexpr IID iid = ids::kIID_FakePivotKey;

 protected:
  ~IFakePivotKey() = default;
};

// Being noreturn, it can end a function that has to return a value, such as getAttribute, with no
// return after the call.
[[noreturn]] void fail(const std::string& text) {
  throw core::PivotSourceException(tql::fromUtf8(text));
}

// Formats handles for the log without spaces: 3 and 7 give [3,7], and an empty list gives [].
std::string handleList(const PivotHandles& handles) {
  std::string text = "[";
  for (size_t i = 0; i < handles.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(handles[i]);
  }
  return text + "]";
}

// Writes each pair as field:attribute, so (3,0) and (7,1) give [3:0,7:1].
std::string pairList(const PivotAttributePairs& pairs) {
  std::string text = "[";
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(pairs[i].field) + ":" + std::to_string(pairs[i].attribute);
  }
  return text + "]";
}

class FakePivotMember : public com::ObjectRoot<FakePivotMember>, public IFakePivotMember {
 public:
  static constexpr com::InterfaceEntry<FakePivotMember> kInterfaceMap[] = {
      com::entry<FakePivotMember, IFakePivotMember>()};
  FakePivotMember(const FakePivotSource* source, uint32_t generation, uint32_t field,
                  const FakePivotMemberSpec* spec)
      : source(source), generation(generation), field(field), spec(spec) {}
  // A plain pointer, compared by address and not followed. A counted reference would form a cycle,
  // because the source keeps its members in m_members.
  const FakePivotSource* source;
  // Compared with the source's generation before spec is read, since the tree that spec points
  // into may have been replaced after a reload.
  uint32_t generation;
  uint32_t field;
  const FakePivotMemberSpec* spec;
  // The member's pair id once some value names it; while none does, retried after each change of
  // the values. An id, once given, never changes.
  mutable uint32_t pair = FakePivotSource::kNoPair;
  // The values version at the last lookup of pair. It starts at the largest uint64_t to differ
  // from the source's counter, so that the first lookup is made.
  mutable uint64_t pairVersion = ~uint64_t{0};
};

// Holds the key's text and no generation, unlike a member. A key taken before a reload can
// therefore still find the member with that key in the current tree.
class FakePivotKey : public com::ObjectRoot<FakePivotKey>, public IFakePivotKey {
 public:
  static constexpr com::InterfaceEntry<FakePivotKey> kInterfaceMap[] = {
      com::entry<FakePivotKey, IFakePivotKey>()};
  FakePivotKey(const FakePivotSource* source, uint32_t field, tql::WString key)
      : source(source), field(field), key(std::move(key)) {}
  const FakePivotSource* source;
  uint32_t field;
  tql::WString key;
};

/// The attributes of a field in pre-order, with their parents (kPivotNoHandle for the top ones).
struct FlatAttribute {
  const FakePivotAttributeSpec* spec;
  uint32_t parent;
};

// An attribute's position in out becomes its handle. A with child A1, followed by B, gives A at 0
// with no parent, A1 at 1 with parent 0, and B at 2 with no parent.
void flatten(const std::vector<FakePivotAttributeSpec>& specs, uint32_t parent,
             std::vector<FlatAttribute>& out) {
  for (const FakePivotAttributeSpec& spec : specs) {
    // Read before the push, when the size is still the index the new entry will get; the children
    // added below name it as their parent.
    const auto self = static_cast<uint32_t>(out.size());
    out.push_back({&spec, parent});
    flatten(spec.children, self, out);
  }
}

class FakePivotField : public com::ObjectRoot<FakePivotField>, public IPivotField {
 public:
  static constexpr com::InterfaceEntry<FakePivotField> kInterfaceMap[] = {
      com::entry<FakePivotField, IPivotField>()};
  FakePivotField(FakePivotSource* source, uint32_t index) : m_source(source), m_index(index) {
    flatten(spec().attributes, kPivotNoHandle, m_attributes);
  }

  // Worked out at each call from the current base, so a field object kept across a reload that
  // shifts handles reports its new handle.
  uint32_t getHandle() override { return m_source->handleBase() + m_index; }
  void getInfo(PivotItemInfo& out) override {
    out = PivotItemInfo{};
    out.name = spec().name;
    out.title = spec().title;
    out.presentation = spec().presentation;
  }
  uint32_t getLevelCount() override { return spec().levelCount; }
  uint32_t getAttributeCount(uint32_t parent) override {
    checkParent(parent);
    return static_cast<uint32_t>(
        std::count_if(m_attributes.begin(), m_attributes.end(),
                      [&](const FlatAttribute& a) { return a.parent == parent; }));
  }
  uint32_t getAttribute(uint32_t parent, uint32_t index) override {
    checkParent(parent);
    // index counts down on matching entries alone, as the parent test comes first. With A, A1, B
    // at 0, 1, 2, asking for top attribute 1 passes A, skips A1 and returns 2.
    for (uint32_t i = 0; i < m_attributes.size(); ++i)
      if (m_attributes[i].parent == parent && index-- == 0) return i;
    fail("attribute index out of range");
  }
  void getAttributeInfo(uint32_t attribute, PivotItemInfo& out) override {
    if (attribute >= m_attributes.size()) fail("unknown attribute handle");
    out = PivotItemInfo{};
    out.name = m_attributes[attribute].spec->name;
    out.title = m_attributes[attribute].spec->title;
    out.presentation = m_attributes[attribute].spec->title;
  }
  void getChildMembers(IUnknown* member, PivotMembers& out) override {
    m_source->checkFailure("getChildMembers");
    const FakePivotSource::MemberRef ref = m_source->resolveMember(member, m_index);
    // A null member stands for the root, whose children are the field's top members.
    const std::vector<FakePivotMemberSpec>& children =
        ref.spec ? ref.spec->children : spec().members;
    // Filled locally and moved at the end, so out is left as it was if a check above throws.
    PivotMembers result;
    for (const FakePivotMemberSpec& child : children)
      result.push_back(m_source->memberOf(m_index, &child));
    out = std::move(result);
  }
  void getMemberKey(com::ComPtr<IUnknown>& out, IUnknown* member) override {
    const FakePivotSource::MemberRef ref = m_source->resolveMember(member, m_index);
    if (!ref.spec) fail("the root member has no key");
    out = m_source->makeKey(m_index, ref.spec->key);
  }
  void findMember(com::ComPtr<IUnknown>& out, IUnknown* key) override {
    m_source->checkFailure("findMember");
    out = m_source->findMemberByKey(m_index, key);
  }
  void getMemberValue(IUnknown* member, core::Value& out, IPivotSlice*) override {
    const FakePivotSource::MemberRef ref = m_source->resolveMember(member, m_index);
    if (!ref.spec) fail("the root member has no value");
    // A member given no value of its own answers with its key.
    out = ref.spec->value.isUndefined() ? core::Value(ref.spec->key) : ref.spec->value;
  }
  bool getMemberAttribute(IUnknown* member, uint32_t attribute, core::Value& out,
                          IPivotSlice*) override {
    const FakePivotSource::MemberRef ref = m_source->resolveMember(member, m_index);
    // The handle is checked before the root case, so an unknown attribute throws for the root too,
    // whereas a known one returns false.
    if (attribute >= m_attributes.size()) fail("unknown attribute handle");
    if (!ref.spec) return false;
    // Values are stored by attribute name, so the handle is first turned into its flattened spec.
    // When false is returned, out has not been written.
    auto found = ref.spec->attributes.find(m_attributes[attribute].spec->name);
    if (found == ref.spec->attributes.end()) return false;
    out = found->second;
    return true;
  }
  uint32_t getSubFieldCount() override { return static_cast<uint32_t>(spec().subFields.size()); }
  uint32_t getSubFieldHandle(uint32_t index) override {
    if (index >= spec().subFields.size()) fail("sub-field index out of range");
    com::ComPtr<IPivotField> sub;
    // Sub-fields are stored by name and resolved at each call. This goes through findField, so a
    // failure set for "findField" is thrown here as well.
    m_source->findField(sub, spec().subFields[index], 0);
    if (!sub) fail("sub-field is not a field of the source");
    return sub->getHandle();
  }

 private:
  const FakePivotFieldSpec& spec() const { return m_source->fieldAt(m_index); }
  void checkParent(uint32_t parent) const {
    if (parent != kPivotNoHandle && parent >= m_attributes.size()) fail("unknown attribute handle");
  }

  FakePivotSource* m_source;
  // Keeps the source, and with it the specs that m_attributes points at, alive as long as this
  // field. It is initialised from m_source and so must stay declared after it.
  com::ComPtr<IPivotSource> m_keepAlive{static_cast<IPivotSource*>(m_source)};
  uint32_t m_index;
  std::vector<FlatAttribute> m_attributes;
};

// One field seen under a fixed context, the list of field name and key pairs gathered from the
// parent slices. The context decides which values getValue finds; getMembers returns the same
// members under any context.
class FakePivotSlice : public com::ObjectRoot<FakePivotSlice>, public IPivotSlice {
 public:
  static constexpr com::InterfaceEntry<FakePivotSlice> kInterfaceMap[] = {
      com::entry<FakePivotSlice, IPivotSlice>()};
  FakePivotSlice(FakePivotSource* source, uint32_t field, FakePivotCoordinates context)
      : m_source(source), m_field(field), m_context(std::move(context)) {}

  void getMembers(IUnknown* parent, PivotMembers& out) override {
    m_source->checkFailure("getMembers");
    const FakePivotSource::MemberRef ref = m_source->resolveMember(parent, m_field);
    const std::vector<FakePivotMemberSpec>& children =
        ref.spec ? ref.spec->children : m_source->fieldAt(m_field).members;
    PivotMembers result;
    for (const FakePivotMemberSpec& child : children)
      result.push_back(m_source->memberOf(m_field, &child));
    out = std::move(result);
  }
  void getValue(IUnknown* member, uint32_t resource, core::Value& out) override {
    m_source->checkFailure("getValue");
    uint32_t pair = FakePivotSource::kNoPair;
    // resolveMember also fills pair with the id of this field's name and the member's key, or
    // kNoPair while no value uses that combination.
    const FakePivotSource::MemberRef ref = m_source->resolveMember(member, m_field, &pair);
    const uint32_t resourceIndex = m_source->resourceIndexOf(resource);
    // With the root member nothing is added to the context: the value is the one stored at exactly
    // those pairs, and nothing is summed from the members.
    if (!ref.spec) {
      out = m_source->valueAt(resourceIndex, m_context);
      return;
    }
    // A value at the context and one more pair: found in the context's group by that pair, as
    // valueAt would find it by all the names.
    out = core::Value();
    const FakePivotSource::ValueGroup* group = groupOf(resourceIndex);
    if (!group || pair == FakePivotSource::kNoPair) return;
    auto found = group->find(pair);
    if (found != group->end()) out = *found->second;
  }

  uint32_t field() const { return m_field; }
  bool belongsTo(const FakePivotSource* source) const { return source == m_source; }
  const FakePivotCoordinates& context() const { return m_context; }

 private:
  /// The value group of the slice's context for a resource, looked up once per resource and
  /// change of the source's values.
  const FakePivotSource::ValueGroup* groupOf(uint32_t resource) {
    // setValue raises the version at each call, so a kept group pointer is not used after the
    // groups may have changed. A null result is kept in the same way, which spares repeated
    // lookups for a context without values.
    if (m_groupVersion == m_source->valuesVersion() && m_groupResource == resource) return m_group;
    std::vector<uint32_t> context;
    // A pair that no value names gives kNoPair here, and valueGroup then answers null.
    for (const auto& [field, key] : m_context) context.push_back(m_source->pairIdOf(field, key));
    m_group = m_source->valueGroup(resource, std::move(context));
    m_groupVersion = m_source->valuesVersion();
    m_groupResource = resource;
    return m_group;
  }

  FakePivotSource* m_source;
  // Like the field's reference, this must be declared after m_source. It also keeps the group
  // behind m_group from going away with the source.
  com::ComPtr<IPivotSource> m_keepAlive{static_cast<IPivotSource*>(m_source)};
  uint32_t m_field;
  FakePivotCoordinates m_context;
  const FakePivotSource::ValueGroup* m_group = nullptr;
  uint64_t m_groupVersion = ~uint64_t{0};
  uint32_t m_groupResource = 0;
};

}  // namespace

FakePivotSource::FakePivotSource() = default;

FakePivotSource::~FakePivotSource() {
  // Gives back the references that Advise detached into the list and that were not returned
  // through Unadvise.
  for (CONNECTDATA& listener : m_listeners)
    if (listener.pUnk) listener.pUnk->Release();
}

HRESULT FakePivotSource::internalQueryInterface(const IID& iid, void** out) {
  // Lets the source act as one without layout support: the interface is refused here although the
  // class implements it. Other interfaces go to the base class.
  if (iid == IPivotSourceLayout::iid && !m_answersLayout) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return E_NOINTERFACE;
  }
  return ObjectRoot::internalQueryInterface(iid, out);
}

void FakePivotSource::addField(FakePivotFieldSpec field) {
  m_fields.push_back(std::move(field));
  // Growing m_fields may move the specs, so cached members and the key index are dropped and
  // members already handed out become stale.
  reload();
}

void FakePivotSource::addResource(FakePivotResourceSpec resource) {
  m_resourceSpecs.push_back(std::move(resource));
  reload();
}

void FakePivotSource::setMembers(const tql::WString& field,
                                 std::vector<FakePivotMemberSpec> members) {
  for (FakePivotFieldSpec& spec : m_fields) {
    if (spec.name != field) continue;
    // Runs before the old tree is replaced, because m_members is keyed by the addresses of its
    // specs. If no field has the name, the call throws and nothing is reloaded.
    reload();
    spec.members = std::move(members);
    m_keyIndex.clear();
    return;
  }
  core::throwPlatformError(u"The fake pivot source has no field of that name");
}

void FakePivotSource::renameField(const tql::WString& field, const tql::WString& newName) {
  for (FakePivotFieldSpec& spec : m_fields) {
    if (spec.name != field) continue;
    // Members keep a pair id found under the old name. The reload makes them stale, so new member
    // objects look theirs up under the new name.
    reload();
    spec.name = newName;
    spec.title = newName;
    return;
  }
  core::throwPlatformError(u"The fake pivot source has no field of that name");
}

// Stores one value and indexes it for slices. For each of its pairs, the value is entered under
// the group of all the other pairs, so that a slice with that context finds it by the one pair
// left. A value with no coordinates enters no group and is reached through valueAt.
void FakePivotSource::setValue(const tql::WString& resource, FakePivotCoordinates at,
                               core::Value value) {
  // Sorted so that the same coordinates given in another order name the same entry; valueAt sorts
  // in the same way.
  std::sort(at.begin(), at.end());
  auto [slot, added] = m_values.insert_or_assign({resource, std::move(at)}, std::move(value));
  // Raised even when a value is just replaced, which makes slices and members without a pair id
  // look again.
  ++m_valuesVersion;
  // A value set again keeps its node, which its groups already point at.
  if (!added) return;
  const FakePivotCoordinates& coordinates = slot->first.second;
  // A pair seen for the first time gets the next free number, the size of the map before
  // insertion; a known pair keeps its number.
  std::vector<uint32_t> ids;
  for (const auto& pair : coordinates)
    ids.push_back(
        m_pairIds.try_emplace(pair, static_cast<uint32_t>(m_pairIds.size())).first->second);
  // For ids 0, 1 and 2, omitting 1 stores the value in group [0,2] under 1; the other turns use
  // group [1,2] under 0 and group [0,1] under 2. A single pair goes into the group of the empty
  // context.
  for (size_t omitted = 0; omitted < ids.size(); ++omitted) {
    std::vector<uint32_t> rest;
    for (size_t i = 0; i < ids.size(); ++i)
      if (i != omitted) rest.push_back(ids[i]);
    // ids follows the order of names and keys, not of numbers. Both this and valueGroup sort by
    // number, or their group keys would not match.
    std::sort(rest.begin(), rest.end());
    m_valueGroups[{resource, std::move(rest)}][ids[omitted]] = &slot->second;
  }
}

uint32_t FakePivotSource::pairIdOf(const tql::WString& field, const tql::WString& key) const {
  auto found = m_pairIds.find(PairView(field.view(), key.view()));
  return found == m_pairIds.end() ? kNoPair : found->second;
}

const FakePivotSource::ValueGroup* FakePivotSource::valueGroup(
    uint32_t resource, std::vector<uint32_t> context) const {
  // A context with an unknown pair cannot match a stored value, so the search is skipped.
  if (std::find(context.begin(), context.end(), kNoPair) != context.end()) return nullptr;
  std::sort(context.begin(), context.end());
  auto found = m_valueGroups.find({m_resourceSpecs[resource].name, std::move(context)});
  return found == m_valueGroups.end() ? nullptr : &found->second;
}

// Makes handed-out members stale without touching the values or the layout lists. Code that
// replaces or moves member specs has to call it, since both cleared caches point into them.
void FakePivotSource::reload() {
  // Member objects of the last reload may still be held by a caller: they stay alive but are
  // refused from now on by their generation.
  m_members.clear();
  m_keyIndex.clear();
  ++m_generation;
  // With a base of 100, field 2 has handle 102; after the shift it has 202, and 102 lies below the
  // base and is refused.
  if (m_shiftHandlesOnReload) m_handleBase += 100;
}

void FakePivotSource::fireDataChanged() {
  // Done before anyone is told, so a listener that asks at once gets members of the new
  // generation.
  reload();
  // A listener may unadvise while it is told: walk a copy that holds its own references.
  std::vector<com::ComPtr<IUnknown>> listeners;
  for (const CONNECTDATA& listener : m_listeners) listeners.emplace_back(listener.pUnk);
  for (const com::ComPtr<IUnknown>& listener : listeners)
    if (auto events = listener.as<IPivotSourceEvents>()) events->dataChanged();
}

// Leaves members and handles valid, as there is no reload; the listeners are copied for the same
// reason as in fireDataChanged.
void FakePivotSource::fireStateChanged(int32_t state) {
  std::vector<com::ComPtr<IUnknown>> listeners;
  for (const CONNECTDATA& listener : m_listeners) listeners.emplace_back(listener.pUnk);
  for (const com::ComPtr<IUnknown>& listener : listeners)
    if (auto events = listener.as<IPivotSourceEvents>()) events->stateChanged(state);
}

// Throws when the operation's name equals m_failOn exactly. An empty m_failOn turns this off.
void FakePivotSource::checkFailure(const char* operation) const {
  if (!m_failOn.empty() && m_failOn == operation)
    fail(std::string("the pivot source failed in ") + operation);
}

uint32_t FakePivotSource::fieldIndexOf(uint32_t handle) const {
  // The first test keeps the unsigned subtraction from wrapping. Fields and resources count from
  // the same base, so a number can be valid as both, and the caller must know which kind it holds.
  if (handle < m_handleBase || handle - m_handleBase >= m_fields.size())
    fail("unknown field handle");
  return handle - m_handleBase;
}

uint32_t FakePivotSource::resourceIndexOf(uint32_t handle) const {
  if (handle < m_handleBase || handle - m_handleBase >= m_resourceSpecs.size())
    fail("unknown resource handle");
  return handle - m_handleBase;
}

com::ComPtr<IUnknown> FakePivotSource::memberOf(uint32_t field, const FakePivotMemberSpec* spec) {
  // One object per spec until the next reload, so asking twice for a member gives the same
  // pointer.
  com::ComPtr<IUnknown>& member = m_members[spec];
  if (!member)
    member = com::ComPtr<IUnknown>(
        com::makeObject<FakePivotMember, IFakePivotMember>(this, m_generation, field, spec));
  return member;
}

// Turns a caller's member into its spec, or a null spec for the root when member is null. The
// tests run from kind to source, generation and field, and the spec is used after all of them have
// passed.
FakePivotSource::MemberRef FakePivotSource::resolveMember(IUnknown* member, uint32_t field,
                                                          uint32_t* pair) const {
  if (pair) *pair = kNoPair;
  if (!member) return {field, nullptr};
  com::ComPtr<IFakePivotMember> own;
  if (FAILED(member->QueryInterface(IFakePivotMember::iid, own.putVoid())))
    fail("not a member of this source");
  const auto* body = static_cast<const FakePivotMember*>(own.get());
  // Another FakePivotSource's members also answer to the iid, so the owner has to be compared
  // separately.
  if (body->source != this) fail("not a member of this source");
  if (body->generation != m_generation) fail("a member of an earlier reload");
  if (body->field != field) fail("a member of another field");
  if (pair) {
    // A known id is final and is reused. A missing one is looked up again after setValue has
    // raised the version, since that call may have introduced the pair.
    if (body->pair == kNoPair && body->pairVersion != m_valuesVersion) {
      body->pair = pairIdOf(m_fields[field].name, body->spec->key);
      body->pairVersion = m_valuesVersion;
    }
    *pair = body->pair;
  }
  return {field, body->spec};
}

com::ComPtr<IUnknown> FakePivotSource::makeKey(uint32_t field, const tql::WString& key) {
  return com::ComPtr<IUnknown>(com::makeObject<FakePivotKey, IFakePivotKey>(this, field, key));
}

// Returns null when the key is valid but the current tree has no such member; a null key, a
// foreign key or one of another field throws.
com::ComPtr<IUnknown> FakePivotSource::findMemberByKey(uint32_t field, IUnknown* key) {
  if (!key) fail("no key");
  com::ComPtr<IFakePivotKey> own;
  if (FAILED(key->QueryInterface(IFakePivotKey::iid, own.putVoid())))
    fail("not a key of this source");
  const auto* body = static_cast<const FakePivotKey*>(own.get());
  if (body->source != this || body->field != field) fail("not a key of this field");
  const FakePivotMemberSpec* spec = memberByKey(field, body->key);
  return spec ? memberOf(field, spec) : nullptr;
}

const FakePivotMemberSpec* FakePivotSource::memberByKey(uint32_t field, const tql::WString& key) {
  // Holds one index per field. After reload or setMembers has emptied the list, the sizes differ
  // and it is laid out anew.
  if (m_keyIndex.size() != m_fields.size()) {
    m_keyIndex.clear();
    m_keyIndex.resize(m_fields.size());
  }
  std::unordered_map<tql::WString, const FakePivotMemberSpec*>& index = m_keyIndex[field];
  // Built at the first search in a field, so a test that does not look up keys does not pay for
  // it.
  if (index.empty()) {
    // Pre-order, the first of a key kept: the member a search of the tree finds first.
    auto add = [&index](auto& self, const std::vector<FakePivotMemberSpec>& members) -> void {
      for (const FakePivotMemberSpec& member : members) {
        index.try_emplace(member.key, &member);
        self(self, member.children);
      }
    };
    add(add, m_fields[field].members);
  }
  auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

// Returns an undefined value when nothing is stored at exactly these pairs.
core::Value FakePivotSource::valueAt(uint32_t resource, FakePivotCoordinates at) const {
  std::sort(at.begin(), at.end());
  auto found = m_values.find({m_resourceSpecs[resource].name, at});
  return found == m_values.end() ? core::Value() : found->second;
}

void FakePivotSource::openSlice(com::ComPtr<IPivotSlice>& out, IPivotSlice* parentSlice,
                                IUnknown* parentMember, uint32_t field, uint32_t parentField) {
  checkFailure("openSlice");
  const uint32_t index = fieldIndexOf(field);
  // Starts from the parent slice's context and adds the parent member's pair. A slice for Region
  // with member North gives its child the pair (Region, North); a null parent member adds nothing.
  FakePivotCoordinates context;
  if (parentSlice) {
    // Casting to the class tells slices made by other code apart, and belongsTo then refuses
    // slices of another FakePivotSource.
    const auto* parent = dynamic_cast<const FakePivotSlice*>(parentSlice);
    if (!parent || !parent->belongsTo(this)) fail("the parent slice is not a slice of this source");
    context = parent->context();
    // The no-handle value is tested first, as fieldIndexOf would otherwise report it as an unknown
    // handle.
    if (parentField == kPivotNoHandle || fieldIndexOf(parentField) != parent->field())
      fail("the parent field is not the parent slice's field");
    const MemberRef ref = resolveMember(parentMember, parent->field());
    if (ref.spec) context.emplace_back(m_fields[parent->field()].name, ref.spec->key);
  } else if (parentMember) {
    fail("a parent member without a parent slice");
  }
  log("openSlice " + std::to_string(field) + " under " +
      (parentField == kPivotNoHandle ? std::string("-") : std::to_string(parentField)));
  out = com::makeObject<FakePivotSlice, IPivotSlice>(this, index, std::move(context));
}

uint32_t FakePivotSource::getFieldCount() { return static_cast<uint32_t>(m_fields.size()); }

uint32_t FakePivotSource::getFieldHandle(uint32_t index) {
  if (index >= m_fields.size()) fail("field index out of range");
  return m_handleBase + index;
}

void FakePivotSource::getField(com::ComPtr<IPivotField>& out, uint32_t handle) {
  checkFailure("getField");
  out = com::makeObject<FakePivotField, IPivotField>(this, fieldIndexOf(handle));
}

void FakePivotSource::findField(com::ComPtr<IPivotField>& out, const tql::WString& name, int32_t) {
  checkFailure("findField");
  // Cleared first, so an unknown name yields null rather than an exception.
  out = nullptr;
  for (uint32_t i = 0; i < m_fields.size(); ++i)
    if (m_fields[i].name == name) out = com::makeObject<FakePivotField, IPivotField>(this, i);
}

uint32_t FakePivotSource::getResourceCount() {
  return static_cast<uint32_t>(m_resourceSpecs.size());
}

uint32_t FakePivotSource::getResourceHandle(uint32_t index) {
  if (index >= m_resourceSpecs.size()) fail("resource index out of range");
  return m_handleBase + index;
}

void FakePivotSource::getResourceInfo(uint32_t handle, PivotItemInfo& out) {
  const FakePivotResourceSpec& spec = m_resourceSpecs[resourceIndexOf(handle)];
  out = PivotItemInfo{};
  out.name = spec.name;
  out.title = spec.title;
  out.presentation = spec.presentation;
}

bool FakePivotSource::checkAddFields(const PivotHandles& fields) {
  log("checkAddFields " + handleList(fields));
  // Run for its check: an unknown handle throws before the preset answer is returned. The call is
  // in the log by then.
  for (uint32_t handle : fields) fieldIndexOf(handle);
  return m_checkAnswer;
}

bool FakePivotSource::checkRemoveFields(const PivotHandles& fields) {
  log("checkRemoveFields " + handleList(fields));
  for (uint32_t handle : fields) fieldIndexOf(handle);
  return m_checkAnswer;
}

void FakePivotSource::addFields(const PivotHandles& fields) {
  log("addFields " + handleList(fields));
  // All handles are checked before the first is added, so an unknown one leaves m_points
  // unchanged.
  for (uint32_t handle : fields) fieldIndexOf(handle);
  for (uint32_t handle : fields)
    if (std::find(m_points.begin(), m_points.end(), handle) == m_points.end())
      m_points.push_back(handle);
}

void FakePivotSource::removeFields(const PivotHandles& fields) {
  log("removeFields " + handleList(fields));
  // Removes from points and series alike; a handle found in neither is passed over.
  for (uint32_t handle : fields) {
    std::erase(m_points, handle);
    std::erase(m_series, handle);
  }
}

bool FakePivotSource::checkAddAttributes(const PivotAttributePairs& attributes) {
  log("checkAddAttributes " + pairList(attributes));
  return m_checkAnswer;
}

bool FakePivotSource::checkRemoveAttributes(const PivotAttributePairs& attributes) {
  log("checkRemoveAttributes " + pairList(attributes));
  return m_checkAnswer;
}

void FakePivotSource::addAttributes(const PivotAttributePairs& attributes) {
  log("addAttributes " + pairList(attributes));
  for (const PivotAttributePair& pair : attributes) {
    fieldIndexOf(pair.field);
    // A pair already present is skipped, which keeps its place in the order that checkLayout
    // compares.
    if (std::find(m_attributes.begin(), m_attributes.end(), pair) == m_attributes.end())
      m_attributes.push_back(pair);
  }
}

void FakePivotSource::removeAttributes(const PivotAttributePairs& attributes) {
  log("removeAttributes " + pairList(attributes));
  for (const PivotAttributePair& pair : attributes) std::erase(m_attributes, pair);
}

void FakePivotSource::refresh() {
  checkFailure("refresh");
  log("refresh");
  reload();
}

void FakePivotSource::attachClient(IUnknown* client) {
  log("attachClient");
  // A client is listed once however often it attaches, so a single detachClient removes it.
  if (std::find(m_clients.begin(), m_clients.end(), client) == m_clients.end())
    m_clients.push_back(client);
}

void FakePivotSource::detachClient(IUnknown* client) {
  log("detachClient");
  std::erase(m_clients, client);
}

bool FakePivotSource::checkLayout(IUnknown*, const PivotHandles& seriesFields,
                                  const PivotHandles& pointsFields, const PivotHandles& resources,
                                  const PivotAttributePairs& attributes) {
  log("checkLayout s=" + handleList(seriesFields) + " p=" + handleList(pointsFields) +
      " r=" + handleList(resources) + " a=" + pairList(attributes));
  // True means the proposed layout differs from the current one. Order counts: points [1,2]
  // against [2,1] is a difference.
  return seriesFields != m_series || pointsFields != m_points || resources != m_resources ||
         attributes != m_attributes;
}

void FakePivotSource::setLayout(IUnknown* client, const PivotHandles& seriesFields,
                                const PivotHandles& pointsFields, const PivotHandles& resources,
                                const PivotAttributePairs& attributes) {
  checkFailure("setLayout");
  log("setLayout s=" + handleList(seriesFields) + " p=" + handleList(pointsFields) +
      " r=" + handleList(resources) + " a=" + pairList(attributes));
  // Checked before anything is assigned, so an unknown handle leaves the whole previous layout in
  // place.
  for (uint32_t handle : seriesFields) fieldIndexOf(handle);
  for (uint32_t handle : pointsFields) fieldIndexOf(handle);
  for (uint32_t handle : resources) resourceIndexOf(handle);
  // Setting a layout also attaches the client if attachClient has not done so.
  if (std::find(m_clients.begin(), m_clients.end(), client) == m_clients.end())
    m_clients.push_back(client);
  m_series = seriesFields;
  m_points = pointsFields;
  m_resources = resources;
  m_attributes = attributes;
}

HRESULT FakePivotSource::EnumConnectionPoints(IEnumConnectionPoints** out) {
  // The source is its own and sole connection point, for IPivotSourceEvents.
  IConnectionPoint* const self[] = {static_cast<IConnectionPoint*>(this)};
  return com::createConnectionPointEnumerator(self, out);
}

HRESULT FakePivotSource::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != IPivotSourceEvents::iid) return CONNECT_E_NOCONNECTION;
  return asUnknown()->QueryInterface(IConnectionPoint::iid, reinterpret_cast<void**>(out));
}

HRESULT FakePivotSource::GetConnectionInterface(IID* out) {
  if (!out) return E_POINTER;
  *out = IPivotSourceEvents::iid;
  return S_OK;
}

HRESULT FakePivotSource::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  return asUnknown()->QueryInterface(IConnectionPointContainer::iid, reinterpret_cast<void**>(out));
}

// Accepts a sink that answers to IPivotSourceEvents and returns a cookie for Unadvise. On failure
// the cookie is 0, provided its pointer is not null.
HRESULT FakePivotSource::Advise(IUnknown* sink, uint32_t* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!sink) return E_POINTER;
  com::ComPtr<IPivotSourceEvents> events;
  if (FAILED(sink->QueryInterface(IPivotSourceEvents::iid, events.putVoid())))
    return CONNECT_E_CANNOTCONNECT;
  // detach hands the reference from QueryInterface over to the list; Unadvise or the destructor
  // releases it.
  m_listeners.push_back({events.detach(), m_nextCookie});
  *cookie = m_nextCookie++;
  return S_OK;
}

HRESULT FakePivotSource::Unadvise(uint32_t cookie) {
  auto found =
      std::find_if(m_listeners.begin(), m_listeners.end(),
                   [&](const CONNECTDATA& listener) { return listener.dwCookie == cookie; });
  if (found == m_listeners.end()) return CONNECT_E_NOCONNECTION;
  IUnknown* sink = found->pUnk;
  // The entry goes before the release, because releasing the sink may run code that calls back
  // into this source and changes the list.
  m_listeners.erase(found);
  sink->Release();
  return S_OK;
}

HRESULT FakePivotSource::EnumConnections(IEnumConnections** out) {
  return com::createConnectionEnumerator(m_listeners, out);
}

}  // namespace host
