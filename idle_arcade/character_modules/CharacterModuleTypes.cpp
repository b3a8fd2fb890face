/*
 * Hands the character module classes to the engine's type registry in a single Register call;
 * RegisterIdleArcadeTypes reaches it once, through its static.
 */
#include "idle_arcade/character_modules/CharacterModuleTypes.h"

#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/character_modules/EmojiModule.h"
#include "idle_arcade/character_modules/MainCharacterLocomotionModule.h"
#include "idle_arcade/character_modules/MainCharacterPayingAnimationModule.h"
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"
#include "idle_arcade/character_modules/MoveToStandOnPointCharacterModule.h"
#include "idle_arcade/character_modules/PathAgentSpeedUpgradeModule.h"
#include "idle_arcade/character_modules/WaitingAnimationCharacterModule.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

void RegisterCharacterModuleTypes() {
    // The four moving variants are listed beside their base CharacterMovingModule: each class is
    // named separately, so a new module needs its own entry here and its header included above.
    Engine::Register<CharacterMovingModule, LocomotionCharacterMovingModule, WalkCharacterMovingModule,
                     RunCharacterMovingModule, RunAndWalkCharacterMovingModule, MainCharacterLocomotionModule,
                     MainCharacterSpeedModule, PathAgentSpeedUpgradeModule, MoveToStandOnPointCharacterModule,
                     SimpleWaitingAnimationCharacterModule, EmojiModule,
                     DefaultMainCharacterPayingAnimationModule,
                     RainBillsMainCharacterPayingAnimationModule>();
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
