/*
 * Builds and opens AES-256-GCM records whose fields lie at fixed offsets, the same in both
 * versions up to the nonce. To read a record, a caller takes salt and rounds from ReadHeader,
 * derives the key with DeriveKey and passes it to Open, which reads the header again and gives out
 * text only once the tag has matched. The free Seal makes version 1 records with a cipher context
 * of its own, while a Sealer makes version 2 records with one context it keeps. Both finish the
 * header before encrypting, because the tag covers it.
 */
#include "platform/savefile/Envelope.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace SaveFile::Envelope {

namespace {

constexpr std::array<std::uint8_t, 4> magic = {'O', 'V', 'S', 'F'};
constexpr std::size_t versionOffset = 4;
// The version takes bytes 4 and 5, and bytes 6 and 7 are zero. With a 16-byte salt and a 12-byte
// nonce the later offsets come to 28 for the nonce, 40 for the sequence and 48 for the length,
// which ends at 52, the slot header's size.
constexpr std::size_t iterationsOffset = 8;
constexpr std::size_t saltOffset = 12;
constexpr std::size_t nonceOffset = saltOffset + saltSize;
constexpr std::size_t sequenceOffset = nonceOffset + nonceSize;
constexpr std::size_t lengthOffset = sequenceOffset + 8;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::runtime_error("libcrypto could not create a cipher context");
    }
    return context;
}

void PutUint16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value & 0xFF);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

// Lowest byte first whatever the machine's own order: 100000 (0x000186A0) is stored as A0 86 01
// 00.
void PutUint32(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    }
}

void PutUint64(std::uint8_t* out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    }
}

// Starts at the highest byte and shifts it up, so the byte at in[0] ends up lowest, mirroring
// PutUint64.
std::uint64_t GetUint64(const std::uint8_t* in) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | in[i];
    }
    return value;
}

std::uint16_t GetUint16(const std::uint8_t* in) {
    return static_cast<std::uint16_t>(in[0] | (in[1] << 8));
}

std::uint32_t GetUint32(const std::uint8_t* in) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | in[i];
    }
    return value;
}

// libcrypto takes lengths as int; a larger size would change its value in the cast, so it throws
// instead.
int ToInt(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("save file too large to seal");
    }
    return static_cast<int>(size);
}

} // namespace

Key DeriveKey(std::string_view password, const Salt& salt, std::uint32_t iterations) {
    Key key;
    key.salt = salt;
    key.iterations = iterations;
    // The range check comes first, so the cast of the rounds to int below cannot overflow and no
    // work is spent on a refused count.
    if (iterations == 0 || iterations > maxIterations ||
        PKCS5_PBKDF2_HMAC(password.data(), ToInt(password.size()), salt.data(), ToInt(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), ToInt(key.bytes.size()),
                          key.bytes.data()) != 1) {
        throw std::runtime_error("libcrypto could not derive the save-file key");
    }
    return key;
}

Key NewKey(std::string_view password, std::uint32_t iterations) {
    Salt salt{};
    if (RAND_bytes(salt.data(), ToInt(salt.size())) != 1) {
        throw std::runtime_error("libcrypto could not make a random salt");
    }
    return DeriveKey(password, salt, iterations);
}

