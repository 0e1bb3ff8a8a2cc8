/*
 * Keeps text in one heap block that holds a reference count, the length, the capacity and the
 * characters with a closing zero. Copying a string shares the block, and the last string to
 * release it frees it. Appends and single-character writes go through appendWith or makeUnique,
 * which keep the block only if its count is 1 and it has room; otherwise they fill a new one and
 * swap it in, so a failed allocation leaves the old text in place. The count is atomic, so
 * separate strings in different threads may share a block, but one string object has no guard of
 * its own.
 */
#pragma once
// The platform's reference-counted, copy-on-write string. WString holds UTF-16 (char16_t),
// String holds bytes (UTF-8 or Latin text). Copies share one buffer until one of them changes.
#include <algorithm>
#include <atomic>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string_view>

#include "platform/memx/Memx.h"

namespace tql {

// A null m_rep is the empty string and owns no memory. A non-null one can have length 0 too, after
// reserve on an empty string, so test emptiness by size() and not by the pointer.
template <class Ch>
class BasicString {
 public:
  using value_type = Ch;
  using size_type = std::size_t;
  using view_type = std::basic_string_view<Ch>;
  using const_iterator = const Ch*;
  static constexpr size_type npos = static_cast<size_type>(-1);

  BasicString() = default;
  BasicString(const Ch* text) { assign(text ? view_type(text) : view_type()); }
  BasicString(const Ch* text, size_type length) { assign(view_type(text, length)); }
  explicit BasicString(view_type text) { assign(text); }
  BasicString(size_type count, Ch ch) {
    reserve(count);
    for (size_type i = 0; i < count; ++i) m_rep->data[i] = ch;
    setLength(count);
  }
  BasicString(const BasicString& other) : m_rep(other.m_rep) {
    // Relaxed order is enough here: other holds a reference during the copy, so the count cannot
    // reach zero meanwhile.
    if (m_rep) m_rep->refs.fetch_add(1, std::memory_order_relaxed);
  }
  BasicString(BasicString&& other) noexcept : m_rep(other.m_rep) { other.m_rep = nullptr; }
  ~BasicString() { release(); }

  BasicString& operator=(const BasicString& other) {
    // The copy takes its reference before the old buffer is dropped, so assigning a string to
    // itself is harmless. The temporary releases the old buffer.
    BasicString(other).swap(*this);
    return *this;
  }
  BasicString& operator=(BasicString&& other) noexcept {
    BasicString(std::move(other)).swap(*this);
    return *this;
  }
  BasicString& operator=(const Ch* text) { return assign(text ? view_type(text) : view_type()); }
  BasicString& assign(view_type text) {
    if (text.empty()) {
      clear();
      return *this;
    }
    // The text is copied before the old buffer goes, so it may be a part of this same string.
    BasicString fresh;
    fresh.allocate(text.size());
    std::memcpy(fresh.m_rep->data, text.data(), text.size() * sizeof(Ch));
    fresh.setLength(text.size());
    swap(fresh);
    return *this;
  }
  void swap(BasicString& other) noexcept { std::swap(m_rep, other.m_rep); }

  size_type size() const { return m_rep ? m_rep->length : 0; }
  size_type length() const { return size(); }
  bool empty() const { return size() == 0; }
  size_type capacity() const { return m_rep ? m_rep->capacity : 0; }
  /// Always zero-terminated; never null.
  const Ch* c_str() const { return m_rep ? m_rep->data : emptyText(); }
  const Ch* data() const { return c_str(); }
  // The view holds no reference: it is valid only while this string lives and keeps its buffer.
  view_type view() const { return view_type(c_str(), size()); }
  operator view_type() const { return view(); }
  const_iterator begin() const { return c_str(); }
  const_iterator end() const { return c_str() + size(); }
  Ch operator[](size_type i) const {
    // Index size() is allowed and reads the closing zero, so front() of an empty string gives
    // zero.
    assert(i <= size());
    return c_str()[i];
  }
  Ch at(size_type i) const {
    if (i >= size()) throw std::out_of_range("tql::BasicString::at");
    return c_str()[i];
  }
  Ch front() const { return (*this)[0]; }
  // Needs a non-empty string, because size() - 1 wraps around at size 0.
  Ch back() const { return (*this)[size() - 1]; }
  /// Writable access to a character; unshares the buffer first.
  Ch& mutableAt(size_type i) {
    if (i >= size()) throw std::out_of_range("tql::BasicString::mutableAt");
    // Use the returned reference before the string is copied again: a later copy shares this
    // buffer, and a write through the reference would show in both.
    makeUnique(size());
    return m_rep->data[i];
  }
  /// Number of strings sharing this buffer (0 for the empty string); for tests.
  int32_t shareCount() const { return m_rep ? m_rep->refs.load() : 0; }

