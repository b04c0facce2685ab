#include "game/scenes/pond_shop.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/presentation/staggered_label.hpp"
#include "game/scenes/bursts.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/world_figure.hpp"
#include "game/scenes/world_label.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/customer_spawner.hpp"
#include "game/shop/queue_manager.hpp"
#include "game/shop/seller.hpp"
#include "game/shop/sorting_order_transform.hpp"
#include "game/shop/tip_coin_controller.hpp"

namespace game {
namespace {

// World units. The shop stands right of pond 1 and above pond 2, clear of both stand panels;
// its right edge runs off the screen, where customers come in and go.
struct ShopLayout {
  // Floor, shelf with the products and awning in one picture, from the floor's lower left
  // corner at (0.17, -2.4) to the awning's top at 1.945.
  eng::Vec2 backCentre{2.42f, -0.2275f};
  eng::Vec2 backSize{4.5f, 4.345f};
  // Product p lies on the shelf at x = firstProductX + p x productStep (drawn into the back
  // picture by scripts/shop_art.py, which keeps the same numbers).
  float firstProductX = 0.68f;
  float productStep = 0.667f;
  float pickY = 0.5f;  // where a seller stands to take a product
  eng::Vec2 counterCentre{2.35f, -0.42f};
  eng::Vec2 counterSize{3.9f, 0.85f};
  float sellerLineY = -0.3f;  // sellers' feet behind the counter
  float firstSellerX = 0.75f;
  float sellerStep = 0.6f;
  float waypoint1Y = 0.05f;  // each seller's lane: up from the counter, then over to a shelf
  float waypoint2Y = 0.3f;
  int spotCount = 6;  // one for each seller
  float firstSpotX = 0.6f;
  float spotStep = 0.7f;
  float spotY = -1.45f;
  // Customers come along the counter to the upper left of their spot and step onto it; the
  // exit lies on the far side, so the first step out keeps a served customer on its spot.
  eng::Vec2 approachOffset{-0.35f, 0.5f};
  eng::Vec3 spawnPoint{5.0f, -0.95f, 0};
  eng::Vec3 exitPoint{5.0f, -1.95f, 0};
  int sellerCount = 6;
};
constexpr ShopLayout kShop;

// Pictures of a customer, from its feet; orders are on top of the figure's own.
struct CustomerLook {
  eng::Vec2 bodySize{0.72f, 0.97f};
  eng::Vec3 carriedAt{0.3f, 0.35f, 0};  // the bought product, in its hand
  float carriedSize = 0.36f;
  eng::Vec3 bubbleAt{0, 1.33f, 0};
  eng::Vec2 bubbleSize{0.68f, 0.52f};
  eng::Vec3 bubblePictureAt{-0.12f, 0.04f, 0};
  float bubblePictureSize = 0.32f;
  eng::Vec3 amountAt{0.16f, 0.04f, 0};
  float amountFont = 0.33f;
  eng::Vec2 amountSize{0.3f, 0.4f};
  eng::Vec3 faceAt{0.34f, 0.9f, 0};
  float faceSize = 0.32f;
  float speed = 2;
  // From its arrival at the door: the walk in takes about three seconds and one unit two more,
  // so the face shows when a customer has waited its turn rather than on every customer.
  float waitThreshold = 10;
};
constexpr CustomerLook kCustomer;

struct SellerLook {
  eng::Vec2 bodySize{0.72f, 0.96f};
  eng::Vec3 carriedAt{0, 0.42f, 0};  // held up in front of it
  float carriedSize = 0.44f;
  float speed = 2;
};
constexpr SellerLook kSeller;

constexpr figure::TipCoinLook kTipCoin{
    .sprite = "shop_tip_coin",
    .coinSize = {0.6f, 0.51f},
    .coinAt = {0, 0.12f, 0},
    .tapRadius = 0.5f,  // 120 canvas units across
    .amountAt = {0, -0.32f, 0},
    .amountFont = 0.32f,
    .amountSize = {1.0f, 0.4f},
    .order = 60,  // over the figures: the player must see and reach it
};
// The amount's place over the coin, at every other spot.
constexpr eng::Vec3 kTipAmountAbove{0, 0.62f, 0};

// Fixed pictures behind the figures.
constexpr int kBackOrder = -1000;

const std::vector<std::string> kCustomerLooks = {"shop_customer_0", "shop_customer_1",
                                                 "shop_customer_2", "shop_customer_3"};

using figure::Picture;
using figure::Point;

eng::GameObject& Part(eng::GameObject& parent, const std::string& name, eng::Vec3 at,
                      bool shown = true) {
  eng::GameObject& part = Point(parent, name, at);
  part.SetActive(shown);
  return part;
}

std::vector<std::string> ProductPictures(const PondContent& content) {
  std::vector<std::string> pictures;
  for (int id = 1; id <= kPondCount; ++id) pictures.push_back(content.Inventory(id).spriteIcon());
  return pictures;
}

void BuildCustomer(eng::GameObject& root, const std::vector<std::string>& products) {
  Customer& customer = root.AddComponent<Customer>();
  customer.spriteRenderer =
      Picture(root, kCustomerLooks.front(), kCustomer.bodySize, 0, figure::kFeet);
  customer.customerSprite = kCustomerLooks;
  customer.productsSprite = products;
  customer.speed = kCustomer.speed;
  customer.waitThreshold = kCustomer.waitThreshold;
  customer.offsetX = kShop.approachOffset.x;
  customer.offsetY = kShop.approachOffset.y;

  eng::GameObject& carried = Part(root, "Product", kCustomer.carriedAt, false);
  customer.spriteRendererProductsF =
      Picture(carried, "", {kCustomer.carriedSize, kCustomer.carriedSize}, 1);
  customer.productCustomerF = carried;

  eng::GameObject& bubble = Part(root, "WishBubble", kCustomer.bubbleAt, false);
  Picture(bubble, "shop_bubble", kCustomer.bubbleSize, 3);
  customer.spriteRendererProductsS =
      Picture(Point(bubble, "Picture", kCustomer.bubblePictureAt), "",
              {kCustomer.bubblePictureSize, kCustomer.bubblePictureSize}, 4);
  eng::TextRenderer& amount = WorldNumber(Point(bubble, "Amount", kCustomer.amountAt),
                                          kCustomer.amountFont, kCustomer.amountSize, 4);
  amount.color = palette::kInk;
  amount.outlineWidth = 0;
  customer.amountProductsText = amount;
  customer.productCustomerS = bubble;

  const eng::Vec2 face{kCustomer.faceSize, kCustomer.faceSize};
  eng::GameObject& impatient = Part(root, "Impatient", kCustomer.faceAt, false);
  Picture(impatient, "shop_face_angry", face, 5);
  customer.smailik1 = impatient;
  eng::GameObject& happy = Part(root, "Happy", kCustomer.faceAt, false);
  Picture(happy, "shop_face_happy", face, 5);
  customer.smailik2 = happy;
}

// One burst for the whole shop: a collected coin moves it to itself and plays it.
eng::ParticleSystem& BuildTipBurst(eng::GameObject& shop) {
  return shop.CreateChild("TipBurst")
      .AddComponent<eng::ParticleSystem>(bursts::TipCoins(kTipCoin.order + 2));
}

void BuildFixedParts(eng::GameObject& shop) {
  Picture(Point(shop, "Back", kShop.backCentre), "shop_back", kShop.backSize, kBackOrder);
  eng::GameObject& counter = Point(shop, "Counter", kShop.counterCentre);
  // Layered by its front edge: sellers stand behind it, customers in front.
  const eng::Vec3 front{kShop.counterCentre.x, kShop.counterCentre.y - kShop.counterSize.y / 2};
  Picture(counter, "shop_counter", kShop.counterSize,
          SortingOrderTransform::GetSortingOrder(front));
}

std::vector<eng::Ref<Seller>> BuildSellers(eng::GameObject& shop,
                                           const std::vector<std::string>& products) {
  eng::GameObject& line = Point(shop, "CounterLine", {kShop.counterCentre.x, kShop.sellerLineY});
  std::vector<eng::Ref<eng::GameObject>> shelves;
  for (std::size_t p = 0; p < products.size(); ++p) {
    const float x = kShop.firstProductX + static_cast<float>(p) * kShop.productStep;
    shelves.emplace_back(&Point(shop, "ShelfSpot_" + std::to_string(p), {x, kShop.pickY}));
  }
  std::vector<eng::Ref<Seller>> sellers;
  for (int k = 0; k < kShop.sellerCount; ++k) {
    const std::string name = "Seller_" + std::to_string(k);
    const float lane = kShop.firstSellerX + static_cast<float>(k) * kShop.sellerStep;
    eng::GameObject& figure = Point(shop, name, {lane, kShop.sellerLineY});
    Seller& seller = figure.AddComponent<Seller>();
    Picture(figure, "shop_seller", kSeller.bodySize, 0, figure::kFeet);
    seller.speed = kSeller.speed;
    seller.counterPosition = line;
    seller.intermediatePoint1 = Point(shop, name + "_Waypoint1", {lane, kShop.waypoint1Y});
    seller.intermediatePoint2 = Point(shop, name + "_Waypoint2", {lane, kShop.waypoint2Y});
    seller.productsSprite = products;
    seller.productPositions = shelves;
    eng::GameObject& carried = Part(figure, "Product", kSeller.carriedAt, false);
    seller.spriteRendererProducts =
        Picture(carried, "", {kSeller.carriedSize, kSeller.carriedSize}, 1);
    seller.productPlayer = carried;
    figure.SetActive(k == 0);  // the others come with the ponds
    sellers.emplace_back(&seller);
  }
  return sellers;
}

}  // namespace

int ShopSpotCount() {
  return kShop.spotCount;
}

eng::Vec3 ShopSpotPosition(int spot) {
  return {kShop.firstSpotX + static_cast<float>(spot) * kShop.spotStep, kShop.spotY, 0};
}

eng::GameObject& BuildPondShop(eng::World& world, const PondContent& content,
                               eng::GameObject& textCanvas) {
  const std::vector<std::string> products = ProductPictures(content);
  eng::GameObject& shop = world.CreateObject("PondShop");
  BuildFixedParts(shop);
  std::vector<eng::Ref<Seller>> sellers = BuildSellers(shop, products);

  FloatingText& rising = shop.CreateChild("TipTexts").AddComponent<FloatingText>();
  rising.canvas = textCanvas;
  rising.textTemplate = "Prefabs/FloatingText";
  rising.startColor = palette::kGold;
  const eng::Ref<FloatingText> risingRef(rising);
  const eng::Ref<eng::ParticleSystem> burst(BuildTipBurst(shop));
  world.RegisterTemplate(std::string(kCustomerTemplate),
                         [products](eng::GameObject& root) { BuildCustomer(root, products); });
  world.RegisterTemplate(std::string(kTipCoinTemplate), [burst, risingRef](eng::GameObject& root) {
    TipCoinController& coin =
        figure::BuildTipCoin<TipCoinController>(root, kTipCoin, burst, risingRef);
    // The spots lie closer than a long amount is wide: every other coin reads above itself.
    StaggeredLabel& stagger = root.AddComponent<StaggeredLabel>();
    stagger.label = &coin.tipCoinText->gameObject();
    stagger.rowStartX = kShop.firstSpotX;
    stagger.rowStep = kShop.spotStep;
    stagger.secondLine = kTipAmountAbove - kTipCoin.coinAt;
  });

  std::vector<eng::Ref<eng::GameObject>> spots;
  for (int i = 0; i < kShop.spotCount; ++i)
    spots.emplace_back(&Point(shop, "QueueSpot_" + std::to_string(i), ShopSpotPosition(i)));
  eng::GameObject& spawn = Point(shop, "SpawnPoint", kShop.spawnPoint);
  eng::GameObject& exit = Point(shop, "ExitPoint", kShop.exitPoint);

  QueueManager& queue = shop.CreateChild("QueueManager").AddComponent<QueueManager>();
  queue.queuePositions = spots;
  queue.sellers = std::move(sellers);
  queue.customerPrefab = std::string(kCustomerTemplate);
  queue.exitPoint = exit;
  queue.spawnPoint = spawn;
  queue.tipCoinPrefab = std::string(kTipCoinTemplate);

  CustomerSpawner& spawner = shop.CreateChild("CustomerSpawner").AddComponent<CustomerSpawner>();
  spawner.customerPrefabs = std::string(kCustomerTemplate);
  spawner.queueManager = queue;
  spawner.spawnPoint = spawn;
  spawner.exitPoint = exit;
  return shop;
}

}  // namespace game
