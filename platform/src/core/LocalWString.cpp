/*
 * Keeps one text per language code in a vector, in the order the codes were added, and finds them
 * by linear scan. No code occurs twice: the list constructor rejects repeats, setString overwrites
 * an existing entry, and deserialize builds its result through that same constructor. A missing
 * code and a code with an empty text count as the same thing in getString, empty() and both
 * comparisons, though the stream keeps the difference.
 */
#include "platform/core/LocalWString.h"

#include "platform/core/ListStream.h"
#include "platform/core/LocaleKeySet.h"

#include <algorithm>

namespace core {

namespace {

constexpr int32_t kStreamVersion = 0;
// The smallest pair on the stream: two empty WString items of one tag byte and a 4-byte length each.
constexpr std::size_t kMinPairBytes = 2 * (1 + 4);

// The result points into items, so it holds only while that vector is neither changed nor
// destroyed.
std::vector<const LocalWStringItem*> sortedByCode(const std::vector<LocalWStringItem>& items) {
  std::vector<const LocalWStringItem*> sorted;
  sorted.reserve(items.size());
  for (const LocalWStringItem& item : items) sorted.push_back(&item);
  std::sort(sorted.begin(), sorted.end(), [](const LocalWStringItem* a, const LocalWStringItem* b) {
    return a->code.view() < b->code.view();
  });
  return sorted;
}

/// Whether two entries share a code. Entries are ordered by the hash of their code first, so that
/// the sort touches the texts only where hashes are equal: a long list stays cheap to check.
bool hasRepeatedCode(const std::vector<LocalWStringItem>& items) {
  struct Key {
    std::size_t hash;
    const LocalWStringItem* item;
  };
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (const LocalWStringItem& item : items)
    keys.push_back({std::hash<std::u16string_view>()(item.code.view()), &item});
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.item->code.view() < b.item->code.view();
  });
  // Equal hashes lie together and are ordered by text within, so two equal codes must be
  // neighbours and one pass finds them.
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (keys[i - 1].hash == keys[i].hash && keys[i - 1].item->code == keys[i].item->code)
      return true;
  return false;
}

}  // namespace

LocalWString::LocalWString() = default;
LocalWString::LocalWString(std::u16string_view code, tql::WString text) {
  m_items.push_back({tql::WString(code), std::move(text)});
}
LocalWString::LocalWString(std::vector<LocalWStringItem> items) {
  if (hasRepeatedCode(items)) throwPlatformError(u"Multi-language text: a language appears twice");
  m_items = std::move(items);
}
LocalWString::~LocalWString() = default;
LocalWString::LocalWString(const LocalWString&) = default;
LocalWString::LocalWString(LocalWString&&) noexcept = default;
LocalWString& LocalWString::operator=(const LocalWString&) = default;
LocalWString& LocalWString::operator=(LocalWString&&) noexcept = default;

// The pointer refers into m_items: adding or removing an entry can leave it dangling.
const LocalWStringItem* LocalWString::find(std::u16string_view code) const {
  for (const LocalWStringItem& item : m_items) {
    if (item.code.view() == code) return &item;
  }
  return nullptr;
}

tql::WString LocalWString::getString(std::u16string_view code) const {
  const LocalWStringItem* item = find(code);
  return item ? item->text : tql::WString();
}

// Unlike getString, this falls back to the first non-empty text in stored order. With en = "" and
// de = "Haus", asking for en gives "Haus" here and an empty text from getString.
tql::WString LocalWString::selectString(std::u16string_view code) const {
  const LocalWStringItem* item = find(code);
  if (item && !item->text.empty()) return item->text;
  for (const LocalWStringItem& other : m_items) {
    if (!other.text.empty()) return other.text;
  }
  return tql::WString();
}

// An existing entry keeps its position, which matters because selectString falls back in stored
// order; a new code goes last.
void LocalWString::setString(std::u16string_view code, tql::WString text) {
  for (LocalWStringItem& item : m_items) {
    if (item.code.view() == code) {
      item.text = std::move(text);
      return;
    }
  }
  m_items.push_back({tql::WString(code), std::move(text)});
}

bool LocalWString::removeString(std::u16string_view code) {
  auto at = std::find_if(m_items.begin(), m_items.end(),
                         [code](const LocalWStringItem& item) { return item.code.view() == code; });
  if (at == m_items.end()) return false;
  m_items.erase(at);
  return true;
}

// Also true when there are no entries at all.
bool LocalWString::empty() const {
  return std::all_of(m_items.begin(), m_items.end(),
                     [](const LocalWStringItem& item) { return item.text.empty(); });
}

// An empty key set compares all languages; otherwise differences in languages outside the set are
// ignored.
bool LocalWString::compareExt(const LocalWString& other, const LocaleKeySet& keys) const {
  if (keys.empty()) return *this == other;
  for (const tql::WString& code : keys.codes()) {
    if (getString(code) != other.getString(code)) return false;
  }
  return true;
}

bool operator==(const LocalWString& a, const LocalWString& b) {
  // Merge the two code-sorted lists; a code on one side only must have an empty text.
  std::vector<const LocalWStringItem*> x = sortedByCode(a.m_items);
  std::vector<const LocalWStringItem*> y = sortedByCode(b.m_items);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < x.size() || j < y.size()) {
    // The end checks come first so that neither list is read past its end. Comparing {de: "", en:
    // "x"} with {en: "x"}, de is passed over as empty, then en matches en, and the two are equal.
    if (j == y.size() || (i < x.size() && x[i]->code.view() < y[j]->code.view())) {
      if (!x[i++]->text.empty()) return false;
    } else if (i == x.size() || y[j]->code.view() < x[i]->code.view()) {
      if (!y[j++]->text.empty()) return false;
    } else {
      if (x[i++]->text != y[j++]->text) return false;
    }
  }
  return true;
}

// Pairs go out in stored order, so two objects that compare equal can still write different bytes.
void LocalWString::serialize(ListOutStream& out) const {
  out.putBeginOfList();
  out.put(kStreamVersion);
  out.put(static_cast<uint32_t>(m_items.size()));
  for (const LocalWStringItem& item : m_items) {
    out.put(item.code);
    out.put(item.text);
  }
  out.putEndOfList();
}

void LocalWString::deserialize(ListInStream& in) {
  in.getBeginOfList();
  int32_t version = in.getInt();
  // Versions above kStreamVersion are accepted and read with the same leading layout.
  if (version < 0) throwPlatformError(u"Multi-language text: unknown stream version");
  uint32_t count = in.getUInt();
  // Checked before reserve, so a corrupt count cannot demand a huge allocation. With 25 bytes
  // remaining the limit is 25 / 10 = 2, and a count of 3 is refused.
  if (count > in.remaining() / kMinPairBytes)
    throwPlatformError(u"Multi-language text: count exceeds the stream");
  if (count == 0) {
    // The common empty text: nothing to check, nothing to build.
    in.skipListContent();
    in.getEndOfList();
    m_items.clear();
    return;
  }
  std::vector<LocalWStringItem> items;
  items.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    tql::WString code = in.getWString();
    tql::WString text = in.getWString();
    items.push_back({std::move(code), std::move(text)});
  }
  // Throws if the stream repeats a code. m_items is swapped in only after the end of the list has
  // been read, so an exception on the way leaves the old texts in place.
  LocalWString text(std::move(items));
  in.skipListContent();
  in.getEndOfList();
  m_items.swap(text.m_items);
}

}  // namespace core
