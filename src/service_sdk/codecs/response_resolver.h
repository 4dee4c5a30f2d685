#pragma once

#include <typeinfo>
#include <vector>

#include "service_sdk/client/login_response.h"
#include "service_sdk/codecs/response_formatters.h"
#include "service_sdk/mail/mail_box_item.h"

namespace service_sdk {

/// The formatters of the replies whose format a client may choose.
class IQelResponseResolver {
 public:
  virtual ~IQelResponseResolver() = default;
  virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
  virtual const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter()
      const = 0;
};

/// Mail is JSON for every client; `LoginFormatter` reads the login reply.
template <template <class> class LoginFormatter>
class BasicResponseResolver : public IQelResponseResolver {
 public:
  const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const override {
    return loginResponseJsonFormatter;
  }
  const IResponseFormatter<std::vector<MailBoxItem>>& GetMailBoxResponseFormatter() const override {
    return mailboxFormatter;
  }

 private:
  LoginFormatter<LoginResponse> loginResponseJsonFormatter;
  MailBoxItemFormatter mailboxFormatter;
};

using QelResponseResolver = BasicResponseResolver<MessagePackFormatter>;
using JsonResonseResolver = BasicResponseResolver<JsonFormatter>;

/// Finds the formatter of a reply's type.
class ResponseResolver {
 public:
  explicit ResponseResolver(const IQelResponseResolver& responseResolver)
      : responseResolver(responseResolver) {}

  /// None for a type without a formatter of its own.
  const AnyResponseFormatter* GetFormatter(const std::type_info& type) const;

  /// A type without a formatter of its own is read as JSON.
  template <class T>
  const IResponseFormatter<T>& GetFormatter() const {
    static const JsonFormatter<T> json;
    const AnyResponseFormatter* formatter = GetFormatter(typeid(T));
    return formatter ? dynamic_cast<const IResponseFormatter<T>&>(*formatter) : json;
  }

 private:
  const IQelResponseResolver& responseResolver;
};

}  // namespace service_sdk
