#pragma once

#include "Platform/Analytics/Attribution.h"
#include "Platform/Clock/WallClock.h"
#include "Platform/Files/FileStore.h"
#include "Platform/LocalLine.h"

namespace YmoGames::Platform {

// Writes analytics and attribution as one JSON object a line to events.jsonl. Nothing leaves the machine.
class EventJournal final : public Analytics, public Attribution {
public:
    // A full journal becomes events.1.jsonl, in place of the one before.
    static constexpr uint64_t MaxBytes = 1'000'000;

    EventJournal(LocalLine& line, FileStore& files, const WallClock& clock, const std::filesystem::path& folder);

    void CheckDependencies(Reply<std::string> reply) override;
    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void TrackEvent(std::string_view name, const EventParameters& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    void Write(std::string_view service, Json::Members entry);

    LocalLine& _line;
    FileStore& _files;
    const WallClock& _clock;
    std::filesystem::path _path;
};

}
