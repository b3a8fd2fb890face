/*
 * Counts up the coins collected in a level, then offers a video that multiplies them or, with no
 * video available, a plain continue. Init resets the panel and must come before AppearAnimation,
 * which builds the count and the offer into one sequence. A click on the offer leads through
 * OnRvClick to the video, and its closing leads to OnVideoClosed, which pays the extra coins and
 * resumes the count. The collected amount is read once in AppearAnimation and handed down this
 * chain, so later changes in the model do not alter the offer. Callbacks that can outlive the
 * panel hold a Ref to it and test it first.
 */
#include "framework/ui/currencies/SoftCurrencyLevelCompletePanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/ui/UiSfxPlayers.h"
#include "framework/kernel/models/RVResultModel.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/ui/offers/RVOfferWithMultiplierPanel.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimationPresenter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Runner.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

namespace {

// The nearest whole number, halves to the even one, in single precision.
float RoundHalfToEven(float value) {
    // Follows the current floating-point rounding mode; halves go to even under the default one,
    // so 12.5 gives 12 and 13.5 gives 14.
    return std::nearbyint(value);
}

int WholeOf(float value) {
    return static_cast<int>(RoundHalfToEven(value));
}

} // namespace

void SoftCurrencyLevelCompletePanel::Describe(
    Engine::ClassInfo<SoftCurrencyLevelCompletePanel, CoreView>& c) {
    c.Name("SoftCurrencyLevelCompletePanel")
        .Field("_earnedGroup", &SoftCurrencyLevelCompletePanel::_earnedGroup)
        .Field("_txtEarned", &SoftCurrencyLevelCompletePanel::_txtEarned)
        .Field("_rvOfferPanel", &SoftCurrencyLevelCompletePanel::_rvOfferPanel)
        .Field("_flyingIconsAnimationStartPoint",
               &SoftCurrencyLevelCompletePanel::_flyingIconsAnimationStartPoint)
        .Field("_flyingIconsAnimationEndPoint",
               &SoftCurrencyLevelCompletePanel::_flyingIconsAnimationEndPoint)
        .Inject("playerSoftCurrencyCollectModel",
                &SoftCurrencyLevelCompletePanel::playerSoftCurrencyCollectModel)
        .InjectOptional("rvRunner", &SoftCurrencyLevelCompletePanel::rvRunner)
        .Inject("bunchPopUpsMoveAnimationPresenter",
                &SoftCurrencyLevelCompletePanel::bunchPopUpsMoveAnimationPresenter)
        .InjectOptional("countingSfxPlayer", &SoftCurrencyLevelCompletePanel::countingSfxPlayer);
}

int SoftCurrencyLevelCompletePanel::ExtraFor(int collected, float x) {
    const float amount = static_cast<float>(collected);
    // 25 coins at 1.5 give 37.5 - 25 = 12.5, which rounds to 12. A multiplier below 1 would give a
    // negative amount, so 10 coins at 0.5 end at 0 rather than -5.
    return std::max(0, WholeOf(x * amount - amount));
}

int SoftCurrencyLevelCompletePanel::MultipliedFor(int collected, float x) {
    // 40 coins at 2.5 give 100. The lower bound keeps the count from running backwards: 10 coins
    // at 0.5 stay at 10.
    return std::max(collected, WholeOf(x * static_cast<float>(collected)));
}

void SoftCurrencyLevelCompletePanel::Init(std::function<void()> onContinueClick) {
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    // The panel hides itself when the soft currency module is not in use; the rest of Init still
    // runs.
    sceneObject()->SetActive(central != nullptr && central->IsSoftCurrencyModuleAdded());
    if (_earnedGroup != nullptr) {
        // Starts invisible because AppearAnimation fades the group up to 1.
        _earnedGroup->alpha = 0.0f;
    }
    if (_txtEarned != nullptr) {
        _txtEarned->SetText("0");
    }
    if (_rvOfferPanel == nullptr) {
        return;
    }
    _rvOfferPanel->Init(true);
    if (onContinueClick) {
        // Continue and "no thanks" both leave the window through the same callback. Once drops
        // each listener after its first call, so repeated clicks on one button do not run it
        // again.
        _rvOfferPanel->onContinueClick.Once(onContinueClick);
        _rvOfferPanel->onNoThanksClick.Once(onContinueClick);
    }
}

Tween::Sequence SoftCurrencyLevelCompletePanel::AppearAnimation(Tween::Sequence seq) {
    // A fractional amount is cut to whole coins here, and a missing model counts as 0.
    const int collected =
        playerSoftCurrencyCollectModel != nullptr
            ? static_cast<int>(playerSoftCurrencyCollectModel->collectedDuringLevelWithMultiplier())
            : 0;
    if (!seq.IsActive()) {
        seq = Tween::Runner::of(*this).NewSequence();
    }
    // Links the whole sequence to this panel, including one passed in by the caller.
    seq.SetLink(*this);
    seq.AppendInterval(0.15f);
    if (_earnedGroup != nullptr) {
        seq.Append(::UI::Tweens::Fade(*_earnedGroup, 1.0f, 0.2f));
    }
    seq.AppendInterval(0.1f);
    // The count starts 0.45 s after the first interval begins (0.15 wait, 0.2 fade, 0.1 wait) and
    // takes 0.35 s. After the last pause the offer follows at 0.9 s, or at 0.7 s without an earned
    // group.
    seq.Append(DoCollected(0, collected));
    seq.AppendInterval(0.1f);
    if (_rvOfferPanel == nullptr) {
        return seq;
    }
    // Availability is checked while the sequence is being built, not when the offer appears, so
    // the choice between offer and continue is fixed at that moment.
    if (rvRunner != nullptr && rvRunner->IsAvailable()) {
        _rvOfferPanel->SetCollectedSoftCurrency(collected);
        _rvOfferPanel->AppearOfferAnimation(seq);
        _rvOfferPanel->onRvClick.On([this, collected] { OnRvClick(collected); });
    } else {
        _rvOfferPanel->AppearContinueAnimation(seq);
    }
    return seq;
}

