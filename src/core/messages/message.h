/*
 * Defines what travels over the message bus: a type, an optional countdown payload, and the
 * interface that receivers implement. A sender fills a Message, and each receiver gets it by const
 * reference in Handle, where it tells messages apart by type. One handler can therefore serve
 * several types.
 */
#pragma once

#include "core/prelude.h"

namespace game {

enum class KyrMessageType {
  OnGameStart,
  OnPrepareLevel,
  OnDonePrepareLevel,
  OnCameraCanFacing,
  OnCameraCannotFacing,
  OnMineralRestore,
  OnBagStorageChange,
  OnCurrencyChange,
  OnUpdatePlayerInfo,
  OnUpdateInventory,
  OnStorageBuilded,
  OnFreezePlayer,
  OnUnFreezePlayer,
  OnRevive,
  OnRestart,
  OnPlayerDie,
  OnSetupTut,
  OnUpdateBtn,
  OnUpdateTxtItem,
  OnUpdateBtnHome,
  OnUpdateGraphDungeon,
  OnCheckClearRoom,
  OnDonePrepareDungeon,
  OnCheckAds,
  OnHideJoysticks,
  OnShowJoysticks,
  OnPlayerStop,
  OnStartCountBoostAxe,
  OnStartCountBoostPickaxe,
  OnStartCountBoostScythe,
  OnStartCountBoostMount,
  OnEndCountBoostAxe,
  OnEndCountBoostPickaxe,
  OnEndCountBoostScythe,
  OnEndCountBoostMount,
  OnCountingBoostAxe,
  OnCountingBoostPickaxe,
  OnCountingBoostScythe,
  OnCountingBoostMount,
  OnUpdateSpriteBoostMount,
  OnShowTutJoystick,
  OnUpdateManageAi,
  OnStorageTaken,
  OnInterAdsShowed,
  OnCheckBoostHarvest,
  // Set explicitly: counting from OnGameStart as 0 reaches 44 at OnCheckBoostHarvest, so 45 and 46
  // belong to no member, and the members below run from 48 to 55.
  OnHaveBannerShow = 47,
  OnHaveBannerHide,
  OnUpdateCharacterSkin,
  OnDefaultSkin,
  OnUpdatePlayerStat,
  OnUpdateEnoughPrice,
  OnUpdateBtnAds,
  OnDoneQuest,
  OnCheckRedDot,
};

/// What the ticks of a boost or a ride carry.
struct CountdownTick {
  /// Falls from 1 to 0.
  float share = 0;
  TimeSpan remaining = 0;
};

struct Message {
  KyrMessageType type;
  // Stays at a share of 0 and no time remaining for messages that carry no countdown.
  CountdownTick data{};
};

class IMessageHandle {
 public:
  virtual void Handle(const Message& message) = 0;

 protected:
  // Protected and not virtual, so a handler cannot be deleted through this interface; whoever
  // holds an IMessageHandle pointer does not own the handler.
  ~IMessageHandle() = default;
};

}  // namespace game
