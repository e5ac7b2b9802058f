#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Outside data, fed through the same doors that the game reads it by, and then put to use: the game starts on it,
// shows its screens and plays. Whatever a door lets through must not break what comes after it.
namespace YmoGames::Mivora::Fuzz {

// An input is a key on its first line and the data after it. A first line that names no key picks one by its bytes,
// so that every input reaches some door.
struct Input {
    std::string key;
    std::string data;
};

// How the game fared on the data. A door that refuses the data leaves the game as it was, playing.
struct Outcome {
    // Whether the door let the data in. The doors of records, cloud records and remote values never refuse: they
    // repair or fall back to new values.
    bool taken = true;
    // Start-up came to an end, and so did a second start on what the first one saved.
    bool started = false;
    // A level was built and played.
    bool played = false;
    int32_t levelHighest = 0;
};

// The saved records that a new game writes, the cloud records that it uploads, and the remote keys.
const std::vector<std::string>& RecordKeys();
const std::vector<std::string>& CloudKeys();
const std::vector<std::string>& RemoteKeys();

// Inputs to start from for that door: each record and cloud record as a new game writes it, each remote key with its
// value, and a sample of the shipped levels.
std::vector<std::string> Seeds(std::string_view door);

Input Split(std::string_view bytes, const std::vector<std::string>& keys);

// The data as the file of that saved record.
Outcome FeedRecord(const Input& input);
// The data as the player's cloud copy of that record, restored onto a wiped device.
Outcome FeedCloud(const Input& input);
// The data as the remote value of that key.
Outcome FeedRemote(const Input& input);
// The bytes as a level file; one that the reader takes is played. One that it refuses is not played.
Outcome FeedLevel(std::string_view bytes);

// By the door's name: "record", "cloud", "remote" or "level". An unknown name is an Error.
Outcome Feed(std::string_view door, std::string_view bytes);

}
