/*
 * Opens a scene that holds only the ship and checks that its models, textures and colours follow
 * ShipModule. Upgrades and equipped cosmetics reach the model when Refresh calls UpdateVisuals,
 * while previews go through ShipAestheticsManager and show after a frame without changing what is
 * equipped. Sail movements are asked of ShipCoreObject directly and given time to play out.
 */
#include <gtest/gtest.h>

#include "engine/data/Asset.h"
#include "engine/render/ModelView.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "ship/view/GenerateShipGameobject.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

class ShipAtTheQuay : public testing::Test {
protected:
    void SetUp() override {
        _game.Create(0);
        _game.Open(R"({ "name": "Ship", "GenerateShipGameobject": { "ship": "ship/Ship" } })");
    }

    // Adds the loaded asset to the inventory and returns that same asset, so a test can compare
    // the model with the item's own fields.
    template <class T>
    T& Own(const std::string& asset) {
        T* item = &Assets::Load<T>("cosmetics/" + asset);
        ShipModule::Current()._inventory._aesthetics.AddItemToTheCorrectList(item);
        return *item;
    }

    void Refresh() {
        _game.Get<GenerateShipGameobject>("Ship").UpdateVisuals();
        _game.Frames();
    }

    ModelView& View(std::string_view name) { return _game.Get<ModelView>(name); }

    StartedGame _game;
};

TEST_F(ShipAtTheQuay, ShowsEachUpgradeInPlaceOfTheLast) {
    Refresh();
    // Counted after a first refresh, so the comparison below starts from a ship that already has
    // its basic parts.
    const int bareCount = _game.Find("ShipModel").ChildCount();
    const Model* firstSails = View("Sails").model;

    ShipUpgrades upgrades;
    upgrades._hullSave._level = upgrades._cannonSave._level = upgrades._sailSave._level = 2;
    ShipModule::Current().ShipComponets.LoadData(upgrades);
    Refresh();
    // The second refresh changes nothing in the ship's state, so it must not add the same parts
    // again.
    Refresh();

    EXPECT_EQ(_game.Find("ShipModel").ChildCount(), bareCount + 1);
    EXPECT_TRUE(View("Hull2").model && View("Cannons2").model);
    // The sails keep their object and name and only change the model, unlike the hull and cannons,
    // which are looked up by level.
    EXPECT_NE(View("Sails").model, firstSails);
    EXPECT_EQ(View("Sails").MaterialOf("Jib").texture,
              ShipModule::Current().ShipComponets._sail.GetComponentVisualsTexture());
}

TEST_F(ShipAtTheQuay, WearsAPreviewOnlyUntilItIsRefreshed) {
    const ShipAestheticsManager& cosmetics = ShipModule::Current().ShipAesthetics;
    const auto& paint = Own<AestheticColorItem>("Colors/Teal");
    const auto& crest = Own<SailCrestItem>("Crests/Eagle");
    const auto& railing = Own<RailingItem>("Railings/Type3");

    cosmetics.PreviewColor(&paint, PartKey::kHull);
    cosmetics.PreviewColor(&paint, PartKey::kCrest);
    // The crest's colour is previewed before its shape, the railing's after. The checks below
    // expect the new crest to come in the equipped colour, while the railing keeps its previewed
    // paint.
    cosmetics.PreviewMeshType(&crest, AestheticType::SailCrest);
    cosmetics.PreviewMeshType(&railing, AestheticType::Railing);
    cosmetics.PreviewColor(&paint, PartKey::kRailing);
    _game.Frames();
    EXPECT_EQ(View("ShipModel").MaterialOf("Hull").color, paint._hullColor);
    // Paint for the hull also tints the crow's nest.
    EXPECT_EQ(View("CrowNest0").tint, paint._hullColor);
    EXPECT_EQ(View("Sails").MaterialOf("Crest").texture, crest._crest);
    EXPECT_EQ(View("Sails").MaterialOf("Crest").color, cosmetics.GetAestheticColor(PartKey::kCrest));
    EXPECT_EQ(View("Railing").model, railing._prefab);
    EXPECT_EQ(View("ShipModel").MaterialOf("Rails").color, paint._railingColor);

    // The previews were never equipped, so a refresh must bring back what the manager reports as
    // worn.
    Refresh();
    EXPECT_EQ(View("ShipModel").MaterialOf("Hull").color, cosmetics.GetAestheticColor(PartKey::kHull));
    EXPECT_EQ(View("Sails").MaterialOf("Crest").texture, cosmetics.ExtractSailCrest());
    EXPECT_EQ(View("Railing").model, cosmetics.ExtractRailing());
}

TEST_F(ShipAtTheQuay, FurlsTheForesailToShowTheCrest) {
    auto& ship = _game.Get<ShipCoreObject>("ShipModel");
    ship.LowerMainSails();
    _game.Run(1);
    // Lowering shrinks only the foresail's height, despite the method's name. The mainsail must
    // stay at full scale.
    EXPECT_LT(_game.Find("ForeSail").LocalScale().y, 0.2f);
    EXPECT_FLOAT_EQ(_game.Find("MainSail").LocalScale().y, 1);

    ship.RaiseMainSails();
    _game.Run(1);
    EXPECT_FLOAT_EQ(_game.Find("ForeSail").LocalScale().y, 1);
}

}  // namespace
}  // namespace Velmora
