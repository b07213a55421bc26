#pragma once

#include "base/files.h"

namespace test {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    base::Path operator/(const base::Path& name) const { return _path / name; }

private:
    base::Path _path;
};

}  // namespace test
