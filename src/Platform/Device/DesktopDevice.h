#pragma once

#include "Platform/Device/Device.h"
#include "Platform/Files/FileStore.h"
#include "Platform/Files/Folders.h"

namespace YmoGames::Platform {

// A desktop computer, which logs what only a phone could do. It counts as offline while the services folder cannot be
// reached or holds a file named "offline".
class DesktopDevice final : public Device {
public:
    DesktopDevice(FileStore& files, const Folders& folders, std::string_view appName);

    std::string UniqueIdentifier() const override { return _identifier; }
    std::string Locale() const override;
    std::string AppVersion() const override;
    bool IsOnline() const override;
    void Vibrate(Pulse pulse) override;
    void CopyToClipboard(const std::string& text) override;
    void RequestReview() override;
    bool HasWifiSettings() const override { return false; }
    Status OpenWifiSettings() override { return Failure{"a desktop has no Wi-Fi settings screen"}; }

private:
    Status OpenInBrowser(const std::string& link) override;

    FileStore& _files;
    std::filesystem::path _servicesFolder;
    std::string _identifier;
};

}
