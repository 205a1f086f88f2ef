/*
 * Teaches a matcher clean or hand-drawn figures and counts how often it names, confuses or refuses
 * new drawings. Hand supplies the drawings from a fixed seed, so a count is repeatable and can be
 * held against a limit. The larger tests slide a window of kHeld figures over kFigures, with
 * Figure wrapping the index, while the last two give exact drawings by hand.
 */
#include "engine/gesture/GestureMatcher.h"

#include "engine/core/Error.h"
#include "engine/gesture/Hand.h"

namespace Velmora::Engine {
namespace {

// Starts at the top of the unit square and turns through the left side. The 31 points include both
// ends, so a whole turn without shrinkage closes on itself, which Hand takes for a loop. With a
// shrinkage of 0.8 the radius falls from 0.5 to 0.1.
Stroke Arc(float turns, float shrinkage) {
    Stroke points;
    for (int i = 0; i <= 30; ++i) {
        const float angle = 2 * kPi * turns * i / 30;
        points.push_back(0.5f + 0.5f * (1 - shrinkage * i / 30) * Vec2(-std::sin(angle), std::cos(angle)));
    }
    return points;
}

// The order matters to the tests that hold four neighbours at a time: circle and square stand five
// apart, so no such window holds both.
const std::vector<std::pair<std::string, std::vector<Stroke>>> kFigures = {
    {"circle", {Arc(1, 0)}},
    {"vee", {{{0, 1}, {0.5, 0}, {1, 1}}}},
    {"zed", {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}}},
    {"triangle", {{{0.5, 1}, {0, 0}, {1, 0}, {0.5, 1}}}},
    {"caret", {{{0, 0}, {0.5, 1}, {1, 0}}}},
    {"square", {{{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
    {"star", {{{0.2, 0}, {0.5, 1}, {0.8, 0}, {0, 0.62}, {1, 0.62}, {0.2, 0}}}},
    {"bracket", {{{0.7, 1}, {0.25, 1}, {0.25, 0}, {0.7, 0}}}},
    {"dash", {{{0, 0.5}, {1, 0.5}}}},
    {"spiral", {Arc(2, 0.8f)}},
    {"cross", {{{0, 1}, {1, 0}}, {{1, 1}, {0, 0}}}},
    {"aitch", {{{0.1, 1}, {0.1, 0}}, {{0.1, 0.5}, {0.9, 0.5}}, {{0.9, 1}, {0.9, 0}}}},
    {"waves", {{{0, 0.3}, {0.2, 0.7}, {0.4, 0.3}, {0.6, 0.7}, {0.8, 0.3}, {1, 0.7}}}},
    {"pigtail", {{{0, 0}, {0.45, 0.25}, {0.7, 0.7}, {0.5, 1}, {0.3, 0.7}, {0.55, 0.25}, {1, 0}}}},
};

/// A fight holds four cards. Each round of a test holds the next run of that many figures.
constexpr size_t kHeld = 4;

const auto& Figure(size_t index) {
    return kFigures[index % kFigures.size()];
}

std::string IdOf(const std::optional<GestureMatch>& match) {
    return match ? match->id : "-";
}

TEST(GestureMatcher, KnowsEveryFigureFromAHastyHand) {
    Hand hand(1);
    GestureMatcher matcher;
    for (const auto& [id, lines] : kFigures) matcher.Add(id, lines);
    for (const auto& [id, lines] : kFigures) {
        int known = 0;
        for (int i = 0; i < 100; ++i) known += IdOf(matcher.Match(hand.Draw(lines))) == id;
        EXPECT_GE(known, 97) << id;
    }
}

TEST(GestureMatcher, LearnsFromPatternsThatWereThemselvesDrawnByHand) {
    // 280 is 20 times the 14 figures, so every figure is held equally often: 280 * 4 / 14 = 80
    // times.
    constexpr int kRounds = 280;
    Hand hand(2);
    int known = 0;
    for (int round = 0; round < kRounds; ++round) {
        GestureMatcher matcher;
        for (size_t i = round; i < round + kHeld; ++i) matcher.Add(Figure(i).first, hand.Draw(Figure(i).second));
        for (size_t i = round; i < round + kHeld; ++i)
            known += IdOf(matcher.Match(hand.Draw(Figure(i).second))) == Figure(i).first;
    }
    EXPECT_GE(known, 0.97 * kRounds * kHeld);
}

TEST(GestureMatcher, RefusesScribblesAndOtherFigures) {
    constexpr int kRounds = 400;
    Hand hand(3);
    int scribblesTaken = 0, othersTaken = 0;
    for (int round = 0; round < kRounds; ++round) {
        GestureMatcher matcher;
        for (size_t i = round; i < round + kHeld; ++i) matcher.Add(Figure(i).first, Figure(i).second);
        scribblesTaken += matcher.Match(hand.Scribble()).has_value();
        // The offset from round runs from 4 to 13, so with 14 figures the other one is never among
        // the four held. In round 30 the matcher holds 2 to 5, and 30 + 4 + 2 = 36 picks figure 8,
        // the dash.
        const size_t other = round + kHeld + round / kFigures.size() % (kFigures.size() - kHeld);
        const std::string taken = IdOf(matcher.Match(hand.Draw(Figure(other).second)));
        // A hasty square is nearly round, so these two are told apart only when both are held.
        othersTaken +=
            taken != "-" && std::set{taken, Figure(other).first} != std::set<std::string>{"circle", "square"};
    }
    EXPECT_LE(scribblesTaken, 0.01 * kRounds);
    EXPECT_LE(othersTaken, 0.08 * kRounds);
}

TEST(GestureMatcher, FollowsAFigureDrawnInMoreStrokesThanItsPattern) {
    GestureMatcher matcher;
    for (const auto& [id, lines] : kFigures) matcher.Add(id, lines);
    // The diagonal comes last, runs backwards and stops short of the corners, yet the three
    // strokes must be read as the single line of the pattern.
    EXPECT_EQ(IdOf(matcher.Match({{{0, 90}, {90, 90}}, {{0, 0}, {90, 0}}, {{2, 3}, {88, 86}}})), "zed");
    EXPECT_EQ(IdOf(matcher.Match({{{50, 90}, {0, 0}}, {{52, 88}, {100, 0}}})), "caret");
}

TEST(GestureMatcher, RefusesWhatHasNoShape) {
    GestureMatcher matcher;
    matcher.Add("dash", {{{0, 0}, {1, 0}}});
    const std::vector<Stroke> cases[] = {
        {},
        {{}},
        {{{5, 5}}},
        {{{5, 5}, {5, 5}}},
        {{{5, 5}, {9, 5}}},
        {{{0, 0}, {NAN, 0}, {300, 0}}},
        {{{0, 0}, {0, 300}}},
    };
    for (const auto& drawing : cases) EXPECT_EQ(IdOf(matcher.Match(drawing)), "-") << &drawing - cases;
    // An empty stroke beside a good one does no harm, and a dash may run from right to left. The
    // upright line above is as long, but is refused for its direction.
    EXPECT_EQ(IdOf(matcher.Match({{}, {{300, 0}, {0, 0}}})), "dash");
    EXPECT_THROW(matcher.Add("dot", {{{1, 1}}}), Error);
}

}  // namespace
}  // namespace Velmora::Engine
