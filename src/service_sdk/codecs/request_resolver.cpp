#include "service_sdk/codecs/request_resolver.h"

#include "engine/message_pack/message_pack.h"

namespace service_sdk {
namespace resolvers {

void QelRequestResolver::Resolve(RequestInfo& requestInfo, const EventBatch& input) const {
  requestInfo.SetBodyRaw(engine::ToJson(input));
}

void QelRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& input) const {
  requestInfo.SetBodyRaw(engine::ToJson(input));
}

void QelRequestResolver::Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const {
  requestInfo.SetBodyRaw(input.ToJson());
}

}  // namespace resolvers

namespace core {

void QelRequestResolver::Resolve(RequestInfo& requestInfo, const EventBatch& input) const {
  requestInfo.SetBodyRaw(engine::ToMessagePack(input));
  requestInfo.SetMessagePackContentType();
}

void QelRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& input) const {
  requestInfo.SetBodyRaw(engine::ToMessagePack(input));
  requestInfo.SetMessagePackContentType();
}

}  // namespace core
}  // namespace service_sdk
