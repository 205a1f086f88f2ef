/*
 * Hooks sound into the engine: it registers the asset and component types, feeds sources and
 * speaker in the sound phase, and adds a check of the baked sounds.
 */
#include "engine/Modules.h"
#include "engine/audio/ClipCheck.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/LiveSet.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallAudio(Types& types) {
    types.Add<Mixer, MixerGroup, SoundSource>();
    // The speaker is opened now, so that it outlasts every source.
    Global<FrameLoop>().On(Phase::Sound, [&speaker = Global<Speaker>()] {
        // Sources go first, so that the speaker, when recording, renders this frame's gains and
        // newly queued pieces.
        LiveSet<SoundSource>::ForEach([](SoundSource& source) { source.Feed(); });
        speaker.Update();
    });
    Global<ContentChecks>().Add("sound levels", [] { CheckClips(Content::Baked("sound")); });
}

}  // namespace Velmora::Engine
