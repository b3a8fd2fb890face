#pragma once

#include "framework/ui/offers/RVOfferMultiplierBar.h"
#include "framework/ui/offers/RVOfferPanel.h"

namespace OrvelCore::Game::API {
class IHapticService;
}

namespace OrvelCore::Game::UI {

class IMultiplierTickUISfxPlay;

// An offer whose video multiplies an amount by the multiplier bar's sector: the video button shows
// the multiplier and the multiplied amount; any choice freezes the bar.
class RVOfferWithMultiplierPanel : public RVOfferPanel {
public:
    static void Describe(Engine::ClassInfo<RVOfferWithMultiplierPanel, RVOfferPanel>& c) {
        c.Name("RVOfferWithMultiplierPanel")
            .Field("_multiplierBar", &RVOfferWithMultiplierPanel::_multiplierBar)
            .InjectOptional("multiplierTickUISfxPlay", &RVOfferWithMultiplierPanel::multiplierTickUISfxPlay)
            .InjectOptional("hapticService", &RVOfferWithMultiplierPanel::hapticService);
    }

    Engine::Ref<RVOfferMultiplierBar> _multiplierBar;
    IMultiplierTickUISfxPlay* multiplierTickUISfxPlay = nullptr;
    API::IHapticService* hapticService = nullptr;

    RVOfferMultiplierBar* multiplierBar() const { return _multiplierBar.get(); }
    int collectedSC() const { return _collectedSC; }

    void Init(bool hideControls) override;
    void SetCollectedSoftCurrency(int value) { _collectedSC = value; }
    void SetMultiplier(float x);
    Tween::Sequence AppearOfferAnimation(Tween::Sequence seq = {}) override;
    Tween::Sequence AppearContinueAnimation(Tween::Sequence seq = {}) override;

private:
    int _collectedSC = 0;
};

} // namespace OrvelCore::Game::UI
