/*
 * Loads scenes and templates from JSON held in memory and checks which objects result, how their
 * references are wired and which error a bad file gives. The fixture supplies the files, and Open
 * puts further objects into a scene called Test. Background loads advance only as frames run, so
 * tests step the game between a request and its check. Probes show the outcome through their
 * notes, numbers and references.
 */
#include <gtest/gtest.h>

#include "engine/scene/Probe.h"

namespace Velmora {
namespace {

struct LoadingTest : testing::Test {
    TestGame game{{
                      {"scenes/One.json", R"({"objects": [{"name": "One", "Probe": {}}]})"},
                      {"scenes/Two.json", R"({"objects": [{"name": "Two", "Probe": {}}]})"},
                      {"data/test/Bell.json", R"({"type": "EventChannel"})"},
                      {"templates/Loop.json", R"({"children": [{"template": "Loop"}]})"},
                      {"templates/Row.json", R"({"parameters": {"number": 1}, "Probe": {"other": "Cell"},
                          "children": [{"name": "Cell", "Probe": {"number": "$number"}}]})"},
                  },
                  Probe::Install};
    // Declared after `game`, because members are initialised in order and the stage belongs to the
    // game.
    Stage& stage = Global<Stage>();
};

TEST_F(LoadingTest, OfTwoRequestsInOneFrameTheLastWins) {
    const auto overtaken = stage.LoadInBackground("One");
    stage.Load("Two");
    game.Frames(5);
    EXPECT_EQ(Probe::TakeNotes(), "Two:create Two:enable Two:start ");
    // The overtaken load creates nothing yet still counts as done, so whoever waits for it is not
    // left waiting.
    EXPECT_TRUE(overtaken->IsDone());
}

TEST_F(LoadingTest, AHeldSceneWaitsAndOnlyLastingObjectsSurviveIt) {
    game.Open(R"({"name": "Kept"}, {"name": "Lost"})");
    game.Find("Kept").KeepAcrossScenes();
    stage.LoadOverlay("One");
    game.Frames(4);
    EXPECT_TRUE(FindNamed("One") && FindNamed("Lost"));

    const auto load = stage.LoadInBackground("Two");
    load->holdActivation = true;
    game.Frames(10);
    // A held load stops at 0.9 with the old scene still active; a single frame after the hold is
    // lifted completes the change.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(stage.ActiveSceneName(), "Test");
    load->holdActivation = false;
    game.Frames();
    EXPECT_EQ(stage.ActiveSceneName(), "Two");
    // The overlay goes together with the scene it lay on, and only the object marked as kept
    // remains.
    EXPECT_TRUE(FindNamed("Kept") && !FindNamed("Lost") && !FindNamed("One"));
}

TEST_F(LoadingTest, EachCopyOfATemplateIsWiredToItself) {
    // `each` makes Row0 and Row1 with 7 and 8, and `step` shifts each copy by 2 along x. Every
    // copy's `other` must lead to its own Cell, not to the first Cell in the scene. `set` reaches
    // into a copy by path after the template's parameters, so Odd's 9 replaces the default 1.
    game.Open(
        R"({"each": [{"n": 7}, {"n": 8}], "step": [2, 0, 0], "name": "Row${index}", "template": "Row", "with": {"number": "$n"}},
                 {"name": "Odd", "template": "Row", "set": {"Cell/Probe.number": 9, "Cell.active": false}},
                 {"name": "Maker", "Probe": {"copy": "Row", "objects": ["Row1/Cell", "."]}})");
    EXPECT_EQ(game.Get<Probe>("Row0").other->number, 7);
    EXPECT_EQ(game.Get<Probe>("Row1").other->number, 8);
    EXPECT_EQ(game.Get<Probe>("Odd").other->number, 9);
    EXPECT_FALSE(game.Find("Odd/Cell").IsActive());
    const Probe& maker = game.Get<Probe>("Maker");
    EXPECT_EQ(maker.objects[0]->Position(), Vec3(2, 0, 0));
    // A copy made from code gets no `with`, so the parameter keeps its default of 1.
    EXPECT_EQ(Instantiate(maker.copy).Get<Probe>()->other->number, 1);
}

TEST_F(LoadingTest, APathFindsItsWholeChainEvenPastANearerNamesake) {
    game.Open(R"({"name": "Market", "children": [{"name": "Price"}]},
                 {"name": "Ship", "children": [{"name": "Refit", "children": [{"name": "Price", "children": [{"name": "Value"}]}]}]})");
    // The first Price has no Value under it, so the search must go on to the second instead of
    // failing there.
    EXPECT_EQ(&game.Find("Price/Value"), &game.Find("Ship/Refit/Price/Value"));
    EXPECT_EQ(game.Find("Price").Parent(), &game.Find("Market"));
    EXPECT_THROW(game.Find("Market/Price/Value"), Error);
}

TEST_F(LoadingTest, ContentWiresEventsAndChannels) {
    game.Open(
        R"({"name": "A", "Probe": {"onSignal": ["B/Probe.Count", {"call": "Probe.Count", "with": 2}, "@test/Bell.Raise",
                                                      {"call": "B.SetActive", "with": false}]},
                  "EventListener": {"channel": "test/Bell", "response": {"call": "Probe.Note", "with": "rang"}}},
                 {"name": "B", "Probe": {},
                  "EventListener": {"channel": "test/Bell", "response": {"call": "Probe.Note", "with": "rang"}}})");
    // One raise of 30 adds 30 to B, adds the fixed 2 to A, rings the bell and hides B, in that
    // order. On the second raise B's listener is hidden and stays silent, but the direct call to
    // B's Count still works: 30 + 30 = 60 for B and 2 + 2 = 4 for A.
    Probe::TakeNotes();
    game.Get<Probe>("A").onSignal.Raise(30);
    game.Get<Probe>("A").onSignal.Raise(30);
    EXPECT_EQ(Probe::TakeNotes(), "B:rang A:rang B:disable A:rang ");
    EXPECT_EQ(game.Get<Probe>("A").number, 4);
    EXPECT_EQ(game.Get<Probe>("B").number, 60);
}

