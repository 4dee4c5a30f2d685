#pragma once

#include "core/prelude.h"
#include "engine/scene/scenes.h"

namespace game {

/// A component that is made on first use, on an object named `T::kName` that lasts for the run.
template <class T>
class SingleComponentManager : public Component {
 public:
  static T& Instance() {
    if (!instance_) {
      Scenes::Persistent().Instantiate(T::kName,
                                       [](SceneObject& object) { instance_ = object.Add<T>(); });
    }
    return *instance_;
  }

  virtual void Init() = 0;
  virtual void Init(Callback<bool> callback) { mCallBack = std::move(callback); }
  virtual void Uninit() = 0;

 protected:
  Callback<bool> mCallBack;

 private:
  static inline Ref<T> instance_;
};

}  // namespace game
