#pragma once

#include <memory>
#include <string>

namespace YmoGames::Mivora::inline Profile {

// The pattern that a player's name must hold somewhere, compiled once, so that typing a name only searches it.
class NamePattern {
public:
    // A pattern that does not compile is an Error that names it.
    explicit NamePattern(const std::string& pattern);

    bool IsFoundIn(const std::string& text) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> _compiled;
};

}
