// Feeds arbitrary bytes to the save-file decoder: the sealed envelope first, then the document inside
// and every typed value of it. Refusing the input is fine; anything else escaping is a finding.
#include "platform/savefile/Codec.h"
#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

// The seed corpus's sealed files were made with this password and few key rounds.
constexpr const char* fuzzPassword = "fuzz-corpus-password";
// The rounds come from the input's header and set how long key derivation takes, so a cap keeps
// single inputs from stalling the run.
constexpr std::uint32_t maxFuzzIterations = 1000;

// Gives the codec a struct to fill, with optional containers, a date and a float as its stored
// fields.
struct Sample {
    std::optional<std::vector<int>> indexes;
    std::optional<std::map<std::string, int>> amounts;
    SaveFile::DateTime when;
    float ratio = 0;
    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("indexes", &Sample::indexes),
                          SaveFile::Stored("amounts", &Sample::amounts),
                          SaveFile::Stored("when", &Sample::when), SaveFile::Stored("ratio", &Sample::ratio)};
    }
};

// The decoded value is dropped; what counts is that decoding ends normally or with a FormatError.
template <typename T>
void TryDecode(const Engine::Json& value) {
    try {
        (void)SaveFile::Codec<T>::Decode(value);
    } catch (const SaveFile::FormatError&) {
    }
}

void DecodeDocument(std::string_view text) {
    SaveFile::Document::Entries entries;
    try {
        entries = SaveFile::Document::Parse(text);
    } catch (const SaveFile::FormatError&) {
        return;
    }
    // Each value is decoded as every listed type, whatever type its entry names, so mismatches are
    // exercised as much as matches.
    for (const auto& [key, entry] : entries) {
        TryDecode<bool>(entry.value);
        TryDecode<int>(entry.value);
        TryDecode<float>(entry.value);
        TryDecode<double>(entry.value);
        TryDecode<std::string>(entry.value);
        TryDecode<SaveFile::DateTime>(entry.value);
        TryDecode<std::vector<int>>(entry.value);
        TryDecode<std::map<std::string, int>>(entry.value);
        TryDecode<Sample>(entry.value);
        TryDecode<std::shared_ptr<Sample>>(entry.value);
        TryDecode<std::optional<std::vector<std::string>>>(entry.value);
        // Serialize runs outside any try block: an entry that IsStorable accepts must serialize
        // without throwing.
        if (SaveFile::Document::IsStorable(entry)) {
            (void)SaveFile::Document::Serialize({{key, entry}});
        }
    }
}

} // namespace

// Input with a readable header is opened as a sealed file; other input goes to the parser as bare
// text, so mutations reach the parser without having to pass the seal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    std::string error;
    if (const auto header = SaveFile::Envelope::ReadHeader(file, error)) {
        // Input above the cap ends here and is not tried as text either.
        if (header->iterations <= maxFuzzIterations) {
            const auto key = SaveFile::Envelope::DeriveKey(fuzzPassword, header->salt, header->iterations);
            if (const auto text = SaveFile::Envelope::Open(file, key, error)) {
                DecodeDocument(*text);
            }
        }
        return 0;
    }
    DecodeDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
