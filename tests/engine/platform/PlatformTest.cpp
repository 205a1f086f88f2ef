/*
 * Covers what touches the system outside the game: stored preferences, finger input, files, crash
 * reports and the text form of numbers. Tests that write files do so in a TemporaryFolder, and the
 * preferences test starts one game after another on the same folder to see what lasts.
 */
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/data/Codec.h"
#include "engine/data/Curve.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

TEST(Preferences, OutlastTheGameUnlessTheirFileIsDamaged) {
    const TemporaryFolder folder;
    const GameOptions options{.dataFolder = folder.Location()};
    const auto volumeInNextGame = [&] {
        const TestGame game({}, {}, options);
        return Preferences::GetFloat("Volume", -1);
    };
    {
        // The inner scope ends this game before the next one starts, so the value has to come from
        // the file. It is compared exactly, so writing it as text may not lose any digits.
        const TestGame game({}, {}, options);
        Preferences::SetFloat("Volume", -12.3f);
    }
    EXPECT_EQ(volumeInNextGame(), -12.3f);
    // In turn: an empty file, one cut short, a wrong outermost type, a wrong value type, and a
    // number too large for a float. All must fall back to the default of -1.
    for (const char* damaged : {"", "{\"Volume\": -12", "[1]", "{\"Volume\": \"loud\"}", "{\"Volume\": 1e300}"}) {
        WriteFile(folder.Location() / "preferences.json", damaged);
        EXPECT_EQ(volumeInNextGame(), -1) << damaged;
    }
}

TEST(Input, ATapShorterThanAFrameIsStillSeenToBeginAndEnd) {
    TestGame game;
    // Both events wait in the queue before the first frame. The release is held back for a frame,
    // or the game would never see the touch begin.
    for (const auto kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) Input::Queue({.kind = kind});
    game.Frames();
    EXPECT_TRUE(Input::WasButtonPressed("Fire1"));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    game.Frames();
    EXPECT_TRUE(Input::WasButtonReleased("Fire1"));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    game.Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(FileReader, ReadsAFileInPiecesAndNamesOneCutShortOrMissing) {
    const TemporaryFolder folder;
    const std::string bytes(100'000, '\x7f');
    WriteFile(folder.Location() / "page", bytes + "end");
    FileReader reader(folder.Location() / "page");
    std::string first(bytes.size(), '\0'), last(3, '\0');
    reader.Read(first.data(), first.size());
    reader.Read(last.data(), last.size());
    EXPECT_EQ(std::pair(first, last), std::pair(bytes, std::string("end")));
    char beyond = 0;
    // The two reads have used up the file to its last byte, so even one more byte must throw.
    EXPECT_THROW(reader.Read(&beyond, 1), Error);
    try {
        const FileReader missing(folder.Location() / "missing");
        ADD_FAILURE() << "a missing file was opened";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("missing: cannot be read"), std::string::npos) << error.what();
    }
}

TEST(CrashReport, NamesTheSignalAndTheCallers) {
    const TemporaryFolder folder;
    // The statement runs in a child process, so the abort does not end the tests and the reporter
    // is not started in this one. The comma joins both calls into one statement. The child's file
    // outlives it and is read below.
    EXPECT_DEATH((StartCrashReporter(folder.Location() / "crash.txt"), std::abort()), "crashed: Aborted");
    EXPECT_NE(ReadFile(folder.Location() / "crash.txt").find("velmora-tests("), std::string::npos);
}

TEST(Numbers, HaveOneWayToBeRoundedAndWritten) {
    EXPECT_EQ(std::tuple(RoundHalfEven(2.5f), RoundHalfEven(3.5f), Truncate(-1.9f)), std::tuple(2, 4, -1));
    for (const auto& [value, text] :
         {std::pair(24.2f, "24.2"), {1250.0f, "1250"}, {-0.0f, "0"}, {1234567.0f, "1234567"}})
        EXPECT_EQ(RealText(value), text);

    // The middle key is reached with a slope of 5 and left with a slope of 0. At 2.5, a quarter of
    // the way from 10 to 20 with flat ends, the curve gives 10 + 10 * 0.15625 = 11.5625. Outside
    // the keys the end values hold.
    const auto curve = FromJson<Curve>(Json::Parse("[[0, 0], [2, 10, 5, 0], [4, 20, 0]]", "curve"));
    for (const auto [x, y] : {std::pair(-1.0f, 0.0f), {0.5f, 2.5f}, {2.5f, 11.5625f}, {9.0f, 20.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(x), y);
}

}  // namespace
}  // namespace Velmora
