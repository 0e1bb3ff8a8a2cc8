#pragma once
// Process services, the module technology's events and the host's animation timelines.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr GUID kSID_AppEnvironment = com::guid("{C09E12F6-7FC0-4840-8B69-B16DDE91E2EC}");
inline constexpr GUID kSID_LineStyleRegistry = com::guid("{4CD40C05-627A-4C45-92A6-5BE0F2E3DC9F}");
inline constexpr GUID kSID_XmobTypeRegistry = com::guid("{A832A3C3-2E96-4EFD-B14A-C57476DE4490}");
inline constexpr GUID kSID_XmobSchemaRegistry = com::guid("{ED56E973-66F1-4698-BD2D-22BB769F46D2}");
inline constexpr GUID kSID_PictureService = com::guid("{BF3FA556-B7B3-48CB-8408-53B9B9ACD045}");
/// The application environment answers as the interface of its service identifier.
inline constexpr const IID& kIID_AppEnvironment = kSID_AppEnvironment;
inline constexpr const IID& kIID_LineStyleRegistry = kSID_LineStyleRegistry;
/// What a module hands the line-style registry: the line styles of one class.
inline constexpr IID kIID_LineStyleProvider = com::guid("{051D1622-269E-478C-AAF7-0ACAEC4B0E4C}");
inline constexpr GUID kSID_SettingsCache = com::guid("{4B00279E-5BBC-4ABB-816A-F348DE03064F}");
inline constexpr GUID kSID_SettingsStorage = com::guid("{E4B7B29D-D51C-4C3E-B05E-DA40207D062D}");
inline constexpr const IID& kIID_SettingsStorage = kSID_SettingsStorage;
inline constexpr GUID kSID_SettingsStorageProvider =
    com::guid("{88DCD9D2-0A0E-4715-9354-3EB9BA672645}");
inline constexpr GUID kSID_Diagnostics = com::guid("{83A56B84-99B4-4348-8E58-DE370C221E61}");
inline constexpr const IID& kIID_Diagnostics = kSID_Diagnostics;
/// The settings cache and the storage provider answer as the interfaces of their service
/// identifiers; a storage that the provider opens has an interface of its own (identifier of our
/// own).
inline constexpr const IID& kIID_SettingsCache = kSID_SettingsCache;
inline constexpr const IID& kIID_SettingsStorageProvider = kSID_SettingsStorageProvider;
inline constexpr IID kIID_ProvidedSettingsStorage =
    com::guid("{1299AA06-7AE0-4FCE-AA80-27E507E9EB68}");

/// Raised by the host when the process ends.
inline constexpr GUID kEVENT_ProcessDeath = com::guid("{4843AB4C-BC43-4B71-A7CB-2F8AF2246053}");
/// The host's maker of animation timelines and the timelines it makes.
inline constexpr IID kIID_ElementFactory = com::guid("{0B9A4B45-52A8-4E7A-A43E-337B40E2D4FD}");
inline constexpr IID kIID_Timeline = com::guid("{884A7EC9-20BE-4330-940D-E9BD1861F944}");

}  // namespace ids
