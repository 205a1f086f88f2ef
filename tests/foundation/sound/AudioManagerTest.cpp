/*
 * Plays real sounds through the audio service and judges them by what was recorded. Begin lays out
 * a folder of tone clips, starts a game on it and returns the service; a test then issues calls
 * and runs game time between them. ExpectHeard ends the game and measures the loudness of the
 * recording at chosen seconds, so it has to be the last step. Tests started without a recording
 * ask the service for its state instead.
 */
#include "foundation/sound/AudioManager.h"

#include <cstring>

#include "bake/sound/Studio.h"
#include "engine/audio/ClipCheck.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Preferences.h"
#include "foundation/sound/AudioDatabase.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

using enum AudioManager::AudioSourceType;

constexpr int kRate = 44100;
constexpr float kToneLevel = 0.5f;

// One period takes 100 samples. The clamp keeps samples within -1 to 1, so a level above 1 gives
// flattened peaks instead of overflowing.
void WriteTone(const Path& file, float seconds, float level = kToneLevel) {
    Bake::Samples tone(Bake::SampleCount(seconds));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::clamp(level * std::sin(2 * kPi * (i % 100) / 100), -1.0f, 1.0f);
    Bake::WriteOgg(file, {tone});
}

/// The real service, mixers and template, with a steady tone of half a second for a few tags.
class Sound : public testing::Test {
protected:
    // The clips and the content link must be on disk before the game is created, since it takes
    // this folder as its program folder. With records false the audio file is empty and
    // ExpectHeard has no recording to read.
    AudioManager& Begin(bool records = true) {
        std::filesystem::create_directory_symlink(ProgramFolder() / "content", Folder() / "content");
        const Path tone = Folder() / "tone.ogg";
        WriteTone(tone, 0.5f);
        // Tags left out here, such as BackButton, have no clip, which the tests of missing sounds
        // depend on.
        for (const char* name : {"Login", "World", "ClickButton", "TravelShip"})
            WriteFile(Folder() / "baked/sound/tones" / (std::string(name) + ".ogg"), ReadFile(tone));
        // The volume of 50 for World and for the UI sounds is why their tones are heard at a share
        // of 0.5 in the tests below.
        const TestGame::Files files = {{"data/sound/Database.json", R"({
            "type": "AudioDatabase",
            "ambientSounds": { "folder": "tones", "volumes": { "World": 50 } },
            "SFXSounds": { "folder": "tones" },
            "UISounds": { "folder": "tones", "volume": 50 } })"}};
        _game.emplace(files, nullptr,
                      GameOptions{.programFolder = Folder(), .audioFile = records ? Folder() / "mix.wav" : ""});
        _game->Open("");
        return AudioManager::Instance();
    }

    /// Ends the game, and compares its recording at each time with a share of the tone's own level.
    void ExpectHeard(std::initializer_list<std::pair<float, float>> levels) {
        // Ending the game first lets the recording be completed before it is read. The 44 bytes
        // skipped are the WAV header.
        _game.reset();
        const std::string wav = ReadFile(Folder() / "mix.wav").substr(44);
        Pcm mix(wav.size() / 2);
        std::memcpy(mix.data(), wav.data(), wav.size());
        for (const auto& [time, share] : levels) {
            constexpr int kFrames = 1000;
            double squares = 0;
            for (int i = 0; i < kFrames; ++i)
                squares += std::pow(mix.at(2 * (Truncate(time * kRate) + i)) / 32768.0, 2);
            // A sine's amplitude is the root of twice its mean square. The tolerance is three
            // percent of the share plus a small floor, so that a share of 0 can still pass.
            EXPECT_NEAR(std::sqrt(2 * squares / kFrames) / kToneLevel, share, 0.001 + 0.03 * share) << "at " << time;
        }
    }

    const Path& Folder() const { return _folder.Location(); }

    // Declared before the game so that it is destroyed after it: the game works inside this
    // folder.
    TemporaryFolder _folder;
    std::optional<TestGame> _game;
};

TEST_F(Sound, VolumesAreHeardInDecibels) {
    AudioManager& audio = Begin();
    // Each click takes one second of game time, so the click numbered n from zero is heard at n +
    // 0.2 and its half-second tone is over by n + 0.7.
    const auto click = [&] {
        audio.PlaySound(UISounds::ClickButton);
        _game->Run(1);
    };
    click();
    audio.ModifyVolume(UI, 50);
    audio.ModifyVolume(SFX, 0);
    click();
    audio.ModifyAllVolumes(-20);
    click();
    EXPECT_EQ(Preferences::GetFloat("Volume"), -20);
    audio.SetMuteState(true);
    click();
    audio.SetMuteState(false);
    click();
    audio.ModifyVolume(UI, 0);
    click();
    // The table's 0.5 is halved to 0.25 by the UI volume, while the SFX volume leaves it alone.
    // Then -20 decibels is a tenth, 0.025. After muting and unmuting the click is back at 0.25.
    ExpectHeard({{0.2, 0.5}, {0.7, 0}, {1.2, 0.25}, {2.2, 0.025}, {3.2, 0}, {4.2, 0.25}, {5.2, 0}});
}

