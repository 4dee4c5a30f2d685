#pragma once

#include "service_sdk/client/qel_core_base.h"

namespace service_sdk {

/// The client that an application puts on an object of its own: `object.Add<QelCore>(settings)`.
/// The first to wake up stays for the whole run, across scenes; later ones destroy their objects.
class QelCore : public QelCoreBase {
 public:
  explicit QelCore(BackendSettings settings = {}) : QelCoreBase(std::move(settings)) {}

  /// Before there is a client, this logs an error and makes a decoy, which never logs in and gives
  /// way to the real one.
  static QelCore& Instance();

  using QelCoreBase::GetLoginInfo;
  const IQelRequestResolver& GetRequestResolver() const override { return requestResolver; }
  const IQelResponseResolver& GetResponseResolver() const override { return responseResolver; }

 private:
  LoginInfo GetLoginInfo(const std::string& forAppId) const override;
  void Awake() override;
  void Withdraw();

  static inline engine::Ref<QelCore> instance;

  core::QelRequestResolver requestResolver;
  QelResponseResolver responseResolver;
  bool isDecoy = false;
};

}  // namespace service_sdk
