#include "service_sdk/codecs/response_resolver.h"

namespace service_sdk {

const AnyResponseFormatter* ResponseResolver::GetFormatter(const std::type_info& type) const {
  static const StringFormatter text;
  if (type == typeid(std::string)) return &text;
  if (type == typeid(LoginResponse)) return &responseResolver.GetLoginResponseFormatter();
  if (type == typeid(std::vector<MailBoxItem>)) {
    return &responseResolver.GetMailBoxResponseFormatter();
  }
  return nullptr;
}

}  // namespace service_sdk
