/*
 * Defines the preference family's shared accessors outside the value template, so properties of
 * every type use one rules object and one registry.
 */
#include "framework/kernel/save/api/PrefsSaveProperty.h"

namespace OrvelCore::Game::SaveProperties::Api {

SaveDomainRules& PrefsSaveProperty<>::saveDomainRules() {
    static SaveDomainRules rules;
    return rules;
}

SaveDomainCollection& PrefsSaveProperty<>::saveDomainCollection() {
    static SaveDomainCollection collection;
    return collection;
}

} // namespace OrvelCore::Game::SaveProperties::Api
