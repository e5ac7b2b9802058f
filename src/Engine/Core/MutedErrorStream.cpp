#include "Engine/Core/MutedErrorStream.h"

#include <fcntl.h>
#include <unistd.h>

namespace YmoGames::inline Engine {

MutedErrorStream::MutedErrorStream()
    : _original(dup(STDERR_FILENO))
{
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrorStream::~MutedErrorStream()
{
    dup2(_original, STDERR_FILENO);
    close(_original);
}

}
