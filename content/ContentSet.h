#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Content {

// One file the content program makes: its path below the content folder ("UI/Icons.png") and bytes.
struct MadeFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// A file that could not be made or written, named in the message.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything the game sees and hears that is made from code, in a fixed order, each maker with its own
// seeded generator: the same bytes every run. The models, the icon atlas with its sprite sheet and
// the text's sprite set, the sounds and the music loops. Throws ContentError naming the file whose
// making failed.
std::vector<MadeFile> MakeContent();

// Writes the files into the folder: into a fresh folder below it first, whose folders then take the
// places of the ones of the same names (so that nothing stale is left in them; the rest of the folder
// is left alone). Throws ContentError naming the file or folder that could not be written.
void WriteContent(const std::vector<MadeFile>& files, const std::filesystem::path& folder);

} // namespace Content
