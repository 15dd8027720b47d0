/*
 * Builds the shop: the wares, placed out of sight in the square, and a panel with a card for each.
 * ShopManager receives every ware together with its price label and buttons, and hooks on the ware
 * keep the card's tick in step with it. A further callback copies the coin balance from the store
 * to the system's CoinText. The player must exist before AddShop runs, because the purchase
 * confetti is attached to her.
 */
#include "art/town/furniture.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "frontend/panel_manager.h"
#include "frontend/shop_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/engine.h"
#include "scenes/town/scenery.h"
#include "scenes/wiring/wiring.h"
#include "scenes/world/world.h"

using Slot::Middle;

namespace {

// Five toadstools, 72 degrees apart on a circle of radius 1.2. Turn and size vary so that they do
// not look alike: number 1 stands at 72 degrees, is turned by 40 and has scale 1.05.
Model ToadstoolRing() {
    Model ring{.footprint = 1.8f};
    for (int i = 0; i < 5; ++i)
        ring.Add(Plants::Toadstool(),
                 {Yaw(i * 72.0f) * Vec3(0, 0, 1.2f), Yaw(i * 40.0f), Vec3(0.9f + 0.15f * (i % 3))});
    return ring;
}

// Fixes the colour, so that the table can be made through a plain function pointer without
// arguments, as Ware::make requires.
Model CafeTable() { return Street::ParasolTable(Palette::coral); }

/// What the shop sells, and where in the square each thing appears.
struct Ware {
    // Also names the object in the square, its card and its buttons, so keep it distinct.
    const char* name;
    const char* caption;
    IconArt icon;
    int price;  // coins
    Model (*make)();
    Transform pose;
};

// Four wares fill the panel: cards 360 apart stand at x = -540, -180, 180 and 540. A fifth would
// be centred at 900, beyond the panel's half width of 800.
const Ware wares[] = {
    {"ToadstoolRing", "Toadstools", Icon::Toadstool, 20, ToadstoolRing, At({-7.9f, 0, -3.3f})},
    {"FlowerArch", "Flower arch", Icon::Flower, 30, Street::GardenArch, At({0, 0, 13.2f})},
    {"CafeTable", "Café table", Icon::ParasolTable, 60, CafeTable, At({7.4f, 0, -3.1f}, 20)},
    {"Piano", "Piano", Icon::Piano, 120, Furniture::Piano, At({-3.1f, 0, 7.6f}, 160)},
};

ShopManager::ShopItem AddWareCard(const Screen& panel, const Ware& ware, float x, Object& thing) {
    const Screen card = panel.AddCard(fmt::format("{}Card", ware.name), Middle(x, -45, 330, 500), Palette::cream);
    card.AddIcon("Icon", ware.icon, Middle(0, 135, 170));
    card.AddLabel("Caption", ware.caption, Middle(0, 25, 300, 64), Type::Body(46));
    ShopManager::ShopItem item{.itemName = ware.name, .itemObject = thing, .requiredCoins = ware.price};
    item.priceText = card.AddLabel("priceText", "", Middle(0, -45, 280, 70), Type::Headline(56));
    item.buyButton = card.AddPill(fmt::format("TryPurchaseItem_{}", ware.name), Icon::Coin, "BUY",
                                  Middle(-45, -165, 220, 110), Palette::orange);
    Button& shown = card.AddTickBox(fmt::format("ActivateItem_{}", ware.name), "Shown", Middle(100, -165, 110));
    item.activateButton = shown;
    // The box shows whether the thing stands in the square.
    Object& tick = *shown.GetObject().FindChild("Shown");
    // The hooks sit on the thing and not on the button, so the tick is right whoever switches the
    // thing on or off.
    Hooks& hooks = thing.Add<Hooks>();
    hooks.enabled.Add(tick, &Object::SetActive, true);
    hooks.disabled.Add(tick, &Object::SetActive, false);
    return item;
}

}  // namespace

void AddShop(World& world) {
    Object& square = world.town.AddChild("ShopItems");
    ShopManager& shop = square.Add<ShopManager>();
    shop.CompleteParticle = AddBurst(*world.system.Player, "CompleteParticle", Effect::Confetti, {0, 2.2f, 0}, 3);

    const Screen screen(world.scene, "ShopScreen", world.panels.ClickSource, 9);
    const Screen panel = screen.AddPanel("ShopPanel", "Shop", {1600, 800}, Palette::orange);
    shop.coinText = panel.AddCoinCounter("shopCoins", Placement::At(Anchor::topLeft, {215, -125}, {300, 84}));
    panel.AddCloseButton("CloseShop").OnClick(panel.GetObject(), &Object::SetActive, false);
    for (int i = 0; i < std::ssize(wares); ++i) {
        const Ware& ware = wares[i];
        // Wares start hidden, and the item handed to ShopManager carries the reference for showing
        // them.
        Object& thing = AddModelObject(square, ware.name, ware.make, ware.pose).SetActive(false);
        shop.shopItems.push_back(AddWareCard(panel, ware, (i - 1.5f) * 360, thing));
    }
    world.walker.AddButton("OpenShop", Icon::Shop, Slot::TopRight2, Palette::lime)
        .OnClick(panel.GetObject(), &Object::SetActive, true);
    // The balance shows what a new player is given, and while the shop is open it follows every purchase.
    const auto showBalance = [&system = world.system, &store = world.scene.GetEngine().Store()] {
        // CoinText is looked up at each call, so it may be assigned after AddShop, but before the
        // square starts.
        system.CoinText->text = std::to_string(store.GetInt("DollCoin"));
    };
    square.Add<Hooks>().started.Add(showBalance);
    Hooks& open = panel.GetObject().Add<Hooks>();
    open.afterFrame.Add(showBalance);
    // One last update on closing catches a change made after the panel's final frame.
    open.disabled.Add(showBalance);
}
