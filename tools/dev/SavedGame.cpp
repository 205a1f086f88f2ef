/*
 * Reads values from the slot file in play and takes a running game straight into a chosen scene.
 * To open a scene, pending loads are run to their end, the first slot is loaded if none is in play
 * and its file exists, and a scene reference is looked up. With a reference, port and quest are
 * set before the game's own loader runs; without one, the stage loads the scene by name. The list
 * of main scenes uses the same lookup to sort out the names in Scenes.json.
 */
#include "dev/SavedGame.h"

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "dev/Target.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/data/Content.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/save/DataEncryption.h"
#include "foundation/save/GameManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"

namespace Velmora::Dev {
namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Json list = Content::LoadJson("Scenes.json"); const Json& entry : list.Members())
        names.push_back(entry.Key());
    return names;
}

// A name listed in Scenes.json is matched by its build index, any other name by the quest id of
// the reference. The first match wins, and null means that none fits.
const SceneReference_SO* ReferenceTo(const std::string& scene) {
    const Json list = Content::LoadJson("Scenes.json");
    const Json* entry = list.Find(scene);
    for (const SceneReference_SO* reference : Assets::All<SceneReference_SO>()) {
        const bool isItsLevel = reference->_questID != QuestIds::None && EnumName(reference->_questID) == scene;
        if (entry ? reference->_levelBuildIndex == (*entry)["index"].Int() : isItsLevel) return reference;
    }
    return nullptr;
}

/// A level is played as the first quest that uses it, and a town is seen from the first port that has it.
void PrepareFor(const SceneReference_SO& scene) {
    // A ship whose port already has this town stays there. The check is repeated for each port, so
    // once the current one fits, the later ones are passed over.
    ShipModule& ship = ShipModule::Current();
    const auto isInTown = [&] { return ship.currentPort && ship.currentPort->_townScene == scene._townID; };
    for (SO_Port* port : Assets::All<SO_Port>())
        if (port->_townScene == scene._townID && !isInTown()) ship.SetCurrentPort(port);

    // Both lists are searched without a break, so a match on the port's board, which comes second,
    // replaces one from the full list. With no match in either, the current quest stays as it was.
    const std::vector<QuestData*> quests = Assets::All<QuestData>();
    const auto isPlayedHere = [&](const QuestData* quest) { return quest->ID() == scene._questID; };
    // One on the board of the ship's port comes first, so that a win is booked there.
    for (const auto& list : {quests, ship.currentPort ? ship.currentPort->_availableQuests : quests})
        if (const auto found = std::ranges::find_if(list, isPlayedHere); found != list.end())
            ship._questManager->CurrentQuest = *found;
}

}  // namespace

std::optional<Json> SavedValue(std::string_view path) {
    // The file is read afresh on each call, so a caller that polls sees what the game has written
    // since.
    const auto text = TryReadFile(GameManager::Instance()->FileInPlay());
    if (!text) return std::nullopt;
    // Text that begins with a brace is plain JSON; anything else is decrypted first.
    const Json root = Json::Parse(text->starts_with('{') ? *text : DataEncryption::DecryptText(*text), "the slot file");
    const Json* value = &root;
    // Brackets turn into dots, so _cargoSave[0]._type is walked as _cargoSave, 0 and _type. In an
    // array the key has to be a number, or ParseNumber throws; an index past the end gives no
    // value.
    const std::string keys = ReplaceAll(ReplaceAll(std::string(path), "[", "."), "]", "");
    for (const std::string_view key : Split(keys, '.')) {
        if (value->IsArray()) {
            const auto index = static_cast<size_t>(Truncate(ParseNumber(key)));
            value = index < value->Elements().size() ? &value->Elements()[index] : nullptr;
        } else {
            value = value->Find(key);
        }
        if (!value) return std::nullopt;
    }
    // The pointer leads into root, which ends with this call, so the result is a copy.
    return *value;
}

// Settles on both sides of the restore, so that it neither begins during a scene load nor returns
// in the middle of one.
void LoadFirstSlot(Simulation& game) {
    game.Settle();
    GameManager::Instance()->EnterPlayerFilename("Slot_1.json");
    if (!GameManager::Instance()->RestoreUser()) throw Error("the first slot cannot be loaded");
    game.Settle();
}

void OpenScene(Simulation& game, const std::string& scene) {
    game.Settle();
    GameManager& saves = *GameManager::Instance();
    if (saves.FileInPlay().empty() && saves.FilenameExists("Slot_1.json")) LoadFirstSlot(game);

    if (const SceneReference_SO* reference = ReferenceTo(scene)) {
        PrepareFor(*reference);
        // The reference belongs to the loaded assets, so the loading screen is switched off on a
        // copy.
        SceneReference_SO atOnce = *reference;
        atOnce._loadingScreen = false;
        DataSceneManager::Instance()->LoadSceneByIndex(atOnce);
    } else {
        Global<Stage>().Load(scene);
    }
    game.Frames(2);
}

std::vector<std::string> MainScenes(const GameOptions& options) {
    // Nothing below names it, but it keeps a started game alive while the assets are looked up.
    const Simulation game(options);
    std::vector<std::string> scenes = SceneNames();
    std::erase_if(scenes, [](const std::string& name) {
        const SceneReference_SO* reference = ReferenceTo(name);
        const Scenes kind = reference ? reference->_enumScene : Scenes::None;
        return kind != Scenes::Login && kind != Scenes::Town && kind != Scenes::World && kind != Scenes::Beatemup;
    });
    return scenes;
}

}  // namespace Velmora::Dev
