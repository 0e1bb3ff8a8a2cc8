#pragma once
// The platform's graphics factory: offscreen drawing targets of the kind the host chose.
#include <cstddef>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace grphcs {

/// Makes targets of one kind: Cairo targets that keep their recording (so their pictures export
/// as PNG and SVG and replay as vectors), or recording targets. The host registers the class
/// (kCLSID_GraphicsFactory) with the creator of the kind it wants.
class PLATFORM_API GraphicsFactory : public com::ObjectRoot<GraphicsFactory>,
                                     public IGraphicsFactory {
 public:
  static constexpr com::InterfaceEntry<GraphicsFactory> kInterfaceMap[] = {
      com::entry<GraphicsFactory, IGraphicsFactory>()};

  /// A factory of the kind; raises std::bad_alloc when out of memory. Its recording targets keep
  /// at most recordingLimit drawing calls (0: Recording::kMaxOperations).
  static com::ComPtr<IGraphicsFactory> create(GraphicsTargetKind kind,
                                              std::size_t recordingLimit = 0);
  /// The creator of factories of the kind, for a class record or class factory: an outer object
  /// gives CLASS_E_NOAGGREGATION; an unknown kind gives null.
  static com::CreatorFunction creatorFor(GraphicsTargetKind kind);
  /// An IClassFactory whose instances are factories of the kind.
  static HRESULT createClassFactory(GraphicsTargetKind kind, const IID& iid, void** out);

  explicit GraphicsFactory(GraphicsTargetKind kind, std::size_t recordingLimit = 0)
      : m_kind(kind), m_recordingLimit(recordingLimit) {}

  HRESULT getTargetKind(int32_t* kind) override;
  HRESULT createTarget(IGraphics** target, int32_t width, int32_t height, int32_t flag) override;

 private:
  GraphicsTargetKind m_kind;
  std::size_t m_recordingLimit;
};

}  // namespace grphcs
