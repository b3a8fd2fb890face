/*
 * Checks a component that joins a prefix, the application version and a suffix into its text field
 * and writes the result to a label on the same object. The text is built when the component comes
 * alive, so several tests deactivate the object, add components or read fields, and only then
 * activate it. The last test looks the type up by name in the component registry.
 */
#include "foundation/tools/AppVersionDisplay.h"

#include "foundation/tools/AppVersion.h"
#include "foundation/tools/ToolsTypes.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/World.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Misc::AppVersion;
using OrvelCore::Game::Misc::AppVersionDisplay;

class AppVersionDisplayText : public ::testing::Test {
protected:
    // SceneObject::Create is given no world, so one has to exist before a test body runs and last
    // until it ends.
    Engine::World world;
};

TEST_F(AppVersionDisplayText, ShowsTheVersionWithALeadingVByDefault) {
    const auto* display = Engine::SceneObject::Create("Version")->AddComponent<AppVersionDisplay>();
    EXPECT_EQ(display->text, "v" + AppVersion::version());
}

TEST_F(AppVersionDisplayText, WrapsTheVersionInTheAuthoredTextsWhenTheObjectComesAlive) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Version");
    object->SetActive(false);
    const auto* display = object->AddComponent<AppVersionDisplay>("Version ", " beta");
    EXPECT_EQ(display->text, "");
    object->SetActive(true);
    EXPECT_EQ(display->text, "Version " + AppVersion::version() + " beta");
}

TEST_F(AppVersionDisplayText, WritesItsObjectsLabel) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Version");
    // Kept inactive until both components are attached, so the label is already there when the
    // text is written.
    object->SetActive(false);
    auto* label = object->AddComponent<UI::Text>();
    object->AddComponent<AppVersionDisplay>();
    object->SetActive(true);
    EXPECT_EQ(label->text(), "v" + AppVersion::version());
}

TEST_F(AppVersionDisplayText, TakesItsTextsFromTheAuthoredFields) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Version");
    object->SetActive(false);
    auto* display = object->AddComponent<AppVersionDisplay>();
    Engine::ReadContext context("Version.json");
    // Read while the object is inactive, so the activation below builds the text from these values
    // instead of the default "v".
    Engine::FieldsOf<AppVersionDisplay>().Read(Engine::Json{{"_prefix", "ver. "}, {"_suffix", "!"}}, *display,
                                               context);
    EXPECT_EQ(context.errorCount(), 0);
    object->SetActive(true);
    EXPECT_EQ(display->text, "ver. " + AppVersion::version() + "!");
}

TEST(AppVersionDisplayType, IsKnownToAuthoredFilesByName) {
    OrvelCore::Tools::RegisterToolsTypes();
    // The repeated call checks that registering twice still leaves the name findable.
    OrvelCore::Tools::RegisterToolsTypes();
    const auto* entry = Engine::ComponentRegistry::Find("AppVersionDisplay");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(dynamic_cast<AppVersionDisplay*>(entry->create().get()), nullptr);
}

} // namespace
