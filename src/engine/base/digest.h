#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Lower-case hexadecimal, two digits a byte.
std::string ToHex(std::string_view bytes);

std::string Sha256Hex(std::string_view bytes);

/// The 16 bytes of the digest. It names things; it proves nothing.
std::string Md5(std::string_view bytes);

/// Bytes that nobody can predict, unlike those of the dice. Throws when the system has none.
std::string SecureRandomBytes(std::size_t count);

}  // namespace engine
