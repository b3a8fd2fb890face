#pragma once

#include <vector>

#include "foundation/signals/TheValueSignals.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Handle.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::UI {

// An arrow swinging over sectors (x2, x3, ...): the sector under it when the player accepts the offer
// multiplies the reward. The arrow swings on scaled time, so it stands still while the game is paused.
class RVOfferMultiplierBar : public Engine::Behaviour {
public:
    struct Sector {
        float x = 1.0f;
        Engine::Ref<::UI::RectTransform> rectTransform;
        Engine::Ref<::UI::Text> text;

        static void Describe(Engine::ClassInfo<Sector>& c) {
            c.Field("x", &Sector::x)
                .Field("rectTransform", &Sector::rectTransform)
                .Field("text", &Sector::text);
        }
    };

    static void Describe(Engine::ClassInfo<RVOfferMultiplierBar, Engine::Behaviour>& c) {
        c.Name("RVOfferMultiplierBar")
            .Field("_rtArrow", &RVOfferMultiplierBar::_rtArrow)
            .Field("_arrowRange", &RVOfferMultiplierBar::_arrowRange)
            .Field("_speed", &RVOfferMultiplierBar::_speed)
            .Field("_sectors", &RVOfferMultiplierBar::_sectors);
    }

    Engine::Ref<::UI::RectTransform> _rtArrow;
    // The arrow's leftmost and rightmost anchored x.
    Engine::Vector2 _arrowRange{0.0f};
    // Radians of the swing's phase per second.
    float _speed = 1.0f;
    std::vector<Sector> _sectors;

    // The multiplier of a newly selected sector.
    OrvelSignals::TheSignalFloat onChange;

    // The selected sector's multiplier (1 before any is selected).
    float x() const { return _selected != nullptr ? _selected->x : 1.0f; }
    bool playing() const { return _playing; }

    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    // Colours the labels (white over the arrow, black elsewhere) and selects the sector under the arrow.
    void Validate();
    // The selected label, moved onto the bar, grows to 3 and back (1.25 s).
    Tween::Sequence PlaySelectAnimation(Tween::Sequence seq = {});

protected:
    void Start() override;
    void Update() override;

private:
    const Sector* _selected = nullptr;
    float _time = 0.0f;
    bool _playing = false;
};

} // namespace OrvelCore::Game::UI
