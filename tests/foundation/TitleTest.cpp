/*
 * Works the title menu through its own widgets: the save slots, the names shown on them, and the
 * settings.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "foundation/title/PlayerProgressManager.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

// A started game already showing the login scene, with a few frames run so that the menu is ready
// for use.
struct Title : StartedGame {
    explicit Title(const Path& dataFolder = {}) : StartedGame(dataFolder) {
        Global<Stage>().Load("Login");
        Frames(3);
    }

    void OpenSettings() {
        Get<Button>("OpenSettings").onClick.Raise();
        Frames(1);
    }
};

TEST(SlotMenu, RefusesANewGameWhenEverySlotIsTaken) {
    Title title;
    for (int slot = 0; const char* name : {"Anne", "Bess", "Cora"}) title.Create(slot++, name);
    // Creating the games has left the login, so the menu must be loaded again before it is used.
    Global<Stage>().Load("Login");
    title.Frames(3);
    auto& menu = title.Get<PlayerProgressManager>("Menu");
    menu.NewSlotButtonAction();
    title.Frames(1);
    title.Get<TextField>("NameField").SetText("Dora");
    menu.ConfirmSlotCreation(false);
    title.Frames(10);
    // The refusal shows in the slots: all three must still bear their first names.
    for (int slot = 0; const char* name : {"Anne", "Bess", "Cora"})
        EXPECT_EQ(title.Manager().PeekSlot(SlotFile::Name(slot++))->_playerName, name);
}

TEST(SlotMenu, ShowsANameAsItWasWritten) {
    Title title;
    // Holds both markup and a format placeholder, so either kind of processing would alter the
    // name.
    title.Create(0, "<b>{}</b>");
    Global<Stage>().Load("Login");
    title.Frames(3);
    EXPECT_EQ(title.Get<Label>("Slot1/Load/Captain").PlainText(), "<b>{}</b>");
}

TEST(Settings, QualityAndVolumeTakeEffectAndOutlastTheGame) {
    const TemporaryFolder folder;
    {
        Title title(folder.Location());
        title.OpenSettings();
        title.Get<Slider>("Volume").SetValue(-30);
        title.Get<Slider>("Level").SetValue(0);
        EXPECT_EQ(Renderer::Quality(), 0);
        EXPECT_EQ(Preferences::GetFloat("Volume"), -30);
        // Moved again after the check, so that the second game must find the last value and not
        // the first.
        title.Get<Slider>("Level").SetValue(1);
    }
    Title title(folder.Location());
    EXPECT_EQ(Renderer::Quality(), 1);
    title.OpenSettings();
    EXPECT_EQ(title.Get<Slider>("Volume").Value(), -30);
    EXPECT_EQ(title.Get<Slider>("Level").Value(), 1);
}

}  // namespace
}  // namespace Velmora
