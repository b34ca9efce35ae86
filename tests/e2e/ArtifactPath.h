#pragma once
// Where an end-to-end test keeps a picture: the build's artifacts folder,
// made when missing.

#include <filesystem>
#include <string>

inline std::string ArtifactPath(const char* name)
{
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    return std::string(ORVANTA_ARTIFACTS) + "/" + name;
}
