// The player's packs folder on disk, as the editor reads and writes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/editor_pack.h"

namespace quillane {

class FolderPackShelf : public PackShelf {
  public:
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // Folders only: a link or anything else in the packs folder is no pack the editor opens.
    std::vector<std::string> List() override;
    bool Read(const std::string& name, PackFiles& out) override;
    bool Write(const std::string& name, const PackFiles& files) override;
    std::string PathOf(const std::string& name) const override;
    // Into the exports folder beside the packs folder, as NAME.zip.
    bool Export(const std::string& name, std::string& where) override;

  private:
    std::filesystem::path root_;
};

}  // namespace quillane
