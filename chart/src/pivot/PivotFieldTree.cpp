/*
 * Shows the fields, resources and attributes of a pivot source as a tree of COM node objects,
 * which are made as callers reach them. A node carries just a reference and a validity flag; the
 * maps of the tree hold its identity and its parent. A navigation request first turns the node
 * into a Place with placeOf, then works out neighbouring places with childrenOf and parentOf, and
 * lastly gets the node for the chosen place from nodeOf. Replacing the source or reloading
 * invalidates the nodes before the listeners are told. Placing and dragging are passed on to the
 * data model.
 */
#include "pivot/PivotFieldTree.h"

#include "engine/ChartDataHostInterfaces.h"
#include "pivot/IPivotChartDataModel.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/core/MODX_Process.h"

namespace chart {

namespace {

// A node knows neither its tree nor its parent, so it can outlive both when a host keeps it. It
// starts invalid and becomes valid in newNode, once its reference is set.
class PivotFieldTreeNode : public com::ObjectRoot<PivotFieldTreeNode>, public IPivotFieldTreeNode {
 public:
  static constexpr com::InterfaceEntry<PivotFieldTreeNode> kInterfaceMap[] = {
      com::entry<PivotFieldTreeNode, IPivotFieldTreeNode>()};

  void setValid(bool valid) override { m_valid = valid; }
  bool isValid() override { return m_valid; }
  void getRef(PivotNodeRef& out) override { out = m_ref; }
  void setRef(const PivotNodeRef& ref) override { m_ref = ref; }

