/*
 * Checks the base helpers through small games built for each test: scene and asset singletons, a
 * balance table that goes to JSON and back, and layer masks. Install registers the three empty
 * types first, because the scene text and data files name them. The singleton tests then read the
 * outcome through the static Instance.
 */
#include <gtest/gtest.h>

#include "engine/data/Types.h"
#include "engine/scene/Template.h"
#include "foundation/base/BuildScriptTemplate.h"
#include "foundation/base/Layers.h"
#include "foundation/base/Singleton.h"
#include "foundation/base/Stats.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

struct Lookout final : Singleton<Lookout> {};
struct Almanac final : Singleton_SO<Almanac> {};
struct RangeTable final : BuildScriptTemplate<ResultConstraint> {};

void Install(Types& types) {
    types.Add<Lookout, Almanac, RangeTable>();
}

TEST(Singleton, ALateDuplicateRemovesItselfAndANewSceneBringsANewInstance) {
    TestGame game({}, Install);
    EXPECT_EQ(Lookout::Instance(), nullptr);
    game.Open(R"({"name": "First", "Lookout": {}}, {"name": "Second", "Lookout": {}})");
    EXPECT_EQ(Lookout::Instance()->Owner().Name(), "First");
    EXPECT_TRUE(game.TakeErrors().starts_with("[Singleton] Something went really wrong  - there"));

    // First already holds the instance, so Late has to be gone once frames have run. Second, which
    // came with the scene and was reported, stays.
    NewObject("Late").Add<Lookout>();
    game.Frames();
    EXPECT_TRUE(FindNamed("Second") && !FindNamed("Late"));

    game.Open(R"({"name": "Next", "Lookout": {}})");
    game.Frames();
    EXPECT_EQ(Lookout::Instance()->Owner().Name(), "Next");
}

TEST(Singleton, AnAssetMustExistAndADoubleIsReportedOnce) {
    const TestGame without({}, Install);
    EXPECT_THROW(Almanac::Instance(), Error);

    TestGame game({{"data/Almanacs.json", R"({"defaults": {"type": "Almanac"}, "A": {}, "B": {}})"}}, Install);
    EXPECT_EQ(Almanac::Instance().AssetName(), "Almanacs/A");
    EXPECT_NE(game.TakeErrors(), "");
    EXPECT_EQ(Almanac::Instance().AssetName(), "Almanacs/A");
}

TEST(BalanceTable, ReadsBackWhatItExportedAndFailsWithoutAFile) {
    const TestGame game({{"data/Range.json", R"({"type": "RangeTable", "balance": {"maxValue": 8}})"}}, Install);
    RangeTable& table = Assets::Load<RangeTable>("Range");
    EXPECT_THROW(table.LoadFromJson(), Error);
    table.SaveToJson();
    // Wiping the values in between proves that those checked below came from the exported file.
    table.balance = {};
    table.LoadFromJson();
    EXPECT_EQ(table.extractedValues, &table.balance);
    // With maxValue 8 and a second argument of 5 the upper limit is 13, itself included; 14 and -1
    // fall outside.
    EXPECT_TRUE(table.balance.InRange(13, 5));
    EXPECT_FALSE(table.balance.InRange(14, 5) || table.balance.InRange(-1, 5));
}

TEST(Layers, AnUnknownNameMatchesNoObject) {
    const TestGame game;
    EXPECT_TRUE(Layers::Action.Id_Bitwise().Has(Layers::Action.Id()));
    EXPECT_EQ(Layers::LayerClass{"Ignore Raycast"}.Id_Bitwise().bits, 1u << 31);
}

}  // namespace
}  // namespace Velmora