TEST_F(Sound, MusicFadesInStepsLoopsWithoutAGapAndOutlastsItsScene) {
    AudioManager& audio = Begin();
    audio.PlayAmbientSound(AmbientSounds::Login, false, 0.125f);
    _game->Run(1);
    _game->Open("");
    _game->Run(1);
    audio.PlayAmbientSound(AmbientSounds::World, true, 0.25f);
    _game->Run(1);
    audio.StopAmbientSound();
    _game->Run(0.5f);
    // Fades move once every tenth of a second by the given step: with 0.125, four steps make 0.5
    // by 0.43 and eight make 1 by 0.83. The window from 1.49 lasts about 23 ms and so spans 1.5, a
    // multiple of the clip's length, where a gap in the loop would show. World fades in only after
    // Login has reached 0, and stops rising at its own 0.5.
    ExpectHeard({{0.03, 0},
                 {0.13, 0.125},
                 {0.43, 0.5},
                 {0.83, 1},
                 {1.49, 1},
                 {2.13, 0.75},
                 {2.33, 0.25},
                 {2.43, 0},
                 {2.53, 0.25},
                 {2.9, 0.5},
                 {3.1, 0}});
}

TEST_F(Sound, TheLastTrackAskedForIsTheOneThatPlays) {
    AudioManager& audio = Begin();
    audio.PlayAmbientSound(AmbientSounds::Login, false, 1);
    _game->Run(0.5f);
    audio.PlayAmbientSound(AmbientSounds::World, true, 0.25f);
    _game->Run(0.2f);
    // Login is asked for again while it is still fading out for World. A share of 1 at 1.8 tells
    // them apart, as World would reach only 0.5.
    audio.PlayAmbientSound(AmbientSounds::Login, false, 0.25f);
    _game->Run(1.3f);
    audio.PlayAmbientSound(AmbientSounds::World, true, 0.25f);
    // Stopping in the same frame must also cancel the change to World that has just begun, or it
    // would be heard at 2.9.
    audio.StopAmbientSound();
    _game->Run(1);
    ExpectHeard({{1.8, 1}, {2.9, 0}});
}

TEST_F(Sound, RepeatsAndLoopsPlayOnSourcesThatAreGoneAfterwards) {
    AudioManager& audio = Begin();
    const size_t sources = FindComponents<SoundSource>().size();
    audio.PlaySound(UISounds::ClickButton, 3);
    // The stop does not cut the repeats short: all three half-second rounds are heard, at 0.2, 0.7
    // and 1.2.
    audio.StopAudioSourceBasedOnAudioTag(UISounds::ClickButton);
    _game->Run(2);
    audio.StartLoopPlayForClip(SFXSounds::TravelShip, 0.25f);
    // A second start of the same tag adds a second source. After one step two sources at 0.25 sum
    // to 0.5, after two steps to 1, and the single stop below silences both.
    audio.StartLoopPlayForClip(SFXSounds::TravelShip, 0.25f);
    _game->Run(1);
    audio.StopLoopPlayForClip(SFXSounds::TravelShip, 0.25f);
    _game->Run(1);
    EXPECT_EQ(FindComponents<SoundSource>().size(), sources);
    // Muting reaches every extra source still listed: one that was destroyed but kept would fail here.
    audio.SetMuteState(true);
    audio.SetMuteState(false);
    ExpectHeard({{0.2, 0.5}, {0.7, 0.5}, {1.2, 0.5}, {1.7, 0}, {2.13, 0.5}, {2.23, 1}, {3.43, 0.5}, {3.8, 0}});
}

TEST_F(Sound, WithNoOutputSoundsStillLastAsLongAsTheirClips) {
    AudioManager& audio = Begin(false);
    audio.PlaySound(AmbientSounds::Login);
    audio.PlaySound(UISounds::BackButton);
    // PlaySound leaves the ambient source idle even for Login, which has a clip; BackButton has no
    // clip to play.
    EXPECT_FALSE(audio.IsAudioSourcePlaying(Ambient) || audio.IsAudioSourcePlaying(UI));

    audio.PlaySound(SFXSounds::TravelShip);
    audio.PlaySound(UISounds::ClickButton);
    audio.StopAudioSourceBasedOnAudioTag(UISounds::ClickButton);
    EXPECT_FALSE(audio.IsAudioSourcePlaying(UI));
    // The clip lasts 0.5 seconds, so it still counts as playing at 0.45 and no longer at 0.55,
    // although nothing is output.
    _game->Run(0.45f);
    EXPECT_TRUE(audio.IsAudioSourcePlaying(SFX));
    _game->Run(0.1f);
    EXPECT_FALSE(audio.IsAudioSourcePlaying(SFX));
}

TEST_F(Sound, ASecondServiceGivesWay) {
    const AudioManager& first = Begin(false);
    _game->Open(R"({ "template": "sound/AudioManager" })");
    _game->Frames();
    EXPECT_EQ(FindComponents<AudioManager>().size(), 1u);
    EXPECT_EQ(&AudioManager::Instance(), &first);
}

TEST_F(Sound, TheChecksNameWhatIsMissingSilentOrClipping) {
    Begin(false);
    Assets::Load<AudioDatabase>("sound/Database").Check();
    // Taking the errors here also clears them, so the exact comparison at the end sees just what
    // CheckClips reports.
    const std::string missing = _game->TakeErrors();
    EXPECT_TRUE(missing.find("tones/BackButton") != std::string::npos &&
                missing.find("tones/Login") == std::string::npos);

    WriteTone(Folder() / "baked/sound/Faint.ogg", 0.1f, 0.002f);
    WriteTone(Folder() / "baked/sound/Loud.ogg", 0.1f, 1.5f);
    CheckClips(Folder() / "baked/sound");
    // A level of 0.002 counts as silence and the clamped 1.5 as clipping. The ordinary tones in
    // the subfolder must add no line.
    EXPECT_EQ(_game->TakeErrors(), "the sound \"Faint\" is silent\nthe sound \"Loud\" clips");
}

}  // namespace
}  // namespace Velmora
