/*
 * Defines the shared accessors outside the value template, so file properties of every type use
 * one rules object and one registry.
 */
#include "framework/kernel/save/api/FileSaveProperty.h"

namespace OrvelCore::Game::SaveProperties::Api {

SaveDomainRules& FileSaveProperty<>::saveDomainRules() {
    static SaveDomainRules rules;
    return rules;
}

SaveDomainCollection& FileSaveProperty<>::saveDomainCollection() {
    static SaveDomainCollection collection;
    return collection;
}

} // namespace OrvelCore::Game::SaveProperties::Api
