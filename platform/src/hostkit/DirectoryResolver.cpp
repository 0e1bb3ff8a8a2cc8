// A resource resolver over directories: "kyres:<module>/<file>" reads <directory>/<file>.
#include <fstream>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/com/Creator.h"
#include "platform/host/DirectoryResolver.h"
#include "platform/tql/Utf.h"

namespace host {
namespace {

// Data files of modules are small; a larger one is treated as damaged.
constexpr std::streamoff kMaxResourceBytes = 64 << 20;

// Maps module names to directories and reads files below them. The mutex guards only the map, so
// reads of different files can run side by side.
class DirectoryResolver : public com::ObjectRoot<DirectoryResolver>,
                          public xmob::IResourceResolver,
                          public IDirectoryResolverSetup {
 public:
  // Redeclared as pure because several bases bring in these methods; the class stays abstract, and
  // the type that makeObject creates has to implement them.
  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  static constexpr com::InterfaceEntry<DirectoryResolver> kInterfaceMap[] = {
      com::entry<DirectoryResolver, xmob::IResourceResolver>(),
      com::entry<DirectoryResolver, IDirectoryResolverSetup>()};

  // The caller's bytes change only on success, because the content is read into a local string and
  // swapped in last.
  HRESULT readResource(const core::URL& url, std::string& bytes) override {
    if (!url.isResource() || url.hasAuthority()) return E_INVALIDARG;
    try {
      // The URL class has already refused empty, "." and ".." segments, so the path stays inside
      // the module's directory.
      std::string path = tql::toUtf8(url.path());
      std::size_t slash = path.find('/');
      // Both parts must be non-empty: "mod/a/b.txt" splits at index 3 into module "mod" and file
      // "a/b.txt", while "mod", "/a" and "mod/" are refused.
      if (slash == std::string::npos || slash == 0 || slash + 1 >= path.size()) return E_INVALIDARG;
      if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
        return E_INVALIDARG;
      std::string directory;
      {
        // The directory is copied out under the lock, so the slower file access below runs without
        // it.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_modules.find(path.substr(0, slash));
        if (it == m_modules.end()) return HRESULT_FROM_WIN32(2);
        directory = it->second;
      }
      std::ifstream in(directory + "/" + path.substr(slash + 1), std::ios::binary);
      if (!in) return HRESULT_FROM_WIN32(2);
      in.seekg(0, std::ios::end);
      std::streamoff size = in.tellg();
      // tellg gives -1 when it fails, which the negative test catches.
      if (size < 0 || size > kMaxResourceBytes) return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
      in.seekg(0, std::ios::beg);
      std::string content(static_cast<std::size_t>(size), '\0');
      if (size > 0 && !in.read(content.data(), size)) return E_FAIL;
      bytes.swap(content);
      return S_OK;
    } catch (...) {
      // An exception, such as a failed allocation, becomes a status instead of crossing the
      // interface.
      return E_FAIL;
    }
  }

  void addModule(std::u16string_view module, const std::string& directory) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adding a module again replaces its directory.
    m_modules[tql::toUtf8(module)] = directory;
  }

 private:
  std::mutex m_mutex;
  std::unordered_map<std::string, std::string> m_modules;
};

}  // namespace

com::ComPtr<xmob::IResourceResolver> createDirectoryResolver() {
  return com::makeObject<DirectoryResolver, xmob::IResourceResolver>();
}

}  // namespace host
