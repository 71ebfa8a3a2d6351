// A pack's three files as text and bytes, to and from the editor's model, and where the editor keeps
// them: the player's packs folder, reached through the shell.
#pragma once

#include <string>
#include <vector>

#include "frontend/editor_model.h"

namespace quillane {

// fields.dat's bytes, game.dat's and pack.ini's text.
struct PackFiles {
    std::string fields, game, ini;
};

// The files that hold the pack: every map, every level (CR LF lines, one block each, "# Level n" its
// header), pack.ini with the name, author, description, pictures and each proven level's figures.
PackFiles PackFilesOf(const EditedPack& pack);
// The pack the files hold; false with the first fault in words when the editor cannot take it (no
// level, a level on a map fields.dat lacks, a tile or enemy kind out of range, a pack.ini the game
// refuses). pack.ini may be empty: the folder's name stands for the pack's then. Levels its Pictures
// leave out show the shipped order's pictures.
bool EditedPackOfFiles(const PackFiles& files, const std::string& folder_name, EditedPack& out,
                       std::string& error);

// The player's packs folder as the editor sees it; the shell gives the real one, tests their own.
class PackShelf {
  public:
    virtual ~PackShelf() = default;
    // The names of the pack folders there, in name order.
    virtual std::vector<std::string> List() = 0;
    // False when the folder holds no pack the editor can read: missing or unreadable files.
    virtual bool Read(const std::string& name, PackFiles& out) = 0;
    // Creates the folder when needed; false when a file cannot be written.
    virtual bool Write(const std::string& name, const PackFiles& files) = 0;
    // Where the folder lies, for the player to see.
    virtual std::string PathOf(const std::string& name) const = 0;
    // Writes the pack folder as one zip file another player can unpack into their packs folder; the
    // file's path in `where`, or false with the reason there.
    virtual bool Export(const std::string& name, std::string& where) = 0;
};

}  // namespace quillane
