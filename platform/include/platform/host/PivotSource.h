#pragma once
// The host's pivot data source as the chart component calls it: fields with member trees and
// attribute trees, resources (the measures), slices that deliver the members of one field under a
// member of another and the values at them, the layout the component asks for, and the change
// events the source sends.
//
// Members and keys are the source's own objects, passed as IUnknown. A member keeps its identity
// until the next refresh or change event; its key is what finds the new member again after that.
// Handles are the source's current numbers and may change at every refresh or change event.
// Member vectors hold references of their own. Every operation that fails raises
// core::PivotSourceException.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace host {

/// "No field" for a parent field handle and "the root" for a parent attribute.
constexpr uint32_t kPivotNoHandle = 0xFFFFFFFFu;

/// The description of a field, resource or attribute. The component keeps the first three texts.
struct PivotItemInfo {
  tql::WString name;
  tql::WString title;
  tql::WString presentation;
  int32_t number = 0;
  core::TypeDomainPattern type;
  uint8_t flags = 0;
  tql::WString comment;
};

/// One attribute of a field: (field handle, attribute handle).
struct PivotAttributePair {
  uint32_t field = 0;
  uint32_t attribute = 0;
  friend bool operator==(const PivotAttributePair&, const PivotAttributePair&) = default;
};

using PivotMembers = std::vector<com::ComPtr<IUnknown>>;
using PivotHandles = std::vector<uint32_t>;
using PivotAttributePairs = std::vector<PivotAttributePair>;

struct IPivotSlice;

/// One field of the source: its member tree (the root is "no member"), its attribute tree (the
/// root is kPivotNoHandle) and its sub-fields.
struct IPivotField : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotField;
  virtual uint32_t getHandle() = 0;
  virtual void getInfo(PivotItemInfo& out) = 0;
  virtual uint32_t getLevelCount() = 0;
  virtual uint32_t getAttributeCount(uint32_t parent) = 0;
  virtual uint32_t getAttribute(uint32_t parent, uint32_t index) = 0;
  virtual void getAttributeInfo(uint32_t attribute, PivotItemInfo& out) = 0;
  /// The children of member (null: the top members), in the source's order; out is replaced.
  virtual void getChildMembers(IUnknown* member, PivotMembers& out) = 0;
  virtual void getMemberKey(com::ComPtr<IUnknown>& out, IUnknown* member) = 0;
  /// The current member of a key, or null when the source no longer has it.
  virtual void findMember(com::ComPtr<IUnknown>& out, IUnknown* key) = 0;
  /// The member's display value within slice (slice may be null).
  virtual void getMemberValue(IUnknown* member, core::Value& out, IPivotSlice* slice) = 0;
  /// False when the member has no value of that attribute.
  virtual bool getMemberAttribute(IUnknown* member, uint32_t attribute, core::Value& out,
                                  IPivotSlice* slice) = 0;
  virtual uint32_t getSubFieldCount() = 0;
  virtual uint32_t getSubFieldHandle(uint32_t index) = 0;

 protected:
  ~IPivotField() = default;
};

/// The members of one field under one member of a parent slice, and the values at them.
struct IPivotSlice : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotSlice;
  /// The members of the slice's field under parent (null: its top members); out is replaced.
  virtual void getMembers(IUnknown* parent, PivotMembers& out) = 0;
  /// The value of a resource at member; Undefined where the source has none.
  virtual void getValue(IUnknown* member, uint32_t resource, core::Value& out) = 0;

 protected:
  ~IPivotSlice() = default;
};

/// The data source. A check operation answers whether the change would need a rebuild.
struct IPivotSource : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotSource;
  /// A slice of field under parentMember of parentSlice (both null, parentField kPivotNoHandle:
  /// the top slice).
  virtual void openSlice(com::ComPtr<IPivotSlice>& out, IPivotSlice* parentSlice,
                         IUnknown* parentMember, uint32_t field, uint32_t parentField) = 0;
  virtual uint32_t getFieldCount() = 0;
  virtual uint32_t getFieldHandle(uint32_t index) = 0;
  virtual void getField(com::ComPtr<IPivotField>& out, uint32_t handle) = 0;
  /// Null in out for an unknown name; flags is 0.
  virtual void findField(com::ComPtr<IPivotField>& out, const tql::WString& name,
                         int32_t flags) = 0;
  virtual uint32_t getResourceCount() = 0;
  virtual uint32_t getResourceHandle(uint32_t index) = 0;
  virtual void getResourceInfo(uint32_t handle, PivotItemInfo& out) = 0;
  virtual bool checkAddFields(const PivotHandles& fields) = 0;
  virtual bool checkRemoveFields(const PivotHandles& fields) = 0;
  virtual void addFields(const PivotHandles& fields) = 0;
  virtual void removeFields(const PivotHandles& fields) = 0;
  virtual bool checkAddAttributes(const PivotAttributePairs& attributes) = 0;
  virtual bool checkRemoveAttributes(const PivotAttributePairs& attributes) = 0;
  virtual void addAttributes(const PivotAttributePairs& attributes) = 0;
  virtual void removeAttributes(const PivotAttributePairs& attributes) = 0;
  virtual void refresh() = 0;

 protected:
  ~IPivotSource() = default;
};

/// The whole layout at once, for sources that answer it; client is the caller's identity.
struct IPivotSourceLayout : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotSourceLayout;
  virtual void attachClient(IUnknown* client) = 0;
  virtual void detachClient(IUnknown* client) = 0;
  virtual bool checkLayout(IUnknown* client, const PivotHandles& seriesFields,
                           const PivotHandles& pointsFields, const PivotHandles& resources,
                           const PivotAttributePairs& attributes) = 0;
  virtual void setLayout(IUnknown* client, const PivotHandles& seriesFields,
                         const PivotHandles& pointsFields, const PivotHandles& resources,
                         const PivotAttributePairs& attributes) = 0;

 protected:
  ~IPivotSourceLayout() = default;
};

/// Implemented by listeners; subscribed through the source's connection point.
struct IPivotSourceEvents : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotSourceEvents;
  /// The source's data changed; handles and members are stale from now on.
  virtual void dataChanged() = 0;
  /// A state notice of the source that listeners may ignore.
  virtual void stateChanged(int32_t state) = 0;

 protected:
  ~IPivotSourceEvents() = default;
};

}  // namespace host
