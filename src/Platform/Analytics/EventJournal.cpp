/*
 * Turns each event, property and income record into a JSON entry and appends it to one file. The
 * public methods only shape the entry; Write adds the time and service, moves a full file aside
 * and appends the line.
 */
#include "Platform/Analytics/EventJournal.h"

#include "Engine/Core/Log.h"

namespace YmoGames::Platform {

EventJournal::EventJournal(LocalLine& line, FileStore& files, const WallClock& clock,
                           const std::filesystem::path& folder)
    : _line(line)
    , _files(files)
    , _clock(clock)
    , _path(folder / "events.jsonl")
{
}

void EventJournal::CheckDependencies(Reply<std::string> reply)
{
    // There are no dependencies to look for, so the answer is fixed.
    _line.Answer("analytics.check", std::move(reply), [] { return Result<std::string>("Available"); });
}

void EventJournal::LogEvent(std::string_view name, const EventParameters& parameters)
{
    Write("analytics", {{"event", name}, {"parameters", parameters}});
}

void EventJournal::SetUserProperty(std::string_view name, std::string_view value)
{
    Write("analytics", {{"property", name}, {"value", value}});
}

void EventJournal::TrackEvent(std::string_view name, const EventParameters& values)
{
    Write("attribution", {{"event", name}, {"parameters", values}});
}

void EventJournal::LogAdRevenue(const AdRevenue& revenue)
{
    Write("attribution", {{"adRevenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"mediation", revenue.mediation},
                          {"parameters", revenue.extras}});
}

void EventJournal::Write(std::string_view service, Json::Members entry)
{
    // Put in front, so that every line begins with its time and service.
    entry.insert(entry.begin(), {{"time", _clock.Now()}, {"service", service}});
    const std::string line = Json(std::move(entry)).Dump() + '\n';

    Status status = Done();
    // The size is checked before writing: 999,900 bytes and a line of 200 would pass the limit, so
    // the file is renamed and the line starts a new one. If renaming fails, the line is not
    // appended.
    if (_files.SizeOf(_path) + line.size() > MaxBytes)
        status = _files.Rename(_path, std::filesystem::path(_path).replace_extension("1.jsonl"));
    if (status)
        status = _files.Append(_path, line);
    if (!status)
        Log::Debug("an event is lost: {}", status.Message());
}

}