std::optional<Header> ReadHeader(std::span<const std::uint8_t> file, std::string& error) {
    // The smallest version 1 record is 40 + 16 = 56 bytes, with empty text. Passing this check
    // also keeps every fixed-offset read below inside the file.
    if (file.size() < headerSize + tagSize) {
        error = "file is truncated";
        return std::nullopt;
    }
    if (!std::equal(magic.begin(), magic.end(), file.begin())) {
        error = "file is not a save file";
        return std::nullopt;
    }
    Header header;
    header.version = GetUint16(file.data() + versionOffset);
    if (header.version != formatVersion && header.version != slotFormatVersion) {
        error = "file has an unknown format version " + std::to_string(header.version);
        return std::nullopt;
    }
    header.iterations = GetUint32(file.data() + iterationsOffset);
    // The count is read before anything is authenticated, so it is bounded here, before a caller
    // spends time deriving a key with it.
    if (header.iterations == 0 || header.iterations > maxIterations) {
        error = "file asks for an unsupported key derivation";
        return std::nullopt;
    }
    std::memcpy(header.salt.data(), file.data() + saltOffset, saltSize);
    std::memcpy(header.nonce.data(), file.data() + nonceOffset, nonceSize);
    if (header.version == formatVersion) {
        // Version 1 stores no length, so it follows from the file's size: a 100-byte file holds 44
        // bytes of cipher text. Extra bytes at the end would be taken as part of the record.
        header.length = file.size() - headerSize - tagSize;
        return header;
    }
    // Version 2 needs at least 52 + 16 = 68 bytes. Without this check the unsigned subtraction
    // below would wrap around for a file of 56 to 67 bytes and let a false length through.
    if (file.size() < slotHeaderSize + tagSize) {
        error = "file is truncated";
        return std::nullopt;
    }
    header.sequence = GetUint64(file.data() + sequenceOffset);
    header.length = GetUint32(file.data() + lengthOffset);
    // A 168-byte span allows a length of up to 100. A smaller length is fine, since the rest may
    // be left over from a longer record.
    if (header.length > file.size() - slotHeaderSize - tagSize) {
        error = "file is truncated";
        return std::nullopt;
    }
    return header;
}

std::vector<std::uint8_t> Seal(std::string_view plainText, const Key& key) {
    std::vector<std::uint8_t> file(headerSize + plainText.size() + tagSize);
    std::copy(magic.begin(), magic.end(), file.begin());
    PutUint16(file.data() + versionOffset, formatVersion);
    PutUint32(file.data() + iterationsOffset, key.iterations);
    std::memcpy(file.data() + saltOffset, key.salt.data(), saltSize);
    std::uint8_t* nonce = file.data() + nonceOffset;
    // GCM must not see the same nonce twice under one key, so each record draws a new one.
    if (RAND_bytes(nonce, ToInt(nonceSize)) != 1) {
        throw std::runtime_error("libcrypto could not make a random nonce");
    }

    const CipherContext context = NewContext();
    int written = 0;
    int finalWritten = 0;
    std::uint8_t* cipherText = file.data() + headerSize;
    // The order matters: the nonce length is set before key and nonce are given, the header goes
    // in with a null output as data that is authenticated but not encrypted, and the tag can be
    // fetched only after the final call.
    const bool sealed =
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, ToInt(nonceSize), nullptr) == 1 &&
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &written, file.data(), ToInt(headerSize)) == 1 &&
        EVP_EncryptUpdate(context.get(), cipherText, &written,
                          reinterpret_cast<const std::uint8_t*>(plainText.data()),
                          ToInt(plainText.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipherText + written, &finalWritten) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, ToInt(tagSize),
                            file.data() + headerSize + plainText.size()) == 1;
    // GCM does not pad, so cipher text and plain text are equally long. The second update has
    // overwritten the header's count in written, which leaves only the text's.
    if (!sealed ||
        static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten) != plainText.size()) {
        throw std::runtime_error("libcrypto could not seal the save file");
    }
    return file;
}

