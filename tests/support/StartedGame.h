#pragma once

#include "foundation/save/GameManager.h"
#include "support/TestGame.h"

namespace Velmora {

/// A game that has run its real start-up scene. Every other scene is empty and is named after its index.
class StartedGame : public TestGame {
public:
    explicit StartedGame(const Path& dataFolder = {});

    /// Starts a new game in a slot, counted from 0, and waits for its first scene.
    void Create(int slot, const std::string& name = "Anne");
    bool Load(int slot);
    static Path SlotPath(int slot);

    static GameManager& Manager() { return *GameManager::Instance(); }
};

}  // namespace Velmora
