#pragma once

#include "Platform/Result.h"

namespace YmoGames::Platform {

enum class Pulse { Light, Medium, Heavy };

// The phone or computer itself.
class Device {
public:
    virtual ~Device() = default;

    // 32 hexadecimal digits that stay the same when the game is installed again.
    virtual std::string UniqueIdentifier() const = 0;
    // Such as "pt_BR"; empty when it is not known.
    virtual std::string Locale() const = 0;
    // The version of the game as the player's store shows it, such as "1.4.0".
    virtual std::string AppVersion() const = 0;
    virtual bool IsOnline() const = 0;

    virtual void Vibrate(Pulse pulse) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void RequestReview() = 0;

    virtual bool HasWifiSettings() const = 0;
    virtual Status OpenWifiSettings() = 0;

    // Anything but a web link could start another program, and is refused.
    static bool IsWebLink(std::string_view link) { return link.starts_with("https://") || link.starts_with("http://"); }
    Status OpenLink(const std::string& link)
    {
        return IsWebLink(link) ? OpenInBrowser(link) : Failure{"not a web link: " + link};
    }

private:
    virtual Status OpenInBrowser(const std::string& link) = 0;
};

}
