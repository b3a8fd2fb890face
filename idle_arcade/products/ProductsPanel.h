#pragma once

#include "framework/ui/views/CoreUIView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <map>
#include <string>

namespace Engine {
class Sprite;
}
namespace UI {
class Image;
class Text;
} // namespace UI

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;

// One row of a products panel: a kind's icon and its "amount/max".
class ProductPanelItem : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<ProductPanelItem, Engine::Behaviour>& c);

    void SetParts(::UI::Image* icon, ::UI::Text* text);
    void SetIcon(Engine::Sprite* sprite);
    void SetAmount(int amount, int max);
    // 1 -> 1.2 -> 1 in 0.3 s.
    void PulseAnimation();
    // The same in 0.5 s, for ever.
    void PulseAnimationLooped();
    // Back to scale 1 in 0.2 s.
    void StopPulseAnimation();

private:
    void StopTweens();

    Engine::Ref<::UI::Image> _icon;
    Engine::Ref<::UI::Text> _text;
};

// A small list of kinds with their counters, one row per kind copied from a sample row.
class ProductsPanel : public OrvelCore::Game::UI::CoreUIView {
public:
    static void Describe(Engine::ClassInfo<ProductsPanel, OrvelCore::Game::UI::CoreUIView>& c);

    void SetSample(ProductPanelItem* sample);
    // The row of a kind; null when none.
    ProductPanelItem* ItemOf(const std::string& id) const;

    // Hides the sample row.
    void Construct() override;
    // Logs "Already have id <id>" for a kind already listed.
    void Create(const ProductDataConfig& config);
    // Each logs "Has not item with id <id>" for a kind not listed.
    void SetAmount(const std::string& id, int amount, int max);
    void PulseAnimation(const std::string& id);
    void PulseAnimationLooped(const std::string& id);
    void StopPulseAnimation(const std::string& id);

private:
    ProductPanelItem* Find(const std::string& id) const;

    Engine::Ref<ProductPanelItem> _sample;
    std::map<std::string, Engine::Ref<ProductPanelItem>> _items;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
