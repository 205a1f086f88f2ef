/*
 * Drives the save slots through real files and checks what comes back from them. The fixture keeps
 * one started game, puts raw text into a slot file, loads it, and compares snapshots of the live
 * state as decrypted text. Gold spent or gained is not written at once but at the end of a frame
 * or when a slot is next used, so the order of changes, Frames calls and disk reads matters
 * throughout. The last test uses two games in turn on one data folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SaveKey.h>

#include "engine/core/Text.h"
#include "engine/data/Content.h"
#include "foundation/save/DataEncryption.h"
#include "foundation/services/PopupWrapper.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/PortEconomy.h"
#include "support/StartedGame.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

/// A game with something in every key of the ship's record.
std::string Veteran() {
    // Parsing and dumping puts the text into the game's own layout, so tests can replace members
    // such as "_gold":48000 by exact match, however the file is spaced.
    return Json::Load(canonical(*Content::Find("Layers.json")).parent_path() / "../tests/saves/veteran.json").Dump();
}

class Saves : public testing::Test, public Tracked {
protected:
    // The members are already built when this body runs, so the game is up and `popups` is ready
    // to collect every message shown from here on.
    Saves() {
        Assets::Load<PopupWrapper>("Popup").OnMenuActivation.Add(
            this, [this](const std::string& text, const Sprite*) { popups.push_back(text); });
    }

    static std::string OnDisk(int slot) { return ReadFile(StartedGame::SlotPath(slot)); }
    static Json Saved(int slot) { return Json::Parse(DataEncryption::DecryptText(OnDisk(slot)), "slot"); }
    static int SavedGold(int slot) { return Saved(slot)["_shipProgress"]["_gold"].Int(); }
    // Uses the same encoding as a save but leaves the disk alone. Comparing two of these texts
    // compares every saved key at once.
    std::string Live() { return DataEncryption::DecryptText(manager.EncodeSnapshot()); }

    // The text goes to disk as it is, plain or encrypted, and the result tells whether the game
    // accepted it.
    bool LoadText(int slot, const std::string& text) {
        WriteFile(StartedGame::SlotPath(slot), text);
        return game.Load(slot);
    }

    /// Leaves a mark on every port and on the fog.
    void Explore() {
        PortEconomy::AdvanceAfterVoyage(*ship._worldMapPorts, 9);
        for (SO_Port* port : ship._worldMapPorts->_portsListData) {
            port->_portMapData._save._visited = true;
            port->_portMapData._save._questsCompleted = 1;
            port->_portMapData._save._portNewCommercialQuestCooldown = 4;
            port->_portMapData.QuestProgress()[0] = QuestProgression::Completed;
        }
        SO_Fog& fog = *Assets::All<SO_Fog>().front();
        fog._tutorialFinish = true;
        fog.EliminateASection();
        game.Frames();
    }

    // Declared before `manager` and `ship`, which refer to parts of the game it starts; members
    // are built in the order of their declaration.
    StartedGame game;
    GameManager& manager = StartedGame::Manager();
    ShipModule& ship = ShipModule::Current();
    std::vector<std::string> popups;
};

TEST_F(Saves, APlainSlotIsRewrittenWithEveryKeyInOrderAndOpensslReadsIt) {
    ASSERT_TRUE(LoadText(0, Veteran()));
    game.Frames();
    EXPECT_FALSE(manager.IsUserUnencrypted());

    const std::string slot = StartedGame::SlotPath(0);
    // With -a -A openssl expects base64 on a single line, so the command holds the slot to that
    // form as well as to the cipher.
    const std::string command = fmt::format("openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in '{}' -out '{}.txt'",
                                            kSaveKey, kSaveIv, slot, slot);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string veteran = Veteran();
    // The record's closing brace is cut off so that the text can run on into the map progress,
    // which the rewritten slot adds after the ship. Only the beginning is compared.
    const std::string expected = veteran.substr(0, veteran.size() - 1) + R"(,"_mapProgress":{"_ports":[{"_visited":)";
    EXPECT_EQ(ReadFile(slot + ".txt").substr(0, expected.size()), expected);
}

TEST_F(Saves, ASlotComesBackWholeAndLeavesNothingInTheNext) {
    game.Create(1);
    // Taken before any other slot is loaded, so it is the measure of a new game that nothing has
    // touched.
    const std::string fresh = Live();
    ASSERT_TRUE(LoadText(0, Veteran()));
    Explore();
    const std::string explored = Live();
    PortMapData& renamed = ship.DockedPort();
    // Set after the snapshot was taken. A port's name is content, not progress, so loading another
    // slot must leave it alone.
    renamed._name = "Port Anne";

    ASSERT_TRUE(game.Load(1));
    EXPECT_EQ(Live(), fresh);
    EXPECT_EQ(renamed._name, "Port Anne");
    ASSERT_TRUE(game.Load(0));
    EXPECT_EQ(Live(), explored);
    game.Create(2);
    EXPECT_EQ(Live(), fresh);
}

TEST_F(Saves, MissingKeysTakeTheirDefaultsWhateverWasLoadedBefore) {
    const std::string bare = R"({"_shipProgress":{"_dockedPort":5,"_parrot":true},"_mapProgress":{"_ports":[{}]}})";
    ASSERT_TRUE(LoadText(1, bare));
    // The bare slot is loaded first in a game that has loaded nothing else. The same text is
    // loaded again after a full, explored game, and must give the same state.
    const std::string alone = Live();
    EXPECT_EQ(ship._tutorialStep, 1);
    EXPECT_GT(ship._worldMapPorts->_portsListData[0]->_portMapData.GetPriceForCurrentCapacityInPort(ResourceType::Wood),
              0);

    ASSERT_TRUE(LoadText(0, Veteran()));
    Explore();
    ASSERT_TRUE(LoadText(1, bare));
    EXPECT_EQ(Live(), alone);
}

TEST_F(Saves, DamagedSlotsAreRefusedAndNothingChanges) {
    game.Create(0);
    const std::string before = Live();
    // If the searched text no longer occurred in the veteran record, the result would be an intact
    // save, and the case would fail because it loads.
    const auto with = [](std::string_view what, std::string_view instead) {
        return ReplaceAll(Veteran(), what, instead);
    };
    const auto besideShip = [&](const std::string& member) {
        return with(R"("_shipProgress")", member + R"(,"_shipProgress")");
    };
    std::string manyRecords = "{}";
    // Makes 100 records in all: the first one and 99 more.
    for (int i = 0; i < 99; ++i) manyRecords += ",{}";

    // The cut at 1024 characters ends on a whole base64 group and a whole cipher block (768 bytes,
    // 48 blocks of 16), while the one at 1001 breaks off inside a group.
    const std::string cases[] = {
        "",
        "not a save",
        OnDisk(0).substr(0, 1024),
        OnDisk(0).substr(0, 1001),
        DataEncryption::EncryptText("[1]"),
        Veteran().substr(0, 500),
        Veteran() + std::string(2'000'000, ' '),
        "{\"x\":" + std::string(100'000, '['),
        with(R"("_gold":48000)", R"("_gold":"much")"),
        with(R"("_gold":48000)", R"("_gold":1e30)"),
        with(R"("_dockedPort":5)", R"("_dockedPort":26)"),
        with(R"("_level":3)", R"("_level":4)"),
        with(R"("_level":3)", R"("_level":-1)"),
        with(R"("_type":10)", R"("_type":11)"),
        with(R"("_hatSlot":2)", R"("_hatSlot":77)"),
        besideShip(R"("_mapProgress":{"_ports":[)" + manyRecords + "]}"),
        besideShip(R"("_mapProgress":{"_ports":[{"_townResources":[{"_type":2}]}]})"),
        besideShip(R"("_fogProgress":{"_fogDatas":[)" + manyRecords + "]}"),
    };
    for (int index = 0; const std::string& text : cases) {
        SCOPED_TRACE(index++);
        ASSERT_FALSE(LoadText(1, text));
        EXPECT_TRUE(manager.IsSlotDamaged(SlotFile::Name(1)));
        // Neither naming the captain nor saving may write over the refused slot.
        manager.RegisterPlayerName(SlotFile::Name(1), "Mary");
        manager.SaveUser();
        game.Frames();
        // Compared as a plain condition, so that a failure does not print the texts, one of which
        // is over two million characters long.
        EXPECT_TRUE(Live() == before);
        EXPECT_TRUE(OnDisk(1) == text);
    }
    EXPECT_EQ(popups.at(0), "This save is damaged and cannot be loaded.");
}

TEST_F(Saves, AWriteWaitsForTheEndOfTheFrameOrForTheNextUseOfASlot) {
    game.Create(1, "Mary");
    game.Create(0);
    const int start = SavedGold(0);
    ship.ConsumeGold(10);
    ship.GainGold(3, false);
    EXPECT_EQ(SavedGold(0), start);
    game.Frames();
    // Both changes, 10 spent and 3 gained, arrive in a single write.
    EXPECT_EQ(SavedGold(0), start - 7);

    ship.ConsumeGold(1);
    // Asking about another slot writes out the pending change first, with no frame in between: 7
    // and 1 make 8.
    EXPECT_EQ(manager.GetUserPlayerName(SlotFile::Name(1)), "Mary");
    EXPECT_EQ(SavedGold(0), start - 8);

    // Slot 1 is selected now, but slot 0 is still the one in play.
    ship.ConsumeGold(1);
    game.Frames();
    EXPECT_EQ(SavedGold(0), start - 9);
    EXPECT_EQ(SavedGold(1), start);

    manager.EnterPlayerFilename(SlotFile::Name(0));
    ship.ConsumeGold(1);
    manager.DeleteUser();
    // Gold is spent on both sides of the deletion, and neither pending write may bring the file
    // back.
    ship.ConsumeGold(1);
    EXPECT_FALSE(manager.FilenameExists(SlotFile::Name(0)));
}

TEST_F(Saves, AFailedWriteIsToldAndTheNextSaveTriesAgain) {
    const Path folder = StartedGame::SlotPath(0).parent_path();
    // A plain file now stands where the slots' folder should be, so no slot can be written inside
    // it.
    WriteFile(folder, "in the way");
    game.Create(0);
    EXPECT_EQ(popups.at(0), "The game could not be saved.");
    EXPECT_NE(game.TakeErrors(), "");

    remove(folder);
    ship.ConsumeGold(1);
    game.Frames();
    EXPECT_EQ(Saved(0)["_playerName"].Text(), "Anne");

    // A write that stops half way leaves the slot as it was.
    const std::string whole = OnDisk(0);
    // The name has to match the temporary file this process writes before replacing the slot. A
    // folder that is not empty takes its place, so that write cannot succeed.
    const Path temporary = fmt::format("{}.{}.tmp", StartedGame::SlotPath(0).string(), getpid());
    create_directories(temporary / "in the way");
    popups.clear();
    ship.ConsumeGold(1);
    game.Frames();
    EXPECT_EQ(popups, std::vector<std::string>{"The game could not be saved."});
    EXPECT_NE(game.TakeErrors(), "");
    EXPECT_TRUE(OnDisk(0) == whole);
}

TEST(Quitting, WritesThePendingSave) {
    // Declared outside the block so that the folder outlives the first game and serves the second.
    const TemporaryFolder data;
    {
        StartedGame game(data.Location());
        game.Create(0);
        ShipModule::Current().ShipName = "Second Wind";
        // No frame runs after this, so the write is still pending when the game is destroyed at
        // the end of the block.
        ShipModule::SaveData();
    }
    StartedGame game(data.Location());
    ASSERT_TRUE(game.Load(0));
    EXPECT_EQ(ShipModule::Current().ShipName, "Second Wind");
}

}  // namespace
}  // namespace Velmora