 private:
  bool m_valid = false;
  PivotNodeRef m_ref;
};

com::ComPtr<IPivotFieldTreeNode> newNode(const PivotNodeRef& ref) {
  com::ComPtr<IPivotFieldTreeNode> node =
      com::makeObject<PivotFieldTreeNode, IPivotFieldTreeNode>();
  node->setRef(ref);
  node->setValid(true);
  return node;
}

// The parent takes no part in the comparison, because a reference does not contain it.
bool sameRef(const PivotNodeRef& a, const PivotNodeRef& b) {
  return a.kind == b.kind && a.fieldHandle == b.fieldHandle &&
         a.resourceHandle == b.resourceHandle && a.attributeHandle == b.attributeHandle;
}

// Handles that a kind does not use are set to zero, so two references to the same thing compare
// equal in sameRef wherever they were built.
PivotNodeRef refOf(PivotNodeKind kind, uint32_t field, uint32_t resource = 0,
                   uint32_t attribute = 0) {
  return PivotNodeRef{static_cast<uint32_t>(kind), field, resource, attribute};
}

}  // namespace

PivotFieldTree::PivotFieldTree() : m_listeners(*this, ids::kIID_DataHostEvents) {}

PivotFieldTree::~PivotFieldTree() = default;

// Takes the first class found in the extension category and aggregates it into the tree; further
// classes are ignored. Every path returns S_OK, so the tree can be created without a process or an
// extension.
HRESULT PivotFieldTree::finalConstruct() {
  core::MODX_Process* process = core::current_process();
  if (!process) return S_OK;
  std::vector<CLSID> classes;
  process->findClassesImplementing(classes, ids::kCATID_PivotFieldTreeExtension);
  if (classes.empty()) return S_OK;
  // A missing or failing extension leaves the tree without one; nothing is reported.
  IUnknown* inner = nullptr;
  if (!process->createAggregated(classes.front(), asUnknown(), &inner) || !inner) return S_OK;
  // Adopting takes over the reference that createAggregated handed out, without adding a second
  // one.
  m_extension = com::ComPtr<IUnknown>::adopt(inner);
  void* raw = nullptr;
  // An extension without this interface is not attached but is still kept, and
  // internalQueryInterface goes on asking it for other interfaces.
  if (SUCCEEDED(m_extension->QueryInterface(PivotFieldTreeExtension::iid, &raw)) && raw) {
    auto* extension = static_cast<PivotFieldTreeExtension*>(raw);
    extension->attach(this);
    // The aggregated extension answers through our outer, whose count it raised.
    extension->Release();
  }
  return S_OK;
}

// The order matters: the nodes are invalid before the listeners hear of the reset, and the
// listeners are told before they are released, since afterwards there would be nobody left to
// tell.
void PivotFieldTree::finalRelease() {
  resetNodes();
  tellListeners();
  m_listeners.releaseAll();
  m_source = nullptr;
  m_extension = nullptr;
}

// The tree's own interfaces come first. The extension is asked just when the tree answers
// E_NOINTERFACE; any other result, failures included, goes back unchanged.
HRESULT PivotFieldTree::internalQueryInterface(const IID& iid, void** out) {
  const HRESULT own = ObjectRoot::internalQueryInterface(iid, out);
  if (own != E_NOINTERFACE || !m_extension) return own;
  return m_extension->QueryInterface(iid, out);
}

// The listeners are told last, so one that calls back during the event already sees the new source
// and gets new nodes. A null source leaves an empty tree.
void PivotFieldTree::setSource(host::IPivotSource* source) {
  resetNodes();
  m_source = com::ComPtr<host::IPivotSource>(source);
  tellListeners();
}

void PivotFieldTree::reload() {
  resetNodes();
  tellListeners();
}

// Unlike reload, this keeps the nodes valid; the listeners receive the same dataReset event in
// both cases.
void PivotFieldTree::notifyChanged() { tellListeners(); }

void PivotFieldTree::tellListeners() {
  m_listeners.fire<DataHostEvents>([](DataHostEvents& listener) { listener.dataReset(); });
}

void PivotFieldTree::resetNodes() {
  // Hosts may still hold nodes: they must answer false to isNode from now on.
  for (auto& [handle, entry] : m_fieldNodes) {
    // Either pointer can be null: the folder when the field had no root attributes, and the field
    // node when nodeOf made the entry for an attribute alone.
    for (IPivotFieldTreeNode* node : {entry.node.get(), entry.folder.get()})
      if (node) node->setValid(false);
    for (auto& [attribute, node] : entry.attributeNodes) node.node->setValid(false);
  }
  for (auto& [handle, node] : m_resourceNodes) node->setValid(false);
  m_fieldNodes.clear();
  m_resourceNodes.clear();
}

// The result is null without a source, or when the source leaves the output empty, so callers test
// it before use.
com::ComPtr<host::IPivotField> PivotFieldTree::field(uint32_t handle) {
  com::ComPtr<host::IPivotField> out;
  if (m_source) m_source->getField(out, handle);
  return out;
}

// Checks that the node belongs to this tree and is still valid, and completes its reference with
// the parent kept in the maps. The reference is written before the map lookup, so the output has a
// meaning only when the result is true.
bool PivotFieldTree::placeOf(IUnknown* node, Place& out) {
  com::ComPtr<IPivotFieldTreeNode> asked = com::queryInterface<IPivotFieldTreeNode>(node);
  if (!m_source || !asked || !asked->isValid()) return false;
  asked->getRef(out.ref);
  // A valid node of another tree is no node of this one.
  switch (out.kind()) {
    case PivotNodeKind::Resource: {
      auto found = m_resourceNodes.find(static_cast<int32_t>(out.ref.resourceHandle));
      return found != m_resourceNodes.end() && found->second == asked;
    }
    case PivotNodeKind::Field:
    case PivotNodeKind::AttributeFolder: {
      auto found = m_fieldNodes.find(static_cast<int32_t>(out.ref.fieldHandle));
      if (found == m_fieldNodes.end()) return false;
      out.parentField = found->second.parentField;
      return (out.kind() == PivotNodeKind::Field ? found->second.node : found->second.folder) ==
             asked;
    }
    case PivotNodeKind::Attribute: {
      auto found = m_fieldNodes.find(static_cast<int32_t>(out.ref.fieldHandle));
      if (found == m_fieldNodes.end()) return false;
      auto attribute = found->second.attributeNodes.find(out.ref.attributeHandle);
      if (attribute == found->second.attributeNodes.end() || attribute->second.node != asked)
        return false;
      out.parentAttribute = attribute->second.parentAttribute;
      return true;
    }
  }
  return false;
}

// A null place stands for the invisible root. Its children are the fields followed by the
// resources: two fields and three resources give five places, with the resources at indexes 2 to
// 4. A field lists its sub-fields first and its attribute folder last. The result holds places,
// not nodes, so listing many children does not create an object for each.
std::vector<PivotFieldTree::Place> PivotFieldTree::childrenOf(const Place* place) {
  std::vector<Place> children;
  if (!m_source) return children;
  // The parent is an attribute handle, or kPivotNoHandle for the root attributes. The places get
  // kTopLevel as their parent field because parentOf reads an attribute's field parent from the
  // map entry instead.
  auto attributesUnder = [&](uint32_t fieldHandle, uint32_t parent) {
    com::ComPtr<host::IPivotField> source = field(fieldHandle);
    if (!source) return;
    const uint32_t count = source->getAttributeCount(parent);
    for (uint32_t i = 0; i < count; ++i)
      children.push_back(
          {refOf(PivotNodeKind::Attribute, fieldHandle, 0, source->getAttribute(parent, i)),
           kTopLevel, parent});
  };
  if (!place) {
    for (uint32_t i = 0, count = m_source->getFieldCount(); i < count; ++i)
      children.push_back({refOf(PivotNodeKind::Field, m_source->getFieldHandle(i))});
    for (uint32_t i = 0, count = m_source->getResourceCount(); i < count; ++i)
      children.push_back({refOf(PivotNodeKind::Resource, 0, m_source->getResourceHandle(i))});
    return children;
  }
  const uint32_t fieldHandle = place->ref.fieldHandle;
  switch (place->kind()) {
    case PivotNodeKind::Field: {
      com::ComPtr<host::IPivotField> source = field(fieldHandle);
      if (!source) break;
      for (uint32_t i = 0, count = source->getSubFieldCount(); i < count; ++i)
        children.push_back({refOf(PivotNodeKind::Field, source->getSubFieldHandle(i)),
                            static_cast<int32_t>(fieldHandle)});
      // The folder exists when the field had root attributes when its node was made.
      nodeOf(*place);
      auto entry = m_fieldNodes.find(static_cast<int32_t>(fieldHandle));
      // The folder's parentField is the parent of its field, not the field itself, which the
      // reference already names. parentOf depends on this when it climbs from the folder to the
      // field.
      if (entry != m_fieldNodes.end() && entry->second.folder)
        children.push_back(
            {refOf(PivotNodeKind::AttributeFolder, fieldHandle), place->parentField});
      break;
    }
    case PivotNodeKind::AttributeFolder:
      attributesUnder(fieldHandle, host::kPivotNoHandle);
      break;
    case PivotNodeKind::Attribute:
      attributesUnder(fieldHandle, place->ref.attributeHandle);
      break;
    case PivotNodeKind::Resource:
      break;
  }
  return children;
}

// False means that the parent is the root, which is the case for resources and top-level fields.
// For a nested attribute the climb goes through its parent attributes, then the folder, the field
// and the parent fields. Each returned place carries its own parent, so the climb can go on from
// it.
bool PivotFieldTree::parentOf(const Place& place, Place& out) {
  switch (place.kind()) {
    case PivotNodeKind::Field: {
      if (place.parentField == kTopLevel) return false;
      // The grandparent comes from the entry of the parent field. Without such an entry the parent
      // counts as top-level.
      auto entry = m_fieldNodes.find(place.parentField);
      out = {refOf(PivotNodeKind::Field, static_cast<uint32_t>(place.parentField)),
             entry != m_fieldNodes.end() ? entry->second.parentField : kTopLevel};
      return true;
    }
    case PivotNodeKind::AttributeFolder:
      out = {refOf(PivotNodeKind::Field, place.ref.fieldHandle), place.parentField};
      return true;
    case PivotNodeKind::Attribute: {
      auto entry = m_fieldNodes.find(static_cast<int32_t>(place.ref.fieldHandle));
      const int32_t fieldParent =
          entry != m_fieldNodes.end() ? entry->second.parentField : kTopLevel;
      if (place.parentAttribute == host::kPivotNoHandle) {
        out = {refOf(PivotNodeKind::AttributeFolder, place.ref.fieldHandle), fieldParent};
        return true;
      }
      auto parent = entry != m_fieldNodes.end()
                        ? entry->second.attributeNodes.find(place.parentAttribute)
                        : std::map<uint32_t, AttributeNode>::iterator();
      // The entry is tested first because without one the iterator above is merely
      // default-constructed and must not be compared or dereferenced.
      const bool known =
          entry != m_fieldNodes.end() && parent != entry->second.attributeNodes.end();
      out = {refOf(PivotNodeKind::Attribute, place.ref.fieldHandle, 0, place.parentAttribute),
             kTopLevel, known ? parent->second.parentAttribute : host::kPivotNoHandle};
      return true;
    }
    case PivotNodeKind::Resource:
      return false;
  }
  return false;
}

// Returns the single node of a place and creates it on the first request. Repeated requests must
// give the same object until the next reset, since placeOf recognises nodes by pointer.
com::ComPtr<IPivotFieldTreeNode> PivotFieldTree::nodeOf(const Place& place) {
  switch (place.kind()) {
    case PivotNodeKind::Resource: {
      com::ComPtr<IPivotFieldTreeNode>& node =
          m_resourceNodes[static_cast<int32_t>(place.ref.resourceHandle)];
      if (!node) node = newNode(place.ref);
      return node;
    }
    case PivotNodeKind::Field:
    case PivotNodeKind::AttributeFolder: {
      FieldNodeEntry& entry = m_fieldNodes[static_cast<int32_t>(place.ref.fieldHandle)];
      // The field node and its folder are made together, whichever is asked for first. The parent
      // is fixed at this moment: a later place for the same field with another parent does not
      // change it.
      if (!entry.node) {
        entry.parentField = place.parentField;
        entry.node = newNode(refOf(PivotNodeKind::Field, place.ref.fieldHandle));
        com::ComPtr<host::IPivotField> source = field(place.ref.fieldHandle);
        // The test runs once per entry, so root attributes that the source gains later show up
        // after a reset. A request for the folder of a field without root attributes returns null.
        if (source && source->getAttributeCount(host::kPivotNoHandle) > 0)
          entry.folder = newNode(refOf(PivotNodeKind::AttributeFolder, place.ref.fieldHandle));
      }
      return place.kind() == PivotNodeKind::Field ? entry.node : entry.folder;
    }
    case PivotNodeKind::Attribute: {
      // Both lookups insert what is missing, so this can leave a field entry that has no field
      // node yet.
      AttributeNode& node = m_fieldNodes[static_cast<int32_t>(place.ref.fieldHandle)]
                                .attributeNodes[place.ref.attributeHandle];
      if (!node.node) {
        node.parentAttribute = place.parentAttribute;
        node.node = newNode(place.ref);
      }
      return node.node;
    }
  }
  return nullptr;
}

// Counts the parent fields up to the top. If field 7 lies under field 3 and field 3 is top-level,
// the loop steps once and gives 1. A field without an entry gives 0. In a cycle of two entries the
// loop ends at level 3.
int32_t PivotFieldTree::fieldLevel(uint32_t fieldHandle) {
  int32_t level = 0;
  // Bounded by the number of entries, so a source whose sub-fields form a cycle cannot hang it.
  for (auto entry = m_fieldNodes.find(static_cast<int32_t>(fieldHandle));
       entry != m_fieldNodes.end() && entry->second.parentField != kTopLevel &&
       level <= static_cast<int32_t>(m_fieldNodes.size());
       entry = m_fieldNodes.find(entry->second.parentField))
    ++level;
  return level;
}

bool PivotFieldTree::isNode(IUnknown* node) {
  Place place;
  return placeOf(node, place);
}

// For anything that is not a current node of this tree, info is left exactly as the caller passed
// it, including its valid flag.
void PivotFieldTree::getNodeInfo(IUnknown* node, PivotNodeInfo& info) {
  Place place;
  if (!placeOf(node, place)) return;
  int32_t level = 0;
  bool hasChildren = false;
  switch (place.kind()) {
    case PivotNodeKind::Field:
      level = fieldLevel(place.ref.fieldHandle);
      hasChildren = !childrenOf(&place).empty();
      break;
    case PivotNodeKind::Resource:
      break;
    case PivotNodeKind::AttributeFolder:
      level = fieldLevel(place.ref.fieldHandle) + 1;
      // No need to ask the source: nodeOf makes a folder just for a field that has root
      // attributes.
      hasChildren = true;
      break;
    case PivotNodeKind::Attribute: {
      // The 2 stands for the folder and the attribute itself. Under a top-level field the folder
      // has level 1, a root attribute 2 and its child attribute 3.
      level = fieldLevel(place.ref.fieldHandle) + 2;
      const FieldNodeEntry& entry = m_fieldNodes[static_cast<int32_t>(place.ref.fieldHandle)];
      // Climbs the parent attributes recorded in the entry and stops at the first unknown one. The
      // limit of 1000 ends the loop if the recorded parents form a cycle.
      for (uint32_t parent = place.parentAttribute;
           parent != host::kPivotNoHandle && level < 1000;) {
        auto found = entry.attributeNodes.find(parent);
        if (found == entry.attributeNodes.end()) break;
        ++level;
        parent = found->second.parentAttribute;
      }
      hasChildren = !childrenOf(&place).empty();
      break;
    }
  }
  info.node = com::queryInterface<IUnknown>(node);
  info.level = level;
  info.hasChildren = hasChildren;
  info.valid = true;
}

// The relations are 0 for the parent, 1 and 2 for the first and last child, 3 and 4 for the
// previous and next sibling, and 5 for the node itself. A null node means the root, which answers
// to 1 and 2 alone. The output is cleared first, so whatever has no answer gives null.
void PivotFieldTree::getRelative(com::ComPtr<IUnknown>& out, IUnknown* node, int32_t relation) {
  out = nullptr;
  if (!m_source) return;
  Place place;
  const bool root = node == nullptr;
  if (!root && !placeOf(node, place)) return;
  // The target must carry its correct parent, because nodeOf stores that parent if it has to
  // create the node.
  auto give = [&](const Place& target) {
    out = com::queryInterface<IUnknown>(nodeOf(target).get());
  };
  switch (relation) {
    case 0: {
      Place parent;
      if (!root && parentOf(place, parent)) give(parent);
      return;
    }
    case 1:
    case 2: {
      const std::vector<Place> children = childrenOf(root ? nullptr : &place);
      if (!children.empty()) give(relation == 1 ? children.front() : children.back());
      return;
    }
    case 3:
    case 4: {
      if (root) return;
      Place parent;
      const bool hasParent = parentOf(place, parent);
      // A resource has no parent node but stands among the root's children.
      const std::vector<Place> siblings = childrenOf(hasParent ? &parent : nullptr);
      for (size_t i = 0; i < siblings.size(); ++i) {
        // Siblings are places that may have no node yet, so the match is by reference and not by
        // pointer. With siblings F1, F2 and R1, relation 3 from R1 gives F2 and relation 4 gives
        // null.
        if (!sameRef(siblings[i].ref, place.ref)) continue;
        if (relation == 3 && i > 0) give(siblings[i - 1]);
        if (relation == 4 && i + 1 < siblings.size()) give(siblings[i + 1]);
        return;
      }
      return;
    }
    case 5:
      if (!root) out = com::queryInterface<IUnknown>(node);
      return;
    default:
      return;
  }
}

// A null node counts the children of the root, while an outdated or foreign node gives 0.
uint32_t PivotFieldTree::getChildCount(IUnknown* node) {
  if (!m_source) return 0;
  Place place;
  if (node && !placeOf(node, place)) return 0;
  return static_cast<uint32_t>(childrenOf(node ? &place : nullptr).size());
}

// Scales the index among the siblings to the range from 0 to 1: with five siblings, index 1 gives
// 0.25 and the last gives 1. An only child gives 0, which also avoids dividing by zero. An unknown
// node gives 0 as well, so the result alone does not tell these cases apart.
double PivotFieldTree::getRelativePosition(IUnknown* node) {
  Place place;
  if (!placeOf(node, place)) return 0.0;
  Place parent;
  const bool hasParent = parentOf(place, parent);
  const std::vector<Place> siblings = childrenOf(hasParent ? &parent : nullptr);
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (!sameRef(siblings[i].ref, place.ref)) continue;
    return siblings.size() < 2 ? 0.0
                               : static_cast<double>(i) / static_cast<double>(siblings.size() - 1);
  }
  return 0.0;
}

