/*
 * Each factory here is one recipe handed to ProductHouse, which does the giving, making and
 * taking. A recipe pairs an input and an output with a production time, a WorldController member,
 * a panel, a name and the quest that counts what the player takes. Only WeavingFactory adds a step
 * of its own, at the end of its construction.
 */
#include "world/factories/factories.h"

#include "core/timing/constant.h"
#include "world/buildings/building_parts.h"

namespace game {

BreadFactory::BreadFactory()
    : ProductHouse({.input = ItemType::Wheat,
                    .output = ItemType::Bread,
                    .producer = {Constant::timeGenBread, &WorldController::breadFactory,
                                 &PanelManager::breadFactoryPanel, "bread_factory"},
                    .quest = "q_c_bread_20"}) {}

// Gold, iron, plank and weaving all use timeGenPlank, so a change to that constant alters the pace
// of all four.
GoldFactory::GoldFactory()
    : ProductHouse({.input = ItemType::Gold,
                    .output = ItemType::GoldBar,
                    .producer = {Constant::timeGenPlank, &WorldController::goldFactory,
                                 &PanelManager::goldFactoryPanel, "gold_factory"},
                    .quest = "q_c_goldBar"}) {}

IronFactory::IronFactory()
    : ProductHouse({.input = ItemType::Iron,
                    .output = ItemType::IronBar,
                    .producer = {Constant::timeGenPlank, &WorldController::ironFactory,
                                 &PanelManager::ironFactoryPanel, "iron_factory"},
                    .quest = "q_c_ironBar"}) {}

PlankFactory::PlankFactory()
    : ProductHouse({.input = ItemType::Wood,
                    .output = ItemType::Plank,
                    .producer = {Constant::timeGenPlank, &WorldController::plankFactory,
                                 &PanelManager::plankFactoryPanel, "plank_factory"},
                    .quest = "q_c_plank_20"}) {}

// The name passed here is "stone_factory", unlike the class and the panel, so a search for the
// workshop by name must use that string.
StoneWorkshop::StoneWorkshop()
    : ProductHouse({.input = ItemType::Rock,
                    .output = ItemType::StoneBrick,
                    .producer = {Constant::timeGenStone, &WorldController::stoneWorkshop,
                                 &PanelManager::stoneWorkshopPanel, "stone_factory"},
                    .quest = "q_c_stoneBrick_20"}) {}

WeavingFactory::WeavingFactory()
    : ProductHouse({.input = ItemType::DryLeaf,
                    .output = ItemType::Rope,
                    .producer = {Constant::timeGenPlank, &WorldController::weavingFactory,
                                 &PanelManager::WeavingFactoryPanel, "weaving_factory"},
                    .quest = "q_c_rope"}) {}

// Runs from CheckIfEnough when construction completes, not when a built factory is loaded through
// Init. A factory without a ChangeSkinBuilding is left as it is.
void WeavingFactory::OnBuilt() {
  if (auto* skin = Object().Find<ChangeSkinBuilding>()) skin->SetupSkinFirstBuild();
}

}  // namespace game
