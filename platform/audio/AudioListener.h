#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"

namespace Audio {

// The ears of the world: while none is enabled nothing is heard (sounds still move on) and a warning
// says so once. The volume and the pause belong to the whole world's sound, listener or not.
class AudioListener : public Engine::Component {
public:
    static void Describe(Engine::ClassInfo<AudioListener, Engine::Component>& c) { c.Name("AudioListener"); }
    // The current world's overall volume (0 to 1, clamped).
    static float volume();
    static void SetVolume(float value);
    // While paused every source holds where it is and nothing is heard.
    static bool pause();
    static void SetPause(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Audio
