#pragma once

#include <string>

#include "engine/json/record.h"
#include "service_sdk/analytics/event_item.h"
#include "service_sdk/client/login_info.h"
#include "service_sdk/transport/request_info.h"

namespace service_sdk {

/// Any request model but the login and the batch.
class ISerializableObject {
 public:
  virtual ~ISerializableObject() = default;
  virtual std::string ToJson() const = 0;
};

/// Lends a record, map or vector to a resolver.
template <class T>
class Serializable : public ISerializableObject {
 public:
  explicit Serializable(const T& model) : model_(model) {}
  std::string ToJson() const override { return engine::ToJson(model_); }

 private:
  const T& model_;
};

template <class T>
class IRequestResolver {
 public:
  virtual ~IRequestResolver() = default;
  /// Fills the request's body. Threads call it too.
  virtual void Resolve(RequestInfo& requestInfo, const T& input) const = 0;
};

class IQelRequestResolver : public IRequestResolver<EventBatch>,
                            public IRequestResolver<LoginInfo>,
                            public IRequestResolver<ISerializableObject> {
 public:
  using IRequestResolver<EventBatch>::Resolve;
  using IRequestResolver<LoginInfo>::Resolve;
  using IRequestResolver<ISerializableObject>::Resolve;
};

namespace resolvers {

/// Everything as JSON.
class QelRequestResolver : public IQelRequestResolver {
 public:
  void Resolve(RequestInfo& requestInfo, const EventBatch& input) const override;
  void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override;
  void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override;
};

}  // namespace resolvers

namespace core {

/// The login and the batches as MessagePack, the rest as JSON.
class QelRequestResolver : public resolvers::QelRequestResolver {
 public:
  using resolvers::QelRequestResolver::Resolve;
  void Resolve(RequestInfo& requestInfo, const EventBatch& input) const override;
  void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override;
};

}  // namespace core
}  // namespace service_sdk
