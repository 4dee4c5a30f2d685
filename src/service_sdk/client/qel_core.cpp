#include "service_sdk/client/qel_core.h"

#include "engine/scene/scenes.h"

namespace service_sdk {

QelCore& QelCore::Instance() {
  if (instance) return *instance;
  engine::LogError("Qel is NOT set up!!! Please drag QelObject to the scene and fill in appId");
  engine::Scenes::Persistent().Instantiate("Qel Decoy", [](engine::SceneObject& object) {
    instance = object.Add<QelCore>();
    instance->isDecoy = true;
  });
  return *instance;
}

/// The backend knows every build of an application as its Android one.
LoginInfo QelCore::GetLoginInfo(const std::string& forAppId) const {
  return {forAppId, Platform::ANDROID};
}

void QelCore::Awake() {
  if (instance && instance != this) {
    if (!instance->isDecoy) return Withdraw();
    instance->Withdraw();
  }
  instance = this;
  Object().SetParent(engine::Scenes::Persistent());
  SetRequestContentType(RequestContentType::MessagePack);
  QelCoreBase::Awake();
}

/// The object lasts until the end of the frame, and must not act as a client meanwhile.
void QelCore::Withdraw() {
  engine::Scenes::ActiveChanged().RemoveListeners(*this);
  SetEnabled(false);
  Object().Destroy();
}

}  // namespace service_sdk
