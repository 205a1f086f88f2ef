/*
 * Runs small scenes for set stretches of game time and looks at particles, hit feedback and
 * sequences in between. The expected numbers follow from the rates, lives and step times in the
 * scene's JSON, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include "engine/effects/FeedbackSequence.h"
#include "engine/effects/HitFeedback.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/ModelView.h"
#include "engine/render/SpriteView.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

TEST(Particles, KeepTheirRateAndOutliveAStop) {
    TestGame game;
    game.Open(R"({ "name": "Smoke", "ParticleSystem": { "loop": true, "rate": 20, "life": 2 } })");
    auto& smoke = game.Get<ParticleSystem>("Smoke");
    game.Frames();
    EXPECT_NEAR(smoke.ParticleCount(), 40, 1) << "it starts warm";
    game.Run(3);
    smoke.Stop();
    // At 20 a second and a life of 2 seconds, 20 * 2 = 40 particles are alive. One second after
    // the stop the older half has expired, and after 2.1 seconds none is left.
    game.Run(1);
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    game.Run(1.1f);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST(Particles, AOneOffWaitsForItsChildrenAndLeavesTheGamesChanceAlone) {
    TestGame game;
    game.Open(R"({ "name": "Puff",
        "ParticleSystem": { "playOnEnable": false, "destroyWhenDone": true, "burst": 3, "life": 0.2 },
        "children": [{ "name": "Ash", "ParticleSystem": { "playOnEnable": false, "burst": 5, "life": 1 } }] })");
    // A copy, not a reference: it gives the same next number as the global source only if nothing
    // drew from that source during the run.
    RandomSource chance = Global<RandomSource>();
    const Ref<Object> puff = &game.Find("Puff");
    game.Run(1);
    puff->Get<ParticleSystem>()->Play();
    // Puff's own particles live 0.2 seconds and Ash's live 1, so at 0.5 the object must still
    // stand for its child's sake, and at 1.1 it may go.
    game.Run(0.5f);
    EXPECT_EQ(game.Get<ParticleSystem>("Ash").ParticleCount(), 5);
    game.Run(0.6f);
    EXPECT_FALSE(puff);
    EXPECT_EQ(Global<RandomSource>().Next(), chance.Next());
}

TEST(Feedback, HitsInQuickSuccessionLeaveTheBodyAsItWas) {
    TestGame game;
    game.Open(R"({ "name": "Foe", "model": "props/Crate", "HitFeedback": { "body": ".", "recoil": [1, 0, 0] } })");
    for (int hit = 0; hit < 3; ++hit) {
        game.Get<HitFeedback>("Foe").Play();
        // The next hit lands while the body is still displaced. If a hit took that place for the
        // place of rest, the body would end up away from 0.
        game.Frames(3);
        EXPECT_GT(game.Find("Foe").Position().x, 0.1f);
    }
    game.Run(0.5f);
    EXPECT_NEAR(game.Find("Foe").Position().x, 0, 1e-5f);
    EXPECT_EQ(game.Get<ModelView>("Foe").flash, 0);
}

TEST(Feedback, ASequenceFadesAndCallsOnTime) {
    TestGame game;
    game.Open(
        R"({ "name": "Logo", "SpriteView": {} }, { "name": "Intro", "FeedbackSequence": { "playOnStart": true, "steps": [
        { "fade": "SpriteView.SetAlpha", "from": 1, "to": 0, "seconds": 1 },
        { "at": 2, "call": { "call": "Logo.SetActive", "with": false } } ] } })");
    game.Run(0.5f);
    EXPECT_NEAR(game.Get<SpriteView>("Logo").color.a, 0.5f, 0.06f);
    game.Run(1);
    EXPECT_EQ(game.Get<SpriteView>("Logo").color.a, 0);
    EXPECT_TRUE(game.Find("Logo").IsActive());
    game.Run(0.6f);
    EXPECT_FALSE(game.Find("Logo").IsActive());
    EXPECT_FALSE(game.Get<FeedbackSequence>("Intro").IsPlaying());
}

}  // namespace
}  // namespace Velmora
