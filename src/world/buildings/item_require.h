#pragma once

#include <string_view>
#include <vector>

#include "core/save/items_data.h"

namespace game {

/// One row of a cost: what is still missing, or a tick once nothing is.
class itemRequire : public Component {
 public:
  Ref<Image> image;
  Ref<Image> vtick;
  Ref<Label> txt;
  Ref<Image> fill;

  virtual void SetupItem(const ItemsData& data, const ItemsData& dataReceived);
  virtual void SetupItem(double coinRequire, double coinReceived);

 private:
  void Show(std::string_view icon, double required, double received);
};

/// Makes and holds the rows of a cost that is not known when the scene is built.
class RequireContainer : public Component {
 public:
  /// Fills an object with an `itemRequire`.
  Template itemRequireTemplate;
  /// The parent of the rows; without one, this object.
  Ref<SceneObject> gridNormal;
  std::vector<Ref<itemRequire>> listItemRequire;
  std::vector<Ref<itemRequire>> listItemRequireCoin;

  /// Copies the two lists and, unless there are item rows already, makes the rows.
  void SetupRequireContainer(const std::vector<ItemsData>& required,
                             const std::vector<ItemsData>& received, double coinRequire = 0,
                             double coinReceive = 0);
  void ResetContainer();
  /// Shows the lists that were last given.
  void UpdateContent();

 private:
  itemRequire& AddRow(std::string name);

  std::vector<ItemsData> listItemDataRequire_;
  std::vector<ItemsData> listItemDataReceived_;
};

}  // namespace game