TEST_F(LoadingTest, ABrokenSceneIsOneErrorAndTheOldSceneGoesOn) {
    const struct {
        std::string objects, error;
    } cases[] = {
        {R"({"Prbe": {}})", "Test.json:1: 'Prbe': this is neither"},
        {R"({"Probe": {"nmber": 1}})", "Test.json:1: 'nmber': unknown field"},
        {R"({"Probe": {"other": "Nobody"}})", "'other': from Test/Object, \"Nobody\" leads to no Probe"},
        {R"({"Probe": {"objects": ["X"]}}, {"name": "X"}, {"name": "X"})", "'objects': this could be"},
        {R"({"Probe": {"channel": "Nothing"}})", "'channel': there is no asset"},
        {R"({"Probe": {"onSignal": "Probe.Jump"}})", "'onSignal': Probe lists no handler Jump"},
        {R"({"Probe": {"onSignal": "Probe.Note"}})", "'onSignal': Note takes 1 argument"},
        {R"({"template": "Row", "set": {"Sell.active": false}})", "'Sell.active': Row has no \"Sell\""},
        {R"({"template": "Loop"})", "templates/Loop.json:1: the template contains itself"},
        {R"({"layer": "Nope"})", "'layer': there is no layer"},
    };
    // Every failed Open below must leave this object in place, so the cases can follow one another
    // in the same game.
    game.Open(R"({"name": "Old"})");
    for (const auto& [objects, error] : cases) {
        game.Open(objects);
        const std::string logged = game.TakeErrors();
        // A line break would mean a second error or a message spread over lines; each fault must
        // be reported in just one.
        EXPECT_TRUE(logged.find(error) != logged.npos && logged.find('\n') == logged.npos) << logged;
        EXPECT_TRUE(FindNamed("Old"));
    }
}

}  // namespace
}  // namespace Velmora
