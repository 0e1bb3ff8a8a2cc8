/*
 * Makes drawing targets of one fixed kind, Cairo or recording, behind the COM factory interface. A
 * factory comes either from create, with a recording limit, or from a class factory around a
 * creator function chosen by kind; createTarget then passes size and flags to the matching target
 * class.
 */
#include "platform/grphcs/GraphicsFactory.h"

#include "platform/com/ClassFactory.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace grphcs {

namespace {

// The kind is a template argument because a creator has a fixed signature with no room for it:
// each kind gets its own function pointer.
template <GraphicsTargetKind kKind>
HRESULT createFactoryOfKind(IUnknown* outer, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  return com::createPlain<GraphicsFactory>(iid, out, kKind);
}

}  // namespace

com::ComPtr<IGraphicsFactory> GraphicsFactory::create(GraphicsTargetKind kind,
                                                      std::size_t recordingLimit) {
  return com::makeObject<GraphicsFactory, IGraphicsFactory>(kind, recordingLimit);
}

com::CreatorFunction GraphicsFactory::creatorFor(GraphicsTargetKind kind) {
  switch (kind) {
    case GraphicsTargetKind::Cairo:
      return &createFactoryOfKind<GraphicsTargetKind::Cairo>;
    case GraphicsTargetKind::Recording:
      return &createFactoryOfKind<GraphicsTargetKind::Recording>;
  }
  return nullptr;
}

HRESULT GraphicsFactory::createClassFactory(GraphicsTargetKind kind, const IID& iid, void** out) {
  return com::createClassFactory(creatorFor(kind), iid, out);
}

HRESULT GraphicsFactory::getTargetKind(int32_t* kind) {
  if (!kind) return E_POINTER;
  *kind = static_cast<int32_t>(m_kind);
  return S_OK;
}

HRESULT GraphicsFactory::createTarget(IGraphics** target, int32_t width, int32_t height,
                                      int32_t flag) {
  if (!target) return E_POINTER;
  *target = nullptr;
  // Bit 0 asks for an offscreen target; bits other than it and the pixels-only one are refused
  // before anything is made.
  if (flag & ~(1 | kGraphicsTargetPixelsOnly)) return E_INVALIDARG;
  const bool offscreen = (flag & 1) != 0;
  core::Size size(width, height);
  if (m_kind == GraphicsTargetKind::Recording) {
    HRESULT hr = RecordingGraphics::create(size, offscreen, target);
    // A limit of 0 leaves the new target's own limit as it is.
    if (SUCCEEDED(hr) && m_recordingLimit != 0)
      RecordingGraphics::from(*target)->setOperationLimit(m_recordingLimit);
    return hr;
  }
  return CairoGraphics::create(
      size, CairoGraphics::Options{(flag & kGraphicsTargetPixelsOnly) == 0, offscreen}, target);
}

}  // namespace grphcs
