#pragma once

#include <string_view>

namespace service_sdk {

/// Hands the bytes to everything that reads a reply. Only a refusal of the kind that the senders
/// expect is caught.
void DecodeAsEveryReply(std::string_view bytes);

}  // namespace service_sdk
