/*
 * Compiles a regular expression once and searches texts with it, keeping std::regex out of the
 * header.
 */
#include "Features/Profile/NamePattern.h"

#include "Engine/Core/Error.h"

#include <regex>

namespace YmoGames::Mivora::inline Profile {

struct NamePattern::Compiled {
    std::regex regex;
};

NamePattern::NamePattern(const std::string& pattern)
{
    try {
        _compiled = std::make_shared<const Compiled>(std::regex(pattern));
    } catch (const std::regex_error& error) {
        throw Error("config/game.json: regexUsername \"{}\" is not a pattern: {}", pattern, error.what());
    }
}

bool NamePattern::IsFoundIn(const std::string& text) const
{
    // A match anywhere in the text is enough, so a pattern meant for the whole name needs ^ and $.
    return std::regex_search(text, _compiled->regex);
}

}
