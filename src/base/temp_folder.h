#pragma once

#include "base/files.h"

namespace base {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    /// Throws `FileError` when none can be made.
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};

}  // namespace base
