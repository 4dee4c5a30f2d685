/*
 * Wraps OpenSSL's hashes and random source in plain strings. Both hashes share one helper, and a
 * failure in OpenSSL becomes an exception rather than an incomplete result.
 */
#include "engine/base/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::string Digest(std::string_view bytes, const EVP_MD* method) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, method, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  // The buffer fits the largest digest; `size` cuts it to the real one, 32 bytes for SHA-256 and
  // 16 for MD5.
  return {digest.begin(), digest.begin() + size};
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // As unsigned char a byte such as 0xff prints as "ff"; a signed one would come out negative.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string Sha256Hex(std::string_view bytes) { return ToHex(Digest(bytes, EVP_sha256())); }

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system has no random bytes");
  }
  return bytes;
}

}  // namespace engine
