#pragma once
// Base64 (RFC 4648, standard alphabet, padded) and hexadecimal coding of bytes as text.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Base64 text of bytes, padded with "=" to a multiple of four characters, without line breaks.
PLATFORM_API tql::WString encode_base64(std::span<const uint8_t> bytes);
/// Strict base64 decoding: the length must be a multiple of four, every character must be of the
/// alphabet, "=" may only pad the last group, and the unused bits of the last character must be zero.
/// Anything else, white space included, raises core::Exception naming the position.
PLATFORM_API std::vector<uint8_t> decode_base64(std::u16string_view text);
PLATFORM_API std::vector<uint8_t> decode_base64(std::string_view text);

/// Hexadecimal text of bytes, two upper-case digits per byte.
PLATFORM_API tql::WString encode_hex(std::span<const uint8_t> bytes);
/// Decodes two digits (either case) per byte; an odd length or another character raises
/// core::Exception.
PLATFORM_API std::vector<uint8_t> decode_hex(std::u16string_view text);
PLATFORM_API std::vector<uint8_t> decode_hex(std::string_view text);

}  // namespace core
