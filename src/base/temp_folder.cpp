/*
 * Lets mkdtemp fill in the X's of a name in the system's temporary directory, and ignores errors
 * on removal.
 */
#include "base/temp_folder.h"

#include <cstdlib>

namespace base {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velloran-XXXXXX";
    if (!mkdtemp(name.data())) throw FileError("无法创建临时文件夹");
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace base