void SoftCurrencyLevelCompletePanel::OnRvClick(int collected) {
    RVOfferMultiplierBar* bar = _rvOfferPanel != nullptr ? _rvOfferPanel->multiplierBar() : nullptr;
    const Engine::Ref<SoftCurrencyLevelCompletePanel> self(this);
    // Holds a Ref instead of this, because it may run after the select animation, when the panel
    // could be gone. The runner is tested again for the same reason.
    auto run = [self, collected] {
        if (self == nullptr || self->rvRunner == nullptr) {
            return;
        }
        const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
        const GameSettings::RvAdGCSModule* rv = central != nullptr ? central->rvAd() : nullptr;
        Models::RVResultModel* result =
            self->rvRunner->TryRun(rv != nullptr ? rv->placementNames.levelWin : "");
        // No result means no video was started, so the panel stays as it is and the coins are
        // unchanged.
        if (result == nullptr) {
            return;
        }
        result->onClose.Once([self, collected, result] {
            if (self == nullptr) {
                return;
            }
            RVOfferMultiplierBar* closedBar =
                self->_rvOfferPanel != nullptr ? self->_rvOfferPanel->multiplierBar() : nullptr;
            // The multiplier is read from the bar when the video closes. Without a bar it is 1,
            // which gives no extra coins and leaves the count where it was.
            self->OnVideoClosed(collected, closedBar != nullptr ? closedBar->x() : 1.0f, result->isEarn);
        });
    };
    if (bar != nullptr) {
        // The video waits for the bar's select animation to finish; without a bar it is requested
        // at once.
        bar->PlaySelectAnimation().OnComplete(run);
    } else {
        run();
    }
}

void SoftCurrencyLevelCompletePanel::OnVideoClosed(int collected, float x, bool paid) {
    // An unpaid video skips the earning and the icons and goes straight to the continue state
    // below.
    if (paid) {
        const int extra = ExtraFor(collected, x);
        const int to = MultipliedFor(collected, x);
        const Engine::Vector3 start = _flyingIconsAnimationStartPoint != nullptr
                                          ? _flyingIconsAnimationStartPoint->position()
                                          : transform()->position();
        const Engine::Vector3 end = _flyingIconsAnimationEndPoint != nullptr
                                        ? _flyingIconsAnimationEndPoint->position()
                                        : transform()->position();
        std::shared_ptr<Models::BunchPopUpsAnimationModel> bunch;
        if (bunchPopUpsMoveAnimationPresenter != nullptr) {
            // The number of icons is only for show and is kept between 4 and 30: 2 extra coins fly
            // as 4 icons, 12 as 12 and 500 as 30. The amount earned is still the full extra.
            bunch = bunchPopUpsMoveAnimationPresenter->Spawn("Gems", std::clamp(extra, 4, 30), start, end);
        }
        if (playerSoftCurrencyCollectModel != nullptr) {
            // Earned before the icons land, so the payment does not depend on the animation
            // finishing or on the panel still being there.
            playerSoftCurrencyCollectModel->Earn(extra, "LevelEnd", "Complete", true);
        }
        if (bunch != nullptr) {
            const Engine::Ref<SoftCurrencyLevelCompletePanel> self(this);
            bunch->onChange().On([self, collected, to](unsigned int code) {
                // The bunch reports other states through the same signal; the count goes on only
                // when the flight is complete.
                if (code == Models::BunchPopUpsAnimationModel::Complete && self != nullptr) {
                    self->DoCollected(collected, to);
                }
            });
        } else {
            DoCollected(collected, to);
        }
    }
    if (_rvOfferPanel != nullptr) {
        // Runs for paid and unpaid videos alike, and does not wait for the flying icons or the
        // count.
        _rvOfferPanel->SwitchToContinueAnimation();
    }
}

Tween::Tweener SoftCurrencyLevelCompletePanel::DoCollected(int from, int to) {
    // Shared by the getter and the setter, so the running value lives as long as the tween that
    // uses it, beyond this call.
    auto value = std::make_shared<float>(static_cast<float>(from));
    const Engine::Ref<SoftCurrencyLevelCompletePanel> self(this);
    return Tween::Runner::of(*this)
        .To([value] { return *value; },
            [self, value](float current) {
                *value = current;
                if (self != nullptr && self->_txtEarned != nullptr) {
                    // The running value is fractional but the text shows whole coins. The pace is
                    // linear, so a count from 0 to 100 shows 50 halfway, after 0.175 s.
                    self->_txtEarned->SetText(std::to_string(WholeOf(current)));
                }
            },
            static_cast<float>(to), 0.35f)
        .SetEase(Tween::Ease::Linear)
        .SetLink(*this)
        .OnStart([self, from, to] {
            // The counting sound plays only when the number really rises, so a level with no coins
            // stays silent.
            if (self != nullptr && to > from && self->countingSfxPlayer != nullptr) {
                self->countingSfxPlayer->Play();
            }
        })
        .OnComplete([self] {
            if (self != nullptr && self->countingSfxPlayer != nullptr) {
                self->countingSfxPlayer->Stop();
            }
        });
}

} // namespace OrvelCore::Game::UI
