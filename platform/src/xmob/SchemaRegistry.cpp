// The schema registry: where the schema of each namespace lives. Documents are checked against the
// type packages, not validated against schemas, so nothing here reads a schema.
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/com/Creator.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

class SchemaRegistry : public com::ObjectRoot<SchemaRegistry>, public IXmobSchemaRegistry {
 public:
  static constexpr com::InterfaceEntry<SchemaRegistry> kInterfaceMap[] = {
      com::entry<SchemaRegistry, IXmobSchemaRegistry>()};

  HRESULT registerSchema(std::u16string_view namespaceUri, const core::URL& url) override {
    if (namespaceUri.empty() || url.isEmpty()) return E_INVALIDARG;
    try {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_schemas[std::u16string(namespaceUri)] = url;
      return S_OK;
    } catch (...) {
      return E_OUTOFMEMORY;
    }
  }

  bool findSchema(std::u16string_view namespaceUri, core::URL& url) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_schemas.find(std::u16string(namespaceUri));
    if (it == m_schemas.end()) return false;
    url = it->second;
    return true;
  }

 private:
  std::mutex m_mutex;
  std::unordered_map<std::u16string, core::URL> m_schemas;
};

}  // namespace

com::ComPtr<IXmobSchemaRegistry> createXmobSchemaRegistry() {
  return com::makeObject<SchemaRegistry, IXmobSchemaRegistry>();
}

}  // namespace xmob