// The area number is handed to the model without being interpreted. Without a model nothing can be
// placed, and a folder has no counterpart in the model to place.
bool PivotFieldTree::canPlace(IUnknown* node, int32_t area) {
  Place place;
  if (!m_model || !placeOf(node, place)) return false;
  switch (place.kind()) {
    case PivotNodeKind::Field:
      return m_model->canPlaceField(place.ref.fieldHandle, area);
    case PivotNodeKind::Resource:
      return m_model->canPlaceResource(place.ref.resourceHandle, area);
    case PivotNodeKind::Attribute:
      return m_model->canPlaceAttribute(place.ref.fieldHandle, place.ref.attributeHandle, area);
    case PivotNodeKind::AttributeFolder:
      return false;
  }
  return false;
}

// Does not consult canPlace; the model receives the request directly. Inside this method the local
// variable hides the method's own name.
void PivotFieldTree::place(IUnknown* node, int32_t area) {
  Place place;
  if (!m_model || !placeOf(node, place)) return;
  switch (place.kind()) {
    case PivotNodeKind::Field:
      m_model->placeField(place.ref.fieldHandle, area);
      return;
    case PivotNodeKind::Resource:
      m_model->placeResource(place.ref.resourceHandle, area);
      return;
    case PivotNodeKind::Attribute:
      m_model->placeAttribute(place.ref.fieldHandle, place.ref.attributeHandle, area);
      return;
    case PivotNodeKind::AttributeFolder:
      return;
  }
}

// Fields and resources can be dragged; for attributes and folders the call does nothing, although
// an attribute can be placed.
void PivotFieldTree::startDrag(IUnknown* node) {
  Place place;
  if (!m_model || !placeOf(node, place)) return;
  if (place.kind() == PivotNodeKind::Field) m_model->dragField(place.ref.fieldHandle);
  if (place.kind() == PivotNodeKind::Resource) m_model->dragResource(place.ref.resourceHandle);
}

HRESULT PivotFieldTree::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* points[] = {&m_listeners};
  return com::createConnectionPointEnumerator(points, out);
}

// The output is cleared before the identifier is checked, so a caller that gets
// CONNECT_E_NOCONNECTION does not hold a stray pointer. On success the caller owns one reference
// and must release it.
HRESULT PivotFieldTree::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != ids::kIID_DataHostEvents) return CONNECT_E_NOCONNECTION;
  *out = &m_listeners;
  m_listeners.AddRef();
  return S_OK;
}

HRESULT createPivotFieldTreeInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotFieldTree, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
