/*
 * Points the standard error descriptor at /dev/null and later back at a saved duplicate. The
 * descriptor belongs to the whole process, so other threads are muted too.
 */
#include "Engine/Core/MutedErrorStream.h"

#include <fcntl.h>
#include <unistd.h>

namespace YmoGames::inline Engine {

MutedErrorStream::MutedErrorStream()
    : _original(dup(STDERR_FILENO))
{
    // Without a duplicate to return to, the stream is left alone, and the destructor does nothing
    // either.
    if (_original < 0)
        return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrorStream::~MutedErrorStream()
{
    if (_original < 0)
        return;
    dup2(_original, STDERR_FILENO);
    close(_original);
}

}
