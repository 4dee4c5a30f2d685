#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

class Tutorial;

/// The tutorials of a scene, by id. An id that the scene lacks is ignored.
class TutController : public Singleton<TutController> {
 public:
  std::vector<Ref<Tutorial>> tutorials;

  void PrepareTut(std::string_view id) const;
  void StartTut(std::string_view id) const;
  void OnClickShowTut(std::string_view id) const;
  void NextStep(std::string_view id) const;
  void DoneTut(std::string_view id) const;

  Tutorial* Find(std::string_view id) const;

 private:
  void Call(std::string_view id, void (Tutorial::*operation)()) const;
};

}  // namespace game
