/*
 * Reads the SDK's settings from a JSON file, starting from the struct's defaults and overwriting
 * only what the file gives correctly. FromFile first rejects a file that cannot be opened or is
 * not a JSON object, then hands the document to a FieldReader that checks one field at a time.
 * Each check either writes its target or logs an error and leaves the target alone, so no error
 * escapes as an exception from a wrongly typed field. The outcome tables serve both directions,
 * parsing names from the file and giving names back through OutcomeName.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

namespace QuillonSdk {

namespace {

// A new outcome needs a row here and a larger array size; without the row its name is refused in
// the file and OutcomeName gives "?".
constexpr std::array<std::pair<InterstitialOutcome, std::string_view>, 3> interstitialOutcomes{{
    {InterstitialOutcome::Close, "Close"},
    {InterstitialOutcome::ShowFail, "ShowFail"},
    {InterstitialOutcome::NoClose, "NoClose"},
}};
constexpr std::array<std::pair<RewardedOutcome, std::string_view>, 5> rewardedOutcomes{{
    {RewardedOutcome::Reward, "Reward"},
    {RewardedOutcome::Skip, "Skip"},
    {RewardedOutcome::ShowFail, "ShowFail"},
    {RewardedOutcome::ShowFailThenClose, "ShowFailThenClose"},
    {RewardedOutcome::NoClose, "NoClose"},
}};

// The match is exact and case-sensitive: "Close" is found, "close" gives no value.
template <typename Outcome, std::size_t N>
std::optional<Outcome> ParseOutcome(const std::array<std::pair<Outcome, std::string_view>, N>& names,
                                    std::string_view text) {
    for (const auto& [outcome, name] : names) {
        if (name == text) {
            return outcome;
        }
    }
    return std::nullopt;
}

template <typename Outcome, std::size_t N>
const char* NameOf(const std::array<std::pair<Outcome, std::string_view>, N>& names, Outcome outcome) {
    for (const auto& [value, name] : names) {
        if (value == outcome) {
            // The pointer is usable as a C string only because the views in the tables cover whole
            // literals, which end in a null character.
            return name.data();
        }
    }
    return "?";
}

// Reads the fields one by one, so that a bad field spoils only itself.
class FieldReader {
public:
    // The document is held by reference and must outlive the reader; the file name is copied for
    // the messages.
    FieldReader(const nlohmann::json& document, std::string file)
        : _document(document)
        , _file(std::move(file)) {}

    void Seconds(const char* name, double& target, bool negativeAllowed) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        // The type test must come first, since get<double> throws on a text or another non-number.
        // Whole numbers pass too, so 5 is read as 5.0.
        if (!field->is_number() || !std::isfinite(field->get<double>()) ||
            (!negativeAllowed && field->get<double>() < 0.0)) {
            Bad(name,
                negativeAllowed ? "a finite number of seconds" : "a finite number of seconds, 0 or more");
            return;
        }
        target = field->get<double>();
    }
    void Integer(const char* name, int& target) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        // A number written with a fraction counts as floating point and is refused, even 2.0. The
        // range is tested on 64 bits before narrowing: 99999999999 is above INT32_MAX (2147483647)
        // and is reported instead of being cut down to an int.
        if (!field->is_number_integer() || field->get<std::int64_t>() < INT32_MIN ||
            field->get<std::int64_t>() > INT32_MAX) {
            Bad(name, "a whole number");
            return;
        }
        target = field->get<int>();
    }
    void Flag(const char* name, bool& target) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        if (!field->is_boolean()) {
            Bad(name, "true or false");
            return;
        }
        target = field->get<bool>();
    }
    void Text(const char* name, std::string& target) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        if (!field->is_string() || field->get<std::string>().empty()) {
            Bad(name, "a non-empty text");
            return;
        }
        target = field->get<std::string>();
    }
    template <typename Outcome, std::size_t N>
    void Choice(const char* name, const std::array<std::pair<Outcome, std::string_view>, N>& names,
                Outcome& target) {
        const nlohmann::json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        // A value that is not a text leaves this empty, so the number 3 and an unknown name end in
        // the same error, which lists the accepted names.
        std::optional<Outcome> parsed;
        if (field->is_string()) {
            parsed = ParseOutcome(names, field->get<std::string>());
        }
        if (!parsed) {
            std::string expected = "one of";
            for (const auto& entry : names) {
                expected.append(" ").append(entry.second);
            }
            Bad(name, expected);
            return;
        }
        target = *parsed;
    }

private:
    const nlohmann::json* Find(const char* name) const {
        const auto found = _document.find(name);
        // An absent field is no error and keeps its default silently. A field present with the
        // value null is found, and then fails its type check.
        return found == _document.end() ? nullptr : &*found;
    }
    void Bad(const char* name, const std::string& expected) const {
        Log::Error(Log::Format("[SDK] Settings file {0}: field \"{1}\" is not {2}; its default holds", _file,
                               name, expected));
    }

    const nlohmann::json& _document;
    std::string _file;
};

} // namespace

std::filesystem::path SdkSettings::DefaultSettingsFile() {
    // The path is a macro that has to be defined when this file is built.
    return OV_SDK_SETTINGS_FILE;
}

SdkSettings SdkSettings::FromFile(const std::filesystem::path& settingsFile) {
    SdkSettings settings;
    const std::string file = settingsFile.string();
    std::ifstream in(settingsFile);
    if (!in) {
        Log::Error(Log::Format("[SDK] Settings file {0} cannot be read; the defaults hold", file));
        return settings;
    }
    // With exceptions turned off, a syntax error or an empty file yields a discarded value, which
    // the next test catches.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    // An array such as [1, 2] parses well but has no named fields; without the object test each
    // lookup would find nothing and the defaults would hold with no error logged.
    if (document.is_discarded() || !document.is_object()) {
        Log::Error(Log::Format("[SDK] Settings file {0} is not a JSON object; the defaults hold", file));
        return settings;
    }
    FieldReader read(document, file);
    // Only this delay may be negative, since a negative value has a meaning of its own here.
    read.Seconds("initializeDelay", settings.initializeDelay, true);
    read.Seconds("loadTime", settings.loadTime, false);
    read.Seconds("duration", settings.duration, false);
    read.Choice("interstitialOutcome", interstitialOutcomes, settings.interstitialOutcome);
    read.Choice("rewardedOutcome", rewardedOutcomes, settings.rewardedOutcome);
    read.Integer("rewardAmount", settings.rewardAmount);
    read.Flag("bannerFails", settings.bannerFails);
    read.Text("eventsFile", settings.eventsFile);
    return settings;
}

const char* OutcomeName(InterstitialOutcome outcome) {
    return NameOf(interstitialOutcomes, outcome);
}

const char* OutcomeName(RewardedOutcome outcome) {
    return NameOf(rewardedOutcomes, outcome);
}

} // namespace QuillonSdk
