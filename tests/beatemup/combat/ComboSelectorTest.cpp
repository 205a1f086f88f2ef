#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Dropdown.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

using enum ComboID;

TEST(ComboSelector, OpensOnTheEquippedCardAndKeepsTheKindChosen) {
    // The equipped card is the second one unlocked: its id, 2, is no place in a list of two.
    StartedGame game;
    game.Create(0);
    ShipModule& ship = ShipModule::Current();
    ship._inventory._unlockedCombos = {{Gunshot, 1}, {Critical, 1}};
    ComboID& equipped = ship._equipmentManager._equippedItemIDs._equippedComboCard;
    equipped = Critical;
    Global<Stage>().Load("dev/Cards");
    game.Frames(2);

    Dropdown& selector = game.Get<Dropdown>("Selector");
    EXPECT_EQ(selector.Value(), 1);
    EXPECT_EQ(selector.Options(), (std::vector<std::string>{"Gunshot", "Critical"}));
    selector.SetValue(0);
    EXPECT_EQ(equipped, Gunshot);
    selector.SetValue(1);
    EXPECT_EQ(equipped, Critical);
}

}  // namespace
}  // namespace Velmora
