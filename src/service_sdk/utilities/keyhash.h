#pragma once

#include <memory>
#include <optional>
#include <string>

namespace service_sdk::utilities {

/// The bridge to Android's package manager, which an Android build supplies.
class ISigningCertificateSource {
 public:
  virtual ~ISigningCertificateSource() = default;
  /// The bytes of the first signature of the application's package, if it has one.
  virtual std::optional<std::string> FirstSignature() = 0;
};

class Utils {
 public:
  static void SetSigningCertificateSource(std::unique_ptr<ISigningCertificateSource> source);
  /// The MD5 digest of the signing certificate in hexadecimal; "" without one, and off Android.
  static std::string GetKeyhash();
};

}  // namespace service_sdk::utilities
