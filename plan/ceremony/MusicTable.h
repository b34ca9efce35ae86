#pragma once
// The reception and the service music lists keep the same tables under two
// prefixes: "ReceptionMusicSongs", "ServiceMusicSongCategories"...

#include <string>

inline std::string MusicTable(bool reception, const char* kind)
{
    return std::string(reception ? "Reception" : "Service") + kind;
}
