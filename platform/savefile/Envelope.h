#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The sealed form of a save record: a header (magic, format version, key rounds, salt, nonce and, from
// version 2 on, the record's sequence number and cipher-text length) followed by the AES-256-GCM cipher
// text and its tag. The whole header is authenticated with the contents, so no byte of the record can
// change unnoticed.
//
// Version 1 records fill their file (the cipher text runs to the tag at the end). Version 2 records say
// their own length, so a record rewritten in place over a longer one ends where its header says; the
// sequence number tells which of a file's two slots holds the newer record.
struct evp_cipher_ctx_st;

namespace SaveFile::Envelope {

// The single-record files of the first format.
constexpr std::uint16_t formatVersion = 1;
// The slot records written now.
constexpr std::uint16_t slotFormatVersion = 2;
constexpr std::size_t saltSize = 16;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;
constexpr std::size_t keySize = 32;
constexpr std::size_t headerSize = 4 + 2 + 2 + 4 + saltSize + nonceSize;
constexpr std::size_t slotHeaderSize = headerSize + 8 + 4;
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
    // Version 2: the record's sequence number (0 for a version 1 record).
    std::uint64_t sequence = 0;
    // The cipher text's length.
    std::size_t length = 0;

    std::size_t size() const { return version == formatVersion ? headerSize : slotHeaderSize; }
    // The record's whole size, header and tag included.
    std::size_t recordSize() const { return size() + length + tagSize; }
};

// PBKDF2-HMAC-SHA256; throws std::runtime_error when libcrypto fails.
Key DeriveKey(std::string_view password, const Salt& salt, std::uint32_t iterations);
// A key with a fresh random salt.
Key NewKey(std::string_view password, std::uint32_t iterations);

// The header of a sealed record of either version, or none with the reason in `error`.
std::optional<Header> ReadHeader(std::span<const std::uint8_t> file, std::string& error);

// Seals the text as a version 1 file with a fresh random nonce; throws std::runtime_error when
// libcrypto fails. Only files of the first format are made so (tests make such files).
std::vector<std::uint8_t> Seal(std::string_view plainText, const Key& key);

// The text of a sealed record of either version, or none with the reason in `error` (damaged,
// truncated, tampered with, or sealed with another password). The key must be the one for the
// header's salt and rounds. Bytes after a version 2 record are ignored.
std::optional<std::string> Open(std::span<const std::uint8_t> file, const Key& key, std::string& error);

// Seals version 2 records with one key, keeping one cipher context with the key's schedule for all of
// them; every record gets a fresh random nonce.
class Sealer {
public:
    // Throws std::runtime_error when libcrypto fails.
    explicit Sealer(const Key& key);
    Sealer(const Sealer&) = delete;
    Sealer& operator=(const Sealer&) = delete;

    const Key& key() const { return _key; }
    // Seals the text as the record with this sequence number into `record` (its storage is reused);
    // throws std::runtime_error when libcrypto fails.
    void Seal(std::string_view plainText, std::uint64_t sequence, std::vector<std::uint8_t>& record);

private:
    struct ContextDeleter {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    Key _key;
    std::unique_ptr<evp_cipher_ctx_st, ContextDeleter> _context;
};

} // namespace SaveFile::Envelope
