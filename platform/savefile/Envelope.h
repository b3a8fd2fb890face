#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The sealed form of a save file: a header (magic, format version, key rounds, salt, nonce) followed by
// the AES-256-GCM cipher text and its tag. The whole header is authenticated with the contents, so no
// byte of the file can change unnoticed.
namespace SaveFile::Envelope {

constexpr std::uint16_t formatVersion = 1;
constexpr std::size_t saltSize = 16;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;
constexpr std::size_t keySize = 32;
constexpr std::size_t headerSize = 4 + 2 + 2 + 4 + saltSize + nonceSize;
// A file asking for more rounds than this is not one of ours (and would stall the game).
constexpr std::uint32_t maxIterations = 5'000'000;

using Salt = std::array<std::uint8_t, saltSize>;

// A file's key: derived once from the password and the file's salt, then kept for its later writes.
struct Key {
    Salt salt{};
    std::uint32_t iterations = 0;
    std::array<std::uint8_t, keySize> bytes{};
};

struct Header {
    std::uint16_t version = 0;
    std::uint32_t iterations = 0;
    Salt salt{};
    std::array<std::uint8_t, nonceSize> nonce{};
};

// PBKDF2-HMAC-SHA256; throws std::runtime_error when libcrypto fails.
Key DeriveKey(std::string_view password, const Salt& salt, std::uint32_t iterations);
// A key with a fresh random salt.
Key NewKey(std::string_view password, std::uint32_t iterations);

// The header of a sealed file, or none with the reason in `error`.
std::optional<Header> ReadHeader(std::span<const std::uint8_t> file, std::string& error);

// Seals the text with a fresh random nonce; throws std::runtime_error when libcrypto fails.
std::vector<std::uint8_t> Seal(std::string_view plainText, const Key& key);

// The text of a sealed file, or none with the reason in `error` (damaged, truncated, tampered with, or
// sealed with another password). The key must be the one for the header's salt and rounds.
std::optional<std::string> Open(std::span<const std::uint8_t> file, const Key& key, std::string& error);

} // namespace SaveFile::Envelope
