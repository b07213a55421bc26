#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// File operations that check every step and throw `FileError` when one fails.
namespace base {

using Path = std::filesystem::path;

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// True for a regular file. Never throws.
bool FileExists(const Path& file);
std::string ReadFile(const Path& file);
/// Returns once the bytes are on the disk.
void WriteFile(const Path& file, std::string_view bytes);
/// Writes beside the file and renames, so that a crash leaves the old content or the new.
void ReplaceFile(const Path& file, std::string_view bytes);
/// Replaces `to` in one step.
void RenameFile(const Path& from, const Path& to);
/// False when there was no such file.
bool RemoveFile(const Path& file);
void CreateFolders(const Path& folder);

/// The folder that holds the game data folder, or that folder itself when it has no parent.
Path ProjectRootOf(const Path& dataFolder);
/// Where every log file lies: "Logs" beside the game data folder.
Path LogsFolderOf(const Path& dataFolder);

/// A text file written line by line; every line reaches the system at once, so a crash loses none.
class LineFile {
public:
    enum class Mode { Replace, Append };

    /// Creates the file's folder when it is missing.
    LineFile(Path file, Mode mode);

    void WriteLine(std::string_view line);

private:
    Path _path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
};

}  // namespace base
