// The write and read context: the target version and the host's extensions.
#include <mutex>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

class XmobContext : public com::ObjectRoot<XmobContext>,
                    public IXmobWriteContext,
                    public IXmobReadContext,
                    public IXmobContextSetup {
 public:
  explicit XmobContext(const core::Version& version) : m_version(version) {}

  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  static constexpr com::InterfaceEntry<XmobContext> kInterfaceMap[] = {
      com::entry<XmobContext, IXmobWriteContext>(), com::entry<XmobContext, IXmobReadContext>(),
      com::entry<XmobContext, IXmobContextSetup>()};

  com::ComPtr<IUnknown> getExtension(const IID& iid) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [id, object] : m_extensions)
      if (id == iid) {
        com::ComPtr<IUnknown> answer;
        object->QueryInterface(iid, answer.putVoid());
        return answer;
      }
    return nullptr;
  }

  HRESULT getTargetVersion(core::Version& version, int32_t kind) override {
    if (kind != kPlatformVersion) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    version = m_version;
    return S_OK;
  }

  void setTargetVersion(const core::Version& version) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
  }

  void setExtension(const IID& iid, IUnknown* object) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_extensions.begin(); it != m_extensions.end(); ++it)
      if (it->first == iid) {
        m_extensions.erase(it);
        break;
      }
    if (object) m_extensions.emplace_back(iid, com::ComPtr<IUnknown>(object));
  }

 private:
  std::mutex m_mutex;
  core::Version m_version;
  std::vector<std::pair<IID, com::ComPtr<IUnknown>>> m_extensions;
};

}  // namespace

com::ComPtr<IXmobWriteContext> createXmobContext(const core::Version& targetVersion) {
  return com::makeObject<XmobContext, IXmobWriteContext>(targetVersion);
}

}  // namespace xmob
