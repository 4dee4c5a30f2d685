/*
 * Builds a window from its template inside a given container, giving it a rectangle before the
 * template fills it.
 */
#include "core/ui/panel_manager.h"

#include "engine/ui/rect_transform.h"

namespace game {

SceneObject& PanelManager::CreatePanel(const PanelTemplate& panel, SceneObject& container) {
  return container.Instantiate(panel.name, [&panel](SceneObject& object) {
    RectTransform::Of(object);
    panel.build(object);
  });
}

}  // namespace game
