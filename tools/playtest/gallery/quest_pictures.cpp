/*
 * Photographs each story at its last page and the quest card once for every quest, then in its
 * complete and cleared states. Both functions begin a game first, since the windows, the card and
 * the saved quests belong to it.
 */
#include "core/save/data_controller.h"
#include "engine/assets/assets.h"
#include "playtest/gallery/gallery.h"
#include "playtest/sight.h"
#include "quests/mission_ui.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"
#include "scenes/quests/story_window.h"

namespace playtest {
namespace {

constexpr double kFadeSeconds = 1.1;

void ShootStories(Gallery& gallery) {
  gallery.Begin({"quest q_c_coin_20"});
  for (const auto& [name, lines] : Content<StoryBook>().stories) {
    PanelManager::Instance().CreatePanel(StoryWindow(name));
    // The first page shows without a tap, so a story of 4 lines takes 3.
    for (std::size_t i = 1; i < lines.size(); ++i) gallery.finger.Tap("story_page");
    gallery.Shoot("story_" + name, kFadeSeconds);
    gallery.CloseWindows();
  }
}

void ShootCards(Gallery& gallery) {
  gallery.Begin({"quest q_c_coin_20"});
  MissionUI& card = *Quests().missionUI;
  for (const QuestScriptable& quest : Quests().questScriptables) {
    // Each listed quest must have a record in the save, as the result is dereferenced unchecked.
    card.SetupMission(quest, *SavedPlayer().FindQuest(quest.id));
    gallery.Shoot("card_" + quest.id);
  }
  card.ShowComplete();
  gallery.Shoot("card_complete", 2.5);
  card.ShowCleared();
  gallery.Shoot("card_cleared");
}

const Gallery::Set kStories("quest_stories", ShootStories);
const Gallery::Set kCards("quest_cards", ShootCards);

}  // namespace
}  // namespace playtest
