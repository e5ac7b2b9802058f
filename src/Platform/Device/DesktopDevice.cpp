/*
 * Answers for a desktop what the game asks of a device, through SDL, the file store and the log.
 * The constructor works out the identifier once and creates the services folder, whose presence
 * IsOnline then looks for at each call. What the desktop lacks is logged instead of failing.
 */
#include "Platform/Device/DesktopDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Platform/Crypto.h"

#include <SDL.h>

#include <memory>

namespace YmoGames::Platform {

namespace {

// Half of the 64 digits of the hash, as Device promises.
constexpr size_t IdentifierLength = 32;

std::string MachineIdentifier(FileStore& files, const std::filesystem::path& configFolder)
{
    const std::filesystem::path kept = configFolder / "device-id";
    // The kept identifier comes first, so one made here stays in use even if the system gets its
    // own later. Missing, unreadable and blank files are passed over.
    for (const std::filesystem::path& path : {kept, {"/etc/machine-id"}, {"/var/lib/dbus/machine-id"}}) {
        if (const Result<std::string> text = files.Read(path); text && !Trim(*text).empty())
            return std::string(Trim(*text));
    }

    std::string made = Crypto::RandomToken();
    // A failed write still gives an identifier for this run, but the next start may make another.
    if (const Status written = files.Replace(kept, made); !written)
        Log::Warning("the device identifier will not last: {}", written.Message());
    return made;
}

}

// Hashing with the app's name keeps the machine's own identifier private, and different from what other apps see.
DesktopDevice::DesktopDevice(FileStore& files, const Folders& folders, std::string_view appName)
    : _files(files)
    , _servicesFolder(folders.services)
    , _identifier(Crypto::Sha256(fmt::format("{}:{}", appName, MachineIdentifier(files, folders.config)))
                      .substr(0, IdentifierLength))
{
    if (const Status created = files.CreateFolders(_servicesFolder); !created)
        Log::Warning("{}", created.Message());
}

std::string DesktopDevice::Locale() const
{
    // SDL hands over the list, to be released with SDL_free. The list ends with an entry without a
    // language, so an empty one is caught below.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return {};
    // "pt" with "BR" gives "pt_BR"; without a country it is just "pt".
    return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

std::string DesktopDevice::AppVersion() const
{
    return MIVORA_VERSION;
}

bool DesktopDevice::IsOnline() const
{
    // The "." is found only if the path is a folder that can be reached.
    return _files.Exists(_servicesFolder / ".") && !_files.Exists(_servicesFolder / "offline");
}

void DesktopDevice::Vibrate(Pulse pulse)
{
    // In the order of Pulse, whose value is the index; a new pulse needs a name here.
    constexpr const char* Names[] = {"light", "medium", "heavy"};
    Log::Debug("haptics: {} pulse", Names[static_cast<int>(pulse)]);
}

void DesktopDevice::CopyToClipboard(const std::string& text)
{
    // SDL's clipboard needs the video system, which a run without a window may not have started.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0)
        Log::Debug("there is no clipboard to copy to");
}

void DesktopDevice::RequestReview()
{
    Log::Debug("there is no app store to ask for a review");
}

// A run without a window has nobody to show a page to.
Status DesktopDevice::OpenInBrowser(const std::string& link)
{
    Log::Debug("opening {}", link);
    // The window is asked for first, because the driver's name is null without video and a
    // string_view must not be made from null.
    if (SDL_GL_GetCurrentWindow() && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen"
        && SDL_OpenURL(link.c_str()) != 0)
        return Failure{SDL_GetError()};
    return Done();
}

}
