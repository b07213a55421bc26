#pragma once

#include <memory>

#include "base/files.h"

namespace save {

/// Every operation that a save makes on the disk, so that a subclass can make any of them fail. A failure throws.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;

    static SaveFiles& Current();
    /// Until the game next starts; null brings the disk back.
    static void Replace(std::shared_ptr<SaveFiles> files);

    virtual bool Exists(const base::Path& file) { return base::FileExists(file); }
    virtual std::string Read(const base::Path& file) { return base::ReadFile(file); }
    virtual void Write(const base::Path& file, std::string_view bytes) { base::WriteFile(file, bytes); }
    virtual void Rename(const base::Path& from, const base::Path& to) { base::RenameFile(from, to); }
    virtual void Remove(const base::Path& file) { base::RemoveFile(file); }
    virtual void CreateFolders(const base::Path& folder) { base::CreateFolders(folder); }

    void Copy(const base::Path& from, const base::Path& to) { Write(to, Read(from)); }
};

}  // namespace save
