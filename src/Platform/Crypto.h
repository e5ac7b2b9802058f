#pragma once

#include <string>
#include <string_view>

// Every result is in lower-case hexadecimal.
namespace YmoGames::Platform::Crypto {

std::string Sha256(std::string_view bytes);

// PBKDF2 with HMAC-SHA-256.
std::string HashPassword(std::string_view password, std::string_view salt);

// 128 bits from the system's generator, for secrets; never from the game's seeded one.
std::string RandomToken();

}
