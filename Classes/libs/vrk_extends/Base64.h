#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace namespaceKW {

/// Whether the byte is in the alphabet; the padding "=" is not.
bool isBase64Char(unsigned char byte);
/// The padded Base64 text (RFC 4648, section 4) of any bytes.
std::string base64_encode(const void* bytes, std::size_t length);
/// Decodes up to the first character outside the alphabet, and never fails.
std::string base64_decode(std::string_view text);

} // namespace namespaceKW
