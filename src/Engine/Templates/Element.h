#pragma once

#include "Engine/Templates/Values.h"

#include <fmt/core.h>

#include <span>
#include <string>
#include <vector>

namespace YmoGames::inline Engine {

// A row of a table that gives values their names in templates.
template<typename T>
struct Named {
    std::string_view name;
    T value;
};

// An XML element with its includes, styles and named colours already put in. Every complaint about it is an Error
// that names the file and line.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        // Where it was written, which for an include or a style is not where the element is.
        std::string location;
        mutable bool wasRead = false;
    };

    std::string tag;
    std::string location;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Attribute* Find(std::string_view name) const;
    void Set(Attribute attribute);

    template<typename T>
    T Read(std::string_view name, T value) const
    {
        const Attribute* attribute = Take(name);
        if (attribute && !ParseValue(attribute->value, value))
            FailAt(name, "has a malformed value");
        return value;
    }

    template<typename T>
    T Require(std::string_view name) const
    {
        if (!Has(name))
            Fail(fmt::format("<{}> needs the attribute \"{}\"", tag, name));
        return Read(name, T{});
    }

    // The value that the attribute names in the table; without the attribute, the table's first.
    template<typename T, size_t Count>
    T Choose(std::string_view name, const Named<T> (&choices)[Count]) const
    {
        const auto chosen = Read(name, choices[0].name);
        for (const Named<T>& choice : choices) {
            if (choice.name == chosen)
                return choice.value;
        }
        FailAt(name, "is not one of its choices");
    }

    // An attribute that nothing asked for is a spelling mistake.
    void RejectUnread() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailAt(std::string_view attribute, std::string_view problem) const;

private:
    const Attribute* Take(std::string_view name) const;
};

}
