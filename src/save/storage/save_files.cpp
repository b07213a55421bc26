/*
 * Sends save operations to the replacement while one is set, and otherwise to a single disk-backed
 * object.
 */
#include "save/storage/save_files.h"

namespace save {
namespace {

std::shared_ptr<SaveFiles> replacement;

}  // namespace

SaveFiles& SaveFiles::Current() {
    static SaveFiles disk;
    return replacement ? *replacement : disk;
}

void SaveFiles::Replace(std::shared_ptr<SaveFiles> files) {
    replacement = std::move(files);
}

}  // namespace save
