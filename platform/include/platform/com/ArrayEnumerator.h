#pragma once
// An enumerator over a fixed array of items that hold interface references (connection records,
// connection points). Clones share the array; the last one to go releases the items.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/RefCount.h"
#include "platform/memx/Memx.h"

namespace com {

/// Enum is the enumerator interface (Next, Skip, Reset, Clone over Item); Traits has
/// addRef(const Item&) and release(const Item&) for the reference an item carries.
template <class Enum, class Item, class Traits>
class ArrayEnumerator : public ObjectRoot<ArrayEnumerator<Enum, Item, Traits>>, public Enum {
 public:
  static constexpr InterfaceEntry<ArrayEnumerator> kInterfaceMap[] = {
      entry<ArrayEnumerator, Enum>()};

  /// Makes an enumerator over copies of items, each with a reference of its own (the caller keeps
  /// its references). out null -> E_POINTER; more than 2^32 - 1 items or no memory -> E_OUTOFMEMORY.
  static HRESULT create(std::span<const Item> items, Enum** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (items.size() > std::numeric_limits<uint32_t>::max()) return E_OUTOFMEMORY;
    Block* block = Block::make(items);
    if (!block) return E_OUTOFMEMORY;
    HRESULT hr = makeOver(block, 0, out);
    block->release();  // the enumerator holds its own reference when it was made
    return hr;
  }

  HRESULT Next(uint32_t count, Item* items, uint32_t* fetched) override {
    if (!items || (!fetched && count > 1)) return E_POINTER;
    uint32_t taken = std::min(count, m_block->count() - m_position);
    for (uint32_t i = 0; i < taken; ++i) {
      items[i] = m_block->at(m_position + i);
      Traits::addRef(items[i]);
    }
    m_position += taken;
    if (fetched) *fetched = taken;
    return taken == count ? S_OK : S_FALSE;
  }

  HRESULT Skip(uint32_t count) override {
    uint32_t left = m_block->count() - m_position;
    if (count > left) {
      m_position = m_block->count();
      return S_FALSE;
    }
    m_position += count;
    return S_OK;
  }

  HRESULT Reset() override {
    m_position = 0;
    return S_OK;
  }

  HRESULT Clone(Enum** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return makeOver(m_block, m_position, out);
  }

 protected:
  // The items, shared by an enumerator and its clones, in memx storage.
  class Block {
   public:
    static Block* make(std::span<const Item> items) {
      Item* copies = nullptr;
      if (!items.empty()) {
        copies = static_cast<Item*>(memx_malloc(items.size() * sizeof(Item)));
        if (!copies) return nullptr;
      }
      Block* block = memx_new_nothrow<Block>(copies, static_cast<uint32_t>(items.size()));
      if (!block) {
        memx_free(copies);
        return nullptr;
      }
      for (std::size_t i = 0; i < items.size(); ++i) {
        new (&copies[i]) Item(items[i]);
        Traits::addRef(copies[i]);
      }
      block->m_refCount.increment();
      return block;
    }

    Block(Item* items, uint32_t count) : m_items(items), m_count(count) {}
    ~Block() {
      for (uint32_t i = 0; i < m_count; ++i) {
        Traits::release(m_items[i]);
        m_items[i].~Item();
      }
      memx_free(m_items);
    }

    void addRef() { m_refCount.increment(); }
    void release() {
      if (m_refCount.decrement() == 0) memx_delete_size(this);
    }
    uint32_t count() const { return m_count; }
    const Item& at(uint32_t index) const { return m_items[index]; }

   private:
    RefCount m_refCount;
    Item* m_items;
    uint32_t m_count;
  };

  ArrayEnumerator(Block* block, uint32_t position) : m_block(block), m_position(position) {
    m_block->addRef();
  }
  ~ArrayEnumerator() { m_block->release(); }

 private:
  static HRESULT makeOver(Block* block, uint32_t position, Enum** out) {
    void* made = nullptr;
    HRESULT hr = createPlain<ArrayEnumerator>(Enum::iid, &made, block, position);
    if (SUCCEEDED(hr)) *out = static_cast<Enum*>(made);
    return hr;
  }

  Block* m_block;
  uint32_t m_position;
};

}  // namespace com
