/*
 * Reads a house advert's five required names, then checks that each names an existing sprite or
 * term. The checks come last because they need the fields filled.
 */
#include "providers/mediation/house_advert.h"

#include "engine/json/record.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"

namespace providers {

using namespace engine;

void HouseAdvert::Describe(Fields& field) {
  field.Required("poster", poster);
  field.Required("icon", icon);
  field.Required("title", title);
  field.Required("text", text);
  field.Required("line", line);
  // Pointers keep the strings from being copied into the list.
  for (const std::string* sprite : {&poster, &icon}) {
    field.Check(Sprites::Find(*sprite) != nullptr, "there is no sprite " + *sprite);
  }
  for (const std::string* term : {&title, &text, &line}) {
    field.Check(Localization::HasTerm(*term), "there is no term " + *term);
  }
}

}  // namespace providers
