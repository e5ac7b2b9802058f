#pragma once

namespace YmoGames::inline Engine {

// Discards the standard error stream for as long as it lives. The display and sound libraries complain there about
// every device that they try and do not find; we say what came of it in one line of our own.
class MutedErrorStream {
public:
    MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream();

private:
    int _original;
};

}
