/*
 * Groups the three message types that link a countdown to its widget, so that sender and listener
 * take them from the same constant and cannot drift apart. The tool controllers send all three
 * themselves. For the mount, `PlayerController` sends the start and the end while
 * `MountController` sends the ticks.
 */
#pragma once

#include "core/messages/message.h"

namespace game {

/// How a boost or a ride tells its widget of itself.
struct BoostMessages {
  KyrMessageType start;
  // Carries the share of the time that is left, which fills the bar, and the remaining time for
  // the clock.
  KyrMessageType tick;
  // Also sent when a controller is enabled with no time left, so it can arrive without a start
  // before it.
  KyrMessageType end;
};

inline constexpr BoostMessages kAxeMessages{KyrMessageType::OnStartCountBoostAxe,
                                            KyrMessageType::OnCountingBoostAxe,
                                            KyrMessageType::OnEndCountBoostAxe};
inline constexpr BoostMessages kPickaxeMessages{KyrMessageType::OnStartCountBoostPickaxe,
                                                KyrMessageType::OnCountingBoostPickaxe,
                                                KyrMessageType::OnEndCountBoostPickaxe};
inline constexpr BoostMessages kScytheMessages{KyrMessageType::OnStartCountBoostScythe,
                                               KyrMessageType::OnCountingBoostScythe,
                                               KyrMessageType::OnEndCountBoostScythe};
inline constexpr BoostMessages kMountMessages{KyrMessageType::OnStartCountBoostMount,
                                              KyrMessageType::OnCountingBoostMount,
                                              KyrMessageType::OnEndCountBoostMount};

}  // namespace game
