#include "support/drawn_hero.h"

#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

namespace game {
namespace {

/// Longer than a clip takes to fade into the next.
constexpr double kFadeSeconds = 0.5;

}  // namespace

void PictureTest::SetUp() {
  GameTest::SetUp();
  session.options.display = Display::Offscreen;
  session.options.screenWidth = 540;
  session.options.screenHeight = 960;
}

const Picture& PictureTest::Hero() { return AtRest(heroes_, Picture::Drawn); }

const Picture& PictureTest::Armed() { return AtRest(armed_, Picture::Drawn, true); }

const Picture& PictureTest::Feet() { return AtRest(feet_, Picture::Base); }

const Picture& PictureTest::AtRest(std::map<std::string, Picture>& pictures,
                                   Picture (*draw)(Vec2, const Keep&), bool isArmed) {
  PlayerController& player = Player();
  const std::string key = fmt::format("{}{}", player.isMount, player.anim->Object().Scale().x);
  auto [cached, isNew] = pictures.try_emplace(key);
  if (!isNew) return cached->second;
  // At the start of his idle clip he stands at rest, before he breathes in; it is held there
  // while it fades in.
  Animator& animator = *player.anim->animator;
  const float speed = animator.Speed();
  animator.SetSpeed(0);
  animator.Play(NameOf(PlayerAnimation::Idle));
  session.Wait(kFadeSeconds);
  Skeleton& skeleton = *player.anim->skeleton;
  const std::vector<std::string> skins = skeleton.Skins();
  std::vector<std::string> unarmed = skins;
  std::erase_if(unarmed,
                [isArmed](const std::string& skin) { return !isArmed && skin.starts_with("wp/"); });
  skeleton.SetSkins(unarmed);
  cached->second = draw(player.Position(), Under(player.anim->Object()));
  skeleton.SetSkins(skins);
  animator.SetSpeed(speed);
  return cached->second;
}

}  // namespace game
