#pragma once
// The field tree of a pivot chart: what the host's pivot source offers (fields with their
// sub-fields and attributes, and resources) as a tree that a host control browses node by node,
// and from which it places a node into a field area or starts dragging it.
#include <cstdint>
#include <map>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/host/PivotSource.h"

namespace chart {

struct IPivotChartDataModel;

/// Node kinds of the field tree.
enum class PivotNodeKind : uint32_t { Field = 0, Resource = 1, Attribute = 2, AttributeFolder = 3 };

/// What a node stands for: a field and a folder fill the field handle, a resource the resource
/// handle, an attribute the field and the attribute handle.
struct PivotNodeRef {
  uint32_t kind = 0;
  uint32_t fieldHandle = 0;
  uint32_t resourceHandle = 0;
  uint32_t attributeHandle = 0;
};

/// A node object; made only by the tree.
struct IPivotFieldTreeNode : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotFieldTreeNode;
  virtual void setValid(bool valid) = 0;
  virtual bool isValid() = 0;
  virtual void getRef(PivotNodeRef& out) = 0;
  virtual void setRef(const PivotNodeRef& ref) = 0;

 protected:
  ~IPivotFieldTreeNode() = default;
};

/// What getNodeInfo fills; level 0 is directly under the root.
struct PivotNodeInfo {
  com::ComPtr<IUnknown> node;
  int32_t level = 0;
  bool hasChildren = false;
  bool valid = false;
};

/// The host's navigation of a tree. Relations of getRelative: 0 parent, 1 first child, 2 last
/// child, 3 previous sibling, 4 next sibling, 5 the node itself; a null node is the root.
struct ITreeSource : IUnknown {
  static constexpr IID iid = ids::kIID_ITreeSource;
  /// 1.
  virtual int32_t treeOptions() = 0;
  /// Leaves info untouched for an object that is no valid node.
  virtual void getNodeInfo(IUnknown* node, PivotNodeInfo& info) = 0;
  virtual bool isNode(IUnknown* node) = 0;
  virtual void getRelative(com::ComPtr<IUnknown>& out, IUnknown* node, int32_t relation) = 0;
  /// false.
  virtual bool canEditNode(IUnknown* node) = 0;

 protected:
  ~ITreeSource() = default;
};

/// The host's counting of a tree.
struct ITreeSourceCounts : IUnknown {
  static constexpr IID iid = ids::kIID_ITreeSourceCounts;
  virtual uint32_t getChildCount(IUnknown* node) = 0;
  /// Always null in out.
  virtual void nodeAtPosition(com::ComPtr<IUnknown>& out, double position, IUnknown* parent,
                              int32_t flags) = 0;
  /// The node's place among its siblings from 0.0 (first or only) to 1.0 (last).
  virtual double getRelativePosition(IUnknown* node) = 0;

 protected:
  ~ITreeSourceCounts() = default;
};

/// The tree's own operations; the model is kept without a reference, the source with one.
struct IPivotFieldTree : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotFieldTree;
  /// Forgets every node and tells the listeners.
  virtual void setSource(host::IPivotSource* source) = 0;
  virtual host::IPivotSource* getSource() = 0;
  virtual void setModel(IPivotChartDataModel* model) = 0;
  virtual IPivotChartDataModel* getModel() = 0;
  /// Forgets every node and tells the listeners.
  virtual void reload() = 0;
  virtual void notifyChanged() = 0;
  /// By the node's kind, the model's check for a field, resource or attribute; false otherwise.
  virtual bool canPlace(IUnknown* node, int32_t area) = 0;
  virtual void place(IUnknown* node, int32_t area) = 0;
  /// The model's drag of a field or resource; nothing for other nodes.
  virtual void startDrag(IUnknown* node) = 0;

 protected:
  ~IPivotFieldTree() = default;
};

/// The extension a host may add to the tree: told the tree once it is aggregated.
struct PivotFieldTreeExtension : IUnknown {
  static constexpr IID iid = ids::kIID_PivotFieldTreeExtension;
  virtual void attach(IPivotFieldTree* tree) = 0;

 protected:
  ~PivotFieldTreeExtension() = default;
};

