/*
 * Hashes texts and passwords with Mbed TLS and draws random tokens from the system, all returned
 * as hexadecimal text. A failure throws an Error, so no caller ever receives a partial or zeroed
 * digest.
 */
#include "Platform/Crypto.h"

#include "Engine/Core/Error.h"

#include <fmt/format.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>
#include <unistd.h>

#include <array>

namespace YmoGames::Platform::Crypto {

namespace {

// The accounts are kept on this machine, behind its own file permissions, so the rounds can be few enough for one
// frame.
constexpr unsigned PasswordRounds = 4096;

using Digest = std::array<unsigned char, 32>;

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToHex(const auto& bytes)
{
    // Two digits a byte, with a leading zero where needed: 5 becomes "05". A digest of 32 bytes is
    // thus always 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}

std::string Sha256(std::string_view bytes)
{
    Digest digest{};
    if (mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), BytesOf(bytes), bytes.size(), digest.data()) != 0)
        throw Error("SHA-256 is not available");
    return ToHex(digest);
}

std::string HashPassword(std::string_view password, std::string_view salt)
{
    mbedtls_md_context_t context;
    // Makes the context valid to free even when the setup below fails.
    mbedtls_md_init(&context);
    Digest digest{};
    // The final 1 asks for HMAC buffers, which PBKDF2 needs.
    const bool succeeded = mbedtls_md_setup(&context, mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), 1) == 0
                        && mbedtls_pkcs5_pbkdf2_hmac(&context, BytesOf(password), password.size(), BytesOf(salt),
                                                     salt.size(), PasswordRounds, digest.size(), digest.data())
                               == 0;
    // Freed before the check, so that throwing does not leak it.
    mbedtls_md_free(&context);
    if (!succeeded)
        throw Error("PBKDF2 is not available");
    return ToHex(digest);
}

std::string RandomToken()
{
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0)
        throw Error("the system has no random numbers to give");
    return ToHex(bytes);
}

}