std::optional<std::string> Open(std::span<const std::uint8_t> file, const Key& key, std::string& error) {
    const std::optional<Header> header = ReadHeader(file, error);
    if (!header) {
        return std::nullopt;
    }
    // Tells a key made for another file from a wrong password; the latter passes here and shows up
    // only when the tag is checked.
    if (header->salt != key.salt || header->iterations != key.iterations) {
        error = "file was sealed with another key";
        return std::nullopt;
    }
    const std::size_t authenticated = header->size();
    const std::size_t cipherSize = header->length;
    std::string plainText(cipherSize, '\0');
    // The tag is handed over through a non-const pointer; copy it out of the read-only input.
    std::array<std::uint8_t, tagSize> tag{};
    std::memcpy(tag.data(), file.data() + authenticated + cipherSize, tagSize);

    const CipherContext context = NewContext();
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<std::uint8_t*>(plainText.data());
    const bool set =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, ToInt(nonceSize), nullptr) == 1 &&
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), header->nonce.data()) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &written, file.data(), ToInt(authenticated)) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &written, file.data() + authenticated, ToInt(cipherSize)) ==
            1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, ToInt(tagSize), tag.data()) == 1;
    if (!set) {
        error = "file could not be decrypted";
        return std::nullopt;
    }
    // The tag is compared here. Until this succeeds plainText holds unverified bytes, so it must
    // not leave the function earlier.
    if (EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        error = "file is damaged, tampered with, or sealed with another password";
        return std::nullopt;
    }
    return plainText;
}

// Defined here because the header only forward-declares the context type and does not include
// libcrypto.
void Sealer::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

// Sets cipher, nonce length and key but passes no nonce; each Seal supplies its own. If the setup
// throws, the context is still freed, as the member already owns it.
Sealer::Sealer(const Key& key)
    : _key(key)
    , _context(EVP_CIPHER_CTX_new()) {
    if (!_context || EVP_EncryptInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_IVLEN, ToInt(nonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(_context.get(), nullptr, nullptr, _key.bytes.data(), nullptr) != 1) {
        throw std::runtime_error("libcrypto could not set up the save-file cipher");
    }
}

// Calls on one Sealer share its context, so they must not overlap. After an exception the record
// may be partly filled and must not be used.
void Sealer::Seal(std::string_view plainText, std::uint64_t sequence, std::vector<std::uint8_t>& record) {
    // The header stores the length in 32 bits. ToInt below sets the tighter limit, the largest
    // int.
    if (plainText.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("save file too large to seal");
    }
    record.resize(slotHeaderSize + plainText.size() + tagSize);
    std::uint8_t* out = record.data();
    std::copy(magic.begin(), magic.end(), out);
    PutUint16(out + versionOffset, slotFormatVersion);
    // A reused buffer keeps its old bytes through resize, so these two are cleared explicitly; the
    // free Seal can rely on its new vector being zeroed.
    PutUint16(out + versionOffset + 2, 0);
    PutUint32(out + iterationsOffset, _key.iterations);
    std::memcpy(out + saltOffset, _key.salt.data(), saltSize);
    std::uint8_t* nonce = out + nonceOffset;
    if (RAND_bytes(nonce, ToInt(nonceSize)) != 1) {
        throw std::runtime_error("libcrypto could not make a random nonce");
    }
    PutUint64(out + sequenceOffset, sequence);
    PutUint32(out + lengthOffset, static_cast<std::uint32_t>(plainText.size()));

    // The key schedule stays in the context; only the nonce is new.
    EVP_CIPHER_CTX* context = _context.get();
    int written = 0;
    int finalWritten = 0;
    std::uint8_t* cipherText = out + slotHeaderSize;
    // Null cipher and key keep those already set, and the new nonce starts a fresh message.
    // Sequence and length are in the header by now, so the tag covers them too.
    const bool sealed = EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, nonce) == 1 &&
                        EVP_EncryptUpdate(context, nullptr, &written, out, ToInt(slotHeaderSize)) == 1 &&
                        EVP_EncryptUpdate(context, cipherText, &written,
                                          reinterpret_cast<const std::uint8_t*>(plainText.data()),
                                          ToInt(plainText.size())) == 1 &&
                        EVP_EncryptFinal_ex(context, cipherText + written, &finalWritten) == 1 &&
                        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, ToInt(tagSize),
                                            cipherText + plainText.size()) == 1;
    if (!sealed ||
        static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten) != plainText.size()) {
        throw std::runtime_error("libcrypto could not seal the save file");
    }
}

} // namespace SaveFile::Envelope