  void clear() { release(); }
  void reserve(size_type capacity) { makeUnique(capacity); }
  void resize(size_type length, Ch fill = Ch()) {
    size_type old = size();
    if (length == old) return;
    if (length == 0) {
      clear();
      return;
    }
    makeUnique(length);
    for (size_type i = old; i < length; ++i) m_rep->data[i] = fill;
    setLength(length);
  }

  BasicString& append(view_type text) {
    return appendWith(text.size(),
                      [&](Ch* at) { std::memcpy(at, text.data(), text.size() * sizeof(Ch)); });
  }
  // Null is not accepted here, unlike in the constructor and the assignment from a pointer.
  BasicString& append(const Ch* text) { return append(view_type(text)); }
  BasicString& append(const Ch* text, size_type n) { return append(view_type(text, n)); }
  BasicString& append(size_type count, Ch ch) {
    return appendWith(count, [&](Ch* at) { std::fill(at, at + count, ch); });
  }
  BasicString& push_back(Ch ch) { return append(1, ch); }
  BasicString& operator+=(view_type text) { return append(text); }
  BasicString& operator+=(const BasicString& text) { return append(text.view()); }
  BasicString& operator+=(const Ch* text) { return append(view_type(text)); }
  BasicString& operator+=(Ch ch) { return append(1, ch); }

  BasicString& insert(size_type pos, view_type text) { return replace(pos, 0, text); }
  BasicString& erase(size_type pos, size_type count = npos) {
    return replace(pos, count, view_type());
  }
  /// Replaces count characters at pos (clamped to the end) with text.
  BasicString& replace(size_type pos, size_type count, view_type text) {
    if (pos > size()) throw std::out_of_range("tql::BasicString::replace");
    // The check above keeps size() - pos from wrapping. For "abcdef" with pos 4 and count npos,
    // count becomes 2.
    count = std::min<size_type>(count, size() - pos);
    BasicString result;
    // One allocation serves the three appends: replacing 2 of 6 characters by 3 reserves 7. If
    // nothing remains, reserve(0) allocates nothing and the result stays null.
    result.reserve(size() - count + text.size());
    result.append(view().substr(0, pos));
    result.append(text);
    result.append(view().substr(pos + count));
    swap(result);
    return *this;
  }

  BasicString substr(size_type pos, size_type count = npos) const {
    if (pos > size()) throw std::out_of_range("tql::BasicString::substr");
    // The whole text is answered as a shared copy, without allocating.
    if (pos == 0 && count >= size()) return *this;
    return BasicString(view().substr(pos, count));
  }
  size_type find(view_type text, size_type pos = 0) const { return view().find(text, pos); }
  size_type find(Ch ch, size_type pos = 0) const { return view().find(ch, pos); }
  size_type rfind(view_type text, size_type pos = npos) const { return view().rfind(text, pos); }
  size_type rfind(Ch ch, size_type pos = npos) const { return view().rfind(ch, pos); }
  bool startsWith(view_type text) const { return view().starts_with(text); }
  bool endsWith(view_type text) const { return view().ends_with(text); }
  int compare(view_type other) const {
    int c = view().compare(other);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }

  friend bool operator==(const BasicString& a, const BasicString& b) {
    return a.m_rep == b.m_rep || a.view() == b.view();
  }
  friend bool operator==(const BasicString& a, view_type b) { return a.view() == b; }
  friend bool operator==(const BasicString& a, const Ch* b) { return a.view() == view_type(b); }
  friend std::strong_ordering operator<=>(const BasicString& a, const BasicString& b) {
    return a.view() <=> b.view();
  }
  friend BasicString operator+(const BasicString& a, view_type b) {
    BasicString r;
    r.reserve(a.size() + b.size());
    r.append(a.view());
    r.append(b);
    return r;
  }
  friend BasicString operator+(const BasicString& a, const BasicString& b) { return a + b.view(); }
  friend BasicString operator+(const BasicString& a, const Ch* b) { return a + view_type(b); }
  friend BasicString operator+(const Ch* a, const BasicString& b) {
    return BasicString(a) + b.view();
  }

