/*
 * Wraps C, POSIX and standard library file calls so that a failed step becomes a FileError with
 * the action, the path and the system's reason. Fail is the one place that builds this error, and
 * Open and Put serve both the whole-file functions and LineFile. ReplaceFile is WriteFile to a
 * neighbouring file followed by RenameFile.
 */
#include "base/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>

#include "base/format.h"

namespace base {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default argument reads errno at the moment of the call, so nothing that may change errno can
// stand between the failed step and Fail.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw FileError(Format("无法{}「{}」：{}", action, path.string(), error.message()));
}

File Open(const Path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) Fail("打开", path);
    return file;
}

bool Put(std::FILE* file, std::string_view bytes) {
    // An empty view may hold a null pointer, so it never reaches fwrite. A short count is a
    // failure.
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

bool FileExists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::string ReadFile(const Path& file) {
    const File stream = Open(file, "rb");
    std::string bytes;
    std::array<char, 16384> buffer;
    // A count of 0 means the end or an error, which only ferror tells apart. A file of 20000 bytes
    // comes as 16384, 3616 and 0.
    while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), stream.get())) {
        bytes.append(buffer.data(), count);
    }
    if (std::ferror(stream.get())) Fail("读取", file);
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    File stream = Open(file, "wb");
    // The order matters: fflush hands the stream's buffer to the system, and only then can fsync
    // force it to the disk.
    if (!Put(stream.get(), bytes) || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
        Fail("写入", file);
    }
    // Released first, so that the deleter does not close the stream a second time. Closing can
    // itself report a failed write.
    if (std::fclose(stream.release()) != 0) Fail("关闭", file);
}

void ReplaceFile(const Path& file, std::string_view bytes) {
    // In the same folder, because rename cannot cross file systems.
    const Path temporary = file.string() + ".tmp";
    WriteFile(temporary, bytes);
    RenameFile(temporary, file);
}

void RenameFile(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("替换", to);
}

bool RemoveFile(const Path& file) {
    if (unlink(file.c_str()) == 0) return true;
    if (errno != ENOENT) Fail("删除", file);
    return false;
}

void CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("创建文件夹", folder, error);
}

Path ProjectRootOf(const Path& dataFolder) {
    std::error_code error;
    Path folder = std::filesystem::absolute(dataFolder, error).lexically_normal();
    if (error) return std::filesystem::current_path(error);
    // "/game/Data/" ends in an empty name, and its parent is "/game/Data"; without this step that
    // would be returned instead of "/game".
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path();
}

Path LogsFolderOf(const Path& dataFolder) {
    return ProjectRootOf(dataFolder) / "Logs";
}

// The stream starts as null because it can be opened only once the folder exists.
LineFile::LineFile(Path file, Mode mode) : _path(std::move(file)), _file(nullptr, &std::fclose) {
    if (_path.has_parent_path()) CreateFolders(_path.parent_path());
    _file = Open(_path, mode == Mode::Append ? "ab" : "wb");
}

void LineFile::WriteLine(std::string_view line) {
    if (!Put(_file.get(), line) || !Put(_file.get(), "\n") || std::fflush(_file.get()) != 0) Fail("写入", _path);
}

}  // namespace base
