/*
 * Checks that the packaged rigs refer to sprites that exist, and that two small rigs written as
 * JSON inside the tests resolve skins and resting bounds as expected. Those tests first register a
 * rig under a name with Rig::Define and then build a Skeleton from that name.
 */
#include "engine/animation/skeleton.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SkeletonTest = EngineTest;

TEST_F(SkeletonTest, EveryPackagedRigLoadsAndFindsItsSprites) {
  ASSERT_FALSE(Rig::Names().empty());
  for (const std::string& name : Rig::Names()) {
    for (const auto& [skinName, skin] : Rig::Get(name).skins) {
      for (const auto& attachment : skin) {
        // A skin may leave a slot without an attachment, or name no sprite for it; neither is an
        // error.
        if (!attachment || attachment->sprite.empty()) continue;
        EXPECT_TRUE(Sprites::Find(attachment->sprite))
            << name << ", skin " << skinName << ": " << attachment->sprite;
      }
    }
  }
}

TEST_F(SkeletonTest, LaterSkinsLieOverEarlierOnes) {
  Rig::Define("doll", R"({
    "bones": [{"name": "body"}],
    "slots": [{"name": "hat", "bone": "body"}, {"name": "tool", "bone": "body"}],
    "skins": {"default": {"hat": {"sprite": "cap"}},
              "knight": {"hat": {"sprite": "helmet"}, "tool": {"sprite": "sword"}},
              "farmer": {"tool": {"sprite": "hoe"}}}
  })");
  Skeleton doll("doll");
  // Both knight and farmer dress the tool, so the later one wins with the hoe. Farmer has no hat,
  // so knight's helmet stays. The unknown name is passed over without disturbing its neighbours.
  doll.SetSkins({"knight", "unknown", "farmer"});
  EXPECT_EQ(doll.SpriteOf("hat"), "helmet");
  EXPECT_EQ(doll.SpriteOf("tool"), "hoe");
  // With no skins chosen only the default one is left, and it has a cap but no tool.
  doll.SetSkins({});
  EXPECT_EQ(doll.SpriteOf("hat"), "cap");
  EXPECT_EQ(doll.SpriteOf("tool"), "");
}

TEST_F(SkeletonTest, ASlotAtRestCoversItsSpriteWhereItsBonePlacesIt) {
  Rig::Define("shadowed", R"({
    "bones": [{"name": "ground", "x": 10, "y": -5}],
    "slots": [{"name": "shadow", "bone": "ground"}, {"name": "hat", "bone": "ground"}],
    "skins": {"default": {"shadow": {"sprite": "People/shadow", "scaleX": 2}}}
  })");
  Skeleton rig("shadowed");
  const Rect& drawn = Sprites::Get("People/shadow").trimmed;
  const std::optional<Rect> shadow = rig.RestBoundsOf("shadow");
  ASSERT_TRUE(shadow);
  EXPECT_NEAR(shadow->Size().x, 2 * drawn.Size().x / kArtPixelsPerUnit, 1e-4f);
  EXPECT_NEAR(shadow->Size().y, drawn.Size().y / kArtPixelsPerUnit, 1e-4f);
  // The bone's x of 10 is in art pixels and is not scaled, while the sprite's own offset from its
  // origin doubles along with its width.
  EXPECT_NEAR(shadow->Centre().x, 10 / kArtPixelsPerUnit + 2 * drawn.Centre().x / kArtPixelsPerUnit,
              1e-4f);
  // The hat is a slot with nothing attached, the cloak is no slot at all; neither has bounds.
  EXPECT_FALSE(rig.RestBoundsOf("hat"));
  EXPECT_FALSE(rig.RestBoundsOf("cloak"));
}

}  // namespace
}  // namespace engine
