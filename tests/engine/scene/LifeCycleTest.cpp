/*
 * Steps a small game by counted frames and compares what happened with exact strings or sums. The
 * fixture opens a scene with A and B shown and C hidden and runs it, so notes of creation already
 * wait when a test body begins. Tests about later events take or skip those notes first.
 * Callbacks, events, routines and timers all report through the probes, so one string shows their
 * order across objects.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Probe.h"

namespace Velmora {
namespace {

struct LifeCycleTest : testing::Test {
    LifeCycleTest() {
        game.Open(
            R"({"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}, {"name": "C", "active": false, "Probe": {}})");
        game.Frames();
    }
    Probe& Named(std::string_view name) { return game.Get<Probe>(name); }

    TestGame game{{}, Probe::Install};
};

Routine Pause(Probe* probe) {
    co_await Seconds(1);
    probe->Note("woke");
}

// The routine keeps its own copy of `held` for as long as it exists, so the pointer's use count
// shows whether the routine has been freed.
Routine PauseTwice(Probe* probe, [[maybe_unused]] std::shared_ptr<int> held = {}) {
    probe->Note("began");
    co_await Pause(probe);
    co_await Pause(probe);
}

TEST_F(LifeCycleTest, AHiddenObjectIsCreatedWhenFirstShown) {
    EXPECT_EQ(Probe::TakeNotes(), "A:create B:create A:enable B:enable A:start B:start ");
    // Three switches before a frame runs give create once, enable or disable at each switch, and a
    // single start that waits for the frame.
    for (const bool active : {true, false, true}) game.Find("C").SetActive(active);
    game.Frames(2);
    EXPECT_EQ(Probe::TakeNotes(), "C:create C:enable C:disable C:enable C:start ");
}

TEST_F(LifeCycleTest, AnObjectDestroyedInItsOwnCallbackLastsTheFrame) {
    const Ref<Probe> a = &Named("A");
    bool seenByB = false;
    a->update = [&] { a->Owner().Destroy(); };
    // B updates after A in the same frame, so the reference must still be set here; it turns false
    // once the frame has ended.
    Named("B").update = [&] { seenByB = a; };
    Probe::TakeNotes();
    game.Frames();
    EXPECT_TRUE(seenByB);
    EXPECT_FALSE(a);
    EXPECT_EQ(Probe::TakeNotes(), "A:disable A:destroy ");

    // Using the dead reference ends in a logged error that names B, the object whose callback used
    // it.
    Named("B").update = [&] { a->Count(1); };
    game.Frames();
    EXPECT_EQ(game.TakeErrors(), "Probe on Test/B: a reference to a Probe is not set, or its target is gone");
}

TEST_F(LifeCycleTest, AListMayChangeWhileItIsRaised) {
    Probe &a = Named("A"), &b = Named("B"), &c = Named("C");
    auto event = std::make_unique<Event<int>>();
    event->Add(&a, [&] {
        event->Remove(&b, &Probe::Count);
        // Set leaves C as the only listener, which is why the event is empty once C is destroyed.
        // C misses the raise that set it: a total of 11 instead of 10 would mean that it had heard
        // both.
        event->Set(&c, &Probe::Count);
    });
    event->Add(&b, &Probe::Count);
    event->Raise(1);
    event->Raise(10);
    EXPECT_EQ(std::pair(b.number, c.number), std::pair(0, 10));

    c.Owner().Destroy();
    game.Frames();
    EXPECT_TRUE(event->IsEmpty());
    // The event deletes itself in the middle of its own raise, and B, next in turn, must still be
    // called.
    event->Add(&a, [&] { event.reset(); });
    event->Add(&b, &Probe::Count);
    event->Raise(5);
    EXPECT_EQ(b.number, 5);
}

TEST_F(LifeCycleTest, RoutinesEndWithTheirOwnerAndDelayedCallsOutlastHiding) {
    Probe &a = Named("A"), &b = Named("B");
    const auto held = std::make_shared<int>();
    a.Start(PauseTwice(&a, held));
    a.After(1.5f, [&] { a.Note("late"); });
    b.Start(PauseTwice(&b));
    b.After(1.5f, [&] { b.Note("late"); });
    EXPECT_TRUE(Probe::TakeNotes().ends_with("A:began B:began "));
    // At sixty frames a second, 59 frames stop just short of the one-second wait and the next
    // frame ends it.
    game.Frames(59);
    EXPECT_EQ(Probe::TakeNotes(), "");
    game.Frames();
    a.Owner().Destroy();
    b.Owner().SetActive(false);
    game.Run(2);
    // Hiding acts at once while destruction waits for the frame, so B's disable precedes A's.
    // Neither routine wakes again, and only B's delayed call survives.
    EXPECT_EQ(Probe::TakeNotes(), "A:woke B:woke B:disable A:disable A:destroy B:late ");
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LifeCycleTest, OnlyRealTimePassesInAPause) {
    Probe& a = Named("A");
    a.Every(0.25f, 0.25f, [&] { a.Count(1); });
    a.AfterRealTime(0.5f, [&] { a.Count(100); });
    Time::SetScale(0);
    game.Run(1);
    EXPECT_EQ(a.number, 100);
    Time::SetScale(0.5f);
    // Two real seconds at half speed are one game second, so the quarter-second timer fires 4
    // times: 100 + 4.
    game.Run(2);
    EXPECT_EQ(a.number, 104);
}

TEST_F(LifeCycleTest, ReparentingKeepsThePlaceInTheWorld) {
    Object &a = game.Find("A"), &b = game.Find("B");
    a.SetLocalPosition({1, 0, 0});
    a.SetLocalRotation(FromEuler({0, 90, 0}));
    a.SetLocalScale(Vec3(2));
    b.SetPosition({5, 0, 0});
    b.SetParent(&a);
    // A quarter turn takes local z to world x, so 1 + 2 * 2 = 5 along x.
    EXPECT_LT(glm::distance(b.LocalPosition(), {0, 0, 2}), 1e-5f);
    a.SetLocalPosition({1, 3, 0});
    EXPECT_LT(glm::distance(b.Position(), {5, 3, 0}), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 300, 45})), {20, 300, 45}), 1e-3f);
}

TEST(TwoGames, ShareNoStateAndRepeatFromOneSeed) {
    TestGame first({}, Probe::Install);
    first.Open(R"({"name": "A", "Probe": {}})");
    Time::SetScale(0);
    const int roll = Random::Range(0, 1000000);

    // The newest game becomes the current one, and stepping the first below makes that one current
    // again.
    TestGame second({}, Probe::Install);
    EXPECT_EQ(Probe::TakeNotes(), "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(FindNamed("A"), nullptr);
    EXPECT_EQ(Random::Range(0, 1000000), roll);

    first.Frames();
    EXPECT_EQ(Probe::TakeNotes(), "A:create A:enable A:start ");
}

}  // namespace
}  // namespace Velmora
