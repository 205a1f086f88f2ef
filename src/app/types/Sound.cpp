/*
 * Registers the sound classes and adds a check on the sound databases.
 */
#include "app/GameTypes.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "foundation/sound/AudioDatabase.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/sound/AudioScriptableObject.h"

namespace Velmora {

void InstallSound(Types& types) {
    types.Add<AudioDatabase, AudioManager, AudioScriptableObject>();
    Global<ContentChecks>().Add("sound tags", [] {
        // The databases are looked up inside the check, so it covers those present when it runs;
        // with none, it does nothing.
        for (const AudioDatabase* database : Assets::All<AudioDatabase>()) database->Check();
    });
}

}  // namespace Velmora
