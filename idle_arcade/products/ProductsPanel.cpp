/*
 * Shows one row per product id, each cloned from a sample row that stays hidden. The panel only
 * finds the row for an id in its map and hands the call on; the row itself holds the icon and text
 * and runs the scale tweens on its own transform. Construct has to run before the first Create,
 * because it empties the map and would forget rows made earlier.
 */
#include "idle_arcade/products/ProductsPanel.h"

#include "foundation/tween_presets/PulseAnimations.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductPanelItem::Describe(Engine::ClassInfo<ProductPanelItem, Engine::Behaviour>& c) {
    c.Name("ProductPanelItem")
        .Field("_icon", &ProductPanelItem::_icon)
        .Field("_text", &ProductPanelItem::_text);
}

void ProductPanelItem::SetParts(::UI::Image* icon, ::UI::Text* text) {
    _icon = icon;
    _text = text;
}

void ProductPanelItem::SetIcon(Engine::Sprite* sprite) {
    if (::UI::Image* icon = _icon.get()) {
        icon->SetSprite(sprite);
    }
}

// The numbers are shown as given, without clamping: 3 and 10 read "3/10", and 12 and 10 read
// "12/10".
void ProductPanelItem::SetAmount(int amount, int max) {
    if (::UI::Text* text = _text.get()) {
        text->SetText(Log::Format("{0}/{1}", amount, max));
    }
}

// Every pulse method starts here, so two scale tweens never compete for one row. The id is built
// from the same const pointer that StopPulseAnimation uses, which makes the ids match; the kill by
// target covers tweens on this transform that carry no such id.
void ProductPanelItem::StopTweens() {
    Engine::Transform* own = transform();
    Tween::Runner& runner = Tween::Runner::of(*own);
    runner.Kill(Tween::Id(static_cast<const Engine::Transform*>(own)));
    runner.KillTarget(own);
}

void ProductPanelItem::PulseAnimation() {
    StopTweens();
    OrvelCore::Tools::PulseAnimations::PulseScaleDefault(*transform(), 1.0f, 1.2f, 0.3f);
}

void ProductPanelItem::PulseAnimationLooped() {
    StopTweens();
    // A loop count of -1 repeats the pulse until another call on this row goes through StopTweens.
    OrvelCore::Tools::PulseAnimations::PulseScaleDefault(*transform(), 1.0f, 1.2f, 0.5f).SetLoops(-1);
}

void ProductPanelItem::StopPulseAnimation() {
    StopTweens();
    Engine::Transform* own = transform();
    // The pulse may have been cut anywhere between 1 and 1.2, so the scale is led back from where
    // it stands instead of jumping.
    Tween::ScaleLocal(*own, 1.0f, 0.2f).SetId(Tween::Id(static_cast<const Engine::Transform*>(own)));
}

void ProductsPanel::Describe(Engine::ClassInfo<ProductsPanel, OrvelCore::Game::UI::CoreUIView>& c) {
    c.Name("ProductsPanel").Field("_sample", &ProductsPanel::_sample);
}

void ProductsPanel::SetSample(ProductPanelItem* sample) {
    _sample = sample;
}

ProductPanelItem* ProductsPanel::ItemOf(const std::string& id) const {
    const auto found = _items.find(id);
    return found != _items.end() ? found->second.get() : nullptr;
}

void ProductsPanel::Construct() {
    // The view's own construction is not run: the panel only lists rows.
    if (ProductPanelItem* sample = _sample.get()) {
        sample->sceneObject()->SetActive(false);
    }
    // This drops the references only; rows created before are not destroyed here.
    _items.clear();
}

void ProductsPanel::Create(const ProductDataConfig& config) {
    if (_items.contains(config.id)) {
        Log::Error("Already have id " + config.id);
        return;
    }
    ProductPanelItem* sample = _sample.get();
    if (sample == nullptr) {
        return;
    }
    ProductPanelItem* row = Engine::Instantiate(*sample, sample->transform()->parent());
    if (row == nullptr) {
        return;
    }
    // The sample was switched off in Construct, so the copy is switched on explicitly. Its text
    // stays as copied until SetAmount is called for the id.
    row->sceneObject()->SetActive(true);
    row->SetIcon(config.icon.get());
    _items[config.id] = row;
}

// Used by the methods that expect the id to be listed; ItemOf is the silent lookup for callers who
// merely want to ask.
ProductPanelItem* ProductsPanel::Find(const std::string& id) const {
    ProductPanelItem* row = ItemOf(id);
    if (row == nullptr) {
        Log::Error("Has not item with id " + id);
    }
    return row;
}

void ProductsPanel::SetAmount(const std::string& id, int amount, int max) {
    if (ProductPanelItem* row = Find(id)) {
        row->SetAmount(amount, max);
    }
}

void ProductsPanel::PulseAnimation(const std::string& id) {
    if (ProductPanelItem* row = Find(id)) {
        row->PulseAnimation();
    }
}

void ProductsPanel::PulseAnimationLooped(const std::string& id) {
    if (ProductPanelItem* row = Find(id)) {
        row->PulseAnimationLooped();
    }
}

void ProductsPanel::StopPulseAnimation(const std::string& id) {
    if (ProductPanelItem* row = Find(id)) {
        row->StopPulseAnimation();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
