#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace YmoGames::inline Engine {

inline constexpr std::string_view Whitespace = " \t\r\n";

std::string_view Trim(std::string_view text);

// The non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = Whitespace);

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);

// The number that makes up the whole text.
template<typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

// A malformed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// For files the program cannot do without: throws Error when the file cannot be read.
std::string ReadRequiredFile(const std::filesystem::path& path);

}
