/*
 * Reads a pet's three strings from its record, where each is required.
 */
#include "core/flow/mount_scriptable.h"

#include "engine/json/record.h"

namespace game {

void MountScriptable::Describe(engine::Fields& field) {
  field.Required("id", id);
  field.Required("petPreview", petPreview);
  field.Required("petSprite", petSprite);
}

}  // namespace game
