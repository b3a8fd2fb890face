/*
 * Builds a colour tween from a getter and a setter, each with its own copy of the property name.
 * Both ask the material handle again at every call, so a material that has gone is neither read
 * nor written.
 */
#include "platform/tween/MaterialTweens.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Tween {

Tweener ColorTo(Engine::Material& material, const Engine::Color& end, float duration,
                std::string_view property) {
    const Engine::Ref<Engine::Material> alive(&material);
    // The getter answers with this when the material is gone: white for kColor, black for other
    // properties.
    const Engine::Color fallback =
        property == Engine::Material::kColor ? Engine::Color::white() : Engine::Color::black();
    return To(
               [alive, name = std::string(property), fallback] {
                   const Engine::Material* live = alive.get();
                   return live != nullptr ? live->GetColor(name, fallback) : fallback;
               },
               [alive, name = std::string(property)](const Engine::Color& value) {
                   if (Engine::Material* live = alive.get()) {
                       live->SetColor(name, value);
                   }
               },
               end, duration)
        .SetTarget(&material)
        .SetLink(material);
}

} // namespace Tween
