#include "game/scenes/merge_templates.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/merge/item.hpp"
#include "game/merge/item_info.hpp"

namespace game {
namespace {

eng::SpriteRenderer& AddPicture(eng::GameObject& object, float size, int order) {
  auto& renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer.setSize({size, size});
  renderer.setSortingOrder(order);
  return renderer;
}

void BuildItem(eng::GameObject& root) {
  root.setName("Item");
  auto& item = root.AddComponent<Item>();
  item.visualRenderer = AddPicture(root.CreateChild("Visual"), kItemSize, kItemOrder);
  // The green arrow sits on the item's upper right corner.
  eng::GameObject& arrow = root.CreateChild("ArrowGreen");
  arrow.transform().setLocalPosition({0.62f, 0.62f, 0});
  AddPicture(arrow, 0.6f, kArrowOrder).setSprite("merge_arrow_green");
  arrow.SetActive(false);
  item.arrowBtn = arrow;
}

void BuildItemDummy(eng::GameObject& root) {
  root.setName("ItemDummy");
  auto& info = root.AddComponent<ItemInfo>();
  eng::SpriteRenderer& visual = AddPicture(root.CreateChild("Visual"), kItemSize, kCarriedOrder);
  visual.DrawOverCanvases(kCarriedCanvasOrder);
  info.visualRenderer = visual;
}

void BuildSpark(eng::GameObject& root) {
  root.setName("Spark");
  auto& image = root.AddComponent<eng::Image>();
  image.sprite = "merge_spark";
  image.raycastTarget = false;
  eng::EnsureRectTransform(root).setSizeDelta({48, 48});
}

}  // namespace

void RegisterMergeTemplates(eng::World& world) {
  world.RegisterTemplate(kItemTemplate, BuildItem);
  world.RegisterTemplate(kItemDummyTemplate, BuildItemDummy);
  world.RegisterTemplate(kSparkTemplate, BuildSpark);
}

}  // namespace game