 private:
  // Header and text lie in one block. data is declared with one element but extends to capacity +
  // 1, the extra one for the closing zero, which neither length nor capacity counts.
  struct Rep {
    std::atomic<int32_t> refs;
    uint32_t length;
    uint32_t capacity;
    Ch data[1];
  };
  static const Ch* emptyText() {
    static const Ch zero = Ch();
    return &zero;
  }
  // Keeps the byte size of a text below 2^31, so that lengths fit the 32-bit fields of Rep.
  static constexpr size_type kMaxLength = 0x7FFFFFF0u / sizeof(Ch);

  // Overwrites m_rep without releasing it, so call it only on a string whose m_rep is null, such
  // as a new local one.
  void allocate(size_type capacity) {
    if (capacity > kMaxLength) throw std::length_error("tql::BasicString: string too long");
    void* p = memx_malloc(offsetof(Rep, data) + (capacity + 1) * sizeof(Ch));
    if (!p) throw std::bad_alloc();
    m_rep = new (p) Rep{{1}, 0, static_cast<uint32_t>(capacity), {Ch()}};
    m_rep->data[0] = Ch();
  }
  // Needs a non-null, unshared buffer with a capacity of at least length.
  void setLength(size_type length) {
    m_rep->length = static_cast<uint32_t>(length);
    m_rep->data[length] = Ch();
  }
  void release() {
    Rep* r = m_rep;
    m_rep = nullptr;
    // fetch_sub answers the count before the decrement, so 1 means this was the last owner. The
    // acquire-release order makes the other owners' use of the buffer complete before it is freed.
    if (r && r->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      r->~Rep();
      memx_free(r);
    }
  }
  /// Adds extra characters that fill writes at the given place. A private buffer with room is
  /// filled in place; otherwise a new one grows by half the text again, so that a string built
  /// piece by piece (shared or not) costs amortised constant time per character. The old buffer
  /// lives until fill has run, so the added text may come from this string itself.
  template <class Fill>
  BasicString& appendWith(size_type extra, Fill fill) {
    if (extra == 0) return *this;
    size_type old = size();
    // Written as a subtraction because old + extra could wrap for a huge extra.
    if (extra > kMaxLength - old) throw std::length_error("tql::BasicString: string too long");
    size_type length = old + extra;
    if (m_rep && m_rep->refs.load(std::memory_order_acquire) == 1 && m_rep->capacity >= length) {
      fill(m_rep->data + old);
    } else {
      BasicString fresh;
      // A full buffer of 100 characters that gets 1 more grows to 150; one that gets 80 more grows
      // to 180. The inner min keeps the spare room from pushing a permitted length over the limit.
      fresh.allocate(std::max(length, std::min(kMaxLength, old + old / 2)));
      if (old) std::memcpy(fresh.m_rep->data, m_rep->data, old * sizeof(Ch));
      fill(fresh.m_rep->data + old);
      swap(fresh);
    }
    setLength(length);
    return *this;
  }
  /// Ensures a private buffer of at least minCapacity, keeping the text; grows by half again.
  void makeUnique(size_type minCapacity) {
    if (m_rep && m_rep->refs.load(std::memory_order_acquire) == 1 && m_rep->capacity >= minCapacity)
      return;
    size_type cap = minCapacity;
    // From capacity 10, a request for 11 gives 15 and a request for 40 gives 40.
    if (m_rep && minCapacity > m_rep->capacity)
      cap = std::max<size_type>(minCapacity, m_rep->capacity + m_rep->capacity / 2);
    if (cap == 0) return;
    BasicString fresh;
    fresh.allocate(cap);
    size_type n = size();
    if (n) std::memcpy(fresh.m_rep->data, m_rep->data, n * sizeof(Ch));
    fresh.setLength(n);
    swap(fresh);
  }

  Rep* m_rep = nullptr;
};

using WString = BasicString<char16_t>;
using String = BasicString<char>;

}  // namespace tql

template <class Ch>
struct std::hash<tql::BasicString<Ch>> {
  // Hashes the characters and not the buffer address, so equal strings in separate buffers hash
  // alike, as operator== requires.
  std::size_t operator()(const tql::BasicString<Ch>& s) const noexcept {
    return std::hash<std::basic_string_view<Ch>>()(s.view());
  }
};
