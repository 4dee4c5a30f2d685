#include "service_sdk/transport/domain_helper.h"

#include "engine/base/service.h"
#include "engine/net/network.h"
#include "service_sdk/backend_settings.h"
#include "service_sdk/client/qel_core_base.h"

namespace service_sdk {
namespace {

struct Hosts {
  DomainHelper::Domains production;
  DomainHelper::Domains development;
  bool isDevelopment = false;
};

std::string Origin(const std::string& host) {
  return host.substr(0, host.find_last_not_of('/') + 1);
}

bool UsesMessagePack() {
  const QelCoreBase* client = QelCoreBase::GetInstance();
  return client && client->GetRequestContentType() == RequestContentType::MessagePack;
}

}  // namespace

void DomainHelper::Configure(const BackendSettings& settings) {
  const std::string config = Origin(settings.config);
  const std::string development = Origin(settings.development);
  engine::Service<Hosts>() = {
      .production = {config, Origin(settings.main), Origin(settings.sso), Origin(settings.game),
                     Origin(settings.ads)},
      .development = {config, development, development, development, development}};
  engine::Network::Configure(
      {config, settings.main, settings.sso, settings.game, settings.ads, development},
      settings.caFile);
}

void DomainHelper::SetDomain(Environment environment) {
  if (engine::NameOf(environment).empty()) return;
  engine::Service<Hosts>().isDevelopment = environment == Environment::Development;
}

const DomainHelper::Domains& DomainHelper::Current() {
  const Hosts& hosts = engine::Service<Hosts>();
  return hosts.isDevelopment ? hosts.development : hosts.production;
}

std::string DomainHelper::FormatUrl(const std::string& domain, std::string_view api) {
  return domain + std::string(api);
}

std::string DomainHelper::GetLoginUrl() {
  return FormatUrl(Current().domainSSO,
                   UsesMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() {
  return MainUrl(UsesMessagePack() ? "/api/analytic/log/event/batch"
                                   : "/api/analytic/log/eventbatch");
}

std::string DomainHelper::GetConfigUrl() {
  return FormatUrl(Current().domainQelConfig, "/api/config");
}

}  // namespace service_sdk
