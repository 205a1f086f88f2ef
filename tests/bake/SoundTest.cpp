/*
 * Tests the sound baker from recipes, tunes and text to samples. Short inputs are chosen so that
 * lengths, pitches and notes can be worked out by hand, and the rendered sound is then measured
 * with simple counts and peaks. Faulty input must fail with a message that begins with the name of
 * its source. The last test goes through files, from a text to a decoded recording.
 */
#include "bake/sound/Music.h"
#include "bake/sound/PlanSound.h"
#include "bake/sound/Studio.h"
#include "engine/audio/Decoder.h"
#include "engine/data/Codec.h"

namespace Velmora::Bake {
namespace {

// At 240 quarter notes a minute, a bar of four lasts one second and the tune two.
constexpr const char* kTwoBars = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n\"C\"c2 \"G\"B2 | \"Am\"A2 c2 |\n";

template <class T>
T Parsed(const std::string& text) {
    // The name given here is the one that the error messages are expected to begin with.
    return FromJson<T>(Json::Parse(text, "Test.json"));
}

std::string FailureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    // Returned when nothing is thrown, so that a test looking for a file name at the start fails.
    return "no failure";
}

// A steady tone crosses zero upwards once per cycle. The sample after each one is read too, so
// `to` must lie before the end of the sound, or `at` throws.
int RisingCrossings(const Samples& samples, float from, float to) {
    int crossings = 0;
    for (size_t i = SampleCount(from); i < SampleCount(to); ++i)
        crossings += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return crossings;
}

TEST(SoundBaker, APartIsTunedPlacedAndLevelled) {
    const auto kit = Parsed<Json>(R"({ "beep": [{ "wave": "sine", "hz": "$hz", "length": 0.25, "swell": 1 }] })");
    const auto effect = Parsed<Effect>(R"({ "loudness": -12, "layers": [
        { "use": "beep", "with": { "hz": 500 }, "stretch": 2, "notes": [0, 12], "every": 1 }] })");
    const Samples sound = RenderEffect(effect, kit, 1);
    // The second note starts at 1 s and lasts 0.25 * 2 = 0.5 s, which gives 1.5 s.
    EXPECT_NEAR(sound.size(), SampleCount(1.5f), 200);
    // 500 Hz for 0.3 s is 150 cycles, so stretching has not lowered the pitch. The second note is
    // 12 semitones higher and gives 300.
    EXPECT_NEAR(RisingCrossings(sound, 0.1f, 0.4f), 150, 1);
    EXPECT_NEAR(RisingCrossings(sound, 1.1f, 1.4f), 300, 1);
    EXPECT_NEAR(Loudness({sound}, 0.2f), -12, 0.1);
}

TEST(SoundBaker, ABadRecipeIsRefusedWithItsPlace) {
    const auto kit = Parsed<Json>(R"({ "echo": [{ "use": "echo" }] })");
    // Each layer has one fault; the first refers to a kit part that uses itself without end.
    for (const std::string layer : {R"({ "use": "echo" })", R"({ "use": "nothing" })", R"({ "gain": 1 })",
                                    R"({ "wave": "body" })", R"({ "wave": "sine", "fills": true })",
                                    R"({ "wave": "sine", "length": 0 })", R"({ "wave": "voice", "vowels": "x" })"}) {
        const auto render = [&] { RenderEffect(Parsed<Effect>("{ \"layers\": [" + layer + "] }"), kit, 1); };
        EXPECT_TRUE(FailureOf(render).starts_with("Test.json:1")) << layer;
    }
}

TEST(SoundBaker, TheBandFollowsTheChords) {
    const Score score = ReadTune(kTwoBars, "Test.abc");
    // The melody rests for a bar, then plays A and C an octave up: 69 + 12 and 72 + 12. The bass
    // takes C's root, then the fifth of G, as the chord has changed by then. In the third case, 4
    // is the chord's first note an octave higher. The harmony is the nearest chord note below the
    // melody.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {R"("plays": "melody", "octave": 1, "turns": ".x")", {81, 84}},
        {R"("plays": "R-F-")", {36, 38, 45, 40}},
        {R"("plays": "..c.|14")", {55, 59, 62, 57, 69}},
        {R"("plays": "harmony")", {67, 67, 64, 69}},
    };
    for (const auto& [player, expected] : cases) {
        const std::vector<Track> tracks = Arrange(score, {Parsed<Player>("{" + player + "}")});
        std::vector<int> keys;
        for (const Note& note : tracks[0].notes) keys.push_back(note.key);
        EXPECT_EQ(keys, expected) << player;
    }
}

TEST(SoundBaker, ABarOfTheWrongLengthIsRefused) {
    // The first added bar holds three beats where the metre asks for four.
    const auto read = [] { ReadTune(std::string(kTwoBars) + "c c c | c4 |\n", "Test.abc"); };
    EXPECT_TRUE(FailureOf(read).starts_with("Test.abc"));
}

TEST(SoundBaker, MusicIsWholeBarsWithItsTailOverItsStart) {
    const auto piece = Parsed<Arrangement>(R"({ "band": [{ "plays": "melody", "instrument": 21, "turns": ".x" }] })");
    const Channels music = RenderMusic(kTwoBars, "Test.abc", piece, Json::Object());
    // Stops the test if the length is wrong, since the next check reads the first 400 samples.
    ASSERT_EQ(music[0].size(), SampleCount(2));
    // The first bar is a rest, so all that is heard there has come round from the end.
    EXPECT_GT(Peak({music[0].begin(), music[0].begin() + 400}), 0.2f * Peak(music[0]));
}

TEST(SoundBaker, ATextBecomesNarration) {
    const TemporaryFolder folder;
    WriteFile(folder.Location() / "sound/narration/Hello.txt", "The tide turned at dawn, and we sailed with it.");
    for (const Job& job : PlanSound({.content = folder.Location()})) job.run(folder.Location() / "baked");
    Decoder speech(folder.Location() / "baked/sound/narration/Hello.ogg");
    EXPECT_NEAR(speech.Length(), 4, 1.5);
    // Dividing by 32768 brings 16-bit samples to a scale of 1, so the peak must lie between 0.3
    // and 0.8.
    EXPECT_NEAR(std::ranges::max(speech.Read(10)) / 32768.0, 0.55, 0.25);
}

}  // namespace
}  // namespace Velmora::Bake
