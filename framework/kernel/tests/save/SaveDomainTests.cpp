/*
 * Tests the two registries behind save domains without touching a save file. SaveDomainRules
 * answers whether a domain may be written, from blocks held by owner pointers and a list of
 * domains exempt from the general block, and tells listeners when its rules change.
 * SaveDomainCollection tracks which properties belong to which named domain. std::nullopt means
 * the default domain; the rules treat the empty name as a separate domain, while the collection
 * lists neither.
 */
#include "framework/kernel/save/api/BaseSaveProperty.h"
#include "framework/kernel/save/api/SaveDomainCollection.h"
#include "framework/kernel/save/api/SaveDomainRules.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::SaveProperties::Api::BaseSaveProperty;
using OrvelCore::Game::SaveProperties::Api::Domain;
using OrvelCore::Game::SaveProperties::Api::SaveDomainCollection;
using OrvelCore::Game::SaveProperties::Api::SaveDomainRules;

// Counts the change notices of one rules object. cheatPanel and otherPanel serve as blocker
// identities through their addresses; their values don't matter.
class SaveDomainRulesTest : public ::testing::Test {
protected:
    SaveDomainRulesTest() {
        rules.onChange().On([this] { ++changes; });
    }

    std::vector<bool> Allowed(const std::vector<Domain>& asked) const {
        std::vector<bool> result;
        for (const Domain& domain : asked) {
            result.push_back(rules.IsAllowToSaveTo(domain));
        }
        return result;
    }

    SaveDomainRules rules;
    int changes = 0;
    int cheatPanel = 0;
    int otherPanel = 0;
    // This order gives the positions in the vectors below: default domain, empty name, App, Room.
    const std::vector<Domain> domains{std::nullopt, "", "App", "Room"};
};

TEST_F(SaveDomainRulesTest, WithoutBlocksEveryDomainIsWritable) {
    EXPECT_EQ(Allowed(domains), (std::vector<bool>{true, true, true, true}));
}

TEST_F(SaveDomainRulesTest, BlockingAllDomainsSparesTheAlwaysAllowedOnes) {
    rules.AlwaysAllowToSaveTo("App");
    rules.BlockAllDomainsExceptAllowed(&cheatPanel);
    EXPECT_EQ(Allowed(domains), (std::vector<bool>{false, false, true, false}));
    rules.UnblockAllDomains(&cheatPanel);
    EXPECT_EQ(Allowed(domains), (std::vector<bool>{true, true, true, true}));
    // One notice each for the exemption, the block and its removal.
    EXPECT_EQ(changes, 3);
}

TEST_F(SaveDomainRulesTest, BlockingTheDefaultDomainLeavesNamedDomainsAndTheEmptyName) {
    rules.BlockDefaultDomain(&cheatPanel);
    EXPECT_EQ(Allowed(domains), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(rules.GetBlockersCountForDefaultDomain(), 1);
}

TEST_F(SaveDomainRulesTest, BlockersCountOnceAndOneRemovalLiftsTheirBlock) {
    rules.BlockSavingTo("Room", &cheatPanel);
    rules.BlockSavingTo("Room", &cheatPanel, true);
    rules.BlockSavingTo("Room", &otherPanel);
    // The repeated block by cheatPanel is not counted again, even with the third argument set, so
    // the two blockers are cheatPanel and otherPanel.
    EXPECT_EQ(rules.GetBlockersCountForDomain("Room"), 2);
    EXPECT_EQ(Allowed(domains), (std::vector<bool>{true, true, true, false}));
    // One removal ends cheatPanel's block although it was requested twice. Room stays closed
    // because otherPanel still holds it.
    rules.UnblockSavingTo("Room", &cheatPanel);
    EXPECT_FALSE(rules.IsAllowToSaveTo("Room"));
    rules.UnblockSavingTo("Room", &otherPanel);
    EXPECT_TRUE(rules.IsAllowToSaveTo("Room"));
    EXPECT_EQ(rules.GetBlockersCountForDomain("Never"), 0);
}

TEST_F(SaveDomainRulesTest, MisuseIsLoggedAndChangesNothing) {
    Log::Capture log;
    rules.UnblockSavingTo("Never", &cheatPanel);
    EXPECT_EQ(changes, 0);

    rules.AlwaysAllowToSaveTo(std::nullopt);
    rules.AlwaysAllowToSaveTo("");
    // The default domain and the empty name are both refused as exemptions, with one error each.
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Domain can't be null. Null domain means default domain."));

    rules.BlockSavingTo("Room", &cheatPanel);
    rules.UnblockSavingTo("Room", &cheatPanel);
    // The block on Room has already been lifted, yet having been blocked by name is enough for the
    // exemption to be refused.
    rules.AlwaysAllowToSaveTo("Room");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Already added to blocked domain list."));
    rules.AlwaysAllowToSaveTo("App");
    // The conflict works the other way too: an exempt domain cannot be blocked by name.
    rules.BlockSavingTo("App", &cheatPanel);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Already added to allowed domain list."));
    // The three notices come from blocking Room, unblocking it and exempting App. The refused
    // calls add none.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(rules.GetCountAlwaysAllowToSaveToDomains(), 1);
    std::vector<std::string> allowed;
    rules.ForEachAlwaysAllowToSaveDomains([&](const std::string& domain) { allowed.push_back(domain); });
    EXPECT_EQ(allowed, std::vector<std::string>{"App"});
}

// The smallest property: the collection only tells properties apart.
class KeyOnly : public BaseSaveProperty<> {
public:
    std::string key() const override { return "KeyOnly"; }
    std::any valueObj() override { return {}; }
};

TEST(SaveDomainCollection, ListsNamedDomainsWhileTheyHaveProperties) {
    SaveDomainCollection collection;
    std::vector<std::string> heard;
    collection.onChange.On([&](const std::string& domain) { heard.push_back(domain); });
    const KeyOnly firstProperty;
    const KeyOnly secondProperty;
    // Both objects return the same key, so their addresses are what sets them apart.
    const BaseSaveProperty<>* first = &firstProperty;
    const BaseSaveProperty<>* second = &secondProperty;

    collection.AddDomain(first, std::nullopt);
    collection.AddDomain(first, "");
    collection.AddDomain(first, "Room");
    collection.AddDomain(second, "Room");
    collection.AddDomain(first, "App");
    // The names come back sorted although Room was added first, and Room is listed once although
    // it has two properties.
    EXPECT_EQ(collection.GetAllDomainNames(), (std::vector<std::string>{"App", "Room"}));
    collection.RemoveDomain(first, "Room");
    collection.RemoveDomain(second, "Room");
    collection.RemoveDomain(second, "Never");
    EXPECT_EQ(collection.GetAllDomainNames(), std::vector<std::string>{"App"});
    // Room is announced for both adds and both removals, even where the list of names stays the
    // same. The default domain, the empty name and the unknown Never cause no notice.
    EXPECT_EQ(heard, (std::vector<std::string>{"Room", "Room", "App", "Room", "Room"}));
}

} // namespace
