#pragma once
// A minimal host for script tests: classes registered by CLSID and created through the platform's
// object-creation hook. Objects that count no references are made once and destroyed when the
// host goes, in the reverse order of their completion; counted objects are made anew on every
// request.
#include <vector>

#include "platform/com/Creator.h"
#include "platform/core/HostHooks.h"
#include "platform/core/ValueInterfaces.h"

namespace scripttest {

class TestHost {
 public:
  TestHost() : m_previous(core::setObjectCreator(&TestHost::create)) { s_current = this; }
  ~TestHost() {
    core::setObjectCreator(m_previous);
    s_current = nullptr;
    // Reverse order of completion: an object made later may hold values of one made earlier.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
      void* lifetime = nullptr;
      if (SUCCEEDED((*it)->QueryInterface(core::TypeObjectLifetime::iid, &lifetime)))
        static_cast<core::TypeObjectLifetime*>(lifetime)->destroy();
    }
  }
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  /// Registers a class; uncounted classes (type objects, managers) are kept one per host.
  void add(const CLSID& clsid, com::CreatorFunction creator, bool uncounted) {
    m_rows.push_back({clsid, creator, uncounted, nullptr});
  }

 private:
  struct Row {
    CLSID clsid;
    com::CreatorFunction creator;
    bool uncounted;
    IUnknown* shared;
  };

  static HRESULT create(const CLSID& clsid, const IID& iid, void** out) {
    *out = nullptr;
    if (!s_current) return REGDB_E_CLASSNOTREG;
    for (Row& row : s_current->m_rows) {
      if (row.clsid != clsid) continue;
      if (!row.uncounted) return row.creator(nullptr, iid, out);
      if (!row.shared) {
        void* made = nullptr;
        HRESULT hr = row.creator(nullptr, IUnknown::iid, &made);
        if (FAILED(hr)) return hr;
        row.shared = static_cast<IUnknown*>(made);
        s_current->m_made.push_back(row.shared);
      }
      return row.shared->QueryInterface(iid, out);
    }
    return REGDB_E_CLASSNOTREG;
  }

  static inline TestHost* s_current = nullptr;
  core::ObjectCreator m_previous;
  std::vector<Row> m_rows;
  std::vector<IUnknown*> m_made;
};

}  // namespace scripttest