/// Nodes are made on demand, kept, and made invalid by every reset (new source, reload,
/// destruction); an invalid node or an object that is no node of this tree gets null, false or 0
/// and changes nothing. Without a source nothing is a node. Listeners (the host's data events,
/// their dataReset) are told of every change. Interfaces it does not answer itself go to the
/// aggregated extension of the first class of kCATID_PivotFieldTreeExtension, when there is one.
class PivotFieldTree : public com::ObjectRoot<PivotFieldTree>,
                       public IPivotFieldTree,
                       public IConnectionPointContainer,
                       public ITreeSource,
                       public ITreeSourceCounts {
 public:
  static constexpr com::InterfaceEntry<PivotFieldTree> kInterfaceMap[] = {
      com::entry<PivotFieldTree, IPivotFieldTree>(),
      com::entry<PivotFieldTree, IConnectionPointContainer>(),
      com::entry<PivotFieldTree, ITreeSource>(), com::entry<PivotFieldTree, ITreeSourceCounts>()};

  PivotFieldTree();
  ~PivotFieldTree();
  HRESULT finalConstruct();
  void finalRelease();
  HRESULT internalQueryInterface(const IID& iid, void** out);

  // IPivotFieldTree
  void setSource(host::IPivotSource* source) override;
  host::IPivotSource* getSource() override { return m_source.get(); }
  void setModel(IPivotChartDataModel* model) override { m_model = model; }
  IPivotChartDataModel* getModel() override { return m_model; }
  void reload() override;
  void notifyChanged() override;
  bool canPlace(IUnknown* node, int32_t area) override;
  void place(IUnknown* node, int32_t area) override;
  void startDrag(IUnknown* node) override;

  // IConnectionPointContainer: the one point, of the host's data events.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // ITreeSource
  int32_t treeOptions() override { return 1; }
  void getNodeInfo(IUnknown* node, PivotNodeInfo& info) override;
  bool isNode(IUnknown* node) override;
  void getRelative(com::ComPtr<IUnknown>& out, IUnknown* node, int32_t relation) override;
  bool canEditNode(IUnknown*) override { return false; }

  // ITreeSourceCounts
  uint32_t getChildCount(IUnknown* node) override;
  void nodeAtPosition(com::ComPtr<IUnknown>& out, double, IUnknown*, int32_t) override {
    out = nullptr;
  }
  double getRelativePosition(IUnknown* node) override;

 private:
  static constexpr int32_t kTopLevel = -100;

  /// Where a node stands: what it is, and its parent field (kTopLevel at the top) or parent
  /// attribute (kPivotNoHandle at the root of the field's attribute tree).
  struct Place {
    PivotNodeRef ref;
    int32_t parentField = kTopLevel;
    uint32_t parentAttribute = host::kPivotNoHandle;
    PivotNodeKind kind() const { return static_cast<PivotNodeKind>(ref.kind); }
  };
  struct AttributeNode {
    uint32_t parentAttribute = host::kPivotNoHandle;
    com::ComPtr<IPivotFieldTreeNode> node;
  };
  struct FieldNodeEntry {
    std::map<uint32_t, AttributeNode> attributeNodes;
    int32_t parentField = kTopLevel;
    com::ComPtr<IPivotFieldTreeNode> node;
    com::ComPtr<IPivotFieldTreeNode> folder;
  };

  void resetNodes();
  void tellListeners();
  com::ComPtr<host::IPivotField> field(uint32_t handle);
  /// The place of a valid node of this tree; false for anything else.
  bool placeOf(IUnknown* node, Place& out);
  /// The children of place (of the root without one), in the tree's order.
  std::vector<Place> childrenOf(const Place* place);
  bool parentOf(const Place& place, Place& out);
  /// The node object of place, made and kept on first use.
  com::ComPtr<IPivotFieldTreeNode> nodeOf(const Place& place);
  int32_t fieldLevel(uint32_t fieldHandle);

  AnnotationConnectionPoint m_listeners;
  com::ComPtr<IUnknown> m_extension;
  com::ComPtr<host::IPivotSource> m_source;
  IPivotChartDataModel* m_model = nullptr;
  std::map<int32_t, FieldNodeEntry> m_fieldNodes;
  std::map<int32_t, com::ComPtr<IPivotFieldTreeNode>> m_resourceNodes;
};

/// The class creator, plain or aggregated.
HRESULT createPivotFieldTreeInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
