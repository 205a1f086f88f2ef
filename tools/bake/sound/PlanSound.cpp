/*
 * Lists the jobs that render music, narration and effects to Ogg files. Planning reads and merges
 * the settings; the rendering itself waits in a closure until the job is run. Those closures hold
 * copies of what they need, because they outlive the Planner.
 */
#include "bake/sound/PlanSound.h"

#include "bake/sound/Music.h"
#include "bake/sound/Studio.h"
#include "engine/core/Text.h"
#include "engine/data/Codec.h"

namespace Velmora::Bake {
namespace {

constexpr float kNarrationLoudness = -17;

class Planner {
public:
    explicit Planner(const Path& folder) : _folder(folder), _kitFile(folder / "Kit.json") {}

    void PlanMusic() {
        const std::vector<Path> tunes = ListFiles(_folder / "music", ".abc");
        // Leaves before the arrangements are loaded, so a folder without tunes needs no such file.
        if (tunes.empty()) return;
        const Json book = Json::Load(_folder / "music/Arrangements.json");
        book.AllowOnly({"bands", "pieces"});
        for (const Path& tune : tunes) {
            const Json piece = WithItsBand(book["pieces"][tune.stem().string()], book["bands"]);
            // The arrangements file is not named as an input. The dump holds this tune's piece and
            // band, so an edit to another piece leaves these settings as they were.
            Add(NameBelow(_folder, tune), {tune, _kitFile}, piece.Dump(), [tune, piece, kit = _kitFile] {
                return RenderMusic(ReadFile(tune), tune.string(), FromJson<Arrangement>(piece), Json::Load(kit));
            });
        }
    }

    void PlanNarration() {
        for (const Path& text : ListFiles(_folder / "narration", ".txt"))
            Add(NameBelow(_folder, text), {text}, "", [text] {
                Channels speech = {Speak(ReadFile(text))};
                Normalise(speech, kNarrationLoudness, 3);
                return speech;
            });
    }

    void PlanEffects() {
        for (const Path& file : ListFiles(_folder / "effects", ".json")) {
            const Json sheet = Json::Load(file);
            sheet.AllowOnly({"folder", "defaults", "sounds"});
            for (const Json& sound : sheet["sounds"].Members())
                PlanEffect(sheet["folder"].Text() + "/" + sound.Key(), WithDefaults(sound, sheet["defaults"]));
        }
    }

    std::vector<Job> jobs;

private:
    // Replaces the name of a band by its list of players, with the piece's own parameters filled
    // in. The parameters live inside the piece, so they are erased only after their use, and an
    // Arrangement has no such field.
    static Json WithItsBand(Json piece, const Json& bands) {
        Json band = bands[piece["band"].Text()];
        if (const Json* parameters = piece.Find("with")) Substitute(band, *parameters);
        piece.Erase("with");
        piece.Set("band", band);
        return piece;
    }

    /// A sound is a list of layers, or an object that also has settings of its own.
    static Json WithDefaults(const Json& sound, Json recipe) {
        // The recipe starts as the sheet's defaults, and the sound's settings are laid over it key
        // by key.
        if (sound.IsArray())
            recipe.Set("layers", sound);
        else
            for (const Json& setting : sound.Members()) recipe.Set(setting.Key(), setting);
        return recipe;
    }

    void PlanEffect(const std::string& name, const Json& recipe) {
        // The seed comes from the name, so two sounds with one recipe can still differ, and
        // renaming a sound can change it.
        Add(name, {_kitFile}, recipe.Dump(), [name, recipe, kit = _kitFile] {
            return Channels{RenderEffect(FromJson<Effect>(recipe), Json::Load(kit), StableHash(name))};
        });
    }

    void Add(const std::string& name, std::vector<Path> inputs, std::string settings,
             std::function<Channels()> render) {
        // The output folder is known only when the job runs, so the file's path is put together
        // there.
        jobs.push_back(
            {name, std::move(inputs), std::move(settings), [name, render = std::move(render)](const Path& output) {
                 WriteOgg(output / "sound" / (name + ".ogg"), render());
             }});
    }

    const Path _folder;
    const Path _kitFile;
};

}  // namespace

std::vector<Job> PlanSound(const Folders& folders) {
    Planner planner(folders.content / "sound");
    // The longest jobs start first, so that no core is left with one at the end.
    planner.PlanMusic();
    planner.PlanNarration();
    planner.PlanEffects();
    // A member is not moved out by a plain return, which would copy the list.
    return std::move(planner.jobs);
}

}  // namespace Velmora::Bake
