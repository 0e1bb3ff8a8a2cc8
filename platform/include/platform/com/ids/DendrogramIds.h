#pragma once
// The dendrogram: its object, script types, items, links, stores and layout engine.
#include "platform/com/Guid.h"

namespace ids {

/// The dendrogram's items: the item class (its persistence class), the marker interface that tells
/// dendrogram items from other items, the script type "DendrogramItem" and the item store.
inline constexpr CLSID kCLSID_DendrogramItem = com::guid("{8C25B8E0-C809-4D1A-B78F-69566B51725A}");
inline constexpr IID kIID_DendrogramItemMarker =
    com::guid("{E3DA9398-DD92-400A-B499-5C98D4D98329}");
inline constexpr GUID kTYPE_DendrogramItem = com::guid("{49CA6CC1-C43C-43BF-9E91-D5252056FA96}");
inline constexpr CLSID kCLSID_DendrogramItemStore =
    com::guid("{F1D5FC0D-AB6D-454D-B35A-B875F4A8F8D4}");

/// The dendrogram's links: the link interface and class, the script type "DendrogramLink", the
/// link store with its interface and its second listener, and the link collection's value class
/// and script type "DendrogramLinkCollection".
inline constexpr IID kIID_IDendrogramLink = com::guid("{079C5922-4DED-44BD-AD7B-270F76248DB0}");
inline constexpr CLSID kCLSID_DendrogramLink = com::guid("{7046B802-9E9A-4022-B7FC-2001A43DDD3B}");
inline constexpr GUID kTYPE_DendrogramLink = com::guid("{51B38D06-6E45-47C5-94BB-190A73639FD0}");
inline constexpr CLSID kCLSID_DendrogramLinkStore =
    com::guid("{13A41E9E-E0C9-4AD1-833B-EDD4B7528B04}");
inline constexpr IID kIID_IDendrogramLinkStore =
    com::guid("{B87FD9D6-2F4B-4961-A44F-2E12A83BE457}");
inline constexpr IID kIID_ChartLinkListener = com::guid("{3FAB8544-CD23-4D7C-9D7B-D10C780D6471}");
inline constexpr CLSID kCLSID_DendrogramLinkCollection =
    com::guid("{443AD602-F4CA-4AE9-9176-FBDA5DDA703A}");
inline constexpr GUID kTYPE_DendrogramLinkCollection =
    com::guid("{A9303E49-1431-4388-A51D-28DC006F67BE}");

/// The dendrogram's layout engine and the interface of its results.
inline constexpr CLSID kCLSID_DendrogramLayoutModel =
    com::guid("{2BE6186C-1A01-4F25-93BA-E949EF0F79DD}");
inline constexpr IID kIID_DendrogramLayoutResults =
    com::guid("{0D716A0D-6C4B-494F-B700-6C6B8BB6A2F1}");

/// The dendrogram object: its class, its main interface and its script type "Dendrogram".
inline constexpr CLSID kCLSID_Dendrogram = com::guid("{984981B1-622D-4EBC-94F7-885F0CDFB59A}");
inline constexpr IID kIID_IDendrogram = com::guid("{1E0EFCEA-20D3-4731-9C7B-6ED3B415FF7C}");
inline constexpr GUID kTYPE_Dendrogram = com::guid("{2957F638-FC52-4BBB-9BD5-614550730CA6}");

}  // namespace ids
