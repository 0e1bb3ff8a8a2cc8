#pragma once
// Drawing: the graphics factory, drawing targets and paths, and the markup target.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr CLSID kCLSID_GraphicsFactory = com::guid("{6D22CAD8-950A-4568-AB53-9B7EEE3B5D7E}");
inline constexpr IID kIID_GraphicsFactory = com::guid("{FD876888-3155-4C7B-A33D-5367376A8082}");
inline constexpr IID kIID_IGraphics = com::guid("{1077B207-6183-4557-922E-58FEBB67FD95}");
inline constexpr IID kIID_GraphicsPath = com::guid("{258AA918-4E2B-4713-9046-FFC813781163}");
/// Tells whether a target draws for an offscreen composition.
inline constexpr IID kIID_GraphicsOffscreenFlag =
    com::guid("{7540E293-1819-497F-87D2-7E4226A3002C}");
inline constexpr IID kIID_GraphicsRenderVersion =
    com::guid("{2160E531-9055-4B72-888A-FEF9191B20B1}");
/// Reads back the pixels of a target that keeps nothing but its pixels.
inline constexpr IID kIID_GraphicsPixelReader = com::guid("{460367CE-5AAE-41DA-967A-715AF0E54CAD}");
/// The platform's own access to what a target drew, for replay and export between its targets.
inline constexpr IID kIID_GraphicsContentSource =
    com::guid("{24959294-9C7E-47E7-85FB-1CAD78455FCF}");
/// The platform's own access to the geometry of its path objects.
inline constexpr IID kIID_GraphicsPathData = com::guid("{51C4C101-0B29-4022-8520-562CA7D1A2DA}");
/// The markup drawing target: its class, its interface and the process service that answers it.
inline constexpr CLSID kCLSID_MarkupGraphics = com::guid("{3D8FFC2B-86E1-4166-815F-60E2420461A8}");
inline constexpr IID kIID_MarkupGraphics = com::guid("{F7063545-237B-464B-ADBE-4A6AFAE41231}");
inline constexpr GUID kSID_MarkupGraphics = com::guid("{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}");
/// Held by a markup render for the length of a document; the markup target answers it with its
/// own interface.
inline constexpr IID kIID_MarkupDocumentHold = com::guid("{FCE082B9-663C-4164-8411-38F7EBEB2F83}");
/// The process's picture service, which prepares picture values for drawing (its service
/// identifier is kSID_PictureService).
inline constexpr IID kIID_PictureService = com::guid("{A9F98C5E-8799-446B-B1BE-65F2789C8568}");
/// An object of the host that a markup text render attaches to its measuring target; a process
/// may offer no such class.
inline constexpr CLSID kCLSID_MarkupMeasuringSite =
    com::guid("{F5CAC267-6EDC-4763-8051-64D01778E5B7}");
inline constexpr IID kIID_MarkupMeasuringSite = com::guid("{6B312AE8-D2B3-4F7E-AC37-0EA0F9E4B529}");

/// What a host object riding on a drawing target may answer about the paints made on it
/// (identifier of our own).
inline constexpr IID kIID_AttachedPaintSite = com::guid("{AEF15AC0-1261-4F66-9E60-D8C5B47C82C1}");

}  // namespace ids
