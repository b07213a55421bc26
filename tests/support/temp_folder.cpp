/*
 * Makes a folder with a unique name and removes it with its contents on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace test {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velloran-XXXXXX";
    // mkdtemp writes the final name into this buffer.
    if (!mkdtemp(name.data())) throw base::FileError("no temporary folder could be made");
    _path = name;
}

TempFolder::~TempFolder() {
    // Takes the error, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace test
