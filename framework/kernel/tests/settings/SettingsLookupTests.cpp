/*
 * Checks the lookups by id on settings objects built in memory: with duplicate ids the first entry
 * in list order wins, and an id without an exact match gives a null or empty result. A second test
 * covers the icon text helper, which appends one space, and the cast type flags of the tap
 * catcher. The tests also rely on default member values, such as an id of "Default".
 */
#include "framework/kernel/settings/EmojiIconsSettings.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/SlideControlSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OrvelCore::Game::GameSettings;
using OrvelCore::Game::Configs::DataConfigs::DonateButtonDataConfig;

class TestFlyAnimation : public Engine::Asset {
public:
    explicit TestFlyAnimation(std::string id)
        : _id(std::move(id)) {}
    const std::string& id() const { return _id; }

private:
    std::string _id;
};

TEST(SettingsLookupTest, FirstEntryWithTheIdOrNothing) {
    TestFlyAnimation first("Default");
    TestFlyAnimation second("Default");
    TestFlyAnimation other("Fast");
    CommonGameCurrencyGCSModule common;
    // The empty reference stands before the match, so the lookup has to step over it and return
    // index 2, not the duplicate at index 3.
    common.flyAnimations = {CommonGameCurrencyGCSModule::FlyAnimationRef(&other),
                            CommonGameCurrencyGCSModule::FlyAnimationRef(),
                            CommonGameCurrencyGCSModule::FlyAnimationRef(&first),
                            CommonGameCurrencyGCSModule::FlyAnimationRef(&second)};
    EXPECT_EQ(common.GetFlyAnimationBy<TestFlyAnimation>("Default"), &first);
    EXPECT_EQ(common.GetFlyAnimationBy<TestFlyAnimation>("default"), nullptr);

    DonateButtonDataConfig coins;
    DonateButtonDataConfig gems;
    gems.id = "Gems";
    SoftCurrencyGCSModule soft;
    soft.donateButtonConfigs = {&gems, &coins};
    EXPECT_EQ(soft.GetDonateButtonConfigBy("Default"), &coins);
    EXPECT_EQ(soft.GetDonateButtonConfigBy("Wood"), nullptr);

    SlideControlSettings slide;
    slide.settings.resize(2);
    slide.settings[0].id = "Boat";
    slide.settings[1].id = "Boat";
    EXPECT_EQ(slide.GetById("Boat"), &slide.settings[0]);
    EXPECT_EQ(slide.GetById("Car"), nullptr);

    EmojiIconsSettings emojis;
    // An unknown id still yields an object to ask; only its asset is empty.
    EXPECT_FALSE(emojis.Get("Smile").asset());
}

TEST(SettingsLookupTest, IconTextWithSpaceAndFlags) {
    SoftCurrencyGCSModule soft;
    // With no icon code set the result is a lone space, not an empty string.
    EXPECT_EQ(soft.iconTextCodeWithSpace(), " ");
    soft.iconTextCode = "<sprite=0>";
    EXPECT_EQ(soft.iconTextCodeWithSpace(), "<sprite=0> ");
    RvAdGCSModule rv;
    EXPECT_EQ(rv.iconTextCodeWithSpace(), " ");

    TapCatcherGCSModule tap;
    EXPECT_TRUE(tap.IsRay());
    EXPECT_FALSE(tap.IsSphere());
    tap.type = CastType::Sphere;
    EXPECT_TRUE(tap.IsSphere());
}

} // namespace
