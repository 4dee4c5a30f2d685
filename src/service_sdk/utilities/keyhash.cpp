#include "service_sdk/utilities/keyhash.h"

#include "engine/base/digest.h"
#include "engine/base/service.h"
#include "engine/device/device.h"

namespace service_sdk::utilities {
namespace {

std::unique_ptr<ISigningCertificateSource>& Source() {
  return engine::Service<std::unique_ptr<ISigningCertificateSource>>();
}

}  // namespace

void Utils::SetSigningCertificateSource(std::unique_ptr<ISigningCertificateSource> source) {
  Source() = std::move(source);
}

std::string Utils::GetKeyhash() {
  if (engine::Device::Info().platform != engine::Platform::Android || !Source()) return "";
  const std::optional<std::string> signature = Source()->FirstSignature();
  return signature ? engine::ToHex(engine::Md5(*signature)) : "";
}

}  // namespace service_sdk::utilities
